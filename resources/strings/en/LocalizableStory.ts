<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>LocalizableStory</name>
        <message id="VH0002">
            <source>New conversation: unknown number</source>
            <translation>New conversation: unknown number</translation>
            <extra-sourcehash>4b001c27</extra-sourcehash>
        </message>
        <message id="VH0003">
            <source>hello?</source>
            <translation>hello?</translation>
            <extra-sourcehash>f26929f0</extra-sourcehash>
        </message>
        <message id="VH0004">
            <source>sorry. you don't know me
your number's written on the wall in here. black marker, over the light switch</source>
            <translation>sorry. you don't know me
your number's written on the wall in here. black marker, over the light switch</translation>
            <extra-sourcehash>6a264282</extra-sourcehash>
        </message>
        <message id="VH0005">
            <source>it says IF THE DOOR STICKS TEXT THIS
so
the door has stuck. on an island. in a storm</source>
            <translation>it says IF THE DOOR STICKS TEXT THIS
so
the door has stuck. on an island. in a storm</translation>
            <extra-sourcehash>76f10d1c</extra-sourcehash>
        </message>
        <message id="VH0007">
            <source>Who is this?</source>
            <translation>Who is this?</translation>
            <extra-sourcehash>59575f9c</extra-sourcehash>
        </message>
        <message id="VH0008">
            <source>Robert. Robert Lind
I'm a surveyor. which sounds more useful than it is right now</source>
            <translation>Robert. Robert Lind
I'm a surveyor. which sounds more useful than it is right now</translation>
            <extra-sourcehash>45a2b4d7</extra-sourcehash>
        </message>
        <message id="VH0009">
            <source>I'm in the old sanatorium on Vesperholm. the island
the company wants a spa hotel here. I came to measure it before they do anything stupid to it</source>
            <translation>I'm in the old sanatorium on Vesperholm. the island
the company wants a spa hotel here. I came to measure it before they do anything stupid to it</translation>
            <extra-sourcehash>b56d05b3</extra-sourcehash>
        </message>
        <message id="VH0010">
            <source>Is this some kind of prank?</source>
            <translation>Is this some kind of prank?</translation>
            <extra-sourcehash>9fcfb0c6</extra-sourcehash>
        </message>
        <message id="VH0011">
            <source>I wish
a prank would come with heating</source>
            <translation>I wish
a prank would come with heating</translation>
            <extra-sourcehash>a79d46c3</extra-sourcehash>
        </message>
        <message id="VH0012">
            <source>Wrong number. Go away.</source>
            <translation>Wrong number. Go away.</translation>
            <extra-sourcehash>9d3b4f7d</extra-sourcehash>
        </message>
        <message id="VH0014">
            <source>please don't
I'm on 38% battery and you're the only number in the building</source>
            <translation>please don't
I'm on 38% battery and you're the only number in the building</translation>
            <extra-sourcehash>51c68190</extra-sourcehash>
        </message>
        <message id="VH0015">
            <source>it's not a wrong number. it's on the wall. I'm looking at it</source>
            <translation>it's not a wrong number. it's on the wall. I'm looking at it</translation>
            <extra-sourcehash>53001c7a</extra-sourcehash>
        </message>
        <message id="VH0017">
            <source>hello??
please don't put the phone down
I'll explain, I promise</source>
            <translation>hello??
please don't put the phone down
I'll explain, I promise</translation>
            <extra-sourcehash>4f2fd231</extra-sourcehash>
        </message>
        <message id="VH0018">
            <source>I'd ring somebody sensible, but the phone's stopped doing calls
texts still go. mostly. so. you</source>
            <translation>I'd ring somebody sensible, but the phone's stopped doing calls
texts still go. mostly. so. you</translation>
            <extra-sourcehash>bce4e554</extra-sourcehash>
        </message>
        <message id="VH0025">
            <source>Are you hurt?</source>
            <translation>Are you hurt?</translation>
            <extra-sourcehash>32f792a8</extra-sourcehash>
        </message>
        <message id="VH0027">
            <source>no
cold. embarrassed. in one piece</source>
            <translation>no
cold. embarrassed. in one piece</translation>
            <extra-sourcehash>9b7d01eb</extra-sourcehash>
        </message>
        <message id="VH0028">
            <source>thank you for asking, though
genuinely</source>
            <translation>thank you for asking, though
genuinely</translation>
            <extra-sourcehash>bd2a8b42</extra-sourcehash>
        </message>
        <message id="VH0029">
            <source>Have you tried pulling instead of pushing?</source>
            <translation>Have you tried pulling instead of pushing?</translation>
            <extra-sourcehash>3573c355</extra-sourcehash>
        </message>
        <message id="VH0030">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH0031">
            <source>yes
I'm a surveyor, not a golden retriever</source>
            <translation>yes
I'm a surveyor, not a golden retriever</translation>
            <extra-sourcehash>e4bdf2d2</extra-sourcehash>
        </message>
        <message id="VH0032">
            <source>sorry. that was sharp
it's been a long afternoon</source>
            <translation>sorry. that was sharp
it's been a long afternoon</translation>
            <extra-sourcehash>b09f14f4</extra-sourcehash>
        </message>
        <message id="VH0033">
            <source>Why should I believe any of this?</source>
            <translation>Why should I believe any of this?</translation>
            <extra-sourcehash>21265638</extra-sourcehash>
        </message>
        <message id="VH0034">
            <source>you shouldn't, probably
I wouldn't</source>
            <translation>you shouldn't, probably
I wouldn't</translation>
            <extra-sourcehash>38b05363</extra-sourcehash>
        </message>
        <message id="VH0035">
            <source>but I'm not asking for money or your bank details
just for somebody to think out loud at</source>
            <translation>but I'm not asking for money or your bank details
just for somebody to think out loud at</translation>
            <extra-sourcehash>6879f864</extra-sourcehash>
        </message>
        <message id="VH0036">
            <source>nobody's coming for me tonight, by the way
the boatman, Ove, was meant to fetch me before dark. then he rang to say the sea had other plans</source>
            <translation>nobody's coming for me tonight, by the way
the boatman, Ove, was meant to fetch me before dark. then he rang to say the sea had other plans</translation>
            <extra-sourcehash>26650504</extra-sourcehash>
        </message>
        <message id="VH0037">
            <source>I'll send you a photo
maybe you'll see something I can't. I've been staring at it for ten minutes</source>
            <translation>I'll send you a photo
maybe you'll see something I can't. I've been staring at it for ten minutes</translation>
            <extra-sourcehash>4b51811e</extra-sourcehash>
        </message>
        <message id="VH0039">
            <source>Robert sent a file: ground floor plan</source>
            <translation>Robert sent a file: ground floor plan</translation>
            <extra-sourcehash>420241a0</extra-sourcehash>
        </message>
        <message id="VH0040">
            <source>I'm in the room marked 14. DAY ROOM
the corridor door is the one that's stuck</source>
            <translation>I'm in the room marked 14. DAY ROOM
the corridor door is the one that's stuck</translation>
            <extra-sourcehash>cc4941b3</extra-sourcehash>
        </message>
        <message id="VH0041">
            <source>there's a second door out to the veranda, but it's boarded up from outside
and the windows have bars</source>
            <translation>there's a second door out to the veranda, but it's boarded up from outside
and the windows have bars</translation>
            <extra-sourcehash>fca8d73e</extra-sourcehash>
        </message>
        <message id="VH0042">
            <source>it was that kind of hospital
past the bars there's nothing but rain and the next island. Kalvskær. the one with the old lighthouse</source>
            <translation>it was that kind of hospital
past the bars there's nothing but rain and the next island. Kalvskær. the one with the old lighthouse</translation>
            <extra-sourcehash>bbf758b2</extra-sourcehash>
        </message>
        <message id="VH0043">
            <source>there's also a grille low in the wall
heating duct, I think
big enough for a cat. or a surveyor who has given up on dignity</source>
            <translation>there's also a grille low in the wall
heating duct, I think
big enough for a cat. or a surveyor who has given up on dignity</translation>
            <extra-sourcehash>116c7409</extra-sourcehash>
        </message>
        <message id="VH0044">
            <source>Kick out the veranda door. Old boards rot.</source>
            <translation>Kick out the veranda door. Old boards rot.</translation>
            <extra-sourcehash>05d63f96</extra-sourcehash>
        </message>
        <message id="VH0045">
            <source>Crawl through the duct.</source>
            <translation>Crawl through the duct.</translation>
            <extra-sourcehash>0b06883e</extra-sourcehash>
        </message>
        <message id="VH0046">
            <source>Force the stuck door. Find something to lever it with.</source>
            <translation>Force the stuck door. Find something to lever it with.</translation>
            <extra-sourcehash>f31426b6</extra-sourcehash>
        </message>
        <message id="VH0047">
            <source>the veranda door. right
I've never kicked a door in my life
I once apologised to one for walking into it</source>
            <translation>the veranda door. right
I've never kicked a door in my life
I once apologised to one for walking into it</translation>
            <extra-sourcehash>cec60d63</extra-sourcehash>
        </message>
        <message id="VH0048">
            <source>here goes</source>
            <translation>here goes</translation>
            <extra-sourcehash>9d5704c2</extra-sourcehash>
        </message>
        <message id="VH0050">
            <source>IT WORKED
the boards were rotten. you were right</source>
            <translation>IT WORKED
the boards were rotten. you were right</translation>
            <extra-sourcehash>13ad8a9f</extra-sourcehash>
        </message>
        <message id="VH0051">
            <source>I'm outside. the rain's going sideways
I'm going round the building to the main entrance, along the wall</source>
            <translation>I'm outside. the rain's going sideways
I'm going round the building to the main entrance, along the wall</translation>
            <extra-sourcehash>4e50880a</extra-sourcehash>
        </message>
        <message id="VH0052">
            <source>there's a boathouse down by the water
roof half gone, but there's a rowboat in it, upside down
I'm just noting it. surveyor's habit</source>
            <translation>there's a boathouse down by the water
roof half gone, but there's a rowboat in it, upside down
I'm just noting it. surveyor's habit</translation>
            <extra-sourcehash>9c362e54</extra-sourcehash>
        </message>
        <message id="VH0054">
            <source>and
that's odd</source>
            <translation>and
that's odd</translation>
            <extra-sourcehash>7c379a53</extra-sourcehash>
        </message>
        <message id="VH0055">
            <source>there's a light in the tower
the top window. yellow. steady</source>
            <translation>there's a light in the tower
the top window. yellow. steady</translation>
            <extra-sourcehash>a3e538a5</extra-sourcehash>
        </message>
        <message id="VH0056">
            <source>it's not lightning. lightning doesn't stay on</source>
            <translation>it's not lightning. lightning doesn't stay on</translation>
            <extra-sourcehash>121b5153</extra-sourcehash>
        </message>
        <message id="VH0058">
            <source>it went out</source>
            <translation>it went out</translation>
            <extra-sourcehash>13357570</extra-sourcehash>
        </message>
        <message id="VH0059">
            <source>main entrance. I'm in. I'm soaked to the bone and I've started seeing things
excellent progress</source>
            <translation>main entrance. I'm in. I'm soaked to the bone and I've started seeing things
excellent progress</translation>
            <extra-sourcehash>eed867a9</extra-sourcehash>
        </message>
        <message id="VH0060">
            <source>the duct. fine
goodbye, dignity. it was nice knowing you</source>
            <translation>the duct. fine
goodbye, dignity. it was nice knowing you</translation>
            <extra-sourcehash>df119edc</extra-sourcehash>
        </message>
        <message id="VH0061">
            <source>I'm in. it's tight. it smells of dust and 1960s</source>
            <translation>I'm in. it's tight. it smells of dust and 1960s</translation>
            <extra-sourcehash>823e4328</extra-sourcehash>
        </message>
        <message id="VH0062">
            <source>the metal's warm
why is the metal warm? there's no heating here. there's no anything here</source>
            <translation>the metal's warm
why is the metal warm? there's no heating here. there's no anything here</translation>
            <extra-sourcehash>66a48815</extra-sourcehash>
        </message>
        <message id="VH0063">
            <source>there's something in here with me</source>
            <translation>there's something in here with me</translation>
            <extra-sourcehash>e05bdfd1</extra-sourcehash>
        </message>
        <message id="VH0064">
            <source>a tin. a biscuit tin, wedged in a corner
inside: drawings. a child's drawings. on the back of old menus</source>
            <translation>a tin. a biscuit tin, wedged in a corner
inside: drawings. a child's drawings. on the back of old menus</translation>
            <extra-sourcehash>47d32f44</extra-sourcehash>
        </message>
        <message id="VH0065">
            <source>waves. fish. and a door. a little door drawn under the waves, over and over again</source>
            <translation>waves. fish. and a door. a little door drawn under the waves, over and over again</translation>
            <extra-sourcehash>918bba23</extra-sourcehash>
        </message>
        <message id="VH0067">
            <source>I'm taking them with me
don't ask me why. it felt rude to leave them in a duct</source>
            <translation>I'm taking them with me
don't ask me why. it felt rude to leave them in a duct</translation>
            <extra-sourcehash>691f3e37</extra-sourcehash>
        </message>
        <message id="VH0068">
            <source>I'm out. the duct ends in the kitchen
I'm covered in forty years of dust. I'm basically a pastry</source>
            <translation>I'm out. the duct ends in the kitchen
I'm covered in forty years of dust. I'm basically a pastry</translation>
            <extra-sourcehash>3913ad39</extra-sourcehash>
        </message>
        <message id="VH0069">
            <source>something to lever it with
there's a cast iron radiator. and a loose bar from the window grille
it's rusted half through. that's rather the point</source>
            <translation>something to lever it with
there's a cast iron radiator. and a loose bar from the window grille
it's rusted half through. that's rather the point</translation>
            <extra-sourcehash>45134597</extra-sourcehash>
        </message>
        <message id="VH0070">
            <source>taking it. a man alone in the dark with an iron bar
my mother would have questions</source>
            <translation>taking it. a man alone in the dark with an iron bar
my mother would have questions</translation>
            <extra-sourcehash>2d2f52b6</extra-sourcehash>
        </message>
        <message id="VH0071">
            <source>bar in the gap, lean on it</source>
            <translation>bar in the gap, lean on it</translation>
            <extra-sourcehash>07bae0fb</extra-sourcehash>
        </message>
        <message id="VH0073">
            <source>it moved. a centimetre
again</source>
            <translation>it moved. a centimetre
again</translation>
            <extra-sourcehash>3c83f949</extra-sourcehash>
        </message>
        <message id="VH0074">
            <source>DONE
the lock just gave up. it was older than my father</source>
            <translation>DONE
the lock just gave up. it was older than my father</translation>
            <extra-sourcehash>21e2d788</extra-sourcehash>
        </message>
        <message id="VH0076">
            <source>I'm keeping the bar
it's rusty and heavy and it's the most useful thing I own right now</source>
            <translation>I'm keeping the bar
it's rusty and heavy and it's the most useful thing I own right now</translation>
            <extra-sourcehash>7726015a</extra-sourcehash>
        </message>
        <message id="VH0077">
            <source>I'm in the corridor
going to the main hall. it's on your plan. big room, middle of the building</source>
            <translation>I'm in the corridor
going to the main hall. it's on your plan. big room, middle of the building</translation>
            <extra-sourcehash>666f99b0</extra-sourcehash>
        </message>
        <message id="VH0078">
            <source>right. I'm in the main hall
it's huge. 19 metres by 11. I paced it
pacing helps</source>
            <translation>right. I'm in the main hall
it's huge. 19 metres by 11. I paced it
pacing helps</translation>
            <extra-sourcehash>a5064bbf</extra-sourcehash>
        </message>
        <message id="VH0079">
            <source>there's a grand staircase, but it stops halfway up. the top half is on the floor
a door that says PORTER, one that says ADMISSIONS
and a corridor to the west wing that goes somewhere dark on purpose</source>
            <translation>there's a grand staircase, but it stops halfway up. the top half is on the floor
a door that says PORTER, one that says ADMISSIONS
and a corridor to the west wing that goes somewhere dark on purpose</translation>
            <extra-sourcehash>b504fe77</extra-sourcehash>
        </message>
        <message id="VH0080">
            <source>can I ask you something?
why is your number on a wall on an island nobody has lived on since 1979?</source>
            <translation>can I ask you something?
why is your number on a wall on an island nobody has lived on since 1979?</translation>
            <extra-sourcehash>d81f89e8</extra-sourcehash>
        </message>
        <message id="VH0081">
            <source>I have no idea. Honestly.</source>
            <translation>I have no idea. Honestly.</translation>
            <extra-sourcehash>f3c351b7</extra-sourcehash>
        </message>
        <message id="VH0082">
            <source>no, of course not
sorry. I'm looking for a pattern. it's what I do when I'm scared
I'm not scared. I'm thorough</source>
            <translation>no, of course not
sorry. I'm looking for a pattern. it's what I do when I'm scared
I'm not scared. I'm thorough</translation>
            <extra-sourcehash>a6737849</extra-sourcehash>
        </message>
        <message id="VH0083">
            <source>Maybe it belonged to someone before me.</source>
            <translation>Maybe it belonged to someone before me.</translation>
            <extra-sourcehash>3f89572c</extra-sourcehash>
        </message>
        <message id="VH0084">
            <source>numbers get passed on, don't they
like flats. and coats. and bad habits</source>
            <translation>numbers get passed on, don't they
like flats. and coats. and bad habits</translation>
            <extra-sourcehash>43d5d3bc</extra-sourcehash>
        </message>
        <message id="VH0085">
            <source>then someone wrote a stranger's number on a wall for me to find
I'm choosing to find that comforting</source>
            <translation>then someone wrote a stranger's number on a wall for me to find
I'm choosing to find that comforting</translation>
            <extra-sourcehash>e36c231c</extra-sourcehash>
        </message>
        <message id="VH0086">
            <source>Maybe I'm a ghost.</source>
            <translation>Maybe I'm a ghost.</translation>
            <extra-sourcehash>9961d52b</extra-sourcehash>
        </message>
        <message id="VH0087">
            <source>please don't
not in here. not tonight</source>
            <translation>please don't
not in here. not tonight</translation>
            <extra-sourcehash>7807cdd5</extra-sourcehash>
        </message>
        <message id="VH0088">
            <source>ghosts don't reply in full sentences
I've seen the films. I'm clinging to that</source>
            <translation>ghosts don't reply in full sentences
I've seen the films. I'm clinging to that</translation>
            <extra-sourcehash>e27f94d3</extra-sourcehash>
        </message>
        <message id="VH0089">
            <source>there's an emergency light over the main door
green. EXIT. it's on</source>
            <translation>there's an emergency light over the main door
green. EXIT. it's on</translation>
            <extra-sourcehash>d8acbdb8</extra-sourcehash>
        </message>
        <message id="VH0090">
            <source>emergency lights need power
there's no power on the island. the company checked. that's the whole point of my survey</source>
            <translation>emergency lights need power
there's no power on the island. the company checked. that's the whole point of my survey</translation>
            <extra-sourcehash>1bd3957f</extra-sourcehash>
        </message>
        <message id="VH0091">
            <source>and there's a socket under it. and my charger's in my bag
I'm going to try</source>
            <translation>and there's a socket under it. and my charger's in my bag
I'm going to try</translation>
            <extra-sourcehash>b8e37f7c</extra-sourcehash>
        </message>
        <message id="VH0093">
            <source>it's charging!!
I'm not going to ask why. I'm going to charge for two minutes and be grateful</source>
            <translation>it's charging!!
I'm not going to ask why. I'm going to charge for two minutes and be grateful</translation>
            <extra-sourcehash>7bf71fb0</extra-sourcehash>
        </message>
        <message id="VH0094">
            <source>back in two</source>
            <translation>back in two</translation>
            <extra-sourcehash>7c1eb53e</extra-sourcehash>
        </message>
        <message id="VH0097">
            <source>back. 41%
I'm a new man. a damp, confused new man</source>
            <translation>back. 41%
I'm a new man. a damp, confused new man</translation>
            <extra-sourcehash>0e5553bd</extra-sourcehash>
        </message>
        <message id="VH0098">
            <source>so. porter or admissions?</source>
            <translation>so. porter or admissions?</translation>
            <extra-sourcehash>4e5b9627</extra-sourcehash>
        </message>
        <message id="VH0099">
            <source>The porter's lodge. Porters keep torches.</source>
            <translation>The porter's lodge. Porters keep torches.</translation>
            <extra-sourcehash>4a84d50f</extra-sourcehash>
        </message>
        <message id="VH0100">
            <source>Admissions. Find out what this place was.</source>
            <translation>Admissions. Find out what this place was.</translation>
            <extra-sourcehash>cda20077</extra-sourcehash>
        </message>
        <message id="VH0101">
            <source>the porter's lodge
a desk. a kettle. a calendar still on september 1979</source>
            <translation>the porter's lodge
a desk. a kettle. a calendar still on september 1979</translation>
            <extra-sourcehash>3d15b445</extra-sourcehash>
        </message>
        <message id="VH0102">
            <source>a key cabinet. every hook empty
somebody took all the keys at once. that's not forgetting. that's deciding</source>
            <translation>a key cabinet. every hook empty
somebody took all the keys at once. that's not forgetting. that's deciding</translation>
            <extra-sourcehash>d557c69a</extra-sourcehash>
        </message>
        <message id="VH0103">
            <source>and a lamp!
big rubber torch, the kind that weighs as much as a small dog</source>
            <translation>and a lamp!
big rubber torch, the kind that weighs as much as a small dog</translation>
            <extra-sourcehash>99b904d0</extra-sourcehash>
        </message>
        <message id="VH0104">
            <source>it works. weakly
yellow light. the colour of old tea</source>
            <translation>it works. weakly
yellow light. the colour of old tea</translation>
            <extra-sourcehash>eda82d31</extra-sourcehash>
        </message>
        <message id="VH0105">
            <source>it's heavy though
I could just use the phone torch. it's brighter</source>
            <translation>it's heavy though
I could just use the phone torch. it's brighter</translation>
            <extra-sourcehash>694e3629</extra-sourcehash>
        </message>
        <message id="VH0106">
            <source>Take the lamp. Save your battery.</source>
            <translation>Take the lamp. Save your battery.</translation>
            <extra-sourcehash>831bf5cc</extra-sourcehash>
        </message>
        <message id="VH0108">
            <source>taking it
you're right. the phone is my only friend in here</source>
            <translation>taking it
you're right. the phone is my only friend in here</translation>
            <extra-sourcehash>e1dff79c</extra-sourcehash>
        </message>
        <message id="VH0109">
            <source>apart from you
but you're in the phone. so. same thing</source>
            <translation>apart from you
but you're in the phone. so. same thing</translation>
            <extra-sourcehash>1bd93c63</extra-sourcehash>
        </message>
        <message id="VH0110">
            <source>Use the phone. That lamp is nearly dead.</source>
            <translation>Use the phone. That lamp is nearly dead.</translation>
            <extra-sourcehash>80b17706</extra-sourcehash>
        </message>
        <message id="VH0111">
            <source>fair
I'll travel light. torch on low. fingers crossed</source>
            <translation>fair
I'll travel light. torch on low. fingers crossed</translation>
            <extra-sourcehash>c3096b2e</extra-sourcehash>
        </message>
        <message id="VH0113">
            <source>I'm taking it
better heavy than dark</source>
            <translation>I'm taking it
better heavy than dark</translation>
            <extra-sourcehash>96c97be0</extra-sourcehash>
        </message>
        <message id="VH0117">
            <source>right. I've seen what I needed to see down here</source>
            <translation>right. I've seen what I needed to see down here</translation>
            <extra-sourcehash>2cf321ca</extra-sourcehash>
        </message>
        <message id="VH0119">
            <source>admissions next. it's across the hall</source>
            <translation>admissions next. it's across the hall</translation>
            <extra-sourcehash>3c10c642</extra-sourcehash>
        </message>
        <message id="VH0120">
            <source>admissions office
filing cabinets, a typewriter, a plant that died a very long time ago</source>
            <translation>admissions office
filing cabinets, a typewriter, a plant that died a very long time ago</translation>
            <extra-sourcehash>2bc89024</extra-sourcehash>
        </message>
        <message id="VH0121">
            <source>there's a clipboard on the desk
as if somebody put it down and just. left</source>
            <translation>there's a clipboard on the desk
as if somebody put it down and just. left</translation>
            <extra-sourcehash>d8d69dbc</extra-sourcehash>
        </message>
        <message id="VH0122">
            <source>it's a patient list. the last one. I'll photograph it</source>
            <translation>it's a patient list. the last one. I'll photograph it</translation>
            <extra-sourcehash>821ad775</extra-sourcehash>
        </message>
        <message id="VH0124">
            <source>Robert sent a file: patient list, September 1979</source>
            <translation>Robert sent a file: patient list, September 1979</translation>
            <extra-sourcehash>429564d4</extra-sourcehash>
        </message>
        <message id="VH0125">
            <source>23 names
most of them have TRANSFERRED: RAVNHOLT typed next to them</source>
            <translation>23 names
most of them have TRANSFERRED: RAVNHOLT typed next to them</translation>
            <extra-sourcehash>49b9e151</extra-sourcehash>
        </message>
        <message id="VH0126">
            <source>two don't</source>
            <translation>two don't</translation>
            <extra-sourcehash>00c9b6b0</extra-sourcehash>
        </message>
        <message id="VH0127">
            <source>Aske, Henry. 19
Moll, Stacy. 9</source>
            <translation>Aske, Henry. 19
Moll, Stacy. 9</translation>
            <extra-sourcehash>f85f9f60</extra-sourcehash>
        </message>
        <message id="VH0128">
            <source>next to those two someone wrote LOST 29.9.79
red pen. pressing so hard it went through the paper</source>
            <translation>next to those two someone wrote LOST 29.9.79
red pen. pressing so hard it went through the paper</translation>
            <extra-sourcehash>18bc4afc</extra-sourcehash>
        </message>
        <message id="VH0129">
            <source>nine years old</source>
            <translation>nine years old</translation>
            <extra-sourcehash>4f8c687d</extra-sourcehash>
        </message>
        <message id="VH0130">
            <source>Ravnholt? What's that?</source>
            <translation>Ravnholt? What's that?</translation>
            <extra-sourcehash>095eaa9d</extra-sourcehash>
        </message>
        <message id="VH0131">
            <source>the state hospital up the coast
it closed in the nineties, after a newspaper got inside</source>
            <translation>the state hospital up the coast
it closed in the nineties, after a newspaper got inside</translation>
            <extra-sourcehash>9fba97a6</extra-sourcehash>
        </message>
        <message id="VH0132">
            <source>my grandmother used to say &quot;behave, or it's Ravnholt for you&quot;
she was joking. mostly</source>
            <translation>my grandmother used to say &quot;behave, or it's Ravnholt for you&quot;
she was joking. mostly</translation>
            <extra-sourcehash>49dbcd5f</extra-sourcehash>
        </message>
        <message id="VH0133">
            <source>Lost how? At sea?</source>
            <translation>Lost how? At sea?</translation>
            <extra-sourcehash>aa9e1da2</extra-sourcehash>
        </message>
        <message id="VH0134">
            <source>the storm, I suppose
there's a plaque in the harbour about the Michaelmas storm, 1979</source>
            <translation>the storm, I suppose
there's a plaque in the harbour about the Michaelmas storm, 1979</translation>
            <extra-sourcehash>38ad347c</extra-sourcehash>
        </message>
        <message id="VH0135">
            <source>I've never read it
you don't read plaques. you walk past them eating chips</source>
            <translation>I've never read it
you don't read plaques. you walk past them eating chips</translation>
            <extra-sourcehash>4c7d8390</extra-sourcehash>
        </message>
        <message id="VH0136">
            <source>That's horrible. Let's keep moving.</source>
            <translation>That's horrible. Let's keep moving.</translation>
            <extra-sourcehash>69d4ba0f</extra-sourcehash>
        </message>
        <message id="VH0137">
            <source>yes
sorry. I got stuck on it for a second</source>
            <translation>yes
sorry. I got stuck on it for a second</translation>
            <extra-sourcehash>b60c8d2f</extra-sourcehash>
        </message>
        <message id="VH0138">
            <source>there's more. in the desk drawer
a page torn out of a notebook</source>
            <translation>there's more. in the desk drawer
a page torn out of a notebook</translation>
            <extra-sourcehash>0ea67e34</extra-sourcehash>
        </message>
        <message id="VH0139">
            <source>a doctor's handwriting. which is to say, barely handwriting
I'll send it</source>
            <translation>a doctor's handwriting. which is to say, barely handwriting
I'll send it</translation>
            <extra-sourcehash>b0c32f4a</extra-sourcehash>
        </message>
        <message id="VH0141">
            <source>Robert sent a file: notebook page</source>
            <translation>Robert sent a file: notebook page</translation>
            <extra-sourcehash>7e7d8460</extra-sourcehash>
        </message>
        <message id="VH0142">
            <source>it's signed E. Maris. the chief physician
his name's on the board in the hall too</source>
            <translation>it's signed E. Maris. the chief physician
his name's on the board in the hall too</translation>
            <extra-sourcehash>b506dd07</extra-sourcehash>
        </message>
        <message id="VH0143">
            <source>he's writing about the order to close the hospital and move everybody to Ravnholt
&quot;I have seen Ravnholt. I will not send a child there.&quot;</source>
            <translation>he's writing about the order to close the hospital and move everybody to Ravnholt
&quot;I have seen Ravnholt. I will not send a child there.&quot;</translation>
            <extra-sourcehash>14abde66</extra-sourcehash>
        </message>
        <message id="VH0144">
            <source>he underlined child three times</source>
            <translation>he underlined child three times</translation>
            <extra-sourcehash>2db566ab</extra-sourcehash>
        </message>
        <message id="VH0146">
            <source>that's the ground floor offices done
I feel like I know this place less than when I started</source>
            <translation>that's the ground floor offices done
I feel like I know this place less than when I started</translation>
            <extra-sourcehash>4cf5f6f8</extra-sourcehash>
        </message>
        <message id="VH0148">
            <source>I'll check the porter's lodge too. across the hall</source>
            <translation>I'll check the porter's lodge too. across the hall</translation>
            <extra-sourcehash>5f50cadd</extra-sourcehash>
        </message>
        <message id="VH0149">
            <source>can I tell you something stupid?</source>
            <translation>can I tell you something stupid?</translation>
            <extra-sourcehash>3a76e24b</extra-sourcehash>
        </message>
        <message id="VH0150">
            <source>it's my sister's birthday tomorrow
Mia. she's turning thirty and she's terrified of it</source>
            <translation>it's my sister's birthday tomorrow
Mia. she's turning thirty and she's terrified of it</translation>
            <extra-sourcehash>5f2cbca3</extra-sourcehash>
        </message>
        <message id="VH0151">
            <source>I promised I'd be there. I promised in writing. she made me sign a napkin</source>
            <translation>I promised I'd be there. I promised in writing. she made me sign a napkin</translation>
            <extra-sourcehash>9626dcd9</extra-sourcehash>
        </message>
        <message id="VH0152">
            <source>You'll be there. We'll get you out.</source>
            <translation>You'll be there. We'll get you out.</translation>
            <extra-sourcehash>06bb0988</extra-sourcehash>
        </message>
        <message id="VH0154">
            <source>I like your confidence
I'm borrowing it. I'll give it back later</source>
            <translation>I like your confidence
I'm borrowing it. I'll give it back later</translation>
            <extra-sourcehash>64c5cd6c</extra-sourcehash>
        </message>
        <message id="VH0155">
            <source>Maybe start with getting out of the building.</source>
            <translation>Maybe start with getting out of the building.</translation>
            <extra-sourcehash>1f34e923</extra-sourcehash>
        </message>
        <message id="VH0156">
            <source>fair
one crisis at a time. I'm a professional</source>
            <translation>fair
one crisis at a time. I'm a professional</translation>
            <extra-sourcehash>60df4258</extra-sourcehash>
        </message>
        <message id="VH0157">
            <source>Does Mia know where you are?</source>
            <translation>Does Mia know where you are?</translation>
            <extra-sourcehash>34106533</extra-sourcehash>
        </message>
        <message id="VH0158">
            <source>she knows I'm &quot;on a job&quot;
she thinks all my jobs are boring
she's normally right</source>
            <translation>she knows I'm &quot;on a job&quot;
she thinks all my jobs are boring
she's normally right</translation>
            <extra-sourcehash>5e3eebf1</extra-sourcehash>
        </message>
        <message id="VH0159">
            <source>anyway
there are back stairs in the west wing, according to your plan. past the dining hall</source>
            <translation>anyway
there are back stairs in the west wing, according to your plan. past the dining hall</translation>
            <extra-sourcehash>c37451d0</extra-sourcehash>
        </message>
        <message id="VH0160">
            <source>I'll have a look</source>
            <translation>I'll have a look</translation>
            <extra-sourcehash>849d3d8b</extra-sourcehash>
        </message>
        <message id="VH0161">
            <source>ah</source>
            <translation>ah</translation>
            <extra-sourcehash>fd0aa934</extra-sourcehash>
        </message>
        <message id="VH0162">
            <source>the west corridor is flooded
ankle deep. the sea's in the building. it doesn't even knock</source>
            <translation>the west corridor is flooded
ankle deep. the sea's in the building. it doesn't even knock</translation>
            <extra-sourcehash>d7f43e7e</extra-sourcehash>
        </message>
        <message id="VH0163">
            <source>there's another way round: through the hydrotherapy hall
big tiled room, the pools are drained. the floor looks. optimistic</source>
            <translation>there's another way round: through the hydrotherapy hall
big tiled room, the pools are drained. the floor looks. optimistic</translation>
            <extra-sourcehash>a53bcfc8</extra-sourcehash>
        </message>
        <message id="VH0165">
            <source>with the lamp I can at least see where the tiles are missing</source>
            <translation>with the lamp I can at least see where the tiles are missing</translation>
            <extra-sourcehash>c7b088a1</extra-sourcehash>
        </message>
        <message id="VH0167">
            <source>with just the phone torch it's mostly shadows and guesswork</source>
            <translation>with just the phone torch it's mostly shadows and guesswork</translation>
            <extra-sourcehash>77111250</extra-sourcehash>
        </message>
        <message id="VH0169">
            <source>which way?</source>
            <translation>which way?</translation>
            <extra-sourcehash>a9f157f7</extra-sourcehash>
        </message>
        <message id="VH0170">
            <source>Wade through the flooded corridor. Slow and safe.</source>
            <translation>Wade through the flooded corridor. Slow and safe.</translation>
            <extra-sourcehash>8d04f773</extra-sourcehash>
        </message>
        <message id="VH0171">
            <source>Take the shortcut. Watch your step.</source>
            <translation>Take the shortcut. Watch your step.</translation>
            <extra-sourcehash>0cb9894b</extra-sourcehash>
        </message>
        <message id="VH0172">
            <source>Your call. You can see it, I can't.</source>
            <translation>Your call. You can see it, I can't.</translation>
            <extra-sourcehash>0fe92da9</extra-sourcehash>
        </message>
        <message id="VH0174">
            <source>you'd trust me to choose?
then I choose wet feet over broken legs</source>
            <translation>you'd trust me to choose?
then I choose wet feet over broken legs</translation>
            <extra-sourcehash>99217666</extra-sourcehash>
        </message>
        <message id="VH0176">
            <source>my call. right
I'm cold and I'm impatient. shortcut</source>
            <translation>my call. right
I'm cold and I'm impatient. shortcut</translation>
            <extra-sourcehash>2cecce88</extra-sourcehash>
        </message>
        <message id="VH0177">
            <source>wading, then. slow and safe. my two favourite words
also the company motto, until they hired Brandt</source>
            <translation>wading, then. slow and safe. my two favourite words
also the company motto, until they hired Brandt</translation>
            <extra-sourcehash>2afdbaa1</extra-sourcehash>
        </message>
        <message id="VH0178">
            <source>he wants an infinity pool where the morgue was
and no, I'm not joking</source>
            <translation>he wants an infinity pool where the morgue was
and no, I'm not joking</translation>
            <extra-sourcehash>f910f195</extra-sourcehash>
        </message>
        <message id="VH0179">
            <source>the water's freezing
my shoes are now purely decorative</source>
            <translation>the water's freezing
my shoes are now purely decorative</translation>
            <extra-sourcehash>9f6cefaa</extra-sourcehash>
        </message>
        <message id="VH0180">
            <source>made it
the dining hall's dry. forty tables, chairs stacked on every one, as if everyone's back on Monday</source>
            <translation>made it
the dining hall's dry. forty tables, chairs stacked on every one, as if everyone's back on Monday</translation>
            <extra-sourcehash>1bcdfe14</extra-sourcehash>
        </message>
        <message id="VH0181">
            <source>hydrotherapy hall
three long pools. empty. tiles with little blue fish on them</source>
            <translation>hydrotherapy hall
three long pools. empty. tiles with little blue fish on them</translation>
            <extra-sourcehash>44eeecf8</extra-sourcehash>
        </message>
        <message id="VH0182">
            <source>a sign that says NO RUNNING
in four languages</source>
            <translation>a sign that says NO RUNNING
in four languages</translation>
            <extra-sourcehash>ba1b437c</extra-sourcehash>
        </message>
        <message id="VH0184">
            <source>I'm going along the edge of the middle pool
testing every step with my heel</source>
            <translation>I'm going along the edge of the middle pool
testing every step with my heel</translation>
            <extra-sourcehash>426df8bd</extra-sourcehash>
        </message>
        <message id="VH0185">
            <source>ow</source>
            <translation>ow</translation>
            <extra-sourcehash>0d142f8c</extra-sourcehash>
        </message>
        <message id="VH0186">
            <source>a tile gave way. my foot went straight through to the ankle</source>
            <translation>a tile gave way. my foot went straight through to the ankle</translation>
            <extra-sourcehash>97a87962</extra-sourcehash>
        </message>
        <message id="VH0187">
            <source>I'm fine. I think
it's going to swell up beautifully</source>
            <translation>I'm fine. I think
it's going to swell up beautifully</translation>
            <extra-sourcehash>c415abec</extra-sourcehash>
        </message>
        <message id="VH0189">
            <source>made it across
limping. but across</source>
            <translation>made it across
limping. but across</translation>
            <extra-sourcehash>6462250d</extra-sourcehash>
        </message>
        <message id="VH0191">
            <source>it's darker than I thought. the phone only lights up a metre
and the floor here sags. it creaks with every step</source>
            <translation>it's darker than I thought. the phone only lights up a metre
and the floor here sags. it creaks with every step</translation>
            <extra-sourcehash>cef565ce</extra-sourcehash>
        </message>
        <message id="VH0192">
            <source>Go back. Right now.</source>
            <translation>Go back. Right now.</translation>
            <extra-sourcehash>dc10df8a</extra-sourcehash>
        </message>
        <message id="VH0193">
            <source>going back
yes. the corridor. wet feet never killed anybody</source>
            <translation>going back
yes. the corridor. wet feet never killed anybody</translation>
            <extra-sourcehash>cd9df0cc</extra-sourcehash>
        </message>
        <message id="VH0194">
            <source>don't answer that</source>
            <translation>don't answer that</translation>
            <extra-sourcehash>3dcb3afd</extra-sourcehash>
        </message>
        <message id="VH0195">
            <source>waded through
the water's colder than water has any right to be</source>
            <translation>waded through
the water's colder than water has any right to be</translation>
            <extra-sourcehash>25845656</extra-sourcehash>
        </message>
        <message id="VH0196">
            <source>Keep going. Stay close to the wall.</source>
            <translation>Keep going. Stay close to the wall.</translation>
            <extra-sourcehash>6c01a6ba</extra-sourcehash>
        </message>
        <message id="VH0197">
            <source>close to the wall. right</source>
            <translation>close to the wall. right</translation>
            <extra-sourcehash>a404ed38</extra-sourcehash>
        </message>
        <message id="VH0198">
            <source>the wall's further away than it looked</source>
            <translation>the wall's further away than it looked</translation>
            <extra-sourcehash>8ddc57ea</extra-sourcehash>
        </message>
        <message id="VH0200">
            <source>wait
the floor is</source>
            <translation>wait
the floor is</translation>
            <extra-sourcehash>f310f0e9</extra-sourcehash>
        </message>
        <message id="VH0202">
            <source>I'm ok</source>
            <translation>I'm ok</translation>
            <extra-sourcehash>1a12aa4b</extra-sourcehash>
        </message>
        <message id="VH0203">
            <source>I'm not ok
I'm at the bottom of the deep end</source>
            <translation>I'm not ok
I'm at the bottom of the deep end</translation>
            <extra-sourcehash>97767287</extra-sourcehash>
        </message>
        <message id="VH0204">
            <source>the floor went. I went with it. I think my leg's broken
I can see it and it's the wrong shape</source>
            <translation>the floor went. I went with it. I think my leg's broken
I can see it and it's the wrong shape</translation>
            <extra-sourcehash>41de1ede</extra-sourcehash>
        </message>
        <message id="VH0205">
            <source>the phone's cracked but it works
17%</source>
            <translation>the phone's cracked but it works
17%</translation>
            <extra-sourcehash>3b8a3efe</extra-sourcehash>
        </message>
        <message id="VH0206">
            <source>there's water coming in at the drain. slowly. so slowly I can watch it</source>
            <translation>there's water coming in at the drain. slowly. so slowly I can watch it</translation>
            <extra-sourcehash>47b0b42a</extra-sourcehash>
        </message>
        <message id="VH0207">
            <source>Stay still. Keep your leg up. Save the battery.</source>
            <translation>Stay still. Keep your leg up. Save the battery.</translation>
            <extra-sourcehash>8ae13a48</extra-sourcehash>
        </message>
        <message id="VH0208">
            <source>keeping still. leg on my bag
saving battery. switching off for a bit</source>
            <translation>keeping still. leg on my bag
saving battery. switching off for a bit</translation>
            <extra-sourcehash>f30c4f7b</extra-sourcehash>
        </message>
        <message id="VH0209">
            <source>I'll check in. if I can</source>
            <translation>I'll check in. if I can</translation>
            <extra-sourcehash>b2887162</extra-sourcehash>
        </message>
        <message id="VH0212">
            <source>still here
the water's stopped rising. I can't feel my foot</source>
            <translation>still here
the water's stopped rising. I can't feel my foot</translation>
            <extra-sourcehash>8d1a6678</extra-sourcehash>
        </message>
        <message id="VH0213">
            <source>I can hear a boat. or the wind pretending</source>
            <translation>I can hear a boat. or the wind pretending</translation>
            <extra-sourcehash>86eb1ec9</extra-sourcehash>
        </message>
        <message id="VH0214">
            <source>shout? or save what's left of my voice?</source>
            <translation>shout? or save what's left of my voice?</translation>
            <extra-sourcehash>60b81369</extra-sourcehash>
        </message>
        <message id="VH0215">
            <source>Shout now. If it's a boat, they'll hear you.</source>
            <translation>Shout now. If it's a boat, they'll hear you.</translation>
            <extra-sourcehash>01cb6c78</extra-sourcehash>
        </message>
        <message id="VH0216">
            <source>shouting
my voice doesn't go anywhere. the tiles just give it back</source>
            <translation>shouting
my voice doesn't go anywhere. the tiles just give it back</translation>
            <extra-sourcehash>5686e88e</extra-sourcehash>
        </message>
        <message id="VH0217">
            <source>the engine's stopped
there's a torch. up at the top of the pool. moving</source>
            <translation>the engine's stopped
there's a torch. up at the top of the pool. moving</translation>
            <extra-sourcehash>1291ce74</extra-sourcehash>
        </message>
        <message id="VH0218">
            <source>Save your strength. Wait for the light.</source>
            <translation>Save your strength. Wait for the light.</translation>
            <extra-sourcehash>a498256c</extra-sourcehash>
        </message>
        <message id="VH0219">
            <source>waiting
counting tiles. I can see 1,412 of them. I've counted twice</source>
            <translation>waiting
counting tiles. I can see 1,412 of them. I've counted twice</translation>
            <extra-sourcehash>063880ec</extra-sourcehash>
        </message>
        <message id="VH0220">
            <source>Shout. Someone might hear.</source>
            <translation>Shout. Someone might hear.</translation>
            <extra-sourcehash>ebbb9ac3</extra-sourcehash>
        </message>
        <message id="VH0221">
            <source>shouting
there's nobody. there's never anybody. that's the point of islands</source>
            <translation>shouting
there's nobody. there's never anybody. that's the point of islands</translation>
            <extra-sourcehash>864de606</extra-sourcehash>
        </message>
        <message id="VH0222">
            <source>but. there's humming. somewhere in the pipes
as if someone heard me and is answering</source>
            <translation>but. there's humming. somewhere in the pipes
as if someone heard me and is answering</translation>
            <extra-sourcehash>c21713d9</extra-sourcehash>
        </message>
        <message id="VH0223">
            <source>I'm going to stop shouting and just listen</source>
            <translation>I'm going to stop shouting and just listen</translation>
            <extra-sourcehash>0995f551</extra-sourcehash>
        </message>
        <message id="VH0224">
            <source>they got to me in the end. Ove and a coastguard with a stretcher
they'd crossed the moment the sea let them</source>
            <translation>they got to me in the end. Ove and a coastguard with a stretcher
they'd crossed the moment the sea let them</translation>
            <extra-sourcehash>1bf1a461</extra-sourcehash>
        </message>
        <message id="VH0225">
            <source>they carried me out of the deep end on a door
NO RUNNING, said the sign. I never ran</source>
            <translation>they carried me out of the deep end on a door
NO RUNNING, said the sign. I never ran</translation>
            <extra-sourcehash>0ab3359d</extra-sourcehash>
        </message>
        <message id="VH0226">
            <source>thank you for that night at the bottom of the pool
I'd have gone mad down there without your number</source>
            <translation>thank you for that night at the bottom of the pool
I'd have gone mad down there without your number</translation>
            <extra-sourcehash>2ee3bf8f</extra-sourcehash>
        </message>
        <message id="VH0227">
            <source>I'm in plaster up to the hip, writing the survey in bed
two words. &quot;floor unsound&quot;. the shortest survey I've ever written</source>
            <translation>I'm in plaster up to the hip, writing the survey in bed
two words. &quot;floor unsound&quot;. the shortest survey I've ever written</translation>
            <extra-sourcehash>5dd436c9</extra-sourcehash>
        </message>
        <message id="VH0228">
            <source>Robert went offline</source>
            <translation>Robert went offline</translation>
            <extra-sourcehash>37a855f4</extra-sourcehash>
        </message>
        <message id="VH0232">
            <source>foot of the west stairs
the wind's louder now. the whole building is breathing in and out</source>
            <translation>foot of the west stairs
the wind's louder now. the whole building is breathing in and out</translation>
            <extra-sourcehash>6d582237</extra-sourcehash>
        </message>
        <message id="VH0233">
            <source>and there's a sound
in the pipes. like</source>
            <translation>and there's a sound
in the pipes. like</translation>
            <extra-sourcehash>ed29279f</extra-sourcehash>
        </message>
        <message id="VH0234">
            <source>humming</source>
            <translation>humming</translation>
            <extra-sourcehash>b6259d1a</extra-sourcehash>
        </message>
        <message id="VH0235">
            <source>somebody humming. a tune
in the pipes. in the walls</source>
            <translation>somebody humming. a tune
in the pipes. in the walls</translation>
            <extra-sourcehash>b47e0b9a</extra-sourcehash>
        </message>
        <message id="VH0238">
            <source>Signal weak</source>
            <translation>Signal weak</translation>
            <extra-sourcehash>c2c3b0cb</extra-sourcehash>
        </message>
        <message id="VH0239">
            <source>it's getting louder
it's everywhere. the walls. the floor</source>
            <translation>it's getting louder
it's everywhere. the walls. the floor</translation>
            <extra-sourcehash>29446e92</extra-sourcehash>
        </message>
        <message id="VH0240">
            <source>my screen's doing something weird
are you still there??</source>
            <translation>my screen's doing something weird
are you still there??</translation>
            <extra-sourcehash>9851fc8b</extra-sourcehash>
        </message>
        <message id="VH0241">
            <source>I'm here. Breathe. Count something.</source>
            <translation>I'm here. Breathe. Count something.</translation>
            <extra-sourcehash>b36b3d80</extra-sourcehash>
        </message>
        <message id="VH0243">
            <source>counting
fourteen steps to the landing. the banister has 52 spindles. one missing</source>
            <translation>counting
fourteen steps to the landing. the banister has 52 spindles. one missing</translation>
            <extra-sourcehash>d882461d</extra-sourcehash>
        </message>
        <message id="VH0244">
            <source>ok
ok. it's pipes. old pipes sing. I've surveyed churches that sounded worse</source>
            <translation>ok
ok. it's pipes. old pipes sing. I've surveyed churches that sounded worse</translation>
            <extra-sourcehash>a5672e83</extra-sourcehash>
        </message>
        <message id="VH0245">
            <source>Get out of there. Run!</source>
            <translation>Get out of there. Run!</translation>
            <extra-sourcehash>76cf8585</extra-sourcehash>
        </message>
        <message id="VH0247">
            <source>It's just the storm. What tune is it?</source>
            <translation>It's just the storm. What tune is it?</translation>
            <extra-sourcehash>f96c9a02</extra-sourcehash>
        </message>
        <message id="VH0248">
            <source>the tune?</source>
            <translation>the tune?</translation>
            <extra-sourcehash>d46b0c19</extra-sourcehash>
        </message>
        <message id="VH0249">
            <source>I know it
it's the one about the boat and the moon. my mother sang it
everybody's mother sang it</source>
            <translation>I know it
it's the one about the boat and the moon. my mother sang it
everybody's mother sang it</translation>
            <extra-sourcehash>c629cb96</extra-sourcehash>
        </message>
        <message id="VH0250">
            <source>it stopped
right in the middle of a line. as if someone heard me listening</source>
            <translation>it stopped
right in the middle of a line. as if someone heard me listening</translation>
            <extra-sourcehash>a07272e1</extra-sourcehash>
        </message>
        <message id="VH0252">
            <source>hello??
don't go quiet on me. not now</source>
            <translation>hello??
don't go quiet on me. not now</translation>
            <extra-sourcehash>d72fd42a</extra-sourcehash>
        </message>
        <message id="VH0253">
            <source>ok
ok. it stopped. it's stopped</source>
            <translation>ok
ok. it stopped. it's stopped</translation>
            <extra-sourcehash>3c0d9f24</extra-sourcehash>
        </message>
        <message id="VH0254">
            <source>running where?? it's an island!!
the front door. the pier. if the boat's there</source>
            <translation>running where?? it's an island!!
the front door. the pier. if the boat's there</translation>
            <extra-sourcehash>926dc310</extra-sourcehash>
        </message>
        <message id="VH0256">
            <source>I dropped the lamp
it's rolling down the steps. it's out. gone</source>
            <translation>I dropped the lamp
it's rolling down the steps. it's out. gone</translation>
            <extra-sourcehash>41e9256e</extra-sourcehash>
        </message>
        <message id="VH0259">
            <source>I'm at the front door</source>
            <translation>I'm at the front door</translation>
            <extra-sourcehash>a15870ce</extra-sourcehash>
        </message>
        <message id="VH0260">
            <source>do I go? tell me. quickly</source>
            <translation>do I go? tell me. quickly</translation>
            <extra-sourcehash>dbde0b99</extra-sourcehash>
        </message>
        <message id="VH0261">
            <source>Stop. There's no boat in this weather.</source>
            <translation>Stop. There's no boat in this weather.</translation>
            <extra-sourcehash>c4afc977</extra-sourcehash>
        </message>
        <message id="VH0262">
            <source>you're right
you're right</source>
            <translation>you're right
you're right</translation>
            <extra-sourcehash>c87e9cd9</extra-sourcehash>
        </message>
        <message id="VH0263">
            <source>I'm standing in the doorway. the rain's horizontal
there's nothing out there. just dark and noise</source>
            <translation>I'm standing in the doorway. the rain's horizontal
there's nothing out there. just dark and noise</translation>
            <extra-sourcehash>488cade7</extra-sourcehash>
        </message>
        <message id="VH0264">
            <source>I'm coming back in
my heart's going like a sewing machine</source>
            <translation>I'm coming back in
my heart's going like a sewing machine</translation>
            <extra-sourcehash>0aa77898</extra-sourcehash>
        </message>
        <message id="VH0265">
            <source>Go! Anything's better than that sound.</source>
            <translation>Go! Anything's better than that sound.</translation>
            <extra-sourcehash>a02bb7e2</extra-sourcehash>
        </message>
        <message id="VH0266">
            <source>I'm out
the pier's two hundred metres. I can do two hundred metres</source>
            <translation>I'm out
the pier's two hundred metres. I can do two hundred metres</translation>
            <extra-sourcehash>8432e480</extra-sourcehash>
        </message>
        <message id="VH0268">
            <source>I'm at the pier
half of it is gone. the waves are coming right over</source>
            <translation>I'm at the pier
half of it is gone. the waves are coming right over</translation>
            <extra-sourcehash>77a9ea7b</extra-sourcehash>
        </message>
        <message id="VH0269">
            <source>no boat
of course no boat</source>
            <translation>no boat
of course no boat</translation>
            <extra-sourcehash>869f8396</extra-sourcehash>
        </message>
        <message id="VH0270">
            <source>there's a corner behind the boathouse, out of the wind. mostly
I'm going to sit in it</source>
            <translation>there's a corner behind the boathouse, out of the wind. mostly
I'm going to sit in it</translation>
            <extra-sourcehash>3bd10217</extra-sourcehash>
        </message>
        <message id="VH0271">
            <source>I'm not going back in there
I know it was pipes. I KNOW it was pipes</source>
            <translation>I'm not going back in there
I know it was pipes. I KNOW it was pipes</translation>
            <extra-sourcehash>986109b3</extra-sourcehash>
        </message>
        <message id="VH0272">
            <source>9%
I'm switching off. I'll wait for morning here</source>
            <translation>9%
I'm switching off. I'll wait for morning here</translation>
            <extra-sourcehash>dccdb730</extra-sourcehash>
        </message>
        <message id="VH0275">
            <source>morning
are you there?</source>
            <translation>morning
are you there?</translation>
            <extra-sourcehash>f1b01729</extra-sourcehash>
        </message>
        <message id="VH0276">
            <source>I'm here. Are you all right?</source>
            <translation>I'm here. Are you all right?</translation>
            <extra-sourcehash>f3141969</extra-sourcehash>
        </message>
        <message id="VH0277">
            <source>cold. alive. I've sneezed fourteen times. I counted</source>
            <translation>cold. alive. I've sneezed fourteen times. I counted</translation>
            <extra-sourcehash>8bf31828</extra-sourcehash>
        </message>
        <message id="VH0278">
            <source>Morning. Is there a boat?</source>
            <translation>Morning. Is there a boat?</translation>
            <extra-sourcehash>0d38fb01</extra-sourcehash>
        </message>
        <message id="VH0279">
            <source>there is
coming round the point. I've never been so happy to see a man in a yellow hat</source>
            <translation>there is
coming round the point. I've never been so happy to see a man in a yellow hat</translation>
            <extra-sourcehash>20eef039</extra-sourcehash>
        </message>
        <message id="VH0280">
            <source>Ove found me behind the boathouse
I'd stopped shivering. he says that's the bad sign</source>
            <translation>Ove found me behind the boathouse
I'd stopped shivering. he says that's the bad sign</translation>
            <extra-sourcehash>9b428cc3</extra-sourcehash>
        </message>
        <message id="VH0281">
            <source>I'm in his boat with coffee from his flask. I told him about the door, and the number on the wall
he knew the number. &quot;Sister Vik's,&quot; he said</source>
            <translation>I'm in his boat with coffee from his flask. I told him about the door, and the number on the wall
he knew the number. &quot;Sister Vik's,&quot; he said</translation>
            <extra-sourcehash>4c4382cb</extra-sourcehash>
        </message>
        <message id="VH0282">
            <source>I'm not finishing the survey. Brandt can measure it himself
thank you for answering. I mean it</source>
            <translation>I'm not finishing the survey. Brandt can measure it himself
thank you for answering. I mean it</translation>
            <extra-sourcehash>2fcf0c44</extra-sourcehash>
        </message>
        <message id="VH0283">
            <source>Ove's humming under his breath while he steers
I've asked him to stop. I haven't told him why</source>
            <translation>Ove's humming under his breath while he steers
I've asked him to stop. I haven't told him why</translation>
            <extra-sourcehash>ae566725</extra-sourcehash>
        </message>
        <message id="VH0288">
            <source>Signal restored</source>
            <translation>Signal restored</translation>
            <extra-sourcehash>d1f5757f</extra-sourcehash>
        </message>
        <message id="VH0289">
            <source>sorry
I'm not normally like this</source>
            <translation>sorry
I'm not normally like this</translation>
            <extra-sourcehash>5ed7bdf2</extra-sourcehash>
        </message>
        <message id="VH0290">
            <source>I once surveyed a crematorium alone on a Sunday. whistled the whole time</source>
            <translation>I once surveyed a crematorium alone on a Sunday. whistled the whole time</translation>
            <extra-sourcehash>37394802</extra-sourcehash>
        </message>
        <message id="VH0294">
            <source>you can tell me to go away, you know
you did earlier. I'd understand</source>
            <translation>you can tell me to go away, you know
you did earlier. I'd understand</translation>
            <extra-sourcehash>15824daf</extra-sourcehash>
        </message>
        <message id="VH0295">
            <source>I'm not going anywhere. Sorry about before.</source>
            <translation>I'm not going anywhere. Sorry about before.</translation>
            <extra-sourcehash>97f61e0b</extra-sourcehash>
        </message>
        <message id="VH0298">
            <source>…thanks
that means more than it should</source>
            <translation>…thanks
that means more than it should</translation>
            <extra-sourcehash>bde4f6fb</extra-sourcehash>
        </message>
        <message id="VH0299">
            <source>Honestly? Find someone else to bother.</source>
            <translation>Honestly? Find someone else to bother.</translation>
            <extra-sourcehash>a7d2e418</extra-sourcehash>
        </message>
        <message id="VH0300">
            <source>right
fine</source>
            <translation>right
fine</translation>
            <extra-sourcehash>dc4023d7</extra-sourcehash>
        </message>
        <message id="VH0301">
            <source>can I just ask. is it me, or is it the situation?</source>
            <translation>can I just ask. is it me, or is it the situation?</translation>
            <extra-sourcehash>f9a1fe65</extra-sourcehash>
        </message>
        <message id="VH0302">
            <source>It's you.</source>
            <translation>It's you.</translation>
            <extra-sourcehash>215338b7</extra-sourcehash>
        </message>
        <message id="VH0303">
            <source>It's the situation. Fine, keep texting.</source>
            <translation>It's the situation. Fine, keep texting.</translation>
            <extra-sourcehash>b3373418</extra-sourcehash>
        </message>
        <message id="VH0304">
            <source>I'll take that
it's the nicest thing anyone's said to me all day</source>
            <translation>I'll take that
it's the nicest thing anyone's said to me all day</translation>
            <extra-sourcehash>6180ffee</extra-sourcehash>
        </message>
        <message id="VH0305">
            <source>fair enough</source>
            <translation>fair enough</translation>
            <extra-sourcehash>85b76e10</extra-sourcehash>
        </message>
        <message id="VH0306">
            <source>I'll stop
I'll find the way out myself. I'm good with buildings
it's people I'm bad at</source>
            <translation>I'll stop
I'll find the way out myself. I'm good with buildings
it's people I'm bad at</translation>
            <extra-sourcehash>fa07e588</extra-sourcehash>
        </message>
        <message id="VH0307">
            <source>that last line on the lodge list. H. (home), and your number
a door stuck, you texted H., and H. came. that must have been the deal, once. it isn't now</source>
            <translation>that last line on the lodge list. H. (home), and your number
a door stuck, you texted H., and H. came. that must have been the deal, once. it isn't now</translation>
            <extra-sourcehash>8eff806f</extra-sourcehash>
        </message>
        <message id="VH0308">
            <source>wrong number after all
good night</source>
            <translation>wrong number after all
good night</translation>
            <extra-sourcehash>2da1830b</extra-sourcehash>
        </message>
        <message id="VH0309">
            <source>Robert left the conversation</source>
            <translation>Robert left the conversation</translation>
            <extra-sourcehash>872a4fa0</extra-sourcehash>
        </message>
        <message id="VH0312">
            <source>so
the humming came from below. the basement. the boiler room's down there, says your plan</source>
            <translation>so
the humming came from below. the basement. the boiler room's down there, says your plan</translation>
            <extra-sourcehash>9ed9e0a1</extra-sourcehash>
        </message>
        <message id="VH0314">
            <source>and the light I saw in the tower
that's up. the top floor</source>
            <translation>and the light I saw in the tower
that's up. the top floor</translation>
            <extra-sourcehash>61eb2143</extra-sourcehash>
        </message>
        <message id="VH0316">
            <source>and the doctors' offices are upstairs
if anything explains this place, it's up there</source>
            <translation>and the doctors' offices are upstairs
if anything explains this place, it's up there</translation>
            <extra-sourcehash>ff6869ad</extra-sourcehash>
        </message>
        <message id="VH0317">
            <source>up or down?
I'd like to say I'm not scared of basements</source>
            <translation>up or down?
I'd like to say I'm not scared of basements</translation>
            <extra-sourcehash>15db2ea1</extra-sourcehash>
        </message>
        <message id="VH0318">
            <source>I'd like to say a lot of things</source>
            <translation>I'd like to say a lot of things</translation>
            <extra-sourcehash>7bc7822b</extra-sourcehash>
        </message>
        <message id="VH0320">
            <source>Up. The doctor's office.</source>
            <translation>Up. The doctor's office.</translation>
            <extra-sourcehash>ab07d1fd</extra-sourcehash>
        </message>
        <message id="VH0321">
            <source>Down. Find out who's humming.</source>
            <translation>Down. Find out who's humming.</translation>
            <extra-sourcehash>b2da5cc7</extra-sourcehash>
        </message>
        <message id="VH0322">
            <source>up it is
fourteen steps, landing, fourteen steps</source>
            <translation>up it is
fourteen steps, landing, fourteen steps</translation>
            <extra-sourcehash>5702b4c3</extra-sourcehash>
        </message>
        <message id="VH0323">
            <source>the banister's oak. somebody's polished it
recently?</source>
            <translation>the banister's oak. somebody's polished it
recently?</translation>
            <extra-sourcehash>f1b2c1e3</extra-sourcehash>
        </message>
        <message id="VH0324">
            <source>no. can't be</source>
            <translation>no. can't be</translation>
            <extra-sourcehash>e87cc4cd</extra-sourcehash>
        </message>
        <message id="VH0326">
            <source>my ankle has opinions about stairs
strong ones</source>
            <translation>my ankle has opinions about stairs
strong ones</translation>
            <extra-sourcehash>a2682ff5</extra-sourcehash>
        </message>
        <message id="VH0328">
            <source>I'm taking them two at a time. I'm not running. I'm being efficient</source>
            <translation>I'm taking them two at a time. I'm not running. I'm being efficient</translation>
            <extra-sourcehash>dec342a7</extra-sourcehash>
        </message>
        <message id="VH0329">
            <source>upstairs
there's another plan on the wall up here. sending it</source>
            <translation>upstairs
there's another plan on the wall up here. sending it</translation>
            <extra-sourcehash>760dc874</extra-sourcehash>
        </message>
        <message id="VH0331">
            <source>Robert sent a file: upper floor plan</source>
            <translation>Robert sent a file: upper floor plan</translation>
            <extra-sourcehash>4a85a2d2</extra-sourcehash>
        </message>
        <message id="VH0332">
            <source>the doctor's office is room 21, down the corridor
and there's a door marked 26. CHILDREN</source>
            <translation>the doctor's office is room 21, down the corridor
and there's a door marked 26. CHILDREN</translation>
            <extra-sourcehash>2a40b1d4</extra-sourcehash>
        </message>
        <message id="VH0333">
            <source>the door to 26 is open
it's the only open door on the whole floor</source>
            <translation>the door to 26 is open
it's the only open door on the whole floor</translation>
            <extra-sourcehash>54648c72</extra-sourcehash>
        </message>
        <message id="VH0334">
            <source>Look in the children's ward first.</source>
            <translation>Look in the children's ward first.</translation>
            <extra-sourcehash>10ee9f44</extra-sourcehash>
        </message>
        <message id="VH0335">
            <source>Straight to the doctor's office.</source>
            <translation>Straight to the doctor's office.</translation>
            <extra-sourcehash>f94e5fc7</extra-sourcehash>
        </message>
        <message id="VH0336">
            <source>room 26
six little beds. the walls are painted. waves, fish. a whale with eyelashes</source>
            <translation>room 26
six little beds. the walls are painted. waves, fish. a whale with eyelashes</translation>
            <extra-sourcehash>47fc7ad7</extra-sourcehash>
        </message>
        <message id="VH0337">
            <source>there's a name over the last bed, in yellow paint
STACY</source>
            <translation>there's a name over the last bed, in yellow paint
STACY</translation>
            <extra-sourcehash>fcfc73bb</extra-sourcehash>
        </message>
        <message id="VH0338">
            <source>and on the wall by her pillow, in pencil, really small
a door. under the waves. and a stick man with a lamp</source>
            <translation>and on the wall by her pillow, in pencil, really small
a door. under the waves. and a stick man with a lamp</translation>
            <extra-sourcehash>34fb3a3d</extra-sourcehash>
        </message>
        <message id="VH0340">
            <source>it's the same as the drawings in the tin from the duct
the door under the sea. she drew it again and again</source>
            <translation>it's the same as the drawings in the tin from the duct
the door under the sea. she drew it again and again</translation>
            <extra-sourcehash>084a9cfe</extra-sourcehash>
        </message>
        <message id="VH0342">
            <source>as if she'd been told a secret and had to put it somewhere</source>
            <translation>as if she'd been told a secret and had to put it somewhere</translation>
            <extra-sourcehash>6ca1c276</extra-sourcehash>
        </message>
        <message id="VH0343">
            <source>what do you make of it?</source>
            <translation>what do you make of it?</translation>
            <extra-sourcehash>6e2bc9ab</extra-sourcehash>
        </message>
        <message id="VH0344">
            <source>A door under the sea. A tunnel?</source>
            <translation>A door under the sea. A tunnel?</translation>
            <extra-sourcehash>284e016c</extra-sourcehash>
        </message>
        <message id="VH0346">
            <source>a tunnel. under the sound? to where? the next island's two kilometres</source>
            <translation>a tunnel. under the sound? to where? the next island's two kilometres</translation>
            <extra-sourcehash>15111dd2</extra-sourcehash>
        </message>
        <message id="VH0347">
            <source>actually
there's the old lighthouse on Kalvskær. it used to have a telegraph cable to the island
cables need tunnels sometimes</source>
            <translation>actually
there's the old lighthouse on Kalvskær. it used to have a telegraph cable to the island
cables need tunnels sometimes</translation>
            <extra-sourcehash>3b942569</extra-sourcehash>
        </message>
        <message id="VH0348">
            <source>I'm going to stop before I become a man with a corkboard and red string</source>
            <translation>I'm going to stop before I become a man with a corkboard and red string</translation>
            <extra-sourcehash>535f710b</extra-sourcehash>
        </message>
        <message id="VH0349">
            <source>Kids draw things. Let's go to the office.</source>
            <translation>Kids draw things. Let's go to the office.</translation>
            <extra-sourcehash>06cefc9f</extra-sourcehash>
        </message>
        <message id="VH0350">
            <source>you're right
I'm reading too much into pencil</source>
            <translation>you're right
I'm reading too much into pencil</translation>
            <extra-sourcehash>c57baaf0</extra-sourcehash>
        </message>
        <message id="VH0351">
            <source>but I took a photo. for me. I'm not sure why</source>
            <translation>but I took a photo. for me. I'm not sure why</translation>
            <extra-sourcehash>5c346c02</extra-sourcehash>
        </message>
        <message id="VH0352">
            <source>room 21
DR E. MARIS on the door in gold letters. half of them gone
DR E MA I</source>
            <translation>room 21
DR E. MARIS on the door in gold letters. half of them gone
DR E MA I</translation>
            <extra-sourcehash>e29d3ee6</extra-sourcehash>
        </message>
        <message id="VH0353">
            <source>a desk. bookshelves. a couch for lying on and saying things</source>
            <translation>a desk. bookshelves. a couch for lying on and saying things</translation>
            <extra-sourcehash>e7aec46c</extra-sourcehash>
        </message>
        <message id="VH0354">
            <source>a cassette recorder. the big kind, with a handle
and a shoebox of tapes. labelled by hand</source>
            <translation>a cassette recorder. the big kind, with a handle
and a shoebox of tapes. labelled by hand</translation>
            <extra-sourcehash>f42be9a5</extra-sourcehash>
        </message>
        <message id="VH0355">
            <source>HENRY
STACY
and a third case that says HELEN. it's empty</source>
            <translation>HENRY
STACY
and a third case that says HELEN. it's empty</translation>
            <extra-sourcehash>4735628f</extra-sourcehash>
        </message>
        <message id="VH0356">
            <source>and the rest of the notebook's in the desk. loose pages
I'll send the first one</source>
            <translation>and the rest of the notebook's in the desk. loose pages
I'll send the first one</translation>
            <extra-sourcehash>b9c66693</extra-sourcehash>
        </message>
        <message id="VH0358">
            <source>Robert sent a file: notebook page</source>
            <translation>Robert sent a file: notebook page</translation>
            <extra-sourcehash>7e7d8460</extra-sourcehash>
        </message>
        <message id="VH0359">
            <source>he's writing about the boy on the list. Henry</source>
            <translation>he's writing about the boy on the list. Henry</translation>
            <extra-sourcehash>c550164f</extra-sourcehash>
        </message>
        <message id="VH0360">
            <source>&quot;keeps the boilers alive better than any engineer we ever paid
has not spoken since he was seven
hums.&quot;</source>
            <translation>&quot;keeps the boilers alive better than any engineer we ever paid
has not spoken since he was seven
hums.&quot;</translation>
            <extra-sourcehash>f812cf4d</extra-sourcehash>
        </message>
        <message id="VH0361">
            <source>hums</source>
            <translation>hums</translation>
            <extra-sourcehash>10d8aad5</extra-sourcehash>
        </message>
        <message id="VH0362">
            <source>The humming in the pipes. It's Henry.</source>
            <translation>The humming in the pipes. It's Henry.</translation>
            <extra-sourcehash>2e627c21</extra-sourcehash>
        </message>
        <message id="VH0363">
            <source>Henry would be 66 now. if he didn't drown in 1979
nobody lives here. the company checked. no power, no post, no boat</source>
            <translation>Henry would be 66 now. if he didn't drown in 1979
nobody lives here. the company checked. no power, no post, no boat</translation>
            <extra-sourcehash>576e919d</extra-sourcehash>
        </message>
        <message id="VH0364">
            <source>except the emergency light was on. and the socket worked</source>
            <translation>except the emergency light was on. and the socket worked</translation>
            <extra-sourcehash>e3b4cfa7</extra-sourcehash>
        </message>
        <message id="VH0365">
            <source>and the metal in the walls was warm</source>
            <translation>and the metal in the walls was warm</translation>
            <extra-sourcehash>24d5e1b0</extra-sourcehash>
        </message>
        <message id="VH0366">
            <source>Lots of people hum. Don't jump to conclusions.</source>
            <translation>Lots of people hum. Don't jump to conclusions.</translation>
            <extra-sourcehash>420fa3d7</extra-sourcehash>
        </message>
        <message id="VH0367">
            <source>you're right. I'm a surveyor. I measure, I don't guess</source>
            <translation>you're right. I'm a surveyor. I measure, I don't guess</translation>
            <extra-sourcehash>44bfaf9f</extra-sourcehash>
        </message>
        <message id="VH0368">
            <source>I'm just measuring a lot of very strange things tonight</source>
            <translation>I'm just measuring a lot of very strange things tonight</translation>
            <extra-sourcehash>8f42e866</extra-sourcehash>
        </message>
        <message id="VH0370">
            <source>I'm going to sit in the doctor's chair for a minute
it's very comfortable. he must have been a man who listened a lot</source>
            <translation>I'm going to sit in the doctor's chair for a minute
it's very comfortable. he must have been a man who listened a lot</translation>
            <extra-sourcehash>ffb0c7fc</extra-sourcehash>
        </message>
        <message id="VH0371">
            <source>so
the tapes or the rest of the notebook?</source>
            <translation>so
the tapes or the rest of the notebook?</translation>
            <extra-sourcehash>bb14e264</extra-sourcehash>
        </message>
        <message id="VH0372">
            <source>Play the tapes.</source>
            <translation>Play the tapes.</translation>
            <extra-sourcehash>56f02174</extra-sourcehash>
        </message>
        <message id="VH0373">
            <source>Read the rest of the notebook.</source>
            <translation>Read the rest of the notebook.</translation>
            <extra-sourcehash>dde4678b</extra-sourcehash>
        </message>
        <message id="VH0374">
            <source>the recorder runs on batteries
the batteries are older than me and they're still better than my phone's</source>
            <translation>the recorder runs on batteries
the batteries are older than me and they're still better than my phone's</translation>
            <extra-sourcehash>f91f0624</extra-sourcehash>
        </message>
        <message id="VH0375">
            <source>STACY first
I'll record it on my phone while it plays, so you can hear it too</source>
            <translation>STACY first
I'll record it on my phone while it plays, so you can hear it too</translation>
            <extra-sourcehash>015111c8</extra-sourcehash>
        </message>
        <message id="VH0377">
            <source>Robert sent a file: recording, &quot;STACY&quot;</source>
            <translation>Robert sent a file: recording, &quot;STACY&quot;</translation>
            <extra-sourcehash>f71d3aea</extra-sourcehash>
        </message>
        <message id="VH0378">
            <source>the sound's awful. but listen if you can</source>
            <translation>the sound's awful. but listen if you can</translation>
            <extra-sourcehash>9c3c66f3</extra-sourcehash>
        </message>
        <message id="VH0379">
            <source>she's so small
she says the humming man in the pipes sings her to sleep</source>
            <translation>she's so small
she says the humming man in the pipes sings her to sleep</translation>
            <extra-sourcehash>f5861e23</extra-sourcehash>
        </message>
        <message id="VH0380">
            <source>and that Sister Helen says they're going on an adventure
&quot;under the sea, where the ships can't find us&quot;</source>
            <translation>and that Sister Helen says they're going on an adventure
&quot;under the sea, where the ships can't find us&quot;</translation>
            <extra-sourcehash>d970927e</extra-sourcehash>
        </message>
        <message id="VH0381">
            <source>the doctor asks if she's scared
she says &quot;only of Ravnholt&quot;</source>
            <translation>the doctor asks if she's scared
she says &quot;only of Ravnholt&quot;</translation>
            <extra-sourcehash>060e89fb</extra-sourcehash>
        </message>
        <message id="VH0382">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH0383">
            <source>HENRY next</source>
            <translation>HENRY next</translation>
            <extra-sourcehash>815b2e52</extra-sourcehash>
        </message>
        <message id="VH0385">
            <source>Robert sent a file: recording, &quot;HENRY&quot;</source>
            <translation>Robert sent a file: recording, &quot;HENRY&quot;</translation>
            <extra-sourcehash>04ecef59</extra-sourcehash>
        </message>
        <message id="VH0386">
            <source>it's mostly the doctor talking. patiently. asking questions
nobody answering</source>
            <translation>it's mostly the doctor talking. patiently. asking questions
nobody answering</translation>
            <extra-sourcehash>fb993cc0</extra-sourcehash>
        </message>
        <message id="VH0387">
            <source>then humming
the same tune. the boat and the moon</source>
            <translation>then humming
the same tune. the boat and the moon</translation>
            <extra-sourcehash>f9292f76</extra-sourcehash>
        </message>
        <message id="VH0388">
            <source>and right at the end, a voice. hoarse. out of practice
one word</source>
            <translation>and right at the end, a voice. hoarse. out of practice
one word</translation>
            <extra-sourcehash>db4b539a</extra-sourcehash>
        </message>
        <message id="VH0389">
            <source>&quot;stay.&quot;</source>
            <translation>&quot;stay.&quot;</translation>
            <extra-sourcehash>bf743997</extra-sourcehash>
        </message>
        <message id="VH0390">
            <source>He didn't want to leave the island.</source>
            <translation type="vanished">He didn't want to leave the island.</translation>
            <extra-sourcehash>3e5e8f32</extra-sourcehash>
        </message>
        <message id="VH0391">
            <source>no
and they were sending him to a locked ward on the mainland</source>
            <translation type="vanished">no
and they were sending him to a locked ward on the mainland</translation>
            <extra-sourcehash>952bc767</extra-sourcehash>
        </message>
        <message id="VH0392">
            <source>I'd have hummed too</source>
            <translation type="vanished">I'd have hummed too</translation>
            <extra-sourcehash>feea090d</extra-sourcehash>
        </message>
        <message id="VH0393">
            <source>Was that Henry? Or someone else?</source>
            <translation type="vanished">Was that Henry? Or someone else?</translation>
            <extra-sourcehash>d359bd98</extra-sourcehash>
        </message>
        <message id="VH0394">
            <source>a young voice. a boy's voice that's nearly a man's
it has to be Henry. nineteen, and not a word since he was seven</source>
            <translation>a young voice. a boy's voice that's nearly a man's
it has to be Henry. nineteen, and not a word since he was seven</translation>
            <extra-sourcehash>6b607f69</extra-sourcehash>
        </message>
        <message id="VH0395">
            <source>after it, the doctor says &quot;thank you, Henry&quot;
very quietly. like a man trying not to cry</source>
            <translation>after it, the doctor says &quot;thank you, Henry&quot;
very quietly. like a man trying not to cry</translation>
            <extra-sourcehash>914a789b</extra-sourcehash>
        </message>
        <message id="VH0400">
            <source>the rest of the notebook, then
give me ten minutes. his handwriting is a war crime</source>
            <translation>the rest of the notebook, then
give me ten minutes. his handwriting is a war crime</translation>
            <extra-sourcehash>d8507f7d</extra-sourcehash>
        </message>
        <message id="VH0401">
            <source>I'll send you what I can decipher</source>
            <translation>I'll send you what I can decipher</translation>
            <extra-sourcehash>dbbe51b4</extra-sourcehash>
        </message>
        <message id="VH0404">
            <source>back. ten minutes on the dot, which is more than his handwriting deserves
I had to hold the pages up to the window and wait for lightning</source>
            <translation>back. ten minutes on the dot, which is more than his handwriting deserves
I had to hold the pages up to the window and wait for lightning</translation>
            <extra-sourcehash>eca564db</extra-sourcehash>
        </message>
        <message id="VH0406">
            <source>Robert sent a file: notebook page</source>
            <translation>Robert sent a file: notebook page</translation>
            <extra-sourcehash>7e7d8460</extra-sourcehash>
        </message>
        <message id="VH0407">
            <source>it's a plan</source>
            <translation>it's a plan</translation>
            <extra-sourcehash>7de3e41a</extra-sourcehash>
        </message>
        <message id="VH0408">
            <source>the spring tide on Michaelmas night
the old cable tunnel to the lighthouse on Kalvskær. dry for two hours either side of low water</source>
            <translation>the spring tide on Michaelmas night
the old cable tunnel to the lighthouse on Kalvskær. dry for two hours either side of low water</translation>
            <extra-sourcehash>23a3d241</extra-sourcehash>
        </message>
        <message id="VH0409">
            <source>&quot;Arvid will wait at the light with the boat. Helen will take them through. the list will say LOST.&quot;
&quot;God forgive me the ink.&quot;</source>
            <translation>&quot;Arvid will wait at the light with the boat. Helen will take them through. the list will say LOST.&quot;
&quot;God forgive me the ink.&quot;</translation>
            <extra-sourcehash>77c41c91</extra-sourcehash>
        </message>
        <message id="VH0410">
            <source>They didn't drown. They were smuggled out.</source>
            <translation type="vanished">They didn't drown. They were smuggled out.</translation>
            <extra-sourcehash>87782faf</extra-sourcehash>
        </message>
        <message id="VH0411">
            <source>yes
that's how I read it too</source>
            <translation type="vanished">yes
that's how I read it too</translation>
            <extra-sourcehash>00d8ca40</extra-sourcehash>
        </message>
        <message id="VH0412">
            <source>so nobody drowned
a doctor and a nurse walked two patients out under the sea, so the state couldn't lock them up. and then wrote LOST in red pen</source>
            <translation>so nobody drowned
a doctor and a nurse walked two patients out under the sea, so the state couldn't lock them up. and then wrote LOST in red pen</translation>
            <extra-sourcehash>47bc9bac</extra-sourcehash>
        </message>
        <message id="VH0413">
            <source>That's a lot to build on one page.</source>
            <translation type="vanished">That's a lot to build on one page.</translation>
            <extra-sourcehash>90708343</extra-sourcehash>
        </message>
        <message id="VH0414">
            <source>it is
but it's a very specific page</source>
            <translation type="vanished">it is
but it's a very specific page</translation>
            <extra-sourcehash>5c39a68b</extra-sourcehash>
        </message>
        <message id="VH0415">
            <source>people don't write &quot;God forgive me the ink&quot; about a shopping list</source>
            <translation type="vanished">people don't write &quot;God forgive me the ink&quot; about a shopping list</translation>
            <extra-sourcehash>c56515be</extra-sourcehash>
        </message>
        <message id="VH0416">
            <source>Then where are they now?</source>
            <translation type="vanished">Then where are they now?</translation>
            <extra-sourcehash>ee3350c8</extra-sourcehash>
        </message>
        <message id="VH0417">
            <source>that's the question, isn't it
and who keeps the emergency light on</source>
            <translation type="vanished">that's the question, isn't it
and who keeps the emergency light on</translation>
            <extra-sourcehash>c6bf0c08</extra-sourcehash>
        </message>
        <message id="VH0421">
            <source>the tapes next. I can't not</source>
            <translation>the tapes next. I can't not</translation>
            <extra-sourcehash>5fa725ed</extra-sourcehash>
        </message>
        <message id="VH0422">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH0423">
            <source>footsteps
above me. the ceiling. someone's walking around up there</source>
            <translation>footsteps
above me. the ceiling. someone's walking around up there</translation>
            <extra-sourcehash>c44d95c4</extra-sourcehash>
        </message>
        <message id="VH0425">
            <source>the tower
the light I saw. it's real. someone's up there</source>
            <translation>the tower
the light I saw. it's real. someone's up there</translation>
            <extra-sourcehash>657f3ff0</extra-sourcehash>
        </message>
        <message id="VH0427">
            <source>that's the tower, according to the plan
there's nothing up there but an old radio room</source>
            <translation>that's the tower, according to the plan
there's nothing up there but an old radio room</translation>
            <extra-sourcehash>e5ae38e0</extra-sourcehash>
        </message>
        <message id="VH0429">
            <source>the door at the end of the corridor goes to the tower stairs
it's open now. it wasn't open before</source>
            <translation>the door at the end of the corridor goes to the tower stairs
it's open now. it wasn't open before</translation>
            <extra-sourcehash>352eee14</extra-sourcehash>
        </message>
        <message id="VH0430">
            <source>someone wants me to come up
or wants me to think so</source>
            <translation>someone wants me to come up
or wants me to think so</translation>
            <extra-sourcehash>91c1425b</extra-sourcehash>
        </message>
        <message id="VH0432">
            <source>Go up calmly. Say your name on the way.</source>
            <translation>Go up calmly. Say your name on the way.</translation>
            <extra-sourcehash>dc7969b2</extra-sourcehash>
        </message>
        <message id="VH0433">
            <source>Hide. Here, in the office.</source>
            <translation>Hide. Here, in the office.</translation>
            <extra-sourcehash>0487aa77</extra-sourcehash>
        </message>
        <message id="VH0434">
            <source>Find something heavy first.</source>
            <translation>Find something heavy first.</translation>
            <extra-sourcehash>0d92cb8f</extra-sourcehash>
        </message>
        <message id="VH0435">
            <source>hiding
under the desk. phone face down against my chest, so the light doesn't show</source>
            <translation>hiding
under the desk. phone face down against my chest, so the light doesn't show</translation>
            <extra-sourcehash>61d40fd7</extra-sourcehash>
        </message>
        <message id="VH0436">
            <source>footsteps on the stairs
coming down. slow</source>
            <translation>footsteps on the stairs
coming down. slow</translation>
            <extra-sourcehash>12e5fa8b</extra-sourcehash>
        </message>
        <message id="VH0437">
            <source>they've stopped outside the door</source>
            <translation>they've stopped outside the door</translation>
            <extra-sourcehash>fa2bef8e</extra-sourcehash>
        </message>
        <message id="VH0439">
            <source>someone's turning the key
in the lock. from OUTSIDE</source>
            <translation>someone's turning the key
in the lock. from OUTSIDE</translation>
            <extra-sourcehash>170d099f</extra-sourcehash>
        </message>
        <message id="VH0440">
            <source>they've locked me in</source>
            <translation>they've locked me in</translation>
            <extra-sourcehash>0305515c</extra-sourcehash>
        </message>
        <message id="VH0441">
            <source>footsteps going away</source>
            <translation>footsteps going away</translation>
            <extra-sourcehash>b776edf2</extra-sourcehash>
        </message>
        <message id="VH0443">
            <source>but I have an iron bar
and this lock's older than the last one</source>
            <translation>but I have an iron bar
and this lock's older than the last one</translation>
            <extra-sourcehash>9a6b714e</extra-sourcehash>
        </message>
        <message id="VH0444">
            <source>give me a second</source>
            <translation>give me a second</translation>
            <extra-sourcehash>4a64b7ff</extra-sourcehash>
        </message>
        <message id="VH0445">
            <source>open. whoever it was went downstairs
I can hear them on the stairs. slow. heavy</source>
            <translation>open. whoever it was went downstairs
I can hear them on the stairs. slow. heavy</translation>
            <extra-sourcehash>281a4084</extra-sourcehash>
        </message>
        <message id="VH0446">
            <source>Follow them. Quietly.</source>
            <translation>Follow them. Quietly.</translation>
            <extra-sourcehash>318e994a</extra-sourcehash>
        </message>
        <message id="VH0447">
            <source>following
ten steps behind. my wet shoes squeak on every stair</source>
            <translation>following
ten steps behind. my wet shoes squeak on every stair</translation>
            <extra-sourcehash>9885cf4b</extra-sourcehash>
        </message>
        <message id="VH0448">
            <source>they've gone down to the basement. through the boiler room door. and it's shut</source>
            <translation>they've gone down to the basement. through the boiler room door. and it's shut</translation>
            <extra-sourcehash>ed2b0a79</extra-sourcehash>
        </message>
        <message id="VH0449">
            <source>I'm outside it
there's light under the door. and humming</source>
            <translation>I'm outside it
there's light under the door. and humming</translation>
            <extra-sourcehash>89bf99f7</extra-sourcehash>
        </message>
        <message id="VH0450">
            <source>Stay put until morning. You're safe in there.</source>
            <translation>Stay put until morning. You're safe in there.</translation>
            <extra-sourcehash>307eaa4e</extra-sourcehash>
        </message>
        <message id="VH0452">
            <source>the door's oak
the window's a long way up. and barred</source>
            <translation>the door's oak
the window's a long way up. and barred</translation>
            <extra-sourcehash>6c95b5fb</extra-sourcehash>
        </message>
        <message id="VH0453">
            <source>Shout. Make them come back.</source>
            <translation>Shout. Make them come back.</translation>
            <extra-sourcehash>b9e39516</extra-sourcehash>
        </message>
        <message id="VH0454">
            <source>HELLO??
please. I'm not a burglar. my name's Robert. I'm a surveyor
please don't leave me in here</source>
            <translation>HELLO??
please. I'm not a burglar. my name's Robert. I'm a surveyor
please don't leave me in here</translation>
            <extra-sourcehash>1f24ba81</extra-sourcehash>
        </message>
        <message id="VH0455">
            <source>footsteps. coming back
the key. the door's opening</source>
            <translation>footsteps. coming back
the key. the door's opening</translation>
            <extra-sourcehash>54bf4509</extra-sourcehash>
        </message>
        <message id="VH0456">
            <source>it's a man. old. stooping under the lintel
he's holding a lantern up between us like a shield</source>
            <translation>it's a man. old. stooping under the lintel
he's holding a lantern up between us like a shield</translation>
            <extra-sourcehash>b42e019e</extra-sourcehash>
        </message>
        <message id="VH0457">
            <source>he looks more scared than I am</source>
            <translation>he looks more scared than I am</translation>
            <extra-sourcehash>f0ed2945</extra-sourcehash>
        </message>
        <message id="VH0458">
            <source>Wait for morning. Someone will come.</source>
            <translation>Wait for morning. Someone will come.</translation>
            <extra-sourcehash>3e8acb36</extra-sourcehash>
        </message>
        <message id="VH0459">
            <source>waiting
I've got a couch, a dead doctor's notebook and 30% battery</source>
            <translation>waiting
I've got a couch, a dead doctor's notebook and 30% battery</translation>
            <extra-sourcehash>b7901b4d</extra-sourcehash>
        </message>
        <message id="VH0460">
            <source>I'm going to switch off and try to sleep
good night. thank you for tonight</source>
            <translation>I'm going to switch off and try to sleep
good night. thank you for tonight</translation>
            <extra-sourcehash>9cf5fb3c</extra-sourcehash>
        </message>
        <message id="VH0463">
            <source>morning
the storm's gone. the door's still locked</source>
            <translation>morning
the storm's gone. the door's still locked</translation>
            <extra-sourcehash>a1f298a4</extra-sourcehash>
        </message>
        <message id="VH0464">
            <source>Bang on the door. Somebody might hear.</source>
            <translation type="vanished">Bang on the door. Somebody might hear.</translation>
            <extra-sourcehash>fd2c9117</extra-sourcehash>
        </message>
        <message id="VH0465">
            <source>I banged on the door till my hands hurt
nothing. then footsteps. then a voice: &quot;stand back from the door, lad&quot;</source>
            <translation>I banged on the door till my hands hurt
nothing. then footsteps. then a voice: &quot;stand back from the door, lad&quot;</translation>
            <extra-sourcehash>b8fc0068</extra-sourcehash>
        </message>
        <message id="VH0466">
            <source>Shout from the window. Boats come to the pier.</source>
            <translation type="vanished">Shout from the window. Boats come to the pier.</translation>
            <extra-sourcehash>caccbf5c</extra-sourcehash>
        </message>
        <message id="VH0467">
            <source>shouting out of the window until my voice went
a boat! at the pier. the man in it waved. he's coming up</source>
            <translation type="vanished">shouting out of the window until my voice went
a boat! at the pier. the man in it waved. he's coming up</translation>
            <extra-sourcehash>88df9aab</extra-sourcehash>
        </message>
        <message id="VH0468">
            <source>Ove, the boatman, got me out
with a hammer and no sympathy at all</source>
            <translation>Ove, the boatman, got me out
with a hammer and no sympathy at all</translation>
            <extra-sourcehash>681b0d08</extra-sourcehash>
        </message>
        <message id="VH0469">
            <source>he said nobody's lived on Vesperholm since 1979
I said somebody locked me in</source>
            <translation>he said nobody's lived on Vesperholm since 1979
I said somebody locked me in</translation>
            <extra-sourcehash>35762fc3</extra-sourcehash>
        </message>
        <message id="VH0470">
            <source>he looked at me for a long time
then he said &quot;then somebody wanted you safe&quot;</source>
            <translation>he looked at me for a long time
then he said &quot;then somebody wanted you safe&quot;</translation>
            <extra-sourcehash>a09c0df5</extra-sourcehash>
        </message>
        <message id="VH0471">
            <source>the island's getting smaller behind Ove's boat
there's a light in the tower window. in broad daylight</source>
            <translation>the island's getting smaller behind Ove's boat
there's a light in the tower window. in broad daylight</translation>
            <extra-sourcehash>af038376</extra-sourcehash>
        </message>
        <message id="VH0472">
            <source>the card's in my pocket. I'm going to give it back
doors stick. he'll need it</source>
            <translation>the card's in my pocket. I'm going to give it back
doors stick. he'll need it</translation>
            <extra-sourcehash>47d8a067</extra-sourcehash>
        </message>
        <message id="VH0475">
            <source>down. ok. down</source>
            <translation>down. ok. down</translation>
            <extra-sourcehash>3a595333</extra-sourcehash>
        </message>
        <message id="VH0476">
            <source>the basement stairs are stone and wet
22 steps. I counted. then I counted again</source>
            <translation>the basement stairs are stone and wet
22 steps. I counted. then I counted again</translation>
            <extra-sourcehash>135ddf68</extra-sourcehash>
        </message>
        <message id="VH0478">
            <source>the lamp makes everything yellow and sad
but at least I can see it</source>
            <translation>the lamp makes everything yellow and sad
but at least I can see it</translation>
            <extra-sourcehash>88c91685</extra-sourcehash>
        </message>
        <message id="VH0480">
            <source>phone torch
the battery's dropping. I can watch it go</source>
            <translation>phone torch
the battery's dropping. I can watch it go</translation>
            <extra-sourcehash>fa9a36d5</extra-sourcehash>
        </message>
        <message id="VH0481">
            <source>there's water on the floor. a few centimetres
it's moving. the sea's getting in somewhere</source>
            <translation>there's water on the floor. a few centimetres
it's moving. the sea's getting in somewhere</translation>
            <extra-sourcehash>417f223b</extra-sourcehash>
        </message>
        <message id="VH0482">
            <source>the boiler room's at the end of the passage
there's light under the door. warm light</source>
            <translation>the boiler room's at the end of the passage
there's light under the door. warm light</translation>
            <extra-sourcehash>b5b899a3</extra-sourcehash>
        </message>
        <message id="VH0483">
            <source>and the humming
right there. behind the door</source>
            <translation>and the humming
right there. behind the door</translation>
            <extra-sourcehash>90b286a7</extra-sourcehash>
        </message>
        <message id="VH0484">
            <source>knock? or just go in?</source>
            <translation>knock? or just go in?</translation>
            <extra-sourcehash>8dceaa1d</extra-sourcehash>
        </message>
        <message id="VH0485">
            <source>Knock.</source>
            <translation>Knock.</translation>
            <extra-sourcehash>4fb02d1a</extra-sourcehash>
        </message>
        <message id="VH0486">
            <source>knocking
like a very polite burglar</source>
            <translation>knocking
like a very polite burglar</translation>
            <extra-sourcehash>57973324</extra-sourcehash>
        </message>
        <message id="VH0487">
            <source>the humming's stopped
nobody's answering</source>
            <translation>the humming's stopped
nobody's answering</translation>
            <extra-sourcehash>d616ddd0</extra-sourcehash>
        </message>
        <message id="VH0488">
            <source>I'm going in</source>
            <translation>I'm going in</translation>
            <extra-sourcehash>2f700566</extra-sourcehash>
        </message>
        <message id="VH0489">
            <source>Open it quietly.</source>
            <translation>Open it quietly.</translation>
            <extra-sourcehash>d9118888</extra-sourcehash>
        </message>
        <message id="VH0490">
            <source>opening it. slowly
it doesn't even creak. someone's oiled the hinges</source>
            <translation>opening it. slowly
it doesn't even creak. someone's oiled the hinges</translation>
            <extra-sourcehash>d8f694f3</extra-sourcehash>
        </message>
        <message id="VH0492">
            <source>I'm just going in
if I think about it any longer I'll go back upstairs and live under a desk</source>
            <translation>I'm just going in
if I think about it any longer I'll go back upstairs and live under a desk</translation>
            <extra-sourcehash>b40c76b3</extra-sourcehash>
        </message>
        <message id="VH0493">
            <source>it's the boiler room
and someone LIVES here</source>
            <translation>it's the boiler room
and someone LIVES here</translation>
            <extra-sourcehash>9b48ba4a</extra-sourcehash>
        </message>
        <message id="VH0494">
            <source>a camp bed. blankets. a kettle on a little stove, still warm</source>
            <translation>a camp bed. blankets. a kettle on a little stove, still warm</translation>
            <extra-sourcehash>24d27dd0</extra-sourcehash>
        </message>
        <message id="VH0495">
            <source>books. a radio. a tin of biscuits
over the bed, this year's calendar. every Sunday circled in pencil, all summer</source>
            <translation>books. a radio. a tin of biscuits
over the bed, this year's calendar. every Sunday circled in pencil, all summer</translation>
            <extra-sourcehash>c95641a1</extra-sourcehash>
        </message>
        <message id="VH0496">
            <source>the boiler's lit
someone's been keeping this building warm. for years, maybe</source>
            <translation>the boiler's lit
someone's been keeping this building warm. for years, maybe</translation>
            <extra-sourcehash>8ddbe59d</extra-sourcehash>
        </message>
        <message id="VH0497">
            <source>there's nobody here
there's another door, at the back. open. a cold draught coming through</source>
            <translation>there's nobody here
there's another door, at the back. open. a cold draught coming through</translation>
            <extra-sourcehash>6a9ddcb7</extra-sourcehash>
        </message>
        <message id="VH0499">
            <source>and the same handwriting pinned on the wall
the doctor's. more pages. somebody keeps them like letters</source>
            <translation>and the same handwriting pinned on the wall
the doctor's. more pages. somebody keeps them like letters</translation>
            <extra-sourcehash>53f81bd6</extra-sourcehash>
        </message>
        <message id="VH0501">
            <source>and on the wall, pinned up, a page of handwriting
I'll send it</source>
            <translation>and on the wall, pinned up, a page of handwriting
I'll send it</translation>
            <extra-sourcehash>350d2562</extra-sourcehash>
        </message>
        <message id="VH0503">
            <source>Robert sent a file: notebook page</source>
            <translation>Robert sent a file: notebook page</translation>
            <extra-sourcehash>7e7d8460</extra-sourcehash>
        </message>
        <message id="VH0504">
            <source>it's the chief physician. Dr Maris
about a boy. &quot;keeps the boilers alive better than any engineer we ever paid. has not spoken since he was seven. hums.&quot;</source>
            <translation>it's the chief physician. Dr Maris
about a boy. &quot;keeps the boilers alive better than any engineer we ever paid. has not spoken since he was seven. hums.&quot;</translation>
            <extra-sourcehash>c00ecbf2</extra-sourcehash>
        </message>
        <message id="VH0507">
            <source>and a cassette player on the shelf
with a tape in it. HENRY. the same one as upstairs, or a copy</source>
            <translation>and a cassette player on the shelf
with a tape in it. HENRY. the same one as upstairs, or a copy</translation>
            <extra-sourcehash>e44b51ef</extra-sourcehash>
        </message>
        <message id="VH0508">
            <source>someone's listened to it so often the label's nearly worn away</source>
            <translation>someone's listened to it so often the label's nearly worn away</translation>
            <extra-sourcehash>79220a5b</extra-sourcehash>
        </message>
        <message id="VH0510">
            <source>and a cassette player on the shelf. with a tape in it
HENRY, the label says. I'm playing it. recording it for you</source>
            <translation>and a cassette player on the shelf. with a tape in it
HENRY, the label says. I'm playing it. recording it for you</translation>
            <extra-sourcehash>8c9c8f4e</extra-sourcehash>
        </message>
        <message id="VH0512">
            <source>Robert sent a file: recording, &quot;HENRY&quot;</source>
            <translation>Robert sent a file: recording, &quot;HENRY&quot;</translation>
            <extra-sourcehash>04ecef59</extra-sourcehash>
        </message>
        <message id="VH0513">
            <source>a doctor's voice asking gentle questions. nobody answering
then humming. the tune from the pipes</source>
            <translation>a doctor's voice asking gentle questions. nobody answering
then humming. the tune from the pipes</translation>
            <extra-sourcehash>82a0e850</extra-sourcehash>
        </message>
        <message id="VH0514">
            <source>and at the end, one word. hoarse, hardly a voice at all
&quot;stay.&quot;</source>
            <translation>and at the end, one word. hoarse, hardly a voice at all
&quot;stay.&quot;</translation>
            <extra-sourcehash>6f963f9c</extra-sourcehash>
        </message>
        <message id="VH0515">
            <source>I think Henry didn't drown in 1979</source>
            <translation>I think Henry didn't drown in 1979</translation>
            <extra-sourcehash>24313d40</extra-sourcehash>
        </message>
        <message id="VH0516">
            <source>I think Henry lives in the boiler room</source>
            <translation>I think Henry lives in the boiler room</translation>
            <extra-sourcehash>cd6586b0</extra-sourcehash>
        </message>
        <message id="VH0517">
            <source>Go after him. Through the back door.</source>
            <translation>Go after him. Through the back door.</translation>
            <extra-sourcehash>97595372</extra-sourcehash>
        </message>
        <message id="VH0518">
            <source>Wait here. It's his home. Let him come back.</source>
            <translation>Wait here. It's his home. Let him come back.</translation>
            <extra-sourcehash>94f7fc59</extra-sourcehash>
        </message>
        <message id="VH0519">
            <source>you're right
you don't chase a man through his own house</source>
            <translation>you're right
you don't chase a man through his own house</translation>
            <extra-sourcehash>22e5ea3d</extra-sourcehash>
        </message>
        <message id="VH0520">
            <source>I'm going to sit by the boiler and wait
it's the warmest I've been all day</source>
            <translation>I'm going to sit by the boiler and wait
it's the warmest I've been all day</translation>
            <extra-sourcehash>42ddc44e</extra-sourcehash>
        </message>
        <message id="VH0521">
            <source>I might close my eyes. just for a bit
back soon</source>
            <translation>I might close my eyes. just for a bit
back soon</translation>
            <extra-sourcehash>699faf5b</extra-sourcehash>
        </message>
        <message id="VH0524">
            <source>I fell asleep</source>
            <translation>I fell asleep</translation>
            <extra-sourcehash>ea782984</extra-sourcehash>
        </message>
        <message id="VH0525">
            <source>half an hour
and when I woke up there was a blanket over me</source>
            <translation>half an hour
and when I woke up there was a blanket over me</translation>
            <extra-sourcehash>9885b8d8</extra-sourcehash>
        </message>
        <message id="VH0526">
            <source>and he's here
sitting on the camp bed. watching me. a big man sitting small, as if he's afraid of taking up room</source>
            <translation>and he's here
sitting on the camp bed. watching me. a big man sitting small, as if he's afraid of taking up room</translation>
            <extra-sourcehash>b8a00e32</extra-sourcehash>
        </message>
        <message id="VH0527">
            <source>he's made two cups of tea</source>
            <translation>he's made two cups of tea</translation>
            <extra-sourcehash>0005834a</extra-sourcehash>
        </message>
        <message id="VH0528">
            <source>the back door leads down again
a passage cut into the rock. the sea's LOUD here</source>
            <translation>the back door leads down again
a passage cut into the rock. the sea's LOUD here</translation>
            <extra-sourcehash>ee2ecf48</extra-sourcehash>
        </message>
        <message id="VH0529">
            <source>an iron gate
and painted on the rock above it, in big white letters: ONLY AT THE EBB</source>
            <translation>an iron gate
and painted on the rock above it, in big white letters: ONLY AT THE EBB</translation>
            <extra-sourcehash>1da992d4</extra-sourcehash>
        </message>
        <message id="VH0530">
            <source>beyond the gate, a tunnel. going down
under the sea, I suppose</source>
            <translation>beyond the gate, a tunnel. going down
under the sea, I suppose</translation>
            <extra-sourcehash>9e7eb39d</extra-sourcehash>
        </message>
        <message id="VH0531">
            <source>the gate's open. wet footprints going in
he went in there</source>
            <translation>the gate's open. wet footprints going in
he went in there</translation>
            <extra-sourcehash>11291991</extra-sourcehash>
        </message>
        <message id="VH0533">
            <source>the lamp shows it going down and down
wet walls. a handrail. the sea breathing somewhere below</source>
            <translation>the lamp shows it going down and down
wet walls. a handrail. the sea breathing somewhere below</translation>
            <extra-sourcehash>921f15b7</extra-sourcehash>
        </message>
        <message id="VH0534">
            <source>Don't go in. Call out to him.</source>
            <translation>Don't go in. Call out to him.</translation>
            <extra-sourcehash>14d92d14</extra-sourcehash>
        </message>
        <message id="VH0535">
            <source>Follow him in. Carefully.</source>
            <translation>Follow him in. Carefully.</translation>
            <extra-sourcehash>f9cd2e32</extra-sourcehash>
        </message>
        <message id="VH0536">
            <source>carefully
a few metres in. water to my knees. the walls are dripping</source>
            <translation>carefully
a few metres in. water to my knees. the walls are dripping</translation>
            <extra-sourcehash>57193fb4</extra-sourcehash>
        </message>
        <message id="VH0537">
            <source>and there's a light coming back towards me
a lantern. and a man holding it</source>
            <translation>and there's a light coming back towards me
a lantern. and a man holding it</translation>
            <extra-sourcehash>a2aff649</extra-sourcehash>
        </message>
        <message id="VH0538">
            <source>he's waving at me. go back. GO BACK</source>
            <translation>he's waving at me. go back. GO BACK</translation>
            <extra-sourcehash>e85aee5c</extra-sourcehash>
        </message>
        <message id="VH0539">
            <source>we're both back at the gate
he's soaking wet, and he's giving me the look you give the biggest idiot on the island</source>
            <translation>we're both back at the gate
he's soaking wet, and he's giving me the look you give the biggest idiot on the island</translation>
            <extra-sourcehash>8c7ae20b</extra-sourcehash>
        </message>
        <message id="VH0540">
            <source>which, to be fair</source>
            <translation>which, to be fair</translation>
            <extra-sourcehash>a00e42ce</extra-sourcehash>
        </message>
        <message id="VH0542">
            <source>it's black in there
the phone light just disappears into it</source>
            <translation>it's black in there
the phone light just disappears into it</translation>
            <extra-sourcehash>6304fc2c</extra-sourcehash>
        </message>
        <message id="VH0543">
            <source>Don't. Call out to him instead.</source>
            <translation>Don't. Call out to him instead.</translation>
            <extra-sourcehash>724216c5</extra-sourcehash>
        </message>
        <message id="VH0544">
            <source>Go in. He did.</source>
            <translation>Go in. He did.</translation>
            <extra-sourcehash>aace88a2</extra-sourcehash>
        </message>
        <message id="VH0545">
            <source>HELLO?
HENRY?</source>
            <translation>HELLO?
HENRY?</translation>
            <extra-sourcehash>6da6b133</extra-sourcehash>
        </message>
        <message id="VH0546">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH0547">
            <source>I called him Henry. out loud. to a tunnel</source>
            <translation>I called him Henry. out loud. to a tunnel</translation>
            <extra-sourcehash>fe146bfc</extra-sourcehash>
        </message>
        <message id="VH0548">
            <source>there's a light. coming back
a lantern. a man holding it</source>
            <translation>there's a light. coming back
a lantern. a man holding it</translation>
            <extra-sourcehash>dc96efda</extra-sourcehash>
        </message>
        <message id="VH0549">
            <source>he's standing at the gate, dripping. looking at me
I might be the first person who's said his name in a very long time</source>
            <translation>he's standing at the gate, dripping. looking at me
I might be the first person who's said his name in a very long time</translation>
            <extra-sourcehash>0b92cc91</extra-sourcehash>
        </message>
        <message id="VH0550">
            <source>phone light on. one hand on the wall
the wall's so cold it hurts</source>
            <translation>phone light on. one hand on the wall
the wall's so cold it hurts</translation>
            <extra-sourcehash>bb95af26</extra-sourcehash>
        </message>
        <message id="VH0551">
            <source>water to my knees. it's pulling
it's pulling the wrong way</source>
            <translation>water to my knees. it's pulling
it's pulling the wrong way</translation>
            <extra-sourcehash>5be98e10</extra-sourcehash>
        </message>
        <message id="VH0554">
            <source>Signal weak</source>
            <translation>Signal weak</translation>
            <extra-sourcehash>c2c3b0cb</extra-sourcehash>
        </message>
        <message id="VH0555">
            <source>slipped</source>
            <translation>slipped</translation>
            <extra-sourcehash>51c38a54</extra-sourcehash>
        </message>
        <message id="VH0556">
            <source>phone wet. screen keeps going dark</source>
            <translation>phone wet. screen keeps going dark</translation>
            <extra-sourcehash>f1edfdaf</extra-sourcehash>
        </message>
        <message id="VH0557">
            <source>cant see</source>
            <translation>cant see</translation>
            <extra-sourcehash>edafb48c</extra-sourcehash>
        </message>
        <message id="VH0558">
            <source>someones got my arm
someones pulling me back</source>
            <translation>someones got my arm
someones pulling me back</translation>
            <extra-sourcehash>f6580017</extra-sourcehash>
        </message>
        <message id="VH0559">
            <source>its ok
its ok hes got me</source>
            <translation>its ok
its ok hes got me</translation>
            <extra-sourcehash>ab96cd4e</extra-sourcehash>
        </message>
        <message id="VH0560">
            <source>Connection lost</source>
            <translation type="vanished">Connection lost</translation>
            <extra-sourcehash>62583769</extra-sourcehash>
        </message>
        <message id="VH0563">
            <source>going up
&quot;hello? my name's Robert. I'm a surveyor. I'm not here to hurt anybody&quot;</source>
            <translation>going up
&quot;hello? my name's Robert. I'm a surveyor. I'm not here to hurt anybody&quot;</translation>
            <extra-sourcehash>fcdd08a4</extra-sourcehash>
        </message>
        <message id="VH0564">
            <source>nobody answers
I say it again every twenty steps</source>
            <translation>nobody answers
I say it again every twenty steps</translation>
            <extra-sourcehash>5c379f5a</extra-sourcehash>
        </message>
        <message id="VH0566">
            <source>the stairs go round and round. sixty-one of them
I'm doing them one at a time. my ankle insists</source>
            <translation>the stairs go round and round. sixty-one of them
I'm doing them one at a time. my ankle insists</translation>
            <extra-sourcehash>aca4a9bc</extra-sourcehash>
        </message>
        <message id="VH0568">
            <source>the stairs go round and round. sixty-one of them
I counted out loud. it seemed polite</source>
            <translation>the stairs go round and round. sixty-one of them
I counted out loud. it seemed polite</translation>
            <extra-sourcehash>8d46ec2d</extra-sourcehash>
        </message>
        <message id="VH0569">
            <source>a room at the top. dead radio sets. a lantern. a chair by the window, facing the sea</source>
            <translation>a room at the top. dead radio sets. a lantern. a chair by the window, facing the sea</translation>
            <extra-sourcehash>2e2777a7</extra-sourcehash>
        </message>
        <message id="VH0570">
            <source>and a man
old. sitting so still I took him for part of the chair</source>
            <translation>and a man
old. sitting so still I took him for part of the chair</translation>
            <extra-sourcehash>44316564</extra-sourcehash>
        </message>
        <message id="VH0571">
            <source>he's looking at me like I'm the ghost</source>
            <translation>he's looking at me like I'm the ghost</translation>
            <extra-sourcehash>aa5753e9</extra-sourcehash>
        </message>
        <message id="VH0572">
            <source>there's a poker by the fireplace
taking it. I feel ridiculous</source>
            <translation>there's a poker by the fireplace
taking it. I feel ridiculous</translation>
            <extra-sourcehash>8d3c634c</extra-sourcehash>
        </message>
        <message id="VH0573">
            <source>up the tower stairs. poker first</source>
            <translation>up the tower stairs. poker first</translation>
            <extra-sourcehash>a30d9bf8</extra-sourcehash>
        </message>
        <message id="VH0574">
            <source>a room at the top. dead radio sets. a chair by the window</source>
            <translation>a room at the top. dead radio sets. a chair by the window</translation>
            <extra-sourcehash>27f1a7b1</extra-sourcehash>
        </message>
        <message id="VH0575">
            <source>and a man
big. older than the radios. holding a lantern</source>
            <translation>and a man
big. older than the radios. holding a lantern</translation>
            <extra-sourcehash>8b9daf89</extra-sourcehash>
        </message>
        <message id="VH0576">
            <source>he's looking at the poker</source>
            <translation>he's looking at the poker</translation>
            <extra-sourcehash>0648bdfe</extra-sourcehash>
        </message>
        <message id="VH0577">
            <source>Put it down. Slowly. Say hello.</source>
            <translation>Put it down. Slowly. Say hello.</translation>
            <extra-sourcehash>a6e0b7e2</extra-sourcehash>
        </message>
        <message id="VH0578">
            <source>putting it down
&quot;hello. sorry. I'm Robert. I'm. sorry&quot;</source>
            <translation>putting it down
&quot;hello. sorry. I'm Robert. I'm. sorry&quot;</translation>
            <extra-sourcehash>d05d0258</extra-sourcehash>
        </message>
        <message id="VH0579">
            <source>he's looking at me now. not at the poker
that's an improvement</source>
            <translation>he's looking at me now. not at the poker
that's an improvement</translation>
            <extra-sourcehash>7d94d14e</extra-sourcehash>
        </message>
        <message id="VH0580">
            <source>Keep it up until he explains himself.</source>
            <translation>Keep it up until he explains himself.</translation>
            <extra-sourcehash>866918aa</extra-sourcehash>
        </message>
        <message id="VH0583">
            <source>I kept it up
he didn't move. he just looked at me, the way a tired old dog looks at a barking puppy</source>
            <translation>I kept it up
he didn't move. he just looked at me, the way a tired old dog looks at a barking puppy</translation>
            <extra-sourcehash>a94c74f9</extra-sourcehash>
        </message>
        <message id="VH0584">
            <source>then he said, in a voice that hadn't been used for a long time
&quot;you're in my house.&quot;</source>
            <translation>then he said, in a voice that hadn't been used for a long time
&quot;you're in my house.&quot;</translation>
            <extra-sourcehash>fcec8d78</extra-sourcehash>
        </message>
        <message id="VH0585">
            <source>I put it down
I didn't decide to. my arm did</source>
            <translation>I put it down
I didn't decide to. my arm did</translation>
            <extra-sourcehash>0ae67090</extra-sourcehash>
        </message>
        <message id="VH0586">
            <source>he stepped towards me
fast</source>
            <translation>he stepped towards me
fast</translation>
            <extra-sourcehash>80db4dac</extra-sourcehash>
        </message>
        <message id="VH0587">
            <source>I swung</source>
            <translation>I swung</translation>
            <extra-sourcehash>6bc6d615</extra-sourcehash>
        </message>
        <message id="VH0589">
            <source>I didn't mean to
I didn't MEAN to</source>
            <translation>I didn't mean to
I didn't MEAN to</translation>
            <extra-sourcehash>1f346361</extra-sourcehash>
        </message>
        <message id="VH0590">
            <source>he's on the floor. he's breathing
there's blood on his forehead</source>
            <translation>he's on the floor. he's breathing
there's blood on his forehead</translation>
            <extra-sourcehash>b9076793</extra-sourcehash>
        </message>
        <message id="VH0591">
            <source>he's old
he's just an old man with a lantern</source>
            <translation>he's old
he's just an old man with a lantern</translation>
            <extra-sourcehash>8de4b659</extra-sourcehash>
        </message>
        <message id="VH0592">
            <source>Stay with him. Keep him warm. Talk to him.</source>
            <translation>Stay with him. Keep him warm. Talk to him.</translation>
            <extra-sourcehash>43af56b8</extra-sourcehash>
        </message>
        <message id="VH0593">
            <source>I've got my coat over him
I'm talking. about anything. about Mia. about measuring things</source>
            <translation>I've got my coat over him
I'm talking. about anything. about Mia. about measuring things</translation>
            <extra-sourcehash>83fe97c0</extra-sourcehash>
        </message>
        <message id="VH0594">
            <source>he's holding my sleeve
he keeps humming. the tune from the pipes</source>
            <translation>he's holding my sleeve
he keeps humming. the tune from the pipes</translation>
            <extra-sourcehash>afbc2f7e</extra-sourcehash>
        </message>
        <message id="VH0595">
            <source>Go downstairs. Get a message to the coastguard.</source>
            <translation>Go downstairs. Get a message to the coastguard.</translation>
            <extra-sourcehash>728b25cd</extra-sourcehash>
        </message>
        <message id="VH0596">
            <source>I ran down to the main door and back. twice
out on the steps I got one bar. one message went out to the coastguard</source>
            <translation>I ran down to the main door and back. twice
out on the steps I got one bar. one message went out to the coastguard</translation>
            <extra-sourcehash>baecf074</extra-sourcehash>
        </message>
        <message id="VH0597">
            <source>he's awake. he's looking at the ceiling. he hasn't said anything</source>
            <translation>he's awake. he's looking at the ceiling. he hasn't said anything</translation>
            <extra-sourcehash>a93181d8</extra-sourcehash>
        </message>
        <message id="VH0598">
            <source>I'm going to stay here with him until it gets light
I'll text you</source>
            <translation>I'm going to stay here with him until it gets light
I'll text you</translation>
            <extra-sourcehash>52105ee3</extra-sourcehash>
        </message>
        <message id="VH0601">
            <source>it's getting light
are you still there?</source>
            <translation>it's getting light
are you still there?</translation>
            <extra-sourcehash>542a9a7c</extra-sourcehash>
        </message>
        <message id="VH0602">
            <source>I'm here. How is he?</source>
            <translation>I'm here. How is he?</translation>
            <extra-sourcehash>287a2d4c</extra-sourcehash>
        </message>
        <message id="VH0603">
            <source>breathing. asleep, I think
he's still holding my sleeve</source>
            <translation>breathing. asleep, I think
he's still holding my sleeve</translation>
            <extra-sourcehash>b2afca55</extra-sourcehash>
        </message>
        <message id="VH0604">
            <source>I'm here. How are you?</source>
            <translation>I'm here. How are you?</translation>
            <extra-sourcehash>cb1e48b1</extra-sourcehash>
        </message>
        <message id="VH0605">
            <source>I don't know
I've never hurt anybody in my life. I measure things</source>
            <translation>I don't know
I've never hurt anybody in my life. I measure things</translation>
            <extra-sourcehash>4f573389</extra-sourcehash>
        </message>
        <message id="VH0606">
            <source>the coastguard came at first light
a helicopter. they took us both</source>
            <translation>the coastguard came at first light
a helicopter. they took us both</translation>
            <extra-sourcehash>bc7ae2fb</extra-sourcehash>
        </message>
        <message id="VH0607">
            <source>he's called Henry
Henry Aske. he's lived on the island for forty-seven years and nobody knew</source>
            <translation>he's called Henry
Henry Aske. he's lived on the island for forty-seven years and nobody knew</translation>
            <extra-sourcehash>6a1a9f60</extra-sourcehash>
        </message>
        <message id="VH0608">
            <source>he's in a hospital on the mainland
he's going to be fine, they say. physically</source>
            <translation>he's in a hospital on the mainland
he's going to be fine, they say. physically</translation>
            <extra-sourcehash>492c7ea5</extra-sourcehash>
        </message>
        <message id="VH0609">
            <source>he hasn't said a word since
not one</source>
            <translation>he hasn't said a word since
not one</translation>
            <extra-sourcehash>5f89319e</extra-sourcehash>
        </message>
        <message id="VH0610">
            <source>I keep thinking that I'm the thing he'd been hiding from all those years
and then I walked in with a poker</source>
            <translation>I keep thinking that I'm the thing he'd been hiding from all those years
and then I walked in with a poker</translation>
            <extra-sourcehash>ab8e9a8b</extra-sourcehash>
        </message>
        <message id="VH0614">
            <source>he's real
a white beard down to his chest and a jumper with more holes than jumper. I keep wanting to check. he's real</source>
            <translation>he's real
a white beard down to his chest and a jumper with more holes than jumper. I keep wanting to check. he's real</translation>
            <extra-sourcehash>76bbc223</extra-sourcehash>
        </message>
        <message id="VH0615">
            <source>what do I say to him?
&quot;hi, I'm from the company that wants to turn your house into a spa&quot;?</source>
            <translation>what do I say to him?
&quot;hi, I'm from the company that wants to turn your house into a spa&quot;?</translation>
            <extra-sourcehash>5fa90daa</extra-sourcehash>
        </message>
        <message id="VH0616">
            <source>Tell him the truth. Who you are and why you're here.</source>
            <translation>Tell him the truth. Who you are and why you're here.</translation>
            <extra-sourcehash>147cd5e3</extra-sourcehash>
        </message>
        <message id="VH0618">
            <source>I told him
all of it. my boss, the spa, the survey, the stupid door</source>
            <translation>I told him
all of it. my boss, the spa, the survey, the stupid door</translation>
            <extra-sourcehash>9d072c3c</extra-sourcehash>
        </message>
        <message id="VH0619">
            <source>he laughed
actually laughed. it sounded like a door that hadn't been opened in years</source>
            <translation>he laughed
actually laughed. it sounded like a door that hadn't been opened in years</translation>
            <extra-sourcehash>402a0599</extra-sourcehash>
        </message>
        <message id="VH0622">
            <source>I told him I'm a surveyor
I didn't mention the spa. I don't know why</source>
            <translation>I told him I'm a surveyor
I didn't mention the spa. I don't know why</translation>
            <extra-sourcehash>e6f09ed0</extra-sourcehash>
        </message>
        <message id="VH0623">
            <source>I don't know you well enough yet to take your advice about strangers
sorry</source>
            <translation>I don't know you well enough yet to take your advice about strangers
sorry</translation>
            <extra-sourcehash>628765d8</extra-sourcehash>
        </message>
        <message id="VH0624">
            <source>he nodded. he didn't believe me
I wouldn't have either</source>
            <translation>he nodded. he didn't believe me
I wouldn't have either</translation>
            <extra-sourcehash>e2d56678</extra-sourcehash>
        </message>
        <message id="VH0625">
            <source>Ask him if he's Henry.</source>
            <translation>Ask him if he's Henry.</translation>
            <extra-sourcehash>3a84d46c</extra-sourcehash>
        </message>
        <message id="VH0627">
            <source>I said it too fast. too loud
&quot;are you HENRY?&quot;</source>
            <translation>I said it too fast. too loud
&quot;are you HENRY?&quot;</translation>
            <extra-sourcehash>6dccd659</extra-sourcehash>
        </message>
        <message id="VH0628">
            <source>he stepped back
and didn't come any closer after that</source>
            <translation>he stepped back
and didn't come any closer after that</translation>
            <extra-sourcehash>7de896a0</extra-sourcehash>
        </message>
        <message id="VH0630">
            <source>&quot;are you Henry?&quot;</source>
            <translation>&quot;are you Henry?&quot;</translation>
            <extra-sourcehash>b3e977dd</extra-sourcehash>
        </message>
        <message id="VH0631">
            <source>he went very still
then he nodded. once</source>
            <translation>he went very still
then he nodded. once</translation>
            <extra-sourcehash>0590da33</extra-sourcehash>
        </message>
        <message id="VH0632">
            <source>&quot;Henry Aske,&quot; he said
slowly. words he hadn't used in years</source>
            <translation>&quot;Henry Aske,&quot; he said
slowly. words he hadn't used in years</translation>
            <extra-sourcehash>140561fb</extra-sourcehash>
        </message>
        <message id="VH0634">
            <source>Tell him you're lost and you need help.</source>
            <translation>Tell him you're lost and you need help.</translation>
            <extra-sourcehash>f09ea360</extra-sourcehash>
        </message>
        <message id="VH0635">
            <source>he nodded
as if that's all anyone ever is, on this island</source>
            <translation>he nodded
as if that's all anyone ever is, on this island</translation>
            <extra-sourcehash>d3bdb2d3</extra-sourcehash>
        </message>
        <message id="VH0636">
            <source>he's pointing at my phone
at the screen. at your number</source>
            <translation>he's pointing at my phone
at the screen. at your number</translation>
            <extra-sourcehash>3506ebd9</extra-sourcehash>
        </message>
        <message id="VH0638">
            <source>he's saying something</source>
            <translation>he's saying something</translation>
            <extra-sourcehash>39ff0a20</extra-sourcehash>
        </message>
        <message id="VH0639">
            <source>&quot;Helen.&quot;
he says it the way you'd put down something that might break</source>
            <translation>&quot;Helen.&quot;
he says it the way you'd put down something that might break</translation>
            <extra-sourcehash>710ace50</extra-sourcehash>
        </message>
        <message id="VH0640">
            <source>&quot;that's Helen's number.&quot;</source>
            <translation>&quot;that's Helen's number.&quot;</translation>
            <extra-sourcehash>5f18bd6e</extra-sourcehash>
        </message>
        <message id="VH0641">
            <source>he says she wrote it on the day room wall because that door always sticks
whoever got stuck in there would find it. he got stuck in there every winter</source>
            <translation>he says she wrote it on the day room wall because that door always sticks
whoever got stuck in there would find it. he got stuck in there every winter</translation>
            <extra-sourcehash>8e626a8c</extra-sourcehash>
        </message>
        <message id="VH0642">
            <source>&quot;text me, Henry,&quot; she used to say. he's never had a phone in his life
that was the joke. she came anyway. every summer</source>
            <translation>&quot;text me, Henry,&quot; she used to say. he's never had a phone in his life
that was the joke. she came anyway. every summer</translation>
            <extra-sourcehash>c6461a59</extra-sourcehash>
        </message>
        <message id="VH0643">
            <source>Helen
he says her name the way you'd put down something that might break</source>
            <translation type="vanished">Helen
he says her name the way you'd put down something that might break</translation>
            <extra-sourcehash>5ee826e6</extra-sourcehash>
        </message>
        <message id="VH0644">
            <source>he wants to know why you have it
I told him the truth. you're a stranger who answered. and stayed</source>
            <translation>he wants to know why you have it
I told him the truth. you're a stranger who answered. and stayed</translation>
            <extra-sourcehash>c4ac290d</extra-sourcehash>
        </message>
        <message id="VH0645">
            <source>Since the spring. It was new to me.</source>
            <translation type="vanished">Since the spring. It was new to me.</translation>
            <extra-sourcehash>c47c7c64</extra-sourcehash>
        </message>
        <message id="VH0646">
            <source>since the spring
ok</source>
            <translation type="vanished">since the spring
ok</translation>
            <extra-sourcehash>e303f7de</extra-sourcehash>
        </message>
        <message id="VH0647">
            <source>A while. I never knew whose it was before.</source>
            <translation type="vanished">A while. I never knew whose it was before.</translation>
            <extra-sourcehash>27ec3664</extra-sourcehash>
        </message>
        <message id="VH0648">
            <source>a while
ok</source>
            <translation type="vanished">a while
ok</translation>
            <extra-sourcehash>8704be07</extra-sourcehash>
        </message>
        <message id="VH0649">
            <source>I'd rather not say.</source>
            <translation type="vanished">I'd rather not say.</translation>
            <extra-sourcehash>75645586</extra-sourcehash>
        </message>
        <message id="VH0650">
            <source>that's fair
it's not really your question to answer, is it. it's hers</source>
            <translation type="vanished">that's fair
it's not really your question to answer, is it. it's hers</translation>
            <extra-sourcehash>60c866f0</extra-sourcehash>
        </message>
        <message id="VH0651">
            <source>he says she came every summer
by boat. tea, batteries, newspapers</source>
            <translation>he says she came every summer
by boat. tea, batteries, newspapers</translation>
            <extra-sourcehash>a63abeda</extra-sourcehash>
        </message>
        <message id="VH0652">
            <source>this summer she didn't come
he's been waiting on the pier every Sunday since June</source>
            <translation>this summer she didn't come
he's been waiting on the pier every Sunday since June</translation>
            <extra-sourcehash>75f93574</extra-sourcehash>
        </message>
        <message id="VH0654">
            <source>I think Helen died
and I think the phone company gave you her number afterwards</source>
            <translation>I think Helen died
and I think the phone company gave you her number afterwards</translation>
            <extra-sourcehash>7a92932f</extra-sourcehash>
        </message>
        <message id="VH0655">
            <source>and he's just understood it
from my face</source>
            <translation>and he's just understood it
from my face</translation>
            <extra-sourcehash>50b865ac</extra-sourcehash>
        </message>
        <message id="VH0656">
            <source>he's sat down. he's taken a photograph out of his jumper
a woman on a boat, laughing, holding her hat on</source>
            <translation>he's sat down. he's taken a photograph out of his jumper
a woman on a boat, laughing, holding her hat on</translation>
            <extra-sourcehash>7e1273d2</extra-sourcehash>
        </message>
        <message id="VH0657">
            <source>Tell him I'm sorry. And that I'm here, if he wants to talk.</source>
            <translation>Tell him I'm sorry. And that I'm here, if he wants to talk.</translation>
            <extra-sourcehash>d07a0f0f</extra-sourcehash>
        </message>
        <message id="VH0659">
            <source>I showed him what you wrote
he read it twice. his lips moving</source>
            <translation>I showed him what you wrote
he read it twice. his lips moving</translation>
            <extra-sourcehash>d2f1b2eb</extra-sourcehash>
        </message>
        <message id="VH0660">
            <source>then he went away and came back with a cassette
HELEN, says the label. in the doctor's handwriting</source>
            <translation>then he went away and came back with a cassette
HELEN, says the label. in the doctor's handwriting</translation>
            <extra-sourcehash>d3010554</extra-sourcehash>
        </message>
        <message id="VH0661">
            <source>she recorded it for him, he says. years ago
&quot;for when I'm late&quot;</source>
            <translation>she recorded it for him, he says. years ago
&quot;for when I'm late&quot;</translation>
            <extra-sourcehash>be3770ad</extra-sourcehash>
        </message>
        <message id="VH0663">
            <source>Robert sent a file: recording, &quot;HELEN&quot;</source>
            <translation>Robert sent a file: recording, &quot;HELEN&quot;</translation>
            <extra-sourcehash>88f0edd8</extra-sourcehash>
        </message>
        <message id="VH0664">
            <source>&quot;Henry. if I'm ever not on the boat, it isn't because I forgot you
it's because I couldn't come&quot;</source>
            <translation>&quot;Henry. if I'm ever not on the boat, it isn't because I forgot you
it's because I couldn't come&quot;</translation>
            <extra-sourcehash>15d2adaf</extra-sourcehash>
        </message>
        <message id="VH0665">
            <source>&quot;Stacy asks about you every year
she's a grown woman and she still sleeps with the radio on, because it hums&quot;</source>
            <translation>&quot;Stacy asks about you every year
she's a grown woman and she still sleeps with the radio on, because it hums&quot;</translation>
            <extra-sourcehash>15c87ae1</extra-sourcehash>
        </message>
        <message id="VH0666">
            <source>&quot;she's in Skarvik. the blue house by the church
she'd come. if you let her.&quot;</source>
            <translation>&quot;she's in Skarvik. the blue house by the church
she'd come. if you let her.&quot;</translation>
            <extra-sourcehash>2c6441cc</extra-sourcehash>
        </message>
        <message id="VH0667">
            <source>he's humming
very quietly. the boat and the moon</source>
            <translation>he's humming
very quietly. the boat and the moon</translation>
            <extra-sourcehash>9e4b8526</extra-sourcehash>
        </message>
        <message id="VH0668">
            <source>Ask him what happened in 1979.</source>
            <translation>Ask him what happened in 1979.</translation>
            <extra-sourcehash>523f5997</extra-sourcehash>
        </message>
        <message id="VH0669">
            <source>now?
all right. gently</source>
            <translation>now?
all right. gently</translation>
            <extra-sourcehash>047627d1</extra-sourcehash>
        </message>
        <message id="VH0670">
            <source>Say nothing. Let him be.</source>
            <translation>Say nothing. Let him be.</translation>
            <extra-sourcehash>3d81b5cc</extra-sourcehash>
        </message>
        <message id="VH0672">
            <source>we sat
the storm did the talking</source>
            <translation>we sat
the storm did the talking</translation>
            <extra-sourcehash>e03c1b6c</extra-sourcehash>
        </message>
        <message id="VH0673">
            <source>after a while he made tea
it tastes of rust and it's the best tea I've ever had</source>
            <translation>after a while he made tea
it tastes of rust and it's the best tea I've ever had</translation>
            <extra-sourcehash>dfd87a9c</extra-sourcehash>
        </message>
        <message id="VH0674">
            <source>I want to understand
the list says LOST. and he's here. so what happened?</source>
            <translation>I want to understand
the list says LOST. and he's here. so what happened?</translation>
            <extra-sourcehash>1f63a8ff</extra-sourcehash>
        </message>
        <message id="VH0675">
            <source>he won't tell it
he wants to hear what I think first. fair enough</source>
            <translation>he won't tell it
he wants to hear what I think first. fair enough</translation>
            <extra-sourcehash>f8c78f0c</extra-sourcehash>
        </message>
        <message id="VH0677">
            <source>I've got the doctor's plan
the spring tide. the tunnel. Arvid's boat at the light</source>
            <translation>I've got the doctor's plan
the spring tide. the tunnel. Arvid's boat at the light</translation>
            <extra-sourcehash>77cc9e07</extra-sourcehash>
        </message>
        <message id="VH0679">
            <source>I haven't got much
a list. some pages. a feeling</source>
            <translation>I haven't got much
a list. some pages. a feeling</translation>
            <extra-sourcehash>0a80592f</extra-sourcehash>
        </message>
        <message id="VH0682">
            <source>and Stacy's drawing by her bed
the door under the sea</source>
            <translation>and Stacy's drawing by her bed
the door under the sea</translation>
            <extra-sourcehash>0f0f69ec</extra-sourcehash>
        </message>
        <message id="VH0684">
            <source>and the drawings in the tin
a door under the sea, again and again</source>
            <translation>and the drawings in the tin
a door under the sea, again and again</translation>
            <extra-sourcehash>f35a2021</extra-sourcehash>
        </message>
        <message id="VH0688">
            <source>and Stacy on the tape
&quot;only scared of Ravnholt&quot;</source>
            <translation>and Stacy on the tape
&quot;only scared of Ravnholt&quot;</translation>
            <extra-sourcehash>6c9e35f1</extra-sourcehash>
        </message>
        <message id="VH0690">
            <source>so
what do you think happened?</source>
            <translation>so
what do you think happened?</translation>
            <extra-sourcehash>98cd3a76</extra-sourcehash>
        </message>
        <message id="VH0691">
            <source>Helen and the doctor hid them from Ravnholt. They were never lost.</source>
            <translation>Helen and the doctor hid them from Ravnholt. They were never lost.</translation>
            <extra-sourcehash>8a038950</extra-sourcehash>
        </message>
        <message id="VH0693">
            <source>I said it
he nodded. slowly</source>
            <translation>I said it
he nodded. slowly</translation>
            <extra-sourcehash>867fb3b0</extra-sourcehash>
        </message>
        <message id="VH0694">
            <source>and then he said the longest thing I've heard from him</source>
            <translation>and then he said the longest thing I've heard from him</translation>
            <extra-sourcehash>541c46db</extra-sourcehash>
        </message>
        <message id="VH0695">
            <source>&quot;we walked under the sea
Helen carried Stacy. I carried the lamp.&quot;</source>
            <translation>&quot;we walked under the sea
Helen carried Stacy. I carried the lamp.&quot;</translation>
            <extra-sourcehash>38d433dd</extra-sourcehash>
        </message>
        <message id="VH0696">
            <source>Arvid's boat was waiting at the light
Stacy went to the mainland with Helen's sister. new name. new school</source>
            <translation>Arvid's boat was waiting at the light
Stacy went to the mainland with Helen's sister. new name. new school</translation>
            <extra-sourcehash>e25a15d1</extra-sourcehash>
        </message>
        <message id="VH0697">
            <source>Henry got as far as the light. he never got into the boat
he turned round and walked back under the sea. alone</source>
            <translation>Henry got as far as the light. he never got into the boat
he turned round and walked back under the sea. alone</translation>
            <extra-sourcehash>79e12420</extra-sourcehash>
        </message>
        <message id="VH0698">
            <source>&quot;the island never locked me in,&quot; he says</source>
            <translation>&quot;the island never locked me in,&quot; he says</translation>
            <extra-sourcehash>d065ccbb</extra-sourcehash>
        </message>
        <message id="VH0699">
            <source>They ran away on their own, in the storm.</source>
            <translation>They ran away on their own, in the storm.</translation>
            <extra-sourcehash>fa4a195e</extra-sourcehash>
        </message>
        <message id="VH0700">
            <source>he shook his head
&quot;Helen,&quot; he said. &quot;and the doctor.&quot;</source>
            <translation>he shook his head
&quot;Helen,&quot; he said. &quot;and the doctor.&quot;</translation>
            <extra-sourcehash>9a884a0d</extra-sourcehash>
        </message>
        <message id="VH0701">
            <source>so not on their own
somebody helped. he won't say any more</source>
            <translation>so not on their own
somebody helped. he won't say any more</translation>
            <extra-sourcehash>3a625797</extra-sourcehash>
        </message>
        <message id="VH0702">
            <source>The doctor did something terrible to them.</source>
            <translation>The doctor did something terrible to them.</translation>
            <extra-sourcehash>325f33e2</extra-sourcehash>
        </message>
        <message id="VH0704">
            <source>he flinched
&quot;the doctor was kind,&quot; he said</source>
            <translation>he flinched
&quot;the doctor was kind,&quot; he said</translation>
            <extra-sourcehash>89995f06</extra-sourcehash>
        </message>
        <message id="VH0705">
            <source>then nothing. for a long time</source>
            <translation>then nothing. for a long time</translation>
            <extra-sourcehash>755622f1</extra-sourcehash>
        </message>
        <message id="VH0706">
            <source>I shouldn't have said that out loud
your idea. my mouth</source>
            <translation>I shouldn't have said that out loud
your idea. my mouth</translation>
            <extra-sourcehash>d9c33b9d</extra-sourcehash>
        </message>
        <message id="VH0707">
            <source>he's asking about the company now
will they come?</source>
            <translation>he's asking about the company now
will they come?</translation>
            <extra-sourcehash>5c736f9b</extra-sourcehash>
        </message>
        <message id="VH0708">
            <source>if I write that the building's sound, they'll come in spring with diggers
if I write that it isn't, they'll sell it and somebody else will come</source>
            <translation>if I write that the building's sound, they'll come in spring with diggers
if I write that it isn't, they'll sell it and somebody else will come</translation>
            <extra-sourcehash>7a9936d3</extra-sourcehash>
        </message>
        <message id="VH0709">
            <source>either way, somebody comes</source>
            <translation>either way, somebody comes</translation>
            <extra-sourcehash>20d7222f</extra-sourcehash>
        </message>
        <message id="VH0710">
            <source>he's asking me not to tell anyone he's here</source>
            <translation>he's asking me not to tell anyone he's here</translation>
            <extra-sourcehash>48662ebb</extra-sourcehash>
        </message>
        <message id="VH0712">
            <source>Promise him.</source>
            <translation>Promise him.</translation>
            <extra-sourcehash>be271091</extra-sourcehash>
        </message>
        <message id="VH0714">
            <source>I promised
I've never broken a promise to a man with a beard that size. I'm not starting tonight</source>
            <translation>I promised
I've never broken a promise to a man with a beard that size. I'm not starting tonight</translation>
            <extra-sourcehash>07278133</extra-sourcehash>
        </message>
        <message id="VH0715">
            <source>You can't promise that. He might need help one day.</source>
            <translation>You can't promise that. He might need help one day.</translation>
            <extra-sourcehash>c5ba49e1</extra-sourcehash>
        </message>
        <message id="VH0716">
            <source>I said I couldn't promise
he nodded. he'd expected it</source>
            <translation>I said I couldn't promise
he nodded. he'd expected it</translation>
            <extra-sourcehash>7e6e35a6</extra-sourcehash>
        </message>
        <message id="VH0717">
            <source>I hope I'm right
I'm not sure I am</source>
            <translation>I hope I'm right
I'm not sure I am</translation>
            <extra-sourcehash>245b15c1</extra-sourcehash>
        </message>
        <message id="VH0718">
            <source>Ask him what he wants.</source>
            <translation>Ask him what he wants.</translation>
            <extra-sourcehash>998c3c4d</extra-sourcehash>
        </message>
        <message id="VH0719">
            <source>&quot;what do you want, Henry?&quot;</source>
            <translation>&quot;what do you want, Henry?&quot;</translation>
            <extra-sourcehash>9533f916</extra-sourcehash>
        </message>
        <message id="VH0720">
            <source>he thought for a long time</source>
            <translation>he thought for a long time</translation>
            <extra-sourcehash>bf3a0598</extra-sourcehash>
        </message>
        <message id="VH0721">
            <source>&quot;to see the light on Kalvskær again. from the other side&quot;
&quot;and Stacy. once.&quot;</source>
            <translation>&quot;to see the light on Kalvskær again. from the other side&quot;
&quot;and Stacy. once.&quot;</translation>
            <extra-sourcehash>fb2ff021</extra-sourcehash>
        </message>
        <message id="VH0722">
            <source>Then promise him. Both things.</source>
            <translation>Then promise him. Both things.</translation>
            <extra-sourcehash>81fdda66</extra-sourcehash>
        </message>
        <message id="VH0724">
            <source>I promised
both things. I have no idea how. I'll work it out. it's what I'm for</source>
            <translation>I promised
both things. I have no idea how. I'll work it out. it's what I'm for</translation>
            <extra-sourcehash>c48f8b79</extra-sourcehash>
        </message>
        <message id="VH0725">
            <source>Don't promise what you can't keep.</source>
            <translation>Don't promise what you can't keep.</translation>
            <extra-sourcehash>c5ceb148</extra-sourcehash>
        </message>
        <message id="VH0726">
            <source>I told him I'd try
not promise. try</source>
            <translation>I told him I'd try
not promise. try</translation>
            <extra-sourcehash>728294af</extra-sourcehash>
        </message>
        <message id="VH0727">
            <source>he said Helen used to say that
and then she always did it anyway</source>
            <translation>he said Helen used to say that
and then she always did it anyway</translation>
            <extra-sourcehash>70c3a48a</extra-sourcehash>
        </message>
        <message id="VH0728">
            <source>he's giving me something
a folded page, gone soft as cloth. he's carried it a long time</source>
            <translation>he's giving me something
a folded page, gone soft as cloth. he's carried it a long time</translation>
            <extra-sourcehash>9a00e02a</extra-sourcehash>
        </message>
        <message id="VH0729">
            <source>the last page of the doctor's notebook
sending it</source>
            <translation>the last page of the doctor's notebook
sending it</translation>
            <extra-sourcehash>c5081f17</extra-sourcehash>
        </message>
        <message id="VH0731">
            <source>Robert sent a file: notebook page</source>
            <translation>Robert sent a file: notebook page</translation>
            <extra-sourcehash>7e7d8460</extra-sourcehash>
        </message>
        <message id="VH0732">
            <source>tides. the tunnel
the doctor wrote it for &quot;whoever keeps the island after me&quot;</source>
            <translation>tides. the tunnel
the doctor wrote it for &quot;whoever keeps the island after me&quot;</translation>
            <extra-sourcehash>7eb6dc11</extra-sourcehash>
        </message>
        <message id="VH0733">
            <source>please read it properly
I'm too tired to read anything properly</source>
            <translation>please read it properly
I'm too tired to read anything properly</translation>
            <extra-sourcehash>19b22820</extra-sourcehash>
        </message>
        <message id="VH0734">
            <source>Henry says low water's in about four hours
he didn't look at a watch. he just knows</source>
            <translation>Henry says low water's in about four hours
he didn't look at a watch. he just knows</translation>
            <extra-sourcehash>773edeaf</extra-sourcehash>
        </message>
        <message id="VH0736">
            <source>so. the options. as a surveyor would list them</source>
            <translation>so. the options. as a surveyor would list them</translation>
            <extra-sourcehash>f654cb5b</extra-sourcehash>
        </message>
        <message id="VH0737">
            <source>one
wait for the morning boat. Ove comes at first light if the wind drops. a whole night of camp bed and rusty tea</source>
            <translation>one
wait for the morning boat. Ove comes at first light if the wind drops. a whole night of camp bed and rusty tea</translation>
            <extra-sourcehash>9e545637</extra-sourcehash>
        </message>
        <message id="VH0738">
            <source>two
the tunnel. at low water. if the page is right, there's a radio at the lighthouse on Kalvskær that still works</source>
            <translation>two
the tunnel. at low water. if the page is right, there's a radio at the lighthouse on Kalvskær that still works</translation>
            <extra-sourcehash>b33abf22</extra-sourcehash>
        </message>
        <message id="VH0739">
            <source>three
the water tower. highest point on the island. I might get one bar. one bar is a phone call</source>
            <translation>three
the water tower. highest point on the island. I might get one bar. one bar is a phone call</translation>
            <extra-sourcehash>6608c65c</extra-sourcehash>
        </message>
        <message id="VH0741">
            <source>four
the rowboat in the boathouse. I saw it on my way round. it looked. buoyant-ish</source>
            <translation>four
the rowboat in the boathouse. I saw it on my way round. it looked. buoyant-ish</translation>
            <extra-sourcehash>f1886c08</extra-sourcehash>
        </message>
        <message id="VH0743">
            <source>Henry says there's a rowboat in the boathouse too
he also says &quot;no.&quot; very firmly. so. three options</source>
            <translation>Henry says there's a rowboat in the boathouse too
he also says &quot;no.&quot; very firmly. so. three options</translation>
            <extra-sourcehash>a606e164</extra-sourcehash>
        </message>
        <message id="VH0746">
            <source>Henry's listening. he hasn't said which he'd pick
he wants to see what you pick</source>
            <translation>Henry's listening. he hasn't said which he'd pick
he wants to see what you pick</translation>
            <extra-sourcehash>1cf797e4</extra-sourcehash>
        </message>
        <message id="VH0748">
            <source>Henry's by the door. he doesn't care what I pick
as long as I pick it somewhere else</source>
            <translation>Henry's by the door. he doesn't care what I pick
as long as I pick it somewhere else</translation>
            <extra-sourcehash>4563c88d</extra-sourcehash>
        </message>
        <message id="VH0749">
            <source>what do you think?</source>
            <translation>what do you think?</translation>
            <extra-sourcehash>b701e245</extra-sourcehash>
        </message>
        <message id="VH0750">
            <source>Wait for the morning boat.</source>
            <translation>Wait for the morning boat.</translation>
            <extra-sourcehash>6ae5c08e</extra-sourcehash>
        </message>
        <message id="VH0751">
            <source>The tunnel.</source>
            <translation>The tunnel.</translation>
            <extra-sourcehash>fe52cd5e</extra-sourcehash>
        </message>
        <message id="VH0752">
            <source>Climb the water tower.</source>
            <translation>Climb the water tower.</translation>
            <extra-sourcehash>43f32298</extra-sourcehash>
        </message>
        <message id="VH0754">
            <source>Take the rowboat.</source>
            <translation>Take the rowboat.</translation>
            <extra-sourcehash>6067e17d</extra-sourcehash>
        </message>
        <message id="VH0757">
            <source>the tunnel
Henry's nodding. he's put his boots on already</source>
            <translation>the tunnel
Henry's nodding. he's put his boots on already</translation>
            <extra-sourcehash>774ead1a</extra-sourcehash>
        </message>
        <message id="VH0759">
            <source>the tunnel
Henry's shaking his head. but he's not stopping me</source>
            <translation>the tunnel
Henry's shaking his head. but he's not stopping me</translation>
            <extra-sourcehash>20415939</extra-sourcehash>
        </message>
        <message id="VH0760">
            <source>the page says two hours either side of low water, and not a minute longer
that means waiting. hours of it</source>
            <translation>the page says two hours either side of low water, and not a minute longer
that means waiting. hours of it</translation>
            <extra-sourcehash>c2487c53</extra-sourcehash>
        </message>
        <message id="VH0761">
            <source>I could go now. get it over with
the storm's getting worse, not better</source>
            <translation>I could go now. get it over with
the storm's getting worse, not better</translation>
            <extra-sourcehash>73ba686e</extra-sourcehash>
        </message>
        <message id="VH0762">
            <source>Wait. Go when the page says it's safe.</source>
            <translation>Wait. Go when the page says it's safe.</translation>
            <extra-sourcehash>d0a4ba50</extra-sourcehash>
        </message>
        <message id="VH0763">
            <source>Go now, before the storm gets worse.</source>
            <translation>Go now, before the storm gets worse.</translation>
            <extra-sourcehash>9280aa12</extra-sourcehash>
        </message>
        <message id="VH0764">
            <source>now. ok
down to the gate</source>
            <translation>now. ok
down to the gate</translation>
            <extra-sourcehash>06947867</extra-sourcehash>
        </message>
        <message id="VH0766">
            <source>the water's already up to my shins at the gate</source>
            <translation>the water's already up to my shins at the gate</translation>
            <extra-sourcehash>f6e2552d</extra-sourcehash>
        </message>
        <message id="VH0768">
            <source>Henry's grabbed my arm
he's pointing at the page. the tide. he's shaking his head so hard his beard's swinging</source>
            <translation>Henry's grabbed my arm
he's pointing at the page. the tide. he's shaking his head so hard his beard's swinging</translation>
            <extra-sourcehash>2756ebde</extra-sourcehash>
        </message>
        <message id="VH0770">
            <source>Henry's at the top of the steps, with his lantern
he's not coming down. he's just watching</source>
            <translation>Henry's at the top of the steps, with his lantern
he's not coming down. he's just watching</translation>
            <extra-sourcehash>915ae49f</extra-sourcehash>
        </message>
        <message id="VH0771">
            <source>there's a bell somewhere down in the tunnel
ringing all by itself</source>
            <translation>there's a bell somewhere down in the tunnel
ringing all by itself</translation>
            <extra-sourcehash>034c34f0</extra-sourcehash>
        </message>
        <message id="VH0772">
            <source>Turn back. Wait for low water.</source>
            <translation>Turn back. Wait for low water.</translation>
            <extra-sourcehash>a0157fa0</extra-sourcehash>
        </message>
        <message id="VH0773">
            <source>turning back</source>
            <translation>turning back</translation>
            <extra-sourcehash>1c501f6f</extra-sourcehash>
        </message>
        <message id="VH0775">
            <source>Henry looks like he wants to hug me
he doesn't. he makes tea instead. it's the same thing, for him</source>
            <translation>Henry looks like he wants to hug me
he doesn't. he makes tea instead. it's the same thing, for him</translation>
            <extra-sourcehash>6f9aecb5</extra-sourcehash>
        </message>
        <message id="VH0777">
            <source>Henry just nodded and went back to his boiler
from Henry, that's approval</source>
            <translation>Henry just nodded and went back to his boiler
from Henry, that's approval</translation>
            <extra-sourcehash>01c34f76</extra-sourcehash>
        </message>
        <message id="VH0778">
            <source>Keep going. Be quick.</source>
            <translation>Keep going. Be quick.</translation>
            <extra-sourcehash>56d7eb57</extra-sourcehash>
        </message>
        <message id="VH0779">
            <source>quick
quick quick quick</source>
            <translation>quick
quick quick quick</translation>
            <extra-sourcehash>75206e69</extra-sourcehash>
        </message>
        <message id="VH0781">
            <source>Signal weak</source>
            <translation>Signal weak</translation>
            <extra-sourcehash>c2c3b0cb</extra-sourcehash>
        </message>
        <message id="VH0782">
            <source>the water's at my waist
the bell won't stop</source>
            <translation>the water's at my waist
the bell won't stop</translation>
            <extra-sourcehash>feea82ce</extra-sourcehash>
        </message>
        <message id="VH0783">
            <source>I can see the other end. I think
a light</source>
            <translation>I can see the other end. I think
a light</translation>
            <extra-sourcehash>00d71a7a</extra-sourcehash>
        </message>
        <message id="VH0784">
            <source>it's pulling at my legs
I'm holding the phone up over my head. typing with one thumb</source>
            <translation>it's pulling at my legs
I'm holding the phone up over my head. typing with one thumb</translation>
            <extra-sourcehash>02ffd2dd</extra-sourcehash>
        </message>
        <message id="VH0785">
            <source>if this is the last thing I say
tell Mia I'm sorry about the napkin. tell her I was on my way</source>
            <translation>if this is the last thing I say
tell Mia I'm sorry about the napkin. tell her I was on my way</translation>
            <extra-sourcehash>04ed6cf5</extra-sourcehash>
        </message>
        <message id="VH0788">
            <source>Connection lost</source>
            <translation>Connection lost</translation>
            <extra-sourcehash>62583769</extra-sourcehash>
        </message>
        <message id="VH0791">
            <source>waiting, then
by the page</source>
            <translation>waiting, then
by the page</translation>
            <extra-sourcehash>13e335f7</extra-sourcehash>
        </message>
        <message id="VH0792">
            <source>I'm going to try to sleep
I'll text you when it's time to go</source>
            <translation>I'm going to try to sleep
I'll text you when it's time to go</translation>
            <extra-sourcehash>a06bbbbe</extra-sourcehash>
        </message>
        <message id="VH0796">
            <source>it's time. low water's close
the storm's dropped. you can hear the sea breathing instead of shouting</source>
            <translation>it's time. low water's close
the storm's dropped. you can hear the sea breathing instead of shouting</translation>
            <extra-sourcehash>21aecc93</extra-sourcehash>
        </message>
        <message id="VH0797">
            <source>the gate's dry
the tunnel's dry. wet, but dry. you know what I mean</source>
            <translation>the gate's dry
the tunnel's dry. wet, but dry. you know what I mean</translation>
            <extra-sourcehash>a1913e05</extra-sourcehash>
        </message>
        <message id="VH0798">
            <source>ready?</source>
            <translation>ready?</translation>
            <extra-sourcehash>e1890f0f</extra-sourcehash>
        </message>
        <message id="VH0799">
            <source>Ready. Slowly. Count your steps.</source>
            <translation>Ready. Slowly. Count your steps.</translation>
            <extra-sourcehash>f4de8786</extra-sourcehash>
        </message>
        <message id="VH0800">
            <source>counting
one. two. I'll stop texting you the numbers. I won't stop counting</source>
            <translation>counting
one. two. I'll stop texting you the numbers. I won't stop counting</translation>
            <extra-sourcehash>946f0a54</extra-sourcehash>
        </message>
        <message id="VH0801">
            <source>Ready. And listen for the bell.</source>
            <translation>Ready. And listen for the bell.</translation>
            <extra-sourcehash>776e5f04</extra-sourcehash>
        </message>
        <message id="VH0802">
            <source>listening
the page says it rings when the water comes. it's quiet. good</source>
            <translation>listening
the page says it rings when the water comes. it's quiet. good</translation>
            <extra-sourcehash>e6dc5fa6</extra-sourcehash>
        </message>
        <message id="VH0808">
            <source>Henry's coming with me
he's got his lantern. he's walking in front. he knows every stone</source>
            <translation>Henry's coming with me
he's got his lantern. he's walking in front. he knows every stone</translation>
            <extra-sourcehash>23b88d68</extra-sourcehash>
        </message>
        <message id="VH0809">
            <source>there's a number painted on the wall every hundred metres. white paint, the doctor's hand
Henry touches each one as he passes. by number four I was doing it too</source>
            <translation>there's a number painted on the wall every hundred metres. white paint, the doctor's hand
Henry touches each one as he passes. by number four I was doing it too</translation>
            <extra-sourcehash>4b524352</extra-sourcehash>
        </message>
        <message id="VH0810">
            <source>the sea's right over our heads. you can hear it moving about up there
when it gets loud, Henry hums louder. maybe that's what the humming was always for</source>
            <translation>the sea's right over our heads. you can hear it moving about up there
when it gets loud, Henry hums louder. maybe that's what the humming was always for</translation>
            <extra-sourcehash>9de5a6ce</extra-sourcehash>
        </message>
        <message id="VH0811">
            <source>nineteen. then steps. then air
Kalvskær. the lighthouse. the radio works. a lifeboat's coming at first light</source>
            <translation>nineteen. then steps. then air
Kalvskær. the lighthouse. the radio works. a lifeboat's coming at first light</translation>
            <extra-sourcehash>318caef1</extra-sourcehash>
        </message>
        <message id="VH0812">
            <source>Henry's not coming across
he walked me to the door of the lighthouse and stopped</source>
            <translation>Henry's not coming across
he walked me to the door of the lighthouse and stopped</translation>
            <extra-sourcehash>89819b6a</extra-sourcehash>
        </message>
        <message id="VH0813">
            <source>&quot;my island,&quot; he said
and he turned round and walked back. on the same low water, forty-seven years later</source>
            <translation>&quot;my island,&quot; he said
and he turned round and walked back. on the same low water, forty-seven years later</translation>
            <extra-sourcehash>6d1eb2f5</extra-sourcehash>
        </message>
        <message id="VH0814">
            <source>I watched his lantern go down into the sea
and I'll be honest with you. I cried</source>
            <translation>I watched his lantern go down into the sea
and I'll be honest with you. I cried</translation>
            <extra-sourcehash>a2c85b2e</extra-sourcehash>
        </message>
        <message id="VH0815">
            <source>I made Henry a promise tonight
I said it again just now, out loud, to the sea he walked under. I'll keep it</source>
            <translation>I made Henry a promise tonight
I said it again just now, out loud, to the sea he walked under. I'll keep it</translation>
            <extra-sourcehash>4e270872</extra-sourcehash>
        </message>
        <message id="VH0816">
            <source>and you
I texted a dead woman's number and got you. and you're still here</source>
            <translation>and you
I texted a dead woman's number and got you. and you're still here</translation>
            <extra-sourcehash>6c3a8862</extra-sourcehash>
        </message>
        <message id="VH0819">
            <source>Henry's not coming
he's lent me his lantern, though. he pushed it into my hand and went back to the boiler</source>
            <translation>Henry's not coming
he's lent me his lantern, though. he pushed it into my hand and went back to the boiler</translation>
            <extra-sourcehash>f7c5c1ce</extra-sourcehash>
        </message>
        <message id="VH0820">
            <source>there's a strip of old medical tape on the handle. SISTER VIK, in black marker
the same hand as the wall. it's Helen's lantern</source>
            <translation>there's a strip of old medical tape on the handle. SISTER VIK, in black marker
the same hand as the wall. it's Helen's lantern</translation>
            <extra-sourcehash>dd985a4a</extra-sourcehash>
        </message>
        <message id="VH0821">
            <source>I'm out
Kalvskær. the lighthouse. the door wasn't even locked</source>
            <translation>I'm out
Kalvskær. the lighthouse. the door wasn't even locked</translation>
            <extra-sourcehash>d65f2c98</extra-sourcehash>
        </message>
        <message id="VH0822">
            <source>the radio works. I got the coastguard
they'll send a lifeboat as soon as it's light</source>
            <translation>the radio works. I got the coastguard
they'll send a lifeboat as soon as it's light</translation>
            <extra-sourcehash>9134f98d</extra-sourcehash>
        </message>
        <message id="VH0823">
            <source>I'm sitting in the lamp room watching the island
there's a light in the tower window</source>
            <translation>I'm sitting in the lamp room watching the island
there's a light in the tower window</translation>
            <extra-sourcehash>790a4c2a</extra-sourcehash>
        </message>
        <message id="VH0824">
            <source>he's watching too
making sure I made it</source>
            <translation>he's watching too
making sure I made it</translation>
            <extra-sourcehash>cae2d625</extra-sourcehash>
        </message>
        <message id="VH0825">
            <source>I held Helen's lantern up to the glass and covered it with my hand. three times</source>
            <translation>I held Helen's lantern up to the glass and covered it with my hand. three times</translation>
            <extra-sourcehash>3a30c284</extra-sourcehash>
        </message>
        <message id="VH0828">
            <source>Henry's coming
not just to the light. across</source>
            <translation>Henry's coming
not just to the light. across</translation>
            <extra-sourcehash>5cd516bb</extra-sourcehash>
        </message>
        <message id="VH0829">
            <source>he's got Helen's tape in his pocket. and his good jumper on
it has fewer holes. it's for occasions</source>
            <translation>he's got Helen's tape in his pocket. and his good jumper on
it has fewer holes. it's for occasions</translation>
            <extra-sourcehash>da9c65de</extra-sourcehash>
        </message>
        <message id="VH0830">
            <source>he walks in front with the lantern
he hums the whole way. Helen's tune. the boat and the moon</source>
            <translation>he walks in front with the lantern
he hums the whole way. Helen's tune. the boat and the moon</translation>
            <extra-sourcehash>ebc25767</extra-sourcehash>
        </message>
        <message id="VH0831">
            <source>there's a bell halfway, hanging from the roof. tonight it's silent
he put his hand on it as we passed. the way you'd put a hand on someone's shoulder</source>
            <translation>there's a bell halfway, hanging from the roof. tonight it's silent
he put his hand on it as we passed. the way you'd put a hand on someone's shoulder</translation>
            <extra-sourcehash>f689d51e</extra-sourcehash>
        </message>
        <message id="VH0832">
            <source>we're at the light. the radio works. I called Ove
Henry says it was Ove's father waiting here with the boat in 1979. Arvid. keeping quiet runs in that family</source>
            <translation>we're at the light. the radio works. I called Ove
Henry says it was Ove's father waiting here with the boat in 1979. Arvid. keeping quiet runs in that family</translation>
            <extra-sourcehash>b391e2b1</extra-sourcehash>
        </message>
        <message id="VH0833">
            <source>Henry's looking at the mainland like it's the moon</source>
            <translation>Henry's looking at the mainland like it's the moon</translation>
            <extra-sourcehash>fce16088</extra-sourcehash>
        </message>
        <message id="VH0835">
            <source>the tape. Helen says Stacy lives in Skarvik
I found her. it took one message. she called me back before I'd put the phone down</source>
            <translation>the tape. Helen says Stacy lives in Skarvik
I found her. it took one message. she called me back before I'd put the phone down</translation>
            <extra-sourcehash>94e21a09</extra-sourcehash>
        </message>
        <message id="VH0836">
            <source>she's coming to the harbour
she's bringing a radio, she says. so he'll feel at home</source>
            <translation>she's coming to the harbour
she's bringing a radio, she says. so he'll feel at home</translation>
            <extra-sourcehash>fe522042</extra-sourcehash>
        </message>
        <message id="VH0837">
            <source>it's light now
we're on Ove's boat. Henry's holding my arm. he's shaking. so am I</source>
            <translation>it's light now
we're on Ove's boat. Henry's holding my arm. he's shaking. so am I</translation>
            <extra-sourcehash>7d7e9ebc</extra-sourcehash>
        </message>
        <message id="VH0838">
            <source>I told Stacy on the phone how I found him. the number on the day room wall
she said &quot;that's Helen's number&quot; before I'd finished. she still knows it by heart</source>
            <translation>I told Stacy on the phone how I found him. the number on the day room wall
she said &quot;that's Helen's number&quot; before I'd finished. she still knows it by heart</translation>
            <extra-sourcehash>fd8b6a2a</extra-sourcehash>
        </message>
        <message id="VH0841">
            <source>the boat, then
the sensible choice. I'm a sensible man. look where it got me</source>
            <translation>the boat, then
the sensible choice. I'm a sensible man. look where it got me</translation>
            <extra-sourcehash>2e84cde5</extra-sourcehash>
        </message>
        <message id="VH0843">
            <source>Henry's made up the camp bed for me. he's sleeping in the chair
he insisted. he insists silently. it's very effective</source>
            <translation>Henry's made up the camp bed for me. he's sleeping in the chair
he insisted. he insists silently. it's very effective</translation>
            <extra-sourcehash>d2dda7b5</extra-sourcehash>
        </message>
        <message id="VH0845">
            <source>Henry's left me a blanket by the boiler and gone up to his tower
I'm not offended. I'd avoid me too</source>
            <translation>Henry's left me a blanket by the boiler and gone up to his tower
I'm not offended. I'd avoid me too</translation>
            <extra-sourcehash>773e9663</extra-sourcehash>
        </message>
        <message id="VH0846">
            <source>good night
thank you. for keeping me company. I'll text you in the morning</source>
            <translation>good night
thank you. for keeping me company. I'll text you in the morning</translation>
            <extra-sourcehash>6e3e97e3</extra-sourcehash>
        </message>
        <message id="VH0849">
            <source>morning
the storm's gone. the sea looks completely innocent. it's not fooling anyone</source>
            <translation>morning
the storm's gone. the sea looks completely innocent. it's not fooling anyone</translation>
            <extra-sourcehash>b704c554</extra-sourcehash>
        </message>
        <message id="VH0850">
            <source>Ove's boat is coming round the point</source>
            <translation>Ove's boat is coming round the point</translation>
            <extra-sourcehash>54df2d4b</extra-sourcehash>
        </message>
        <message id="VH0851">
            <source>Go down to the pier. Don't keep him waiting.</source>
            <translation>Go down to the pier. Don't keep him waiting.</translation>
            <extra-sourcehash>48ee44dc</extra-sourcehash>
        </message>
        <message id="VH0852">
            <source>going
my legs have forgotten how to do stairs</source>
            <translation>going
my legs have forgotten how to do stairs</translation>
            <extra-sourcehash>c88d85bb</extra-sourcehash>
        </message>
        <message id="VH0853">
            <source>Say goodbye to Henry first.</source>
            <translation>Say goodbye to Henry first.</translation>
            <extra-sourcehash>89d464f2</extra-sourcehash>
        </message>
        <message id="VH0854">
            <source>I went to find him
he was on the rocks by the boathouse. he shook my hand. his hand's the size of a spade</source>
            <translation>I went to find him
he was on the rocks by the boathouse. he shook my hand. his hand's the size of a spade</translation>
            <extra-sourcehash>c740b65f</extra-sourcehash>
        </message>
        <message id="VH0858">
            <source>Henry's walked me down to the pier
he's standing back by the boathouse, where Ove won't see him</source>
            <translation>Henry's walked me down to the pier
he's standing back by the boathouse, where Ove won't see him</translation>
            <extra-sourcehash>c1ce24e4</extra-sourcehash>
        </message>
        <message id="VH0859">
            <source>I could stay
a few days. help him fix the generator. write a survey that takes a very, very long time</source>
            <translation>I could stay
a few days. help him fix the generator. write a survey that takes a very, very long time</translation>
            <extra-sourcehash>3e6c9635</extra-sourcehash>
        </message>
        <message id="VH0860">
            <source>should I?</source>
            <translation>should I?</translation>
            <extra-sourcehash>40523251</extra-sourcehash>
        </message>
        <message id="VH0861">
            <source>Stay a while. Mia will forgive you.</source>
            <translation>Stay a while. Mia will forgive you.</translation>
            <extra-sourcehash>248790c0</extra-sourcehash>
        </message>
        <message id="VH0862">
            <source>Go home. But come back.</source>
            <translation>Go home. But come back.</translation>
            <extra-sourcehash>594add60</extra-sourcehash>
        </message>
        <message id="VH0863">
            <source>home, then
but I'm coming back. I told him. he nodded. he'd known before I did</source>
            <translation>home, then
but I'm coming back. I told him. he nodded. he'd known before I did</translation>
            <extra-sourcehash>5bf79dc7</extra-sourcehash>
        </message>
        <message id="VH0864">
            <source>I'm staying</source>
            <translation>I'm staying</translation>
            <extra-sourcehash>de7d50f9</extra-sourcehash>
        </message>
        <message id="VH0865">
            <source>I've told Ove to tell my boss the survey will take &quot;a while&quot;
Ove looked at Henry. Henry looked at Ove. nobody said anything. they've met before. I'd bet my tape measure on it</source>
            <translation>I've told Ove to tell my boss the survey will take &quot;a while&quot;
Ove looked at Henry. Henry looked at Ove. nobody said anything. they've met before. I'd bet my tape measure on it</translation>
            <extra-sourcehash>086d19f7</extra-sourcehash>
        </message>
        <message id="VH0866">
            <source>I've rung Mia. from Ove's radio
I sang happy birthday over the marine band. the coastguard joined in</source>
            <translation>I've rung Mia. from Ove's radio
I sang happy birthday over the marine band. the coastguard joined in</translation>
            <extra-sourcehash>0c196343</extra-sourcehash>
        </message>
        <message id="VH0867">
            <source>Henry's teaching me the boiler
it has moods. he talks to it. not to me. to the boiler</source>
            <translation>Henry's teaching me the boiler
it has moods. he talks to it. not to me. to the boiler</translation>
            <extra-sourcehash>d2df9f6e</extra-sourcehash>
        </message>
        <message id="VH0868">
            <source>I'm writing the survey in pencil, in the doctor's notebook
it's going to be very long and very thorough and it's going to conclude that nothing should be touched</source>
            <translation>I'm writing the survey in pencil, in the doctor's notebook
it's going to be very long and very thorough and it's going to conclude that nothing should be touched</translation>
            <extra-sourcehash>71e64d29</extra-sourcehash>
        </message>
        <message id="VH0869">
            <source>if you ever want to text someone on an island
you know the number. it's on the wall</source>
            <translation>if you ever want to text someone on an island
you know the number. it's on the wall</translation>
            <extra-sourcehash>cb456e3e</extra-sourcehash>
        </message>
        <message id="VH0878">
            <source>Ove's taking me to Skarvik instead of home
he didn't ask why. he knew which house before I said</source>
            <translation>Ove's taking me to Skarvik instead of home
he didn't ask why. he knew which house before I said</translation>
            <extra-sourcehash>08414674</extra-sourcehash>
        </message>
        <message id="VH0879">
            <source>Helen's tape is in my inside pocket. I keep checking it's still there
&quot;she'd come. if you let her.&quot; that's what it says. this is him letting her</source>
            <translation>Helen's tape is in my inside pocket. I keep checking it's still there
&quot;she'd come. if you let her.&quot; that's what it says. this is him letting her</translation>
            <extra-sourcehash>d1f6b2c4</extra-sourcehash>
        </message>
        <message id="VH0880">
            <source>Ove's taking me to Skarvik instead of home
he didn't ask why. he knew which house before I said</source>
            <translation type="vanished">Ove's taking me to Skarvik instead of home
he didn't ask why. he knew which house before I said</translation>
            <extra-sourcehash>08414674</extra-sourcehash>
        </message>
        <message id="VH0881">
            <source>one day I'm going to bring her out to the island
on a Sunday. in summer. with tea and batteries and newspapers</source>
            <translation type="vanished">one day I'm going to bring her out to the island
on a Sunday. in summer. with tea and batteries and newspapers</translation>
            <extra-sourcehash>23b56591</extra-sourcehash>
        </message>
        <message id="VH0882">
            <source>I'm at the gate of the blue house by the church
in the front window, taped to the glass, there's a drawing. a door under the waves. the sun's bleached it nearly white</source>
            <translation>I'm at the gate of the blue house by the church
in the front window, taped to the glass, there's a drawing. a door under the waves. the sun's bleached it nearly white</translation>
            <extra-sourcehash>d96c5c4d</extra-sourcehash>
        </message>
        <message id="VH0883">
            <source>I knocked. she opened the door before I'd finished knocking
she saw the tape before she saw me. &quot;is Henry all right?&quot; she said. so I knew I had the right door</source>
            <translation>I knocked. she opened the door before I'd finished knocking
she saw the tape before she saw me. &quot;is Henry all right?&quot; she said. so I knew I had the right door</translation>
            <extra-sourcehash>f9961fd8</extra-sourcehash>
        </message>
        <message id="VH0886">
            <source>Ove's not asking anything. I'm not telling anything
it's a very quiet boat</source>
            <translation>Ove's not asking anything. I'm not telling anything
it's a very quiet boat</translation>
            <extra-sourcehash>05936835</extra-sourcehash>
        </message>
        <message id="VH0887">
            <source>I'm writing the survey on my knee
&quot;structure unsound. not suitable for development. recommend the island is left to the birds.&quot;</source>
            <translation>I'm writing the survey on my knee
&quot;structure unsound. not suitable for development. recommend the island is left to the birds.&quot;</translation>
            <extra-sourcehash>c0f776f8</extra-sourcehash>
        </message>
        <message id="VH0888">
            <source>it's the first lie I've written in twelve years of surveys
it's also true, in a way. it isn't suitable. it's taken</source>
            <translation>it's the first lie I've written in twelve years of surveys
it's also true, in a way. it isn't suitable. it's taken</translation>
            <extra-sourcehash>abed8b52</extra-sourcehash>
        </message>
        <message id="VH0889">
            <source>my boss will be furious
Brandt is always furious. it's his resting face</source>
            <translation>my boss will be furious
Brandt is always furious. it's his resting face</translation>
            <extra-sourcehash>90ba2a28</extra-sourcehash>
        </message>
        <message id="VH0890">
            <source>I kept my promise
I'll go on keeping it</source>
            <translation>I kept my promise
I'll go on keeping it</translation>
            <extra-sourcehash>497ebbfb</extra-sourcehash>
        </message>
        <message id="VH0891">
            <source>I'm going to Mia's birthday now
I'm going to be very late and very happy about it</source>
            <translation>I'm going to Mia's birthday now
I'm going to be very late and very happy about it</translation>
            <extra-sourcehash>6e1bf2d0</extra-sourcehash>
        </message>
        <message id="VH0894">
            <source>Ove's boat. I wrote the survey before we were round the point</source>
            <translation>Ove's boat. I wrote the survey before we were round the point</translation>
            <extra-sourcehash>ca799836</extra-sourcehash>
        </message>
        <message id="VH0895">
            <source>I never promised him silence. so I wrote the truth
the building's sound. it's beautiful, actually. they'll love it</source>
            <translation>I never promised him silence. so I wrote the truth
the building's sound. it's beautiful, actually. they'll love it</translation>
            <extra-sourcehash>94b327c8</extra-sourcehash>
        </message>
        <message id="VH0896">
            <source>I told them someone's living there too
an old man. I said he'd need somewhere to go. somewhere warm</source>
            <translation>I told them someone's living there too
an old man. I said he'd need somewhere to go. somewhere warm</translation>
            <extra-sourcehash>9e51f5cc</extra-sourcehash>
        </message>
        <message id="VH0897">
            <source>they were very nice about it
they sent a social worker and a van</source>
            <translation>they were very nice about it
they sent a social worker and a van</translation>
            <extra-sourcehash>f7cbd7fe</extra-sourcehash>
        </message>
        <message id="VH0898">
            <source>the diggers come in April
Henry's in a home in Skarvik. it's clean. it's warm. the radiators don't hum</source>
            <translation>the diggers come in April
Henry's in a home in Skarvik. it's clean. it's warm. the radiators don't hum</translation>
            <extra-sourcehash>13adb0c2</extra-sourcehash>
        </message>
        <message id="VH0899">
            <source>I visit him on Sundays
he doesn't say much. he looks at the sea through the window</source>
            <translation>I visit him on Sundays
he doesn't say much. he looks at the sea through the window</translation>
            <extra-sourcehash>a5538e68</extra-sourcehash>
        </message>
        <message id="VH0900">
            <source>I did everything right
I keep telling myself that</source>
            <translation>I did everything right
I keep telling myself that</translation>
            <extra-sourcehash>737c8d30</extra-sourcehash>
        </message>
        <message id="VH0903">
            <source>Ove's asking if I found anything
I could tell him about the man in the boiler room</source>
            <translation>Ove's asking if I found anything
I could tell him about the man in the boiler room</translation>
            <extra-sourcehash>16dd8c89</extra-sourcehash>
        </message>
        <message id="VH0904">
            <source>do I tell him?</source>
            <translation>do I tell him?</translation>
            <extra-sourcehash>ab66a5cc</extra-sourcehash>
        </message>
        <message id="VH0905">
            <source>Report him. He's old and alone. He needs help.</source>
            <translation>Report him. He's old and alone. He needs help.</translation>
            <extra-sourcehash>d4bb73e6</extra-sourcehash>
        </message>
        <message id="VH0906">
            <source>Leave him be. It's his island.</source>
            <translation>Leave him be. It's his island.</translation>
            <extra-sourcehash>5f3b17ab</extra-sourcehash>
        </message>
        <message id="VH0907">
            <source>I told Ove. he didn't say a word all the way across
on the quay he said &quot;she'd never have done that&quot;, and went home. so I told the police myself. the police told a doctor</source>
            <translation>I told Ove. he didn't say a word all the way across
on the quay he said &quot;she'd never have done that&quot;, and went home. so I told the police myself. the police told a doctor</translation>
            <extra-sourcehash>1a47388c</extra-sourcehash>
        </message>
        <message id="VH0908">
            <source>they took him off the island two days later
he didn't fight. he just looked at me</source>
            <translation>they took him off the island two days later
he didn't fight. he just looked at me</translation>
            <extra-sourcehash>d22d59b4</extra-sourcehash>
        </message>
        <message id="VH0909">
            <source>there isn't a Ravnholt any more
there's a &quot;care facility&quot; with a very nice garden. and a door with a code</source>
            <translation>there isn't a Ravnholt any more
there's a &quot;care facility&quot; with a very nice garden. and a door with a code</translation>
            <extra-sourcehash>3dc6dad4</extra-sourcehash>
        </message>
        <message id="VH0910">
            <source>there was a paragraph in the newspaper
&quot;man found living in abandoned hospital&quot;. forty-seven years, and he got a paragraph</source>
            <translation>there was a paragraph in the newspaper
&quot;man found living in abandoned hospital&quot;. forty-seven years, and he got a paragraph</translation>
            <extra-sourcehash>8e9f8faa</extra-sourcehash>
        </message>
        <message id="VH0911">
            <source>I never knew if I did the right thing
I think Helen would have known</source>
            <translation>I never knew if I did the right thing
I think Helen would have known</translation>
            <extra-sourcehash>bb19b936</extra-sourcehash>
        </message>
        <message id="VH0914">
            <source>&quot;pipes,&quot; I said. &quot;very old pipes&quot;
Ove nodded and looked at the water for a long time</source>
            <translation>&quot;pipes,&quot; I said. &quot;very old pipes&quot;
Ove nodded and looked at the water for a long time</translation>
            <extra-sourcehash>c7b002e7</extra-sourcehash>
        </message>
        <message id="VH0915">
            <source>the island's a grey line behind us now</source>
            <translation>the island's a grey line behind us now</translation>
            <extra-sourcehash>0532fbe0</extra-sourcehash>
        </message>
        <message id="VH0916">
            <source>I'm going to Mia's birthday
she'll want the whole story. she'll get a door that stuck</source>
            <translation type="vanished">I'm going to Mia's birthday
she'll want the whole story. she'll get a door that stuck</translation>
            <extra-sourcehash>cd1f177b</extra-sourcehash>
        </message>
        <message id="VH0917">
            <source>I don't know who you are. you don't know who I am. it's better than most friendships I've had
and you're the only one who knows where I really was last night</source>
            <translation>I don't know who you are. you don't know who I am. it's better than most friendships I've had
and you're the only one who knows where I really was last night</translation>
            <extra-sourcehash>25d2a4bc</extra-sourcehash>
        </message>
        <message id="VH0920">
            <source>the water tower
there's a ladder up the side. thirty metres. I measured it once from the boat</source>
            <translation>the water tower
there's a ladder up the side. thirty metres. I measured it once from the boat</translation>
            <extra-sourcehash>815e12e9</extra-sourcehash>
        </message>
        <message id="VH0921">
            <source>professionally. from a safe distance</source>
            <translation>professionally. from a safe distance</translation>
            <extra-sourcehash>5a7ba890</extra-sourcehash>
        </message>
        <message id="VH0923">
            <source>my ankle is going to hate this</source>
            <translation>my ankle is going to hate this</translation>
            <extra-sourcehash>2f97a036</extra-sourcehash>
        </message>
        <message id="VH0925">
            <source>halfway up
the rung I was standing on just. left. and my ankle went with it</source>
            <translation>halfway up
the rung I was standing on just. left. and my ankle went with it</translation>
            <extra-sourcehash>dd8fb5ce</extra-sourcehash>
        </message>
        <message id="VH0926">
            <source>I'm on the little platform round the tank. I can't go up and I can't go down</source>
            <translation>I'm on the little platform round the tank. I can't go up and I can't go down</translation>
            <extra-sourcehash>a80beb2e</extra-sourcehash>
        </message>
        <message id="VH0927">
            <source>but. ONE BAR
I'm sending my position to the coastguard. and to you</source>
            <translation>but. ONE BAR
I'm sending my position to the coastguard. and to you</translation>
            <extra-sourcehash>f0c5c185</extra-sourcehash>
        </message>
        <message id="VH0928">
            <source>I'm calling them too. Hang on.</source>
            <translation>I'm calling them too. Hang on.</translation>
            <extra-sourcehash>801ebb9b</extra-sourcehash>
        </message>
        <message id="VH0929">
            <source>thank you
really. thank you</source>
            <translation>thank you
really. thank you</translation>
            <extra-sourcehash>d5257470</extra-sourcehash>
        </message>
        <message id="VH0930">
            <source>Stay still. Keep warm. Don't move that ankle.</source>
            <translation>Stay still. Keep warm. Don't move that ankle.</translation>
            <extra-sourcehash>7eefb457</extra-sourcehash>
        </message>
        <message id="VH0931">
            <source>not moving
I'm part of the tower now. they'll have to survey me</source>
            <translation>not moving
I'm part of the tower now. they'll have to survey me</translation>
            <extra-sourcehash>9d79a82f</extra-sourcehash>
        </message>
        <message id="VH0932">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH0933">
            <source>they're coming
a helicopter. at first light. they said &quot;a WATER TOWER, sir?&quot;</source>
            <translation>they're coming
a helicopter. at first light. they said &quot;a WATER TOWER, sir?&quot;</translation>
            <extra-sourcehash>5f1eeeff</extra-sourcehash>
        </message>
        <message id="VH0936">
            <source>they're here
a helicopter. it's VERY loud. a man on a rope is coming down</source>
            <translation>they're here
a helicopter. it's VERY loud. a man on a rope is coming down</translation>
            <extra-sourcehash>32235795</extra-sourcehash>
        </message>
        <message id="VH0937">
            <source>Don't move until he tells you to.</source>
            <translation type="vanished">Don't move until he tells you to.</translation>
            <extra-sourcehash>0e85a97a</extra-sourcehash>
        </message>
        <message id="VH0938">
            <source>he's called Jens. he's clipped me on
he says &quot;a WATER TOWER&quot; again. as if it might have changed in the night</source>
            <translation>he's called Jens. he's clipped me on
he says &quot;a WATER TOWER&quot; again. as if it might have changed in the night</translation>
            <extra-sourcehash>1ac9206b</extra-sourcehash>
        </message>
        <message id="VH0939">
            <source>Wave!</source>
            <translation type="vanished">Wave!</translation>
            <extra-sourcehash>1abd1ea7</extra-sourcehash>
        </message>
        <message id="VH0940">
            <source>waving
with both arms. which is how I nearly fell off a water tower twice in one night</source>
            <translation type="vanished">waving
with both arms. which is how I nearly fell off a water tower twice in one night</translation>
            <extra-sourcehash>57377143</extra-sourcehash>
        </message>
        <message id="VH0941">
            <source>they winched me off a water tower in front of Henry
he laughed so hard he had to sit down on the grass</source>
            <translation>they winched me off a water tower in front of Henry
he laughed so hard he had to sit down on the grass</translation>
            <extra-sourcehash>02e7dc3d</extra-sourcehash>
        </message>
        <message id="VH0942">
            <source>it's the first time I've heard him laugh
it was worth the ankle</source>
            <translation>it's the first time I've heard him laugh
it was worth the ankle</translation>
            <extra-sourcehash>f8614b0d</extra-sourcehash>
        </message>
        <message id="VH0943">
            <source>Mia says I have to come to her birthday in a wheelchair now
she's thrilled. it's the best present she's had</source>
            <translation>Mia says I have to come to her birthday in a wheelchair now
she's thrilled. it's the best present she's had</translation>
            <extra-sourcehash>47b9bba7</extra-sourcehash>
        </message>
        <message id="VH0946">
            <source>up
thirty metres of wet ladder. don't look down. I looked down</source>
            <translation>up
thirty metres of wet ladder. don't look down. I looked down</translation>
            <extra-sourcehash>738386f4</extra-sourcehash>
        </message>
        <message id="VH0947">
            <source>ONE BAR</source>
            <translation>ONE BAR</translation>
            <extra-sourcehash>f360a486</extra-sourcehash>
        </message>
        <message id="VH0948">
            <source>I've sent a message to the coastguard
&quot;surveyor stuck on Vesperholm. fine. embarrassed. please come&quot;</source>
            <translation>I've sent a message to the coastguard
&quot;surveyor stuck on Vesperholm. fine. embarrassed. please come&quot;</translation>
            <extra-sourcehash>8fbbdcbf</extra-sourcehash>
        </message>
        <message id="VH0949">
            <source>can you call them as well?
texts get lost. you don't, apparently</source>
            <translation>can you call them as well?
texts get lost. you don't, apparently</translation>
            <extra-sourcehash>a6e63792</extra-sourcehash>
        </message>
        <message id="VH0950">
            <source>I'll call them. What should I tell them?</source>
            <translation type="vanished">I'll call them. What should I tell them?</translation>
            <extra-sourcehash>98d83d03</extra-sourcehash>
        </message>
        <message id="VH0951">
            <source>Already on it.</source>
            <translation type="vanished">Already on it.</translation>
            <extra-sourcehash>5cf610b9</extra-sourcehash>
        </message>
        <message id="VH0952">
            <source>tell them the pier's half gone
they'll need to come by helicopter. or wait for the sea to calm down</source>
            <translation>tell them the pier's half gone
they'll need to come by helicopter. or wait for the sea to calm down</translation>
            <extra-sourcehash>5e822cff</extra-sourcehash>
        </message>
        <message id="VH0953">
            <source>and
don't tell them about Henry</source>
            <translation>and
don't tell them about Henry</translation>
            <extra-sourcehash>c6200bf3</extra-sourcehash>
        </message>
        <message id="VH0954">
            <source>please</source>
            <translation>please</translation>
            <extra-sourcehash>cae355b6</extra-sourcehash>
        </message>
        <message id="VH0957">
            <source>they've answered!
a lifeboat at first light. the sea's dropping. they said somebody called them too</source>
            <translation>they've answered!
a lifeboat at first light. the sea's dropping. they said somebody called them too</translation>
            <extra-sourcehash>6caa9dba</extra-sourcehash>
        </message>
        <message id="VH0958">
            <source>that was you
a stranger on a wall. calling the coastguard for me</source>
            <translation>that was you
a stranger on a wall. calling the coastguard for me</translation>
            <extra-sourcehash>c80eda36</extra-sourcehash>
        </message>
        <message id="VH0959">
            <source>Go down. Don't let them come looking for you.</source>
            <translation>Go down. Don't let them come looking for you.</translation>
            <extra-sourcehash>524d1cd4</extra-sourcehash>
        </message>
        <message id="VH0960">
            <source>going down
thirty metres of ladder. I didn't look down once. I'm learning</source>
            <translation>going down
thirty metres of ladder. I didn't look down once. I'm learning</translation>
            <extra-sourcehash>52f7d94e</extra-sourcehash>
        </message>
        <message id="VH0961">
            <source>Say goodbye to Henry before they come.</source>
            <translation>Say goodbye to Henry before they come.</translation>
            <extra-sourcehash>3f9a0ab2</extra-sourcehash>
        </message>
        <message id="VH0962">
            <source>I went and found him by the boiler. I told him a boat's coming at first light, and that I haven't told anyone about him
he didn't say anything. he gave me a biscuit from his tin. I'm taking that as a hug</source>
            <translation>I went and found him by the boiler. I told him a boat's coming at first light, and that I haven't told anyone about him
he didn't say anything. he gave me a biscuit from his tin. I'm taking that as a hug</translation>
            <extra-sourcehash>6c50ff20</extra-sourcehash>
        </message>
        <message id="VH0963">
            <source>the lifeboat's here
Henry's watching from the boathouse. they can't see him. I can</source>
            <translation>the lifeboat's here
Henry's watching from the boathouse. they can't see him. I can</translation>
            <extra-sourcehash>e825ba5d</extra-sourcehash>
        </message>
        <message id="VH0964">
            <source>I waved
he didn't wave back. he nodded once, and out on Kalvskær the light switched itself off for the day</source>
            <translation>I waved
he didn't wave back. he nodded once, and out on Kalvskær the light switched itself off for the day</translation>
            <extra-sourcehash>a7431d82</extra-sourcehash>
        </message>
        <message id="VH0967">
            <source>the rowboat
Henry's looking at me as if I'd suggested we fly</source>
            <translation>the rowboat
Henry's looking at me as if I'd suggested we fly</translation>
            <extra-sourcehash>67c57144</extra-sourcehash>
        </message>
        <message id="VH0968">
            <source>he says the current in the sound goes the wrong way for two hours either side of high water
and that I'm &quot;a town man&quot;</source>
            <translation>he says the current in the sound goes the wrong way for two hours either side of high water
and that I'm &quot;a town man&quot;</translation>
            <extra-sourcehash>b9d90ec4</extra-sourcehash>
        </message>
        <message id="VH0969">
            <source>He's right. Wait for the morning boat instead.</source>
            <translation>He's right. Wait for the morning boat instead.</translation>
            <extra-sourcehash>6b724775</extra-sourcehash>
        </message>
        <message id="VH0970">
            <source>Go anyway. Carefully.</source>
            <translation>Go anyway. Carefully.</translation>
            <extra-sourcehash>bee64578</extra-sourcehash>
        </message>
        <message id="VH0971">
            <source>going
Henry helped me turn it over and push it out. then he went back inside without a word</source>
            <translation>going
Henry helped me turn it over and push it out. then he went back inside without a word</translation>
            <extra-sourcehash>08cc8dc7</extra-sourcehash>
        </message>
        <message id="VH0973">
            <source>I'm rowing
I'm actually rowing. I've never rowed. I'm doing it with great confidence</source>
            <translation>I'm rowing
I'm actually rowing. I've never rowed. I'm doing it with great confidence</translation>
            <extra-sourcehash>292c9006</extra-sourcehash>
        </message>
        <message id="VH0974">
            <source>the island's gone behind me
I can't see the mainland either. just black and waves</source>
            <translation>the island's gone behind me
I can't see the mainland either. just black and waves</translation>
            <extra-sourcehash>b1e1bf43</extra-sourcehash>
        </message>
        <message id="VH0975">
            <source>phone's in a plastic bag. I'm typing through the bag</source>
            <translation>phone's in a plastic bag. I'm typing through the bag</translation>
            <extra-sourcehash>3e1a5716</extra-sourcehash>
        </message>
        <message id="VH0976">
            <source>I don't know if I'm going forward
I'm just pulling</source>
            <translation>I don't know if I'm going forward
I'm just pulling</translation>
            <extra-sourcehash>ceeaad6a</extra-sourcehash>
        </message>
        <message id="VH0979">
            <source>I'm alive</source>
            <translation>I'm alive</translation>
            <extra-sourcehash>371fec38</extra-sourcehash>
        </message>
        <message id="VH0980">
            <source>Thank God. Where are you?</source>
            <translation>Thank God. Where are you?</translation>
            <extra-sourcehash>b07f9c13</extra-sourcehash>
        </message>
        <message id="VH0981">
            <source>on a beach
the current took me five kilometres the wrong way. I landed by a farm</source>
            <translation>on a beach
the current took me five kilometres the wrong way. I landed by a farm</translation>
            <extra-sourcehash>2fbf392c</extra-sourcehash>
        </message>
        <message id="VH0982">
            <source>You idiot. Are you hurt?</source>
            <translation>You idiot. Are you hurt?</translation>
            <extra-sourcehash>e125dd4b</extra-sourcehash>
        </message>
        <message id="VH0983">
            <source>yes and yes
the current took me five kilometres the wrong way. I landed on a beach by a farm</source>
            <translation>yes and yes
the current took me five kilometres the wrong way. I landed on a beach by a farm</translation>
            <extra-sourcehash>5e9d64d1</extra-sourcehash>
        </message>
        <message id="VH0984">
            <source>the farmer's wife got out of bed to give me soup, and called me an idiot in two languages</source>
            <translation>the farmer's wife got out of bed to give me soup, and called me an idiot in two languages</translation>
            <extra-sourcehash>c2c96c29</extra-sourcehash>
        </message>
        <message id="VH0985">
            <source>my hands are ruined. I lost the survey, my bag, a shoe
I kept the phone. obviously. priorities</source>
            <translation>my hands are ruined. I lost the survey, my bag, a shoe
I kept the phone. obviously. priorities</translation>
            <extra-sourcehash>7c56e34b</extra-sourcehash>
        </message>
        <message id="VH0986">
            <source>in the morning the farmer's driving me to the station in his tractor. I'm in his coat and one of his boots
I told him I never want to see a boat again. he said &quot;good&quot;</source>
            <translation>in the morning the farmer's driving me to the station in his tractor. I'm in his coat and one of his boots
I told him I never want to see a boat again. he said &quot;good&quot;</translation>
            <extra-sourcehash>8f69a35d</extra-sourcehash>
        </message>
        <message id="VH1000">
            <source>I'm on Vesperholm. the island with the old sanatorium on it. closed since 1979
I'm Robert. the surveyor. the company wants a spa out here and sent me to measure it first</source>
            <translation>I'm on Vesperholm. the island with the old sanatorium on it. closed since 1979
I'm Robert. the surveyor. the company wants a spa out here and sent me to measure it first</translation>
            <extra-sourcehash>fa6beec0</extra-sourcehash>
        </message>
        <message id="VH1001">
            <source>I'm Robert. a surveyor. the company sent me to measure the old sanatorium on Vesperholm. the island
they want a spa. I want a door that opens</source>
            <translation>I'm Robert. a surveyor. the company sent me to measure the old sanatorium on Vesperholm. the island
they want a spa. I want a door that opens</translation>
            <extra-sourcehash>c8992885</extra-sourcehash>
        </message>
        <message id="VH1002">
            <source>I'm Robert. Robert Lind. a surveyor
I'm in the old sanatorium on Vesperholm, the island. the company wants a spa here. I'm the man with the tape measure</source>
            <translation>I'm Robert. Robert Lind. a surveyor
I'm in the old sanatorium on Vesperholm, the island. the company wants a spa here. I'm the man with the tape measure</translation>
            <extra-sourcehash>e36eb7d8</extra-sourcehash>
        </message>
        <message id="VH1003">
            <source>right. there's a fire escape plan by the door
ground floor. 1956, judging by the typeface</source>
            <translation>right. there's a fire escape plan by the door
ground floor. 1956, judging by the typeface</translation>
            <extra-sourcehash>16746e98</extra-sourcehash>
        </message>
        <message id="VH1004">
            <source>Brandt, my boss, has drawn a spa reception right where I'm standing
with a fountain. Brandt draws a lot of fountains</source>
            <translation>Brandt, my boss, has drawn a spa reception right where I'm standing
with a fountain. Brandt draws a lot of fountains</translation>
            <extra-sourcehash>5df64569</extra-sourcehash>
        </message>
        <message id="VH1010">
            <source>and pinned over the kettle, a list of staff telephone numbers
typed. except the last line. that's in black marker. the same marker as the wall</source>
            <translation>and pinned over the kettle, a list of staff telephone numbers
typed. except the last line. that's in black marker. the same marker as the wall</translation>
            <extra-sourcehash>a7aacbc9</extra-sourcehash>
        </message>
        <message id="VH1011">
            <source>just H. (home)
and then your number. everybody else on the list has a surname</source>
            <translation>just H. (home)
and then your number. everybody else on the list has a surname</translation>
            <extra-sourcehash>3fdcbd1a</extra-sourcehash>
        </message>
        <message id="VH1012">
            <source>the kettle's cold. I checked
I don't know what I'd have done if it wasn't</source>
            <translation>the kettle's cold. I checked
I don't know what I'd have done if it wasn't</translation>
            <extra-sourcehash>7f093222</extra-sourcehash>
        </message>
        <message id="VH1020">
            <source>in the boat I showed Ove your number
he knew it. Helen Vik's. she nursed out there, before it closed</source>
            <translation>in the boat I showed Ove your number
he knew it. Helen Vik's. she nursed out there, before it closed</translation>
            <extra-sourcehash>01d23cda</extra-sourcehash>
        </message>
        <message id="VH1021">
            <source>he took her across every summer, he says. his father did before him
she'd spend the day on the island and come back quiet. she died in the spring. he didn't think anybody had her number now</source>
            <translation>he took her across every summer, he says. his father did before him
she'd spend the day on the island and come back quiet. she died in the spring. he didn't think anybody had her number now</translation>
            <extra-sourcehash>018f53a8</extra-sourcehash>
        </message>
        <message id="VH1040">
            <source>she nursed out there, before it closed. he took her across every summer, and his father before him. every summer but this one
&quot;she always said that door would be the death of somebody&quot;</source>
            <translation>she nursed out there, before it closed. he took her across every summer, and his father before him. every summer but this one
&quot;she always said that door would be the death of somebody&quot;</translation>
            <extra-sourcehash>d6516de2</extra-sourcehash>
        </message>
        <message id="VH1114">
            <source>I went back the way I came. in the dark, to the foot of the west stairs
I don't remember deciding to</source>
            <translation>I went back the way I came. in the dark, to the foot of the west stairs
I don't remember deciding to</translation>
            <extra-sourcehash>1133e9fa</extra-sourcehash>
        </message>
        <message id="VH1101">
            <source>there's a door down here I hadn't noticed
it's on your plan. CHAPEL</source>
            <translation>there's a door down here I hadn't noticed
it's on your plan. CHAPEL</translation>
            <extra-sourcehash>98c5cbd5</extra-sourcehash>
        </message>
        <message id="VH1116">
            <source>I'm going in. the stairwell's a chimney tonight
the wind comes straight down it</source>
            <translation>I'm going in. the stairwell's a chimney tonight
the wind comes straight down it</translation>
            <extra-sourcehash>2a9bb4fa</extra-sourcehash>
        </message>
        <message id="VH1117">
            <source>and my hands won't stop shaking
I'd like them to stop before I decide anything</source>
            <translation>and my hands won't stop shaking
I'd like them to stop before I decide anything</translation>
            <extra-sourcehash>093a7361</extra-sourcehash>
        </message>
        <message id="VH1118">
            <source>it's small. white walls. eight pews each side
a harmonium with its lid up</source>
            <translation>it's small. white walls. eight pews each side
a harmonium with its lid up</translation>
            <extra-sourcehash>807f96be</extra-sourcehash>
        </message>
        <message id="VH1119">
            <source>dust on everything
except the harmonium keys</source>
            <translation>dust on everything
except the harmonium keys</translation>
            <extra-sourcehash>be9c19ae</extra-sourcehash>
        </message>
        <message id="VH1120">
            <source>a cross on the wall. on the altar, a candle stub and a box of matches</source>
            <translation>a cross on the wall. on the altar, a candle stub and a box of matches</translation>
            <extra-sourcehash>6e57060d</extra-sourcehash>
        </message>
        <message id="VH1121">
            <source>the wax is soft
not warm. soft</source>
            <translation>the wax is soft
not warm. soft</translation>
            <extra-sourcehash>44b43b2f</extra-sourcehash>
        </message>
        <message id="VH1122">
            <source>somebody lit this tonight</source>
            <translation>somebody lit this tonight</translation>
            <extra-sourcehash>ee548237</extra-sourcehash>
        </message>
        <message id="VH1124">
            <source>I'm lighting it anyway
my hands need something to do</source>
            <translation>I'm lighting it anyway
my hands need something to do</translation>
            <extra-sourcehash>8a0f797b</extra-sourcehash>
        </message>
        <message id="VH1127">
            <source>the lamp's on the pew next to me
a lamp is for seeing. a candle is company</source>
            <translation>the lamp's on the pew next to me
a lamp is for seeing. a candle is company</translation>
            <extra-sourcehash>fdc877ac</extra-sourcehash>
        </message>
        <message id="VH1129">
            <source>it saves the phone. and it's company</source>
            <translation>it saves the phone. and it's company</translation>
            <extra-sourcehash>93412872</extra-sourcehash>
        </message>
        <message id="VH1102">
            <source>can you talk to me for a bit?
about anything. I'll talk back. it helps</source>
            <translation>can you talk to me for a bit?
about anything. I'll talk back. it helps</translation>
            <extra-sourcehash>fbe46fb8</extra-sourcehash>
        </message>
        <message id="VH1130">
            <source>Why buildings? Why surveying?</source>
            <translation>Why buildings? Why surveying?</translation>
            <extra-sourcehash>126cebf7</extra-sourcehash>
        </message>
        <message id="VH1131">
            <source>my dad was a builder
forty years of houses. he built the one I grew up in</source>
            <translation>my dad was a builder
forty years of houses. he built the one I grew up in</translation>
            <extra-sourcehash>aa29606e</extra-sourcehash>
        </message>
        <message id="VH1132">
            <source>he used to say buildings tell the truth if you measure them
people lie about their age. a floor can't</source>
            <translation>he used to say buildings tell the truth if you measure them
people lie about their age. a floor can't</translation>
            <extra-sourcehash>21878c62</extra-sourcehash>
        </message>
        <message id="VH1133">
            <source>put a level on it and it tells you everything
where it sank. where somebody cut a corner</source>
            <translation>put a level on it and it tells you everything
where it sank. where somebody cut a corner</translation>
            <extra-sourcehash>fff21d1b</extra-sourcehash>
        </message>
        <message id="VH1134">
            <source>he still runs his thumb down every doorframe he walks through
I caught myself doing it on the way in here</source>
            <translation>he still runs his thumb down every doorframe he walks through
I caught myself doing it on the way in here</translation>
            <extra-sourcehash>eef03c96</extra-sourcehash>
        </message>
        <message id="VH1135">
            <source>Tell me about Mia.</source>
            <translation>Tell me about Mia.</translation>
            <extra-sourcehash>ac714434</extra-sourcehash>
        </message>
        <message id="VH1136">
            <source>Mia's the brave one
she went to Australia on her own at nineteen. I cried at the airport. she didn't</source>
            <translation>Mia's the brave one
she went to Australia on her own at nineteen. I cried at the airport. she didn't</translation>
            <extra-sourcehash>c775bf85</extra-sourcehash>
        </message>
        <message id="VH1137">
            <source>she rings me when there's a spider in the bath
I ring her about everything else</source>
            <translation>she rings me when there's a spider in the bath
I ring her about everything else</translation>
            <extra-sourcehash>23481dc7</extra-sourcehash>
        </message>
        <message id="VH1138">
            <source>the napkin's on her fridge
she says she'll frame it if I don't turn up. as evidence</source>
            <translation>the napkin's on her fridge
she says she'll frame it if I don't turn up. as evidence</translation>
            <extra-sourcehash>8a0f9046</extra-sourcehash>
        </message>
        <message id="VH1139">
            <source>she's going to be thirty and furious
I'd like her to be only one of those</source>
            <translation>she's going to be thirty and furious
I'd like her to be only one of those</translation>
            <extra-sourcehash>c5fa09dd</extra-sourcehash>
        </message>
        <message id="VH1140">
            <source>Don't you get lonely, in all these empty buildings?</source>
            <translation>Don't you get lonely, in all these empty buildings?</translation>
            <extra-sourcehash>13b7e1f5</extra-sourcehash>
        </message>
        <message id="VH1141">
            <source>empty buildings aren't lonely
they're full of the people who left</source>
            <translation>empty buildings aren't lonely
they're full of the people who left</translation>
            <extra-sourcehash>add398c4</extra-sourcehash>
        </message>
        <message id="VH1142">
            <source>scuffs by the doors. a pencil line on a doorframe where somebody measured a child
coat hooks down low, where a small hand could reach</source>
            <translation>scuffs by the doors. a pencil line on a doorframe where somebody measured a child
coat hooks down low, where a small hand could reach</translation>
            <extra-sourcehash>4b3ea70d</extra-sourcehash>
        </message>
        <message id="VH1143">
            <source>my flat's lonelier
the fridge hums and nobody answers it</source>
            <translation>my flat's lonelier
the fridge hums and nobody answers it</translation>
            <extra-sourcehash>0bea298c</extra-sourcehash>
        </message>
        <message id="VH1144">
            <source>I'm all right with alone
it's the quiet I'm bad at</source>
            <translation>I'm all right with alone
it's the quiet I'm bad at</translation>
            <extra-sourcehash>46c2ad00</extra-sourcehash>
        </message>
        <message id="VH1146">
            <source>you've gone quiet. that's ok
I'll count instead. sixteen pews. one cross. one candle. one me</source>
            <translation>you've gone quiet. that's ok
I'll count instead. sixteen pews. one cross. one candle. one me</translation>
            <extra-sourcehash>4e9893bc</extra-sourcehash>
        </message>
        <message id="VH1147">
            <source>my hands have stopped
counting works. it always does</source>
            <translation>my hands have stopped
counting works. it always does</translation>
            <extra-sourcehash>0c274926</extra-sourcehash>
        </message>
        <message id="VH1103">
            <source>thank you
my hands have stopped. mostly</source>
            <translation>thank you
my hands have stopped. mostly</translation>
            <extra-sourcehash>90a43ed6</extra-sourcehash>
        </message>
        <message id="VH1104">
            <source>34%. I should stop talking
I don't want to stop talking</source>
            <translation>34%. I should stop talking
I don't want to stop talking</translation>
            <extra-sourcehash>cdf24356</extra-sourcehash>
        </message>
        <message id="VH1148">
            <source>there's a lectern by the door. with a book on it
VISITORS, it says on the cover</source>
            <translation>there's a lectern by the door. with a book on it
VISITORS, it says on the cover</translation>
            <extra-sourcehash>f12d73f7</extra-sourcehash>
        </message>
        <message id="VH1149">
            <source>a visitors' book. in a chapel on an island nobody has visited since 1979</source>
            <translation>a visitors' book. in a chapel on an island nobody has visited since 1979</translation>
            <extra-sourcehash>f72f6962</extra-sourcehash>
        </message>
        <message id="VH1150">
            <source>except somebody has
one entry every summer. the same neat handwriting. every one signed H.V.</source>
            <translation>except somebody has
one entry every summer. the same neat handwriting. every one signed H.V.</translation>
            <extra-sourcehash>9c4f2934</extra-sourcehash>
        </message>
        <message id="VH1151">
            <source>the first is from the summer of 1980
&quot;tea, batteries, newspapers. he is well. the boiler sulks.&quot;</source>
            <translation>the first is from the summer of 1980
&quot;tea, batteries, newspapers. he is well. the boiler sulks.&quot;</translation>
            <extra-sourcehash>46ce4dfa</extra-sourcehash>
        </message>
        <message id="VH1152">
            <source>&quot;he laughed today.&quot;
&quot;mended the roof. wrong nails again. he forgave me.&quot;
&quot;S. sends her love. he hummed all afternoon.&quot;</source>
            <translation>&quot;he laughed today.&quot;
&quot;mended the roof. wrong nails again. he forgave me.&quot;
&quot;S. sends her love. he hummed all afternoon.&quot;</translation>
            <extra-sourcehash>b14fae33</extra-sourcehash>
        </message>
        <message id="VH1153">
            <source>forty-six summers. I counted</source>
            <translation>forty-six summers. I counted</translation>
            <extra-sourcehash>83bd6f06</extra-sourcehash>
        </message>
        <message id="VH1154">
            <source>the last one's from last summer
&quot;he is well. the boiler sulks. I am tired. next year I'll bring the good tea.&quot;</source>
            <translation>the last one's from last summer
&quot;he is well. the boiler sulks. I am tired. next year I'll bring the good tea.&quot;</translation>
            <extra-sourcehash>02165eca</extra-sourcehash>
        </message>
        <message id="VH1155">
            <source>nothing this summer
the rest of the page is empty</source>
            <translation>nothing this summer
the rest of the page is empty</translation>
            <extra-sourcehash>0ab857c6</extra-sourcehash>
        </message>
        <message id="VH1156">
            <source>…</source>
            <translation>…</translation>
            <extra-sourcehash>df316e17</extra-sourcehash>
        </message>
        <message id="VH1157">
            <source>he
every entry. he is well. he laughed. he forgave me</source>
            <translation>he
every entry. he is well. he laughed. he forgave me</translation>
            <extra-sourcehash>65cfff88</extra-sourcehash>
        </message>
        <message id="VH1158">
            <source>somebody came out here every summer for forty-six years
to see him. whoever he is</source>
            <translation>somebody came out here every summer for forty-six years
to see him. whoever he is</translation>
            <extra-sourcehash>90d68233</extra-sourcehash>
        </message>
        <message id="VH1159">
            <source>Batteries. Somebody lives here.</source>
            <translation>Batteries. Somebody lives here.</translation>
            <extra-sourcehash>8185b992</extra-sourcehash>
        </message>
        <message id="VH1160">
            <source>yes
or did. until this summer, at least</source>
            <translation>yes
or did. until this summer, at least</translation>
            <extra-sourcehash>c6dfa85f</extra-sourcehash>
        </message>
        <message id="VH1161">
            <source>H.V. Like the H. by my number in the lodge?</source>
            <translation>H.V. Like the H. by my number in the lodge?</translation>
            <extra-sourcehash>713b1186</extra-sourcehash>
        </message>
        <message id="VH1162">
            <source>…H. (home). and your number
the same hand. I'd swear it</source>
            <translation>…H. (home). and your number
the same hand. I'd swear it</translation>
            <extra-sourcehash>13aee589</extra-sourcehash>
        </message>
        <message id="VH1163">
            <source>so your number came out here every summer for forty-six years
and this summer it didn't</source>
            <translation>so your number came out here every summer for forty-six years
and this summer it didn't</translation>
            <extra-sourcehash>2d7c35c5</extra-sourcehash>
        </message>
        <message id="VH1164">
            <source>Why did the entries stop?</source>
            <translation>Why did the entries stop?</translation>
            <extra-sourcehash>c6520bcd</extra-sourcehash>
        </message>
        <message id="VH1165">
            <source>I don't know
&quot;I am tired,&quot; it says. &quot;next year I'll bring the good tea.&quot;</source>
            <translation>I don't know
&quot;I am tired,&quot; it says. &quot;next year I'll bring the good tea.&quot;</translation>
            <extra-sourcehash>8f2d74d0</extra-sourcehash>
        </message>
        <message id="VH1166">
            <source>people who write that mean to come back</source>
            <translation>people who write that mean to come back</translation>
            <extra-sourcehash>d65cb894</extra-sourcehash>
        </message>
        <message id="VH1105">
            <source>and the emergency light over the main door. the socket that charged my phone</source>
            <translation>and the emergency light over the main door. the socket that charged my phone</translation>
            <extra-sourcehash>6b3efda6</extra-sourcehash>
        </message>
        <message id="VH1167">
            <source>I know who keeps them on
well. not who. just that there's a who</source>
            <translation>I know who keeps them on
well. not who. just that there's a who</translation>
            <extra-sourcehash>7c15317c</extra-sourcehash>
        </message>
        <message id="VH1168">
            <source>and if he's still here, he's had a whole summer without tea</source>
            <translation>and if he's still here, he's had a whole summer without tea</translation>
            <extra-sourcehash>1116b835</extra-sourcehash>
        </message>
        <message id="VH1169">
            <source>there's a pen in the spine, on a string
and a blank page after the last entry</source>
            <translation>there's a pen in the spine, on a string
and a blank page after the last entry</translation>
            <extra-sourcehash>75e3f18f</extra-sourcehash>
        </message>
        <message id="VH1170">
            <source>I can't just walk past it</source>
            <translation>I can't just walk past it</translation>
            <extra-sourcehash>86c5fbee</extra-sourcehash>
        </message>
        <message id="VH1171">
            <source>Write in it. Tell them who you are.</source>
            <translation>Write in it. Tell them who you are.</translation>
            <extra-sourcehash>5e9f52ed</extra-sourcehash>
        </message>
        <message id="VH1173">
            <source>writing
in capitals. my survey capitals</source>
            <translation>writing
in capitals. my survey capitals</translation>
            <extra-sourcehash>262ce438</extra-sourcehash>
        </message>
        <message id="VH1174">
            <source>&quot;ROBERT LIND, SURVEYOR. STORMBOUND. THE DAY ROOM DOOR STUCK ON ME.&quot;</source>
            <translation>&quot;ROBERT LIND, SURVEYOR. STORMBOUND. THE DAY ROOM DOOR STUCK ON ME.&quot;</translation>
            <extra-sourcehash>c29844b0</extra-sourcehash>
        </message>
        <message id="VH1175">
            <source>&quot;A STRANGER ANSWERED THE NUMBER ON THE WALL AND IS KEEPING ME COMPANY.&quot;</source>
            <translation>&quot;A STRANGER ANSWERED THE NUMBER ON THE WALL AND IS KEEPING ME COMPANY.&quot;</translation>
            <extra-sourcehash>a8e78c1b</extra-sourcehash>
        </message>
        <message id="VH1176">
            <source>&quot;I LIT YOUR CANDLE. I'M NOT HERE TO HURT ANYBODY.&quot;</source>
            <translation>&quot;I LIT YOUR CANDLE. I'M NOT HERE TO HURT ANYBODY.&quot;</translation>
            <extra-sourcehash>f63c992d</extra-sourcehash>
        </message>
        <message id="VH1177">
            <source>and I signed it
I haven't signed anything this seriously since the napkin</source>
            <translation>and I signed it
I haven't signed anything this seriously since the napkin</translation>
            <extra-sourcehash>5a3ab4ba</extra-sourcehash>
        </message>
        <message id="VH1178">
            <source>Take it with you. It might explain things.</source>
            <translation>Take it with you. It might explain things.</translation>
            <extra-sourcehash>cc84a589</extra-sourcehash>
        </message>
        <message id="VH1180">
            <source>it's in my bag
I've just stolen from a chapel</source>
            <translation>it's in my bag
I've just stolen from a chapel</translation>
            <extra-sourcehash>e2a13e37</extra-sourcehash>
        </message>
        <message id="VH1181">
            <source>I'll bring it back. I told the candle. that makes it official</source>
            <translation>I'll bring it back. I told the candle. that makes it official</translation>
            <extra-sourcehash>f7df8b76</extra-sourcehash>
        </message>
        <message id="VH1182">
            <source>Leave it as it is. It isn't yours.</source>
            <translation>Leave it as it is. It isn't yours.</translation>
            <extra-sourcehash>c06c158e</extra-sourcehash>
        </message>
        <message id="VH1183">
            <source>leaving it
I closed it and put the pen back in the spine. exactly where it was</source>
            <translation>leaving it
I closed it and put the pen back in the spine. exactly where it was</translation>
            <extra-sourcehash>7520f7a6</extra-sourcehash>
        </message>
        <message id="VH1184">
            <source>surveyors leave things as they found them
it's the only rule we've got</source>
            <translation>surveyors leave things as they found them
it's the only rule we've got</translation>
            <extra-sourcehash>8b72c8a8</extra-sourcehash>
        </message>
        <message id="VH1185">
            <source>there's a light outside</source>
            <translation>there's a light outside</translation>
            <extra-sourcehash>6b15dcc6</extra-sourcehash>
        </message>
        <message id="VH1186">
            <source>in the yard, past the windows
a lantern. low down. swinging</source>
            <translation>in the yard, past the windows
a lantern. low down. swinging</translation>
            <extra-sourcehash>24352d76</extra-sourcehash>
        </message>
        <message id="VH1187">
            <source>somebody's carrying it</source>
            <translation>somebody's carrying it</translation>
            <extra-sourcehash>bc9c9fb0</extra-sourcehash>
        </message>
        <message id="VH1188">
            <source>it's going across the yard. towards the water tower</source>
            <translation>it's going across the yard. towards the water tower</translation>
            <extra-sourcehash>4d1f6e02</extra-sourcehash>
        </message>
        <message id="VH1189">
            <source>it's stopped</source>
            <translation>it's stopped</translation>
            <extra-sourcehash>acc43e93</extra-sourcehash>
        </message>
        <message id="VH1190">
            <source>it's turned round
towards the windows. towards the candle</source>
            <translation>it's turned round
towards the windows. towards the candle</translation>
            <extra-sourcehash>54f15d4a</extra-sourcehash>
        </message>
        <message id="VH1192">
            <source>I've pinched the candle out
it's still there. it hasn't moved</source>
            <translation>I've pinched the candle out
it's still there. it hasn't moved</translation>
            <extra-sourcehash>30be94aa</extra-sourcehash>
        </message>
        <message id="VH1193">
            <source>whoever it is, they're looking in
at me</source>
            <translation>whoever it is, they're looking in
at me</translation>
            <extra-sourcehash>10c4fda8</extra-sourcehash>
        </message>
        <message id="VH1194">
            <source>go after it? or get down?</source>
            <translation>go after it? or get down?</translation>
            <extra-sourcehash>0cd889d7</extra-sourcehash>
        </message>
        <message id="VH1195">
            <source>Follow it. Find out who it is.</source>
            <translation>Follow it. Find out who it is.</translation>
            <extra-sourcehash>2b653605</extra-sourcehash>
        </message>
        <message id="VH1196">
            <source>Get down. Keep still. Watch where it goes.</source>
            <translation>Get down. Keep still. Watch where it goes.</translation>
            <extra-sourcehash>cd9a642c</extra-sourcehash>
        </message>
        <message id="VH1198">
            <source>I didn't move
I couldn't</source>
            <translation>I didn't move
I couldn't</translation>
            <extra-sourcehash>64e0cfa1</extra-sourcehash>
        </message>
        <message id="VH1107">
            <source>there's a side door by the harmonium
going</source>
            <translation>there's a side door by the harmonium
going</translation>
            <extra-sourcehash>32492783</extra-sourcehash>
        </message>
        <message id="VH1199">
            <source>outside. rain in my eyes. in my mouth</source>
            <translation>outside. rain in my eyes. in my mouth</translation>
            <extra-sourcehash>bc5351ee</extra-sourcehash>
        </message>
        <message id="VH1200">
            <source>the lantern's moving again. away from me. quickly</source>
            <translation>the lantern's moving again. away from me. quickly</translation>
            <extra-sourcehash>aad572a4</extra-sourcehash>
        </message>
        <message id="VH1203">
            <source>my ankle's screaming. I'm letting it</source>
            <translation>my ankle's screaming. I'm letting it</translation>
            <extra-sourcehash>52e28d48</extra-sourcehash>
        </message>
        <message id="VH1108">
            <source>the water tower
I'm at the foot of it</source>
            <translation>the water tower
I'm at the foot of it</translation>
            <extra-sourcehash>98ad92b7</extra-sourcehash>
        </message>
        <message id="VH1205">
            <source>nobody
the lantern's gone</source>
            <translation>nobody
the lantern's gone</translation>
            <extra-sourcehash>740b1e02</extra-sourcehash>
        </message>
        <message id="VH1206">
            <source>but there are bootprints in the mud by the ladder
big ones. fresh. the rain hasn't filled them yet</source>
            <translation>but there are bootprints in the mud by the ladder
big ones. fresh. the rain hasn't filled them yet</translation>
            <extra-sourcehash>96ee4118</extra-sourcehash>
        </message>
        <message id="VH1207">
            <source>they go round the tower and into the long grass
and then nothing</source>
            <translation>they go round the tower and into the long grass
and then nothing</translation>
            <extra-sourcehash>922c5712</extra-sourcehash>
        </message>
        <message id="VH1208">
            <source>I called out hello
the wind took it off my lips</source>
            <translation>I called out hello
the wind took it off my lips</translation>
            <extra-sourcehash>b2cd99c5</extra-sourcehash>
        </message>
        <message id="VH1209">
            <source>I'm soaked through again
the nearest door is the kitchen. behind the hall, on your plan</source>
            <translation>I'm soaked through again
the nearest door is the kitchen. behind the hall, on your plan</translation>
            <extra-sourcehash>80ad169a</extra-sourcehash>
        </message>
        <message id="VH1212">
            <source>the kitchen again
where the duct spat me out. my dusty footprints are still on the floor</source>
            <translation>the kitchen again
where the duct spat me out. my dusty footprints are still on the floor</translation>
            <extra-sourcehash>af536124</extra-sourcehash>
        </message>
        <message id="VH1109">
            <source>there's one tin mug on the draining board
upside down. still wet</source>
            <translation>there's one tin mug on the draining board
upside down. still wet</translation>
            <extra-sourcehash>68fb5bbf</extra-sourcehash>
        </message>
        <message id="VH1214">
            <source>somebody makes tea in here</source>
            <translation>somebody makes tea in here</translation>
            <extra-sourcehash>d79b4ca9</extra-sourcehash>
        </message>
        <message id="VH1215">
            <source>I'm back at the foot of the west stairs. dripping
leaving a trail, if anybody wants to follow me</source>
            <translation>I'm back at the foot of the west stairs. dripping
leaving a trail, if anybody wants to follow me</translation>
            <extra-sourcehash>e435b120</extra-sourcehash>
        </message>
        <message id="VH1110">
            <source>I'm on the floor between the pews</source>
            <translation>I'm on the floor between the pews</translation>
            <extra-sourcehash>e2b5c62d</extra-sourcehash>
        </message>
        <message id="VH1111">
            <source>it's moving again</source>
            <translation>it's moving again</translation>
            <extra-sourcehash>f777cd6f</extra-sourcehash>
        </message>
        <message id="VH1216">
            <source>not towards me
down the slope. to where the boiler room chimney comes out of the ground</source>
            <translation>not towards me
down the slope. to where the boiler room chimney comes out of the ground</translation>
            <extra-sourcehash>8827dd92</extra-sourcehash>
        </message>
        <message id="VH1217">
            <source>and then down
into the ground. the light sank and went out</source>
            <translation>and then down
into the ground. the light sank and went out</translation>
            <extra-sourcehash>c00fed70</extra-sourcehash>
        </message>
        <message id="VH1218">
            <source>steps. there must be steps down there</source>
            <translation>steps. there must be steps down there</translation>
            <extra-sourcehash>c62fafcd</extra-sourcehash>
        </message>
        <message id="VH1220">
            <source>the humming's started again
very faint. in the pipes under the floor. under me</source>
            <translation>the humming's started again
very faint. in the pipes under the floor. under me</translation>
            <extra-sourcehash>f28f1f45</extra-sourcehash>
        </message>
        <message id="VH1400">
            <source>I can hear breathing
slow. right on the other side of the door</source>
            <translation>I can hear breathing
slow. right on the other side of the door</translation>
            <extra-sourcehash>7661d3df</extra-sourcehash>
        </message>
        <message id="VH1401">
            <source>staying
I pulled the door to, and the lock I'd just broken snapped shut again</source>
            <translation>staying
I pulled the door to, and the lock I'd just broken snapped shut again</translation>
            <extra-sourcehash>fbc8806a</extra-sourcehash>
        </message>
        <message id="VH1402">
            <source>it won't move now. not even with the bar
so that's decided, then</source>
            <translation>it won't move now. not even with the bar
so that's decided, then</translation>
            <extra-sourcehash>d99cd9eb</extra-sourcehash>
        </message>
        <message id="VH1403">
            <source>and there's a card on the floor. someone pushed it under the door in the night</source>
            <translation>and there's a card on the floor. someone pushed it under the door in the night</translation>
            <extra-sourcehash>87f8a13d</extra-sourcehash>
        </message>
        <message id="VH1404">
            <source>old. the corners gone soft from being carried. black marker
&quot;IF A DOOR STICKS, TEXT THIS. SOMEBODY WILL COME. H.&quot; and under it, your number</source>
            <translation>old. the corners gone soft from being carried. black marker
&quot;IF A DOOR STICKS, TEXT THIS. SOMEBODY WILL COME. H.&quot; and under it, your number</translation>
            <extra-sourcehash>619649c4</extra-sourcehash>
        </message>
        <message id="VH1405">
            <source>the same words as on the day room wall
whoever locked me in kept this for a stuck door. and gave it to the one person on the island with a phone</source>
            <translation>the same words as on the day room wall
whoever locked me in kept this for a stuck door. and gave it to the one person on the island with a phone</translation>
            <extra-sourcehash>1d552641</extra-sourcehash>
        </message>
        <message id="VH1407">
            <source>Ove saw it too. he throttled back
and flashed the boat's lamp at it. twice. he didn't explain</source>
            <translation>Ove saw it too. he throttled back
and flashed the boat's lamp at it. twice. he didn't explain</translation>
            <extra-sourcehash>1aacdc81</extra-sourcehash>
        </message>
        <message id="VH1408">
            <source>and lower down, on the gatepost, in black marker. the same hand as the day room wall
HENRY. NOT ON YOUR OWN. NOT ON A RISING TIDE. H.</source>
            <translation>and lower down, on the gatepost, in black marker. the same hand as the day room wall
HENRY. NOT ON YOUR OWN. NOT ON A RISING TIDE. H.</translation>
            <extra-sourcehash>81692c27</extra-sourcehash>
        </message>
        <message id="VH1409">
            <source>the number from the list in the porter's lodge. Sister H. Vik's
she wrote it where he'd see it before he went in</source>
            <translation type="vanished">the number from the list in the porter's lodge. Sister H. Vik's
she wrote it where he'd see it before he went in</translation>
            <extra-sourcehash>9dd31db5</extra-sourcehash>
        </message>
        <message id="VH1410">
            <source>went under. came up
cant find the wall</source>
            <translation>went under. came up
cant find the wall</translation>
            <extra-sourcehash>fba0abc6</extra-sourcehash>
        </message>
        <message id="VH1411">
            <source>I've texted the coastguard with my other hand
it says sent. that's all I know</source>
            <translation>I've texted the coastguard with my other hand
it says sent. that's all I know</translation>
            <extra-sourcehash>29d28b0a</extra-sourcehash>
        </message>
        <message id="VH1412">
            <source>a nurse from his ward rang me today. they'd found a photograph inside his jumper
a woman on a boat, laughing, holding her hat on</source>
            <translation>a nurse from his ward rang me today. they'd found a photograph inside his jumper
a woman on a boat, laughing, holding her hat on</translation>
            <extra-sourcehash>8270981d</extra-sourcehash>
        </message>
        <message id="VH1413">
            <source>on the back, in black marker: &quot;for when you're stuck. H.&quot; and your number
he's never owned a phone. the nurse says he won't let go of it anyway. not even asleep</source>
            <translation>on the back, in black marker: &quot;for when you're stuck. H.&quot; and your number
he's never owned a phone. the nurse says he won't let go of it anyway. not even asleep</translation>
            <extra-sourcehash>47f102c7</extra-sourcehash>
        </message>
        <message id="VH1414">
            <source>Sister H. Vik. it's her number on the list in the porter's lodge too
the nurse says he won't let go of it. not even asleep</source>
            <translation type="vanished">Sister H. Vik. it's her number on the list in the porter's lodge too
the nurse says he won't let go of it. not even asleep</translation>
            <extra-sourcehash>6ea8e699</extra-sourcehash>
        </message>
        <message id="VH1223">
            <source>he's looking at my bag
at the corner of the visitors' book sticking out of it</source>
            <translation>he's looking at my bag
at the corner of the visitors' book sticking out of it</translation>
            <extra-sourcehash>ca65ebeb</extra-sourcehash>
        </message>
        <message id="VH1224">
            <source>he held out his hand
he didn't say anything. he didn't have to</source>
            <translation>he held out his hand
he didn't say anything. he didn't have to</translation>
            <extra-sourcehash>c0c1dc4d</extra-sourcehash>
        </message>
        <message id="VH1225">
            <source>I gave it back
he wiped the cover with his sleeve and held it against his chest with both arms</source>
            <translation>I gave it back
he wiped the cover with his sleeve and held it against his chest with both arms</translation>
            <extra-sourcehash>ab6f676e</extra-sourcehash>
        </message>
        <message id="VH1226">
            <source>he won't look at me now</source>
            <translation>he won't look at me now</translation>
            <extra-sourcehash>44a3176a</extra-sourcehash>
        </message>
        <message id="VH1228">
            <source>he's already read about me
&quot;the door,&quot; he said. &quot;day room.&quot;</source>
            <translation>he's already read about me
&quot;the door,&quot; he said. &quot;day room.&quot;</translation>
            <extra-sourcehash>9af0b982</extra-sourcehash>
        </message>
        <message id="VH1229">
            <source>he's been in the chapel since I was. he's read what I wrote in the book</source>
            <translation>he's been in the chapel since I was. he's read what I wrote in the book</translation>
            <extra-sourcehash>69afd2cb</extra-sourcehash>
        </message>
        <message id="VH1230">
            <source>he's decided something about me. I can see it
I hope it's something good</source>
            <translation>he's decided something about me. I can see it
I hope it's something good</translation>
            <extra-sourcehash>549fb187</extra-sourcehash>
        </message>
        <message id="VH1234">
            <source>and the book. that I took it because I wanted to know who &quot;he&quot; was
he listened to that part without moving</source>
            <translation>and the book. that I took it because I wanted to know who &quot;he&quot; was
he listened to that part without moving</translation>
            <extra-sourcehash>e7a73f46</extra-sourcehash>
        </message>
        <message id="VH1238">
            <source>it didn't matter
he'd read the book. everything I wrote in it was true, and he knew it</source>
            <translation>it didn't matter
he'd read the book. everything I wrote in it was true, and he knew it</translation>
            <extra-sourcehash>fa832194</extra-sourcehash>
        </message>
        <message id="VH1243">
            <source>&quot;are you Henry?&quot;</source>
            <translation>&quot;are you Henry?&quot;</translation>
            <extra-sourcehash>b3e977dd</extra-sourcehash>
        </message>
        <message id="VH1244">
            <source>he didn't nod. he didn't do anything
he held the book against his chest. that was all the answer I got</source>
            <translation>he didn't nod. he didn't do anything
he held the book against his chest. that was all the answer I got</translation>
            <extra-sourcehash>8451ca0f</extra-sourcehash>
        </message>
        <message id="VH1246">
            <source>he nodded
he'd read it in the book already. he just wanted to hear me say it</source>
            <translation>he nodded
he'd read it in the book already. he just wanted to hear me say it</translation>
            <extra-sourcehash>ec5f8a8c</extra-sourcehash>
        </message>
        <message id="VH1251">
            <source>H.V.
the book he took back from me was hers. no wonder he wanted it back</source>
            <translation>H.V.
the book he took back from me was hers. no wonder he wanted it back</translation>
            <extra-sourcehash>3660fbe3</extra-sourcehash>
        </message>
        <message id="VH1253">
            <source>H.V.
the visitors' book in the chapel. it was hers</source>
            <translation>H.V.
the visitors' book in the chapel. it was hers</translation>
            <extra-sourcehash>42ef3016</extra-sourcehash>
        </message>
        <message id="VH1257">
            <source>a fisherman called Arvid was waiting at the lighthouse on Kalvskær, with his boat
Stacy went to the mainland with Helen's sister. new name. new school</source>
            <translation>a fisherman called Arvid was waiting at the lighthouse on Kalvskær, with his boat
Stacy went to the mainland with Helen's sister. new name. new school</translation>
            <extra-sourcehash>4582fd97</extra-sourcehash>
        </message>
        <message id="VH1500">
            <source>the light's gone
I don't think it was ever the other end</source>
            <translation>the light's gone
I don't think it was ever the other end</translation>
            <extra-sourcehash>fdb92b78</extra-sourcehash>
        </message>
        <message id="VH1501">
            <source>the water's at my chest
I can't feel the floor any more</source>
            <translation>the water's at my chest
I can't feel the floor any more</translation>
            <extra-sourcehash>b8997464</extra-sourcehash>
        </message>
        <message id="VH1502">
            <source>I didn't promise him anything. I couldn't
he turned round anyway and walked home under the sea. I've never seen anyone so sure where home is</source>
            <translation>I didn't promise him anything. I couldn't
he turned round anyway and walked home under the sea. I've never seen anyone so sure where home is</translation>
            <extra-sourcehash>78270d9c</extra-sourcehash>
        </message>
        <message id="VH1505">
            <source>just me and her lantern down here
I thought I'd count the steps. I didn't. I just walked and listened to the water dripping</source>
            <translation>just me and her lantern down here
I thought I'd count the steps. I didn't. I just walked and listened to the water dripping</translation>
            <extra-sourcehash>406320a5</extra-sourcehash>
        </message>
        <message id="VH1506">
            <source>the tower window went dark. once. twice. three times
then it came back on</source>
            <translation>the tower window went dark. once. twice. three times
then it came back on</translation>
            <extra-sourcehash>4cd714e5</extra-sourcehash>
        </message>
        <message id="VH1509">
            <source>and Helen's book from the chapel under his arm
he showed me the last page. her last summer, and under it my survey capitals. he's taking it to Stacy</source>
            <translation>and Helen's book from the chapel under his arm
he showed me the last page. her last summer, and under it my survey capitals. he's taking it to Stacy</translation>
            <extra-sourcehash>cfb8a831</extra-sourcehash>
        </message>
        <message id="VH1511">
            <source>and Helen's book from the chapel. the one I tried to walk off with
he won't let me carry it. every summer since 1980 is in there. it's for Stacy</source>
            <translation>and Helen's book from the chapel. the one I tried to walk off with
he won't let me carry it. every summer since 1980 is in there. it's for Stacy</translation>
            <extra-sourcehash>8ae7263a</extra-sourcehash>
        </message>
        <message id="VH1513">
            <source>she's on the quay, holding a radio over her head, turned up as loud as it goes
Henry stopped humming and called her name across the water. she heard him</source>
            <translation>she's on the quay, holding a radio over her head, turned up as loud as it goes
Henry stopped humming and called her name across the water. she heard him</translation>
            <extra-sourcehash>2447e7f5</extra-sourcehash>
        </message>
        <message id="VH1527">
            <source>this morning I went to the chapel and wrote the next entry in Helen's book, under mine from last night
&quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</source>
            <translation>this morning I went to the chapel and wrote the next entry in Helen's book, under mine from last night
&quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</translation>
            <extra-sourcehash>5407c01d</extra-sourcehash>
        </message>
        <message id="VH1529">
            <source>this morning Henry put Helen's book back on the lectern in the chapel and handed me the pen
so I wrote the next entry. &quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</source>
            <translation>this morning Henry put Helen's book back on the lectern in the chapel and handed me the pen
so I wrote the next entry. &quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</translation>
            <extra-sourcehash>ce55463a</extra-sourcehash>
        </message>
        <message id="VH1531">
            <source>this morning I went to the chapel and wrote in Helen's book. the first entry since last summer
&quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</source>
            <translation>this morning I went to the chapel and wrote in Helen's book. the first entry since last summer
&quot;he is well. the boiler sulks. I'll bring the good tea.&quot; R.L.</translation>
            <extra-sourcehash>be6845b1</extra-sourcehash>
        </message>
        <message id="VH1514">
            <source>I looked back once more. now the wind's dropped, the gulls have come down on every roof
hundreds of them. and one thin line of smoke going up through the middle. it's the only thing on the island that isn't in my report</source>
            <translation>I looked back once more. now the wind's dropped, the gulls have come down on every roof
hundreds of them. and one thin line of smoke going up through the middle. it's the only thing on the island that isn't in my report</translation>
            <extra-sourcehash>efd7647d</extra-sourcehash>
        </message>
        <message id="VH1515">
            <source>last Sunday I hummed the boat and the moon for him
he listened to the end. then he turned back to the window</source>
            <translation>last Sunday I hummed the boat and the moon for him
he listened to the end. then he turned back to the window</translation>
            <extra-sourcehash>22149a5d</extra-sourcehash>
        </message>
        <message id="VH1517">
            <source>I rang the home. I'm not family, so I can't visit
the nurse said he sits by the door all day, watching people key in the code</source>
            <translation>I rang the home. I'm not family, so I can't visit
the nurse said he sits by the door all day, watching people key in the code</translation>
            <extra-sourcehash>8c65eb3a</extra-sourcehash>
        </message>
        <message id="VH1516">
            <source>it's a good door, she said. it never sticks
it just never opens for him</source>
            <translation>it's a good door, she said. it never sticks
it just never opens for him</translation>
            <extra-sourcehash>62460038</extra-sourcehash>
        </message>
        <message id="VH1518">
            <source>and if anyone else asks what was out there, they'll get the same answer. &quot;very old pipes&quot;
the rest is his</source>
            <translation>and if anyone else asks what was out there, they'll get the same answer. &quot;very old pipes&quot;
the rest is his</translation>
            <extra-sourcehash>dda73b14</extra-sourcehash>
        </message>
        <message id="VH1519">
            <source>while I wait
I can see the whole island from up here. I've been walking round it since noon and this is the first time I've seen all of it</source>
            <translation>while I wait
I can see the whole island from up here. I've been walking round it since noon and this is the first time I've seen all of it</translation>
            <extra-sourcehash>7c9b5636</extra-sourcehash>
        </message>
        <message id="VH1520">
            <source>the main hall roof with the tower sticking up out of it. the boathouse. the pier with a bite taken out of it
the island's small. much smaller than it felt</source>
            <translation>the main hall roof with the tower sticking up out of it. the boathouse. the pier with a bite taken out of it
the island's small. much smaller than it felt</translation>
            <extra-sourcehash>53bd3193</extra-sourcehash>
        </message>
        <message id="VH1521">
            <source>there's a thread of smoke from the boiler room chimney, lying flat in the wind
that's him. keeping all of it warm</source>
            <translation>there's a thread of smoke from the boiler room chimney, lying flat in the wind
that's him. keeping all of it warm</translation>
            <extra-sourcehash>850896ca</extra-sourcehash>
        </message>
        <message id="VH1522">
            <source>and out past the point, on Kalvskær, the lighthouse
it's dark. I thought it was dead</source>
            <translation>and out past the point, on Kalvskær, the lighthouse
it's dark. I thought it was dead</translation>
            <extra-sourcehash>61ee1790</extra-sourcehash>
        </message>
        <message id="VH1523">
            <source>it isn't. one flash. then nothing. then one flash
every twelve seconds. I've counted forty of them</source>
            <translation>it isn't. one flash. then nothing. then one flash
every twelve seconds. I've counted forty of them</translation>
            <extra-sourcehash>950e86f0</extra-sourcehash>
        </message>
        <message id="VH1524">
            <source>one bar won't last. I'm going to stop typing and just watch it
I'll tell you the moment they answer</source>
            <translation>one bar won't last. I'm going to stop typing and just watch it
I'll tell you the moment they answer</translation>
            <extra-sourcehash>889cd677</extra-sourcehash>
        </message>
        <message id="VH1615">
            <source>I'm switching off till it's light. 11%
I'll keep counting</source>
            <translation>I'm switching off till it's light. 11%
I'll keep counting</translation>
            <extra-sourcehash>a3fc793d</extra-sourcehash>
        </message>
        <message id="VH1619">
            <source>grey light. through the glass in the roof
and voices. up at the top of the pool</source>
            <translation>grey light. through the glass in the roof
and voices. up at the top of the pool</translation>
            <extra-sourcehash>2c0c57ab</extra-sourcehash>
        </message>
        <message id="VH1623">
            <source>thank you for staying with me at the bottom of the pool
I'd have gone mad down there without your number</source>
            <translation>thank you for staying with me at the bottom of the pool
I'd have gone mad down there without your number</translation>
            <extra-sourcehash>6dfb0ce8</extra-sourcehash>
        </message>
        <message id="VH1607">
            <source>I'm going to sit up here with her lantern till the lifeboat comes
I'll text you when I can see it</source>
            <translation>I'm going to sit up here with her lantern till the lifeboat comes
I'll text you when I can see it</translation>
            <extra-sourcehash>88fdec43</extra-sourcehash>
        </message>
        <message id="VH1610">
            <source>the sky's gone grey. the lifeboat's coming round the point
the tower window's still lit. he kept it on all night</source>
            <translation>the sky's gone grey. the lifeboat's coming round the point
the tower window's still lit. he kept it on all night</translation>
            <extra-sourcehash>03e9906d</extra-sourcehash>
        </message>
        <message id="VH1612">
            <source>Ove can't be here before it's light. so we're waiting in the lamp room
Henry hasn't taken his eyes off the mainland. I'll text you when the boat comes</source>
            <translation>Ove can't be here before it's light. so we're waiting in the lamp room
Henry hasn't taken his eyes off the mainland. I'll text you when the boat comes</translation>
            <extra-sourcehash>6c286a13</extra-sourcehash>
        </message>
        <message id="VH1604">
            <source>I'm going to wait by the boiler till it's light. it's the only warm room on the island
I'll text you when they're here</source>
            <translation>I'm going to wait by the boiler till it's light. it's the only warm room on the island
I'll text you when they're here</translation>
            <extra-sourcehash>7dbc3e08</extra-sourcehash>
        </message>
        <message id="VH1636">
            <source>the visitors' book was still in my bag. I gave it to Ove
he put it in the wheelhouse without a word. I'd put money on it being back on its lectern before I'm home</source>
            <translation>the visitors' book was still in my bag. I gave it to Ove
he put it in the wheelhouse without a word. I'd put money on it being back on its lectern before I'm home</translation>
            <extra-sourcehash>d603adad</extra-sourcehash>
        </message>
        <message id="VH1632">
            <source>my heart's going like a sewing machine again. the way it did when the pipes started
when it gets like this, I stop deciding things. my arms decide</source>
            <translation>my heart's going like a sewing machine again. the way it did when the pipes started
when it gets like this, I stop deciding things. my arms decide</translation>
            <extra-sourcehash>44a7b8d3</extra-sourcehash>
        </message>
        <message id="VH1640">
            <source>I took him the visitors' book from the chapel
he held it on his knees all afternoon and didn't open it</source>
            <translation>I took him the visitors' book from the chapel
he held it on his knees all afternoon and didn't open it</translation>
            <extra-sourcehash>68d86e9a</extra-sourcehash>
        </message>
        <message id="VH1658">
            <source>we came into the harbour past the plaque for the Michaelmas storm. I read it this time
eleven names. neither of them is on it</source>
            <translation>we came into the harbour past the plaque for the Michaelmas storm. I read it this time
eleven names. neither of them is on it</translation>
            <extra-sourcehash>1637f32f</extra-sourcehash>
        </message>
        <message id="VH1705">
            <source>and they were sending him to a locked ward on the mainland
I'd have hummed too</source>
            <translation>and they were sending him to a locked ward on the mainland
I'd have hummed too</translation>
            <extra-sourcehash>3ca56c34</extra-sourcehash>
        </message>
        <message id="VH1706">
            <source>then where are they now?
and who keeps the emergency light on?</source>
            <translation>then where are they now?
and who keeps the emergency light on?</translation>
            <extra-sourcehash>5819f605</extra-sourcehash>
        </message>
        <message id="VH1683">
            <source>breathing. asleep, I think
he turned his face to the wall the moment I came back up. he hasn't turned it back</source>
            <translation>breathing. asleep, I think
he turned his face to the wall the moment I came back up. he hasn't turned it back</translation>
            <extra-sourcehash>5fd1afa2</extra-sourcehash>
        </message>
        <message id="VH1668">
            <source>in the doctor's office, when I read out &quot;hums&quot;, you said it was him
I didn't believe you</source>
            <translation>in the doctor's office, when I read out &quot;hums&quot;, you said it was him
I didn't believe you</translation>
            <extra-sourcehash>d8ce8308</extra-sourcehash>
        </message>
        <message id="VH1664">
            <source>he's got builder's hands. like my dad's. cracked across every knuckle
I told you about my dad. I keep thinking about him now</source>
            <translation>he's got builder's hands. like my dad's. cracked across every knuckle
I told you about my dad. I keep thinking about him now</translation>
            <extra-sourcehash>337d8779</extra-sourcehash>
        </message>
        <message id="VH1677">
            <source>I didn't need to ask. I'd called his name into a tunnel and he'd come back to it
&quot;Henry,&quot; I said. he nodded. that was enough</source>
            <translation>I didn't need to ask. I'd called his name into a tunnel and he'd come back to it
&quot;Henry,&quot; I said. he nodded. that was enough</translation>
            <extra-sourcehash>22152287</extra-sourcehash>
        </message>
        <message id="VH1673">
            <source>H.V. you put it together in the chapel. the H. on the lodge list
H. for Helen</source>
            <translation>H.V. you put it together in the chapel. the H. on the lodge list
H. for Helen</translation>
            <extra-sourcehash>82a59d6d</extra-sourcehash>
        </message>
        <message id="VH1653">
            <source>you said it hours ago, in the main hall
numbers get passed on</source>
            <translation>you said it hours ago, in the main hall
numbers get passed on</translation>
            <extra-sourcehash>eefc025c</extra-sourcehash>
        </message>
        <message id="VH1688">
            <source>just me and her lantern down here
I counted, like we said. 2,512 steps. counting kept the dark where it belonged</source>
            <translation>just me and her lantern down here
I counted, like we said. 2,512 steps. counting kept the dark where it belonged</translation>
            <extra-sourcehash>b6cd623a</extra-sourcehash>
        </message>
        <message id="VH1691">
            <source>and he put Helen's tape in my other hand
he closed my fingers round it and held them shut for a while. then he let go</source>
            <translation>and he put Helen's tape in my other hand
he closed my fingers round it and held them shut for a while. then he let go</translation>
            <extra-sourcehash>d6e570f9</extra-sourcehash>
        </message>
        <message id="VH1698">
            <source>he says two calls came in about me. mine, and one from a stranger who wouldn't get off the line till they'd promised to come</source>
            <translation>he says two calls came in about me. mine, and one from a stranger who wouldn't get off the line till they'd promised to come</translation>
            <extra-sourcehash>698ec89b</extra-sourcehash>
        </message>
        <message id="VH1704">
            <source>I waved
he waved back. his whole arm, like a man stopping a bus. and out on Kalvskær the light switched itself off for the day</source>
            <translation>I waved
he waved back. his whole arm, like a man stopping a bus. and out on Kalvskær the light switched itself off for the day</translation>
            <extra-sourcehash>6c66c3c0</extra-sourcehash>
        </message>
        <message id="VH1726">
            <source>I'm shaking. not the cold kind
I'm going to stand very still until it stops</source>
            <translation>I'm shaking. not the cold kind
I'm going to stand very still until it stops</translation>
            <extra-sourcehash>17bf1ef1</extra-sourcehash>
        </message>
        <message id="VH1714">
            <source>Signal restored</source>
            <translation>Signal restored</translation>
            <extra-sourcehash>d1f5757f</extra-sourcehash>
        </message>
        <message id="VH1715">
            <source>I'm by the boiler. on the floor. there's a blanket on me that smells of coal
I don't know how long I was gone</source>
            <translation>I'm by the boiler. on the floor. there's a blanket on me that smells of coal
I don't know how long I was gone</translation>
            <extra-sourcehash>4ec2deae</extra-sourcehash>
        </message>
        <message id="VH1716">
            <source>he pulled me out and carried me up the steps. I never saw his face
a lantern. a beard. a hand round my arm like a vice</source>
            <translation>he pulled me out and carried me up the steps. I never saw his face
a lantern. a beard. a hand round my arm like a vice</translation>
            <extra-sourcehash>d476db8c</extra-sourcehash>
        </message>
        <message id="VH1719">
            <source>my bag's beside me. everything's in it but the visitors' book
he took it back. of course he did</source>
            <translation>my bag's beside me. everything's in it but the visitors' book
he took it back. of course he did</translation>
            <extra-sourcehash>e131a480</extra-sourcehash>
        </message>
        <message id="VH1721">
            <source>the phone's full of water. 4%. it thinks about every word I type for a long time</source>
            <translation>the phone's full of water. 4%. it thinks about every word I type for a long time</translation>
            <extra-sourcehash>6e64d78d</extra-sourcehash>
        </message>
        <message id="VH1722">
            <source>he's gone back down. I can hear him through the wall, humming
the boat and the moon</source>
            <translation>he's gone back down. I can hear him through the wall, humming
the boat and the moon</translation>
            <extra-sourcehash>c2675d77</extra-sourcehash>
        </message>
        <message id="VH1723">
            <source>I'm going to lie here and listen to him till the battery goes
if the screen goes dark, it's the phone. not me</source>
            <translation>I'm going to lie here and listen to him till the battery goes
if the screen goes dark, it's the phone. not me</translation>
            <extra-sourcehash>249f6ede</extra-sourcehash>
        </message>
        <message id="VH1707">
            <source>I've still got Helen's lantern. he lent it. lent
he's waited on that pier every Sunday since June. this Sunday somebody's coming, with her lantern</source>
            <translation>I've still got Helen's lantern. he lent it. lent
he's waited on that pier every Sunday since June. this Sunday somebody's coming, with her lantern</translation>
            <extra-sourcehash>a525d965</extra-sourcehash>
        </message>
        <message id="VH1708">
            <source>halfway across, Ove said &quot;they hum, old pipes. in a wind like last night's&quot;
I never told him anything hummed</source>
            <translation>halfway across, Ove said &quot;they hum, old pipes. in a wind like last night's&quot;
I never told him anything hummed</translation>
            <extra-sourcehash>63aaf00a</extra-sourcehash>
        </message>
    </context>
</TS>

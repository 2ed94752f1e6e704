<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Menus</name>
    <message id="menuItemStartGame">
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message id="menuItemContinue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="menuItemEnds">
        <source>Endings</source>
        <translation>Endings</translation>
    </message>
    <message id="menuItemStartFromBegin">
        <source>Start over</source>
        <translation>Start over</translation>
    </message>
    <message id="menuItemSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="menuItemCreators">
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message id="menuItemRate">
        <source>Rate the game</source>
        <translation>Rate the game</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="menuSettingsItemChangeLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="menuSettingsItemTurnMusic">
        <source>Music</source>
        <extracomment>A switch: shown followed by a space and the word for on or off ("Music on").</extracomment>
        <translation>Music</translation>
    </message>
    <message id="menuSettingsItemTurnSound">
        <source>Sounds</source>
        <extracomment>A switch: shown followed by a space and the word for on or off.</extracomment>
        <translation>Sounds</translation>
    </message>
    <message id="menuSettingsItemSpeed">
        <source>Fast replay</source>
        <extracomment>A switch: passages already played go by quickly when replayed. Shown followed by on or off.</extracomment>
        <translation>Fast replay</translation>
    </message>
    <message id="on">
        <source>on</source>
        <extracomment>Follows a switch's name.</extracomment>
        <translation>on</translation>
    </message>
    <message id="off">
        <source>off</source>
        <extracomment>Follows a switch's name.</extracomment>
        <translation>off</translation>
    </message>
    <message id="menuSettingsLanguageRussian">
        <source>Русский</source>
        <extracomment>Each language is named in itself.</extracomment>
        <translation>Русский</translation>
    </message>
    <message id="menuSettingsLanguageEnglish">
        <source>English</source>
        <extracomment>Each language is named in itself.</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Chat</name>
    <message id="rewind.end.button">
        <source>How do I change the past?</source>
        <extracomment>Under an ending; a tap explains rewinding.</extracomment>
        <translation>How do I change the past?</translation>
    </message>
    <message id="changeLastEvents">
        <source>Back to the last big decision</source>
        <extracomment>Under an ending; goes back to the newest saved point of the story.</extracomment>
        <translation>Back to the last big decision</translation>
    </message>
    <message id="restartFromBegining">
        <source>Start from the very beginning</source>
        <translation>Start from the very beginning</translation>
    </message>
    <message id="showHint">
        <source>Show a hint</source>
        <translation>Show a hint</translation>
    </message>
    <message id="hint.11">
        <source>Robert didn't have to guess. Whoever ran the sanatorium left instructions for exactly this night, on the last page of the doctor's notebook.

Open your files, read that page again, and go back to the moment Robert asked you what to do. If the page isn't among your files yet, Robert has walked past it somewhere in the building.</source>
        <extracomment>Shown over the picture of the last notebook page, after ending 11.</extracomment>
        <translation>Robert didn't have to guess. Whoever ran the sanatorium left instructions for exactly this night, on the last page of the doctor's notebook.

Open your files, read that page again, and go back to the moment Robert asked you what to do. If the page isn't among your files yet, Robert has walked past it somewhere in the building.</translation>
    </message>
    <message id="alert.restartDescription">
        <source>You are about to turn back time. Everything after that moment will disappear from the chat, and Robert won't remember any of it: he will simply be there again, waiting for your answer.

The endings you have found stay in your collection.</source>
        <extracomment>Shown once, before the first restart or return to a decision; its only button goes ahead.</extracomment>
        <translation>You are about to turn back time. Everything after that moment will disappear from the chat, and Robert won't remember any of it: he will simply be there again, waiting for your answer.

The endings you have found stay in your collection.</translation>
    </message>
    <message id="alert.restartButton">
        <source>Turn back time</source>
        <translation>Turn back time</translation>
    </message>
    <message id="rewind.end.alert.description">
        <source>Any answer you gave can be changed. Tap one of your own messages in the chat and time runs back to that moment: everything after it is forgotten, and you can answer Robert differently.

The endings you have found stay in your collection.</source>
        <translation>Any answer you gave can be changed. Tap one of your own messages in the chat and time runs back to that moment: everything after it is forgotten, and you can answer Robert differently.

The endings you have found stay in your collection.</translation>
    </message>
    <message id="rewind.end.alert.ok">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message id="notification.header1">
        <source>Robert</source>
        <extracomment>The title of every notification: the sender.</extracomment>
        <translation>Robert</translation>
    </message>
    <message id="notification1">
        <source>Are you there? I found something.</source>
        <extracomment>Notification bodies are texts from Robert calling the player back.</extracomment>
        <translation>Are you there? I found something.</translation>
    </message>
    <message id="notification2">
        <source>The lights just went out again. Please answer.</source>
        <translation>The lights just went out again. Please answer.</translation>
    </message>
    <message id="notification3">
        <source>I'm back. Are you still there?</source>
        <translation>I'm back. Are you still there?</translation>
    </message>
    <message id="notification4">
        <source>Someone is walking around upstairs. I need your help.</source>
        <translation>Someone is walking around upstairs. I need your help.</translation>
    </message>
    <message id="notification5">
        <source>Don't leave me alone here. Please.</source>
        <translation>Don't leave me alone here. Please.</translation>
    </message>
    <message id="notification6">
        <source>The storm is getting worse. Write back when you can.</source>
        <translation>The storm is getting worse. Write back when you can.</translation>
    </message>
    <message id="notification7">
        <source>I think I've worked something out. Are you with me?</source>
        <translation>I think I've worked something out. Are you with me?</translation>
    </message>
    <message id="notification8">
        <source>My battery's still holding. Talk to me?</source>
        <translation>My battery's still holding. Talk to me?</translation>
    </message>
    <message id="notification9">
        <source>It's so quiet here now. That's worse than the storm.</source>
        <translation>It's so quiet here now. That's worse than the storm.</translation>
    </message>
    <message id="notification10">
        <source>Hey? Is everything all right with you?</source>
        <translation>Hey? Is everything all right with you?</translation>
    </message>
    <message id="notification11">
        <source>There's another door. I don't want to open it without you.</source>
        <translation>There's another door. I don't want to open it without you.</translation>
    </message>
    <message id="notification12">
        <source>Nobody answers me but you. Come back.</source>
        <translation>Nobody answers me but you. Come back.</translation>
    </message>
    <message id="alert.askNotifications.text">
        <source>Sometimes Robert has to go quiet for a while. Allow notifications, and he will let you know when he's back.</source>
        <translation>Sometimes Robert has to go quiet for a while. Allow notifications, and he will let you know when he's back.</translation>
    </message>
    <message id="alert.askNotifications.okButton">
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message id="alert.askNotifications.cancelButton">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
</context>
<context>
    <name>Endings</name>
    <message id="end1">
        <source>Left in the Dark</source>
        <extracomment>The names of the nineteen endings, shown in the endings gallery.</extracomment>
        <translation>Left in the Dark</translation>
    </message>
    <message id="end2">
        <source>The Morning Ferry</source>
        <translation>The Morning Ferry</translation>
    </message>
    <message id="end3">
        <source>The Lighthouse</source>
        <translation>The Lighthouse</translation>
    </message>
    <message id="end4">
        <source>Swept Away</source>
        <translation>Swept Away</translation>
    </message>
    <message id="end5">
        <source>The Locked Ward</source>
        <translation>The Locked Ward</translation>
    </message>
    <message id="end6">
        <source>Silence on the Line</source>
        <translation>Silence on the Line</translation>
    </message>
    <message id="end7">
        <source>The Cold Room</source>
        <translation>The Cold Room</translation>
    </message>
    <message id="end8">
        <source>Henry's Tape</source>
        <translation>Henry's Tape</translation>
    </message>
    <message id="end9">
        <source>The Flooded Cellar</source>
        <translation>The Flooded Cellar</translation>
    </message>
    <message id="end10">
        <source>Dead Battery</source>
        <translation>Dead Battery</translation>
    </message>
    <message id="end11">
        <source>The Open Door</source>
        <translation>The Open Door</translation>
    </message>
    <message id="end12">
        <source>Stacy's Voice</source>
        <translation>Stacy's Voice</translation>
    </message>
    <message id="end13">
        <source>Helen's Secret</source>
        <translation>Helen's Secret</translation>
    </message>
    <message id="end14">
        <source>The Tide Comes In</source>
        <translation>The Tide Comes In</translation>
    </message>
    <message id="end15">
        <source>Dawn over Vesperholm</source>
        <translation>Dawn over Vesperholm</translation>
    </message>
    <message id="end16">
        <source>The Island Keeps Him</source>
        <translation>The Island Keeps Him</translation>
    </message>
    <message id="end17">
        <source>The New Patient</source>
        <translation>The New Patient</translation>
    </message>
    <message id="end18">
        <source>Safe Harbour</source>
        <translation>Safe Harbour</translation>
    </message>
    <message id="end19">
        <source>Only Static</source>
        <translation>Only Static</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message id="noFiles">
        <source>No files yet</source>
        <translation>No files yet</translation>
    </message>
    <message id="hospitallist">
        <source>VESPERHOLM SANATORIUM
Patient register. West wing, second floor

Room 201: Henry L., 64. Former lighthouse keeper. Insomnia, auditory hallucinations ("knocking"). Admitted in October. Sleep therapy.
Room 203: Stacy M., 19. Nervous exhaustion following the accident. Refuses food after dark. Admitted in November. Sleep therapy.
Room 204: Arthur B., 47. Chronic bronchitis. Transferred to the mainland.
Room 206: Margit S., 71. Senile confusion. Wanders at night; keep the door locked.
Room 207: Paul K., 33. Head injury. Discharged.
Room 209: vacant. Not to be assigned (Chief Physician's orders).

Rooms 201 and 203 are under the personal supervision of the Chief Physician. Night staff are not to enter them without him.

Helen Rask, senior nurse</source>
        <extracomment>A patient list on the sanatorium's paper.</extracomment>
        <translation>VESPERHOLM SANATORIUM
Patient register. West wing, second floor

Room 201: Henry L., 64. Former lighthouse keeper. Insomnia, auditory hallucinations ("knocking"). Admitted in October. Sleep therapy.
Room 203: Stacy M., 19. Nervous exhaustion following the accident. Refuses food after dark. Admitted in November. Sleep therapy.
Room 204: Arthur B., 47. Chronic bronchitis. Transferred to the mainland.
Room 206: Margit S., 71. Senile confusion. Wanders at night; keep the door locked.
Room 207: Paul K., 33. Head injury. Discharged.
Room 209: vacant. Not to be assigned (Chief Physician's orders).

Rooms 201 and 203 are under the personal supervision of the Chief Physician. Night staff are not to enter them without him.

Helen Rask, senior nurse</translation>
    </message>
    <message id="notebook1">
        <source>12 October

The morning ferry brought a new patient, a lighthouse keeper named Henry. He says he hasn't slept properly in eleven years, not since the night his light went out. Calm, polite, bone-tired. He asked whether the sanatorium has a cellar, and when I said it had, he asked me to keep it locked.

The island suits the treatment perfectly. No traffic, no newspapers, only the sea. Sleep therapy begins tomorrow: twenty hours a day, the rest for meals and conversation. I shall record the conversations on tape, as agreed with the board.

Helen says the west wing is draughty and the patients complain of noises in the pipes. I have ordered the boiler to be checked.</source>
        <extracomment>Four pages of the chief physician's notebook, in order.</extracomment>
        <translation>12 October

The morning ferry brought a new patient, a lighthouse keeper named Henry. He says he hasn't slept properly in eleven years, not since the night his light went out. Calm, polite, bone-tired. He asked whether the sanatorium has a cellar, and when I said it had, he asked me to keep it locked.

The island suits the treatment perfectly. No traffic, no newspapers, only the sea. Sleep therapy begins tomorrow: twenty hours a day, the rest for meals and conversation. I shall record the conversations on tape, as agreed with the board.

Helen says the west wing is draughty and the patients complain of noises in the pipes. I have ordered the boiler to be checked.</translation>
    </message>
    <message id="notebook2">
        <source>3 November

Henry sleeps better, but now he talks in his sleep, and always about the same thing: someone is knocking and he must not answer. Twice the night nurse has found him standing at the door of room 209 with his hand on the handle.

Stacy arrived on Tuesday. Nineteen, thin as a reed, terrified of the dark. At night she asks for the radio and listens to the hiss between the stations. She says that if you listen long enough, someone says your name.

I put it down to suggestion: the two of them sit together in the day room. I have had them served their meals at different hours.

The boiler man found nothing wrong with the pipes. The knocking goes on.</source>
        <translation>3 November

Henry sleeps better, but now he talks in his sleep, and always about the same thing: someone is knocking and he must not answer. Twice the night nurse has found him standing at the door of room 209 with his hand on the handle.

Stacy arrived on Tuesday. Nineteen, thin as a reed, terrified of the dark. At night she asks for the radio and listens to the hiss between the stations. She says that if you listen long enough, someone says your name.

I put it down to suggestion: the two of them sit together in the day room. I have had them served their meals at different hours.

The boiler man found nothing wrong with the pipes. The knocking goes on.</translation>
    </message>
    <message id="notebook3">
        <source>28 November

The storm is in its fourth day. The telephone line to the mainland is dead, and the ferry will not come until the weather turns.

Last night every patient on the second floor woke at the same minute, ten past three, and every one of them said they had heard knocking. I heard it too. It came from below, from the cellar: slow and patient, as if whoever it was had all the time in the world.

Two orderlies have gone, on a fishing boat. I cannot blame them.

Helen wants to move the patients into the chapel, where the walls are stone. Stacy will not be parted from her radio. Henry says it is already too late for him, and asked me to record one more session.</source>
        <translation>28 November

The storm is in its fourth day. The telephone line to the mainland is dead, and the ferry will not come until the weather turns.

Last night every patient on the second floor woke at the same minute, ten past three, and every one of them said they had heard knocking. I heard it too. It came from below, from the cellar: slow and patient, as if whoever it was had all the time in the world.

Two orderlies have gone, on a fishing boat. I cannot blame them.

Helen wants to move the patients into the chapel, where the walls are stone. Stacy will not be parted from her radio. Henry says it is already too late for him, and asked me to record one more session.</translation>
    </message>
    <message id="notebook4">
        <source>If anyone reads this, remember three things.

One. When the knocking starts, do not answer it, and do not open any door, whatever voice you hear on the other side. It knows our names. It learns them from us.

Two. Keep to the light. It does not come into a lit room. The generator is in the boathouse; the spare fuel is under the chapel stairs.

Three. Wait for the morning. Whatever you hear in the night, the ferry comes at dawn, and the fog always lifts before it does.

I am going down to the cellar now to finish what I started. Helen has the keys. Forgive me.</source>
        <extracomment>The last page; the hint of ending 11 sends the player here.</extracomment>
        <translation>If anyone reads this, remember three things.

One. When the knocking starts, do not answer it, and do not open any door, whatever voice you hear on the other side. It knows our names. It learns them from us.

Two. Keep to the light. It does not come into a lit room. The generator is in the boathouse; the spare fuel is under the chapel stairs.

Three. Wait for the morning. Whatever you hear in the night, the ferry comes at dawn, and the fog always lifts before it does.

I am going down to the cellar now to finish what I started. Helen has the keys. Forgive me.</translation>
    </message>
    <message id="audiohenry">
        <source>[Tape 7, side A. Session with patient H. L., room 201.]

DOCTOR: Tell me about the night the light went out.
HENRY: I've told you.
DOCTOR: Tell me again. For the tape.
HENRY: (pause) There was a storm, like this one. Around three I heard knocking at the door of the tower. Slow. Three knocks, then nothing, then three more. I thought it was a fisherman washed up on the rocks.
DOCTOR: Did you open the door?
HENRY: No. I went up to the lamp and stayed there till morning. And the light... the light went out by itself, doctor. The lamp was full of oil.
DOCTOR: And the knocking?
HENRY: It stopped when the sun came up. It always stops when the sun comes up. (pause) It's started again, you know. Downstairs. It followed me here.

[Recording ends.]</source>
        <extracomment>Transcripts of three tape recordings.</extracomment>
        <translation>[Tape 7, side A. Session with patient H. L., room 201.]

DOCTOR: Tell me about the night the light went out.
HENRY: I've told you.
DOCTOR: Tell me again. For the tape.
HENRY: (pause) There was a storm, like this one. Around three I heard knocking at the door of the tower. Slow. Three knocks, then nothing, then three more. I thought it was a fisherman washed up on the rocks.
DOCTOR: Did you open the door?
HENRY: No. I went up to the lamp and stayed there till morning. And the light... the light went out by itself, doctor. The lamp was full of oil.
DOCTOR: And the knocking?
HENRY: It stopped when the sun came up. It always stops when the sun comes up. (pause) It's started again, you know. Downstairs. It followed me here.

[Recording ends.]</translation>
    </message>
    <message id="audiostacy">
        <source>[Tape 9, side B. Session with patient S. M., room 203. A radio can be heard in the background.]

DOCTOR: Stacy, could you turn that down, please?
STACY: No. If I turn it off, I won't hear anything.
DOCTOR: Hear what?
STACY: Between the stations. Listen. There, do you hear it? Someone's saying my name. They've been saying it all week.
DOCTOR: It's only interference. The storm does that.
STACY: Yesterday it said yours.
DOCTOR: (pause) What did it say?
STACY: That you should stop going down to the cellar. That it isn't finished yet, and you're making it angry.
DOCTOR: Who told you I go down to the cellar?
STACY: Nobody told me. I heard it. (the static grows louder) It's saying it again. Can't you hear it?

[Static. Recording ends.]</source>
        <translation>[Tape 9, side B. Session with patient S. M., room 203. A radio can be heard in the background.]

DOCTOR: Stacy, could you turn that down, please?
STACY: No. If I turn it off, I won't hear anything.
DOCTOR: Hear what?
STACY: Between the stations. Listen. There, do you hear it? Someone's saying my name. They've been saying it all week.
DOCTOR: It's only interference. The storm does that.
STACY: Yesterday it said yours.
DOCTOR: (pause) What did it say?
STACY: That you should stop going down to the cellar. That it isn't finished yet, and you're making it angry.
DOCTOR: Who told you I go down to the cellar?
STACY: Nobody told me. I heard it. (the static grows louder) It's saying it again. Can't you hear it?

[Static. Recording ends.]</translation>
    </message>
    <message id="audiohelen">
        <source>[Unlabelled cassette, found in the nurses' room. A woman's voice, quiet, out of breath.]

This is Helen Rask, senior nurse. I don't know who will hear this. The doctor went down to the cellar three hours ago and he hasn't come back. The knocking stopped the moment he went in, and it hasn't started again, and somehow that is worse.

I've taken everyone to the chapel: Margit, Stacy, Henry. The lamps are lit and the door is barred. Stacy has her radio. She says it's quiet now. She says it's waiting.

If you're listening to this, the spare key to the chapel is on the hook by the boiler room. Don't come for us at night. Wait for the light. Please, wait for the light.

(A long pause. Faint knocking, three times.)

Oh God. Not again.

[Recording ends.]</source>
        <translation>[Unlabelled cassette, found in the nurses' room. A woman's voice, quiet, out of breath.]

This is Helen Rask, senior nurse. I don't know who will hear this. The doctor went down to the cellar three hours ago and he hasn't come back. The knocking stopped the moment he went in, and it hasn't started again, and somehow that is worse.

I've taken everyone to the chapel: Margit, Stacy, Henry. The lamps are lit and the door is barred. Stacy has her radio. She says it's quiet now. She says it's waiting.

If you're listening to this, the spare key to the chapel is on the hook by the boiler room. Don't come for us at night. Wait for the light. Please, wait for the light.

(A long pause. Faint knocking, three times.)

Oh God. Not again.

[Recording ends.]</translation>
    </message>
</context>
<context>
    <name>Quotation</name>
    <message id="quotetaionText">
        <source>Hell is empty,
and all the devils are here.</source>
        <extracomment>The epigraph, shown once at the very first launch.</extracomment>
        <translation>Hell is empty,
and all the devils are here.</translation>
    </message>
    <message id="quotetaionAuthor">
        <source>William Shakespeare, The Tempest</source>
        <translation>William Shakespeare, The Tempest</translation>
    </message>
    <message id="quotetaionButton">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message id="video.skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>Authors</name>
    <message id="authorOneName">
        <source>Story and words</source>
        <translation>Story and words</translation>
    </message>
    <message id="authorOneAbout">
        <source>Robert's voice, the island and its nineteen endings. Written to be read late at night, one message at a time.</source>
        <translation>Robert's voice, the island and its nineteen endings. Written to be read late at night, one message at a time.</translation>
    </message>
    <message id="authorTwoName">
        <source>Code, sound and pictures</source>
        <translation>Code, sound and pictures</translation>
    </message>
    <message id="authorTwoAbout">
        <source>The engine that makes Robert type, wait and go silent; the music, the static and the maps of the sanatorium.</source>
        <translation>The engine that makes Robert type, wait and go silent; the music, the static and the maps of the sanatorium.</translation>
    </message>
    <message id="authorTwoMoreInfo">
        <source>Every track, every picture and the opening film were made from scratch for Vesperholm, with free tools.</source>
        <translation>Every track, every picture and the opening film were made from scratch for Vesperholm, with free tools.</translation>
    </message>
    <message id="writeUs">
        <source>Write to us</source>
        <translation>Write to us</translation>
    </message>
    <message id="describeProblem">
        <source>Please describe the problem: what happened, what you expected instead, and what Robert's last message was. Thank you!</source>
        <extracomment>The start of the body of a support e-mail.</extracomment>
        <translation>Please describe the problem: what happened, what you expected instead, and what Robert's last message was. Thank you!</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message id="feedback.title">
        <source>Enjoying the story?</source>
        <translation>Enjoying the story?</translation>
    </message>
    <message id="feedback.description">
        <source>Tell us what you think of Vesperholm so far. Your rating helps Robert find more people to talk to.</source>
        <translation>Tell us what you think of Vesperholm so far. Your rating helps Robert find more people to talk to.</translation>
    </message>
    <message id="feedback.button">
        <source>Maybe later</source>
        <extracomment>Closes the sheet without a rating.</extracomment>
        <translation>Maybe later</translation>
    </message>
</context>
</TS>

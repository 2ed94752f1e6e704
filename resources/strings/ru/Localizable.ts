<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Menus</name>
    <message id="menuItemStartGame">
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message id="menuItemContinue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="menuItemEnds">
        <source>Endings</source>
        <translation>Концовки</translation>
    </message>
    <message id="menuItemStartFromBegin">
        <source>Start over</source>
        <translation>Начать сначала</translation>
    </message>
    <message id="menuItemSettings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="menuItemCreators">
        <source>Authors</source>
        <translation>Авторы</translation>
    </message>
    <message id="menuItemRate">
        <source>Rate the game</source>
        <translation>Оценить игру</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message id="menuSettingsItemChangeLanguage">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="menuSettingsItemTurnMusic">
        <source>Music</source>
        <extracomment>A switch: shown followed by a space and the word for on or off ("Music on").</extracomment>
        <translation>Музыка</translation>
    </message>
    <message id="menuSettingsItemTurnSound">
        <source>Sounds</source>
        <extracomment>A switch: shown followed by a space and the word for on or off.</extracomment>
        <translation>Звуки</translation>
    </message>
    <message id="menuSettingsItemSpeed">
        <source>Fast replay</source>
        <extracomment>A switch: passages already played go by quickly when replayed. Shown followed by on or off.</extracomment>
        <translation>Быстрый повтор</translation>
    </message>
    <message id="on">
        <source>on</source>
        <extracomment>Follows a switch's name.</extracomment>
        <translation>вкл</translation>
    </message>
    <message id="off">
        <source>off</source>
        <extracomment>Follows a switch's name.</extracomment>
        <translation>выкл</translation>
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
        <translation>Как изменить прошлое?</translation>
    </message>
    <message id="changeLastEvents">
        <source>Back to the last big decision</source>
        <extracomment>Under an ending; goes back to the newest saved point of the story.</extracomment>
        <translation>Вернуться к последнему важному выбору</translation>
    </message>
    <message id="restartFromBegining">
        <source>Start from the very beginning</source>
        <translation>Начать с самого начала</translation>
    </message>
    <message id="showHint">
        <source>Show a hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message id="hint.11">
        <source>The sea was still in the tunnel. The last page of Dr Maris's notebook says it plainly: the way to Kalvskær is dry only for two hours either side of low water. If the water at the gate is over your boots, or the bell halfway is ringing, it is already too late.

Robert went down hours before low water, while the sea was still leaving the tunnel. Open the last notebook page in your files, then go back to the moment Robert asked whether to go now or wait.</source>
        <extracomment>Shown over the picture of the last notebook page, after ending 11.</extracomment>
        <translation>В туннеле ещё стояло море. На последней странице блокнота доктора Мариса сказано прямо: путь на Кальвскер сухой только два часа до и после малой воды. Если у решётки вода выше сапог или на полпути звонит колокол — уже поздно.

Роберт спустился к решётке за много часов до малой воды, когда море ещё уходило из туннеля. Откройте в файлах последнюю страницу блокнота и вернитесь к моменту, когда Роберт спросил, идти сейчас или подождать.</translation>
    </message>
    <message id="alert.restartDescription">
        <source>You are about to turn back time. Everything after that moment will disappear from the chat, and Robert won't remember any of it: he will simply be there again, waiting for your answer.

The endings you have found stay in your collection.</source>
        <extracomment>Shown once, before the first restart or return to a decision; its only button goes ahead.</extracomment>
        <translation>Вы собираетесь повернуть время вспять. Всё, что случилось после этого момента, исчезнет из переписки, и Роберт ничего об этом не вспомнит: он просто снова окажется там же и будет ждать вашего ответа.

Найденные концовки останутся в вашей коллекции.</translation>
    </message>
    <message id="alert.restartButton">
        <source>Start over</source>
        <translation>Начать сначала</translation>
    </message>
    <message id="rewind.end.alert.description">
        <source>Any answer you gave can be changed. Tap one of your own messages in the chat and time runs back to that moment: everything after it is forgotten, and you can answer Robert differently.

The endings you have found stay in your collection.</source>
        <translation>Любой свой ответ можно изменить. Нажмите на одно из своих сообщений в переписке, и время вернётся к этому моменту: всё, что было после, забудется, и вы сможете ответить Роберту иначе.

Найденные концовки останутся в вашей коллекции.</translation>
    </message>
    <message id="rewind.end.alert.ok">
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message id="notification.header1">
        <source>Robert</source>
        <extracomment>The title of every notification: the sender.</extracomment>
        <translation>Роберт</translation>
    </message>
    <message id="notification1">
        <source>Are you there? I found something.</source>
        <extracomment>Notification bodies are texts from Robert calling the player back.</extracomment>
        <translation>Ты здесь? Я кое-что нашёл.</translation>
    </message>
    <message id="notification2">
        <source>The lights just went out again. Please answer.</source>
        <translation>Свет опять погас. Ответь, пожалуйста.</translation>
    </message>
    <message id="notification3">
        <source>I'm back. Are you still there?</source>
        <translation>Я вернулся. Ты ещё тут?</translation>
    </message>
    <message id="notification4">
        <source>Someone is walking around upstairs. I need your help.</source>
        <translation>Наверху кто-то ходит. Мне нужна твоя помощь.</translation>
    </message>
    <message id="notification5">
        <source>Don't leave me alone here. Please.</source>
        <translation>Не оставляй меня здесь одного. Пожалуйста.</translation>
    </message>
    <message id="notification6">
        <source>The storm is getting worse. Write back when you can.</source>
        <translation>Шторм усиливается. Напиши, как сможешь.</translation>
    </message>
    <message id="notification7">
        <source>I think I've worked something out. Are you with me?</source>
        <translation>Кажется, я кое-что понял. Ты со мной?</translation>
    </message>
    <message id="notification8">
        <source>My battery's still holding. Talk to me?</source>
        <translation>Батарея пока держится. Напишешь мне?</translation>
    </message>
    <message id="notification9">
        <source>It's so quiet here now. That's worse than the storm.</source>
        <translation>Здесь стало так тихо. Это хуже, чем шторм.</translation>
    </message>
    <message id="notification10">
        <source>Hey? Is everything all right with you?</source>
        <translation>Эй? У тебя всё в порядке?</translation>
    </message>
    <message id="notification11">
        <source>There's another door. I don't want to open it without you.</source>
        <translation>Тут ещё одна дверь. Не хочу открывать её без тебя.</translation>
    </message>
    <message id="notification12">
        <source>Nobody answers me but you. Come back.</source>
        <translation>Кроме тебя, мне никто не отвечает. Возвращайся.</translation>
    </message>
    <message id="alert.askNotifications.text">
        <source>Sometimes Robert has to go quiet for a while. Allow notifications, and he will let you know when he's back.</source>
        <translation>Иногда Роберту приходится надолго замолчать. Разрешите уведомления — и он даст знать, когда снова выйдет на связь.</translation>
    </message>
    <message id="alert.askNotifications.okButton">
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message id="alert.askNotifications.cancelButton">
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>Endings</name>
    <message id="end1">
        <source>Very Old Pipes</source>
        <extracomment>The names of the nineteen endings, shown in the endings gallery.</extracomment>
        <translation>Очень старые трубы</translation>
    </message>
    <message id="end2">
        <source>His Island</source>
        <translation>Его остров</translation>
    </message>
    <message id="end3">
        <source>The Deep End</source>
        <translation>На дне бассейна</translation>
    </message>
    <message id="end4">
        <source>Behind the Boathouse</source>
        <translation>Ночь за лодочным сараем</translation>
    </message>
    <message id="end5">
        <source>Locked In Till Morning</source>
        <translation>Взаперти до утра</translation>
    </message>
    <message id="end6">
        <source>Not One Word Since</source>
        <translation>С тех пор ни слова</translation>
    </message>
    <message id="end7">
        <source>Into the Black Water</source>
        <translation>В чёрной воде</translation>
    </message>
    <message id="end8">
        <source>The Borrowed Lantern</source>
        <translation>Фонарь взаймы</translation>
    </message>
    <message id="end9">
        <source>The Radiators Don't Hum</source>
        <translation>Батареи не напевают</translation>
    </message>
    <message id="end10">
        <source>Five Kilometres the Wrong Way</source>
        <translation>Пять километров не туда</translation>
    </message>
    <message id="end11">
        <source>Before the Ebb</source>
        <translation>Не дождавшись отлива</translation>
    </message>
    <message id="end12">
        <source>A Water Tower, Sir?</source>
        <translation>С водонапорной башни?</translation>
    </message>
    <message id="end13">
        <source>The Longest Survey</source>
        <translation>Самый долгий отчёт</translation>
    </message>
    <message id="end14">
        <source>Wrong Number After All</source>
        <translation>Всё-таки не тот номер</translation>
    </message>
    <message id="end15">
        <source>The Blue House in Skarvik</source>
        <translation>Синий дом у церкви</translation>
    </message>
    <message id="end16">
        <source>A Door with a Code</source>
        <translation>Дверь с кодовым замком</translation>
    </message>
    <message id="end17">
        <source>One Bar</source>
        <translation>Одна полоска</translation>
    </message>
    <message id="end18">
        <source>Helen's Number</source>
        <translation>Номер Хелен</translation>
    </message>
    <message id="end19">
        <source>Left to the Birds</source>
        <translation>Оставить птицам</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message id="noFiles">
        <source>No files yet</source>
        <translation>Файлов пока нет</translation>
    </message>
    <message id="hospitallist">
        <source>VESPERHOLM SANATORIUM
Patient list as at 28 September 1979
Transfer by order of the Health Board: 30 September

1. Alm, Karin, 61. TRANSFERRED: RAVNHOLT
2. Berg, Tora, 74. TRANSFERRED: RAVNHOLT
3. Dahl, Einar, 58. TRANSFERRED: RAVNHOLT
4. Eide, Ragnhild, 66. TRANSFERRED: RAVNHOLT
5. Falk, Oskar, 43. TRANSFERRED: RAVNHOLT
6. Haug, Sigrid, 80. TRANSFERRED: RAVNHOLT
7. Holm, Per, 37. TRANSFERRED: RAVNHOLT
8. Isaksen, Liv, 52. TRANSFERRED: RAVNHOLT
9. Jakobsen, Nils, 69. TRANSFERRED: RAVNHOLT
10. Kvist, Marta, 47. TRANSFERRED: RAVNHOLT
11. Lund, Håkon, 71. TRANSFERRED: RAVNHOLT
12. Nes, Ingrid, 55. TRANSFERRED: RAVNHOLT
13. Olsen, Trygve, 63. TRANSFERRED: RAVNHOLT
14. Pihl, Astrid, 29. TRANSFERRED: RAVNHOLT
15. Rud, Gunnar, 76. TRANSFERRED: RAVNHOLT
16. Sand, Elsa, 48. TRANSFERRED: RAVNHOLT
17. Strand, Johan, 34. TRANSFERRED: RAVNHOLT
18. Tveit, Anna, 67. TRANSFERRED: RAVNHOLT
19. Ulv, Bjørn, 45. TRANSFERRED: RAVNHOLT
20. Vang, Hilde, 59. TRANSFERRED: RAVNHOLT
21. Øye, Arne, 72. TRANSFERRED: RAVNHOLT

Placement pending (Chief Physician's decision):
22. Aske, Henry, 19. Boiler room.
23. Moll, Stacy, 9. Room 26, children.

[In red pen across both lines, pressed so hard the nib has gone through the paper:] LOST 29.9.79

Chief Physician: Dr E. Maris
Ward Sister: Sister H. Vik</source>
        <extracomment>A patient list on the sanatorium's paper.</extracomment>
        <translation>САНАТОРИЙ «ВЕСПЕРХОЛЬМ»
Список пациентов на 28 сентября 1979 г.
Перевод по распоряжению Управления здравоохранения: 30 сентября

1. Альм, Карин, 61. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
2. Берг, Тура, 74. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
3. Даль, Эйнар, 58. ПЕРЕВЕДЁН: РАВНХОЛЬТ
4. Эйде, Рагнхильд, 66. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
5. Фальк, Оскар, 43. ПЕРЕВЕДЁН: РАВНХОЛЬТ
6. Хауг, Сигрид, 80. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
7. Хольм, Пер, 37. ПЕРЕВЕДЁН: РАВНХОЛЬТ
8. Исаксен, Лив, 52. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
9. Якобсен, Нильс, 69. ПЕРЕВЕДЁН: РАВНХОЛЬТ
10. Квист, Марта, 47. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
11. Лунд, Хокон, 71. ПЕРЕВЕДЁН: РАВНХОЛЬТ
12. Нес, Ингрид, 55. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
13. Ульсен, Трюгве, 63. ПЕРЕВЕДЁН: РАВНХОЛЬТ
14. Пиль, Астрид, 29. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
15. Руд, Гуннар, 76. ПЕРЕВЕДЁН: РАВНХОЛЬТ
16. Санд, Эльса, 48. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
17. Странд, Юхан, 34. ПЕРЕВЕДЁН: РАВНХОЛЬТ
18. Твейт, Анна, 67. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
19. Ульв, Бьёрн, 45. ПЕРЕВЕДЁН: РАВНХОЛЬТ
20. Ванг, Хильде, 59. ПЕРЕВЕДЕНА: РАВНХОЛЬТ
21. Эйе, Арне, 72. ПЕРЕВЕДЁН: РАВНХОЛЬТ

Распределение не назначено (решение главного врача):
22. Аске, Генри, 19. Котельная.
23. Молль, Стейси, 9. Палата 26, детская.

[Красной ручкой поперёк обеих строк, с таким нажимом, что перо прорвало бумагу:] ПРОПАЛИ 29.9.79

Главный врач: д-р Э. Марис
Старшая сестра: сестра Х. Вик</translation>
    </message>
    <message id="notebook1">
        <source>14 August 1979

The Health Board's letter came on the Tuesday boat. Vesperholm is to close on the thirtieth of September. All patients to be transferred to the state hospital at Ravnholt; staff to be released with three months' pay. "In the interests of economy and modern care."

I have seen Ravnholt. I went there in '71, as an inspector. Locked wards, a hundred beds to a corridor, children kept with the adults because there is nowhere else to keep them. Nobody there is cruel. Nobody there has the time not to be.

Most of ours will bear it. Some will not.

I have seen Ravnholt. I will not send a child there.

E. Maris, Chief Physician

[The word "child" is underlined three times.]</source>
        <extracomment>Four pages of the chief physician's notebook, in order.</extracomment>
        <translation>14 августа 1979

Письмо из Управления здравоохранения пришло со вторничной лодкой. Весперхольм закрывается тридцатого сентября. Всех пациентов перевести в государственную больницу в Равнхольте, персонал уволить с выплатой жалованья за три месяца. «В интересах экономии и современного ухода».

Я видел Равнхольт. Был там в семьдесят первом, с инспекцией. Запертые отделения, по сто коек на коридор, дети вместе со взрослыми, потому что больше их держать негде. Никто там не жесток. Просто ни у кого нет времени не быть жестоким.

Большинство наших это перенесут. Некоторые — нет.

Я видел Равнхольт. Ребёнка я туда не отправлю.

Э. Марис, главный врач

[Слово «ребёнка» подчёркнуто три раза.]</translation>
    </message>
    <message id="notebook2">
        <source>2 September 1979

Ravnholt's assessor came on the Friday boat. He stayed four hours and spoke to me for ten minutes.

He asked about the Aske boy. I told him the truth, and he did not write it down. Henry came to us at eleven, from a children's home on the mainland. He is nineteen now. Keeps the boilers alive better than any engineer we ever paid. Has not spoken since he was seven. Hums.

He knows every pipe in this building by its voice. In winter he sleeps beside the boiler: it is warm there, and nobody asks him questions.

The assessor wrote: "mute, deficient, suitable for the closed ward."

Little Stacy followed Henry about all afternoon, holding his lamp. She says he sings her to sleep through the pipes. I believe he does.

Helen asked me tonight what I mean to do. I told her I did not know yet. That was a lie.

E. M.</source>
        <translation>2 сентября 1979

Эксперт из Равнхольта приплыл пятничной лодкой. Пробыл четыре часа, со мной проговорил десять минут.

Спрашивал про мальчика Аске. Я сказал ему правду, а он не стал её записывать. Генри попал к нам в одиннадцать лет, из детского дома на материке. Сейчас ему девятнадцать. Управляется с котлами лучше любого инженера, которому мы когда-либо платили. Не говорит с семи лет. Напевает.

Он знает каждую трубу в этом здании по голосу. Зимой спит у котла: там тепло и никто ни о чём не спрашивает.

Эксперт записал: «немой, умственно отсталый, показано закрытое отделение».

Маленькая Стейси весь день ходила за Генри хвостиком и держала ему лампу. Говорит, что он поёт ей колыбельные через трубы. Я ей верю.

Вечером Хелен спросила, что я собираюсь делать. Я ответил, что пока не знаю. Это была неправда.

Э. М.</translation>
    </message>
    <message id="notebook3">
        <source>21 September 1979

The spring tide falls on Michaelmas night. Low water at 02:10. The old cable tunnel to the lighthouse on Kalvskær is dry for two hours either side of low water. I walked it with Helen on Sunday: 1,900 metres, wet to the ankle, no worse.

Arvid will wait at the light with the boat. Helen will take them through. Her sister will take Stacy: a new name, a new school, a house where the doors do not lock from the outside. Henry will go wherever Henry chooses.

On the thirtieth the transfer boat comes for twenty-three and finds twenty-one. The fishermen say there will be weather by then. Two patients wandered out into the storm, and the sea took them. The list will say LOST.

I have written untruths on paper before, to ease a death. This is the first I shall write to save a life.

God forgive me the ink.</source>
        <translation>21 сентября 1979

Большой отлив придётся на ночь двадцать девятого сентября. Малая вода — в 02:10. Старый кабельный туннель к маяку на Кальвскере сухой по два часа до и после малой воды. В воскресенье мы с Хелен прошли его: 1900 метров, вода по щиколотку, не больше.

Арвид будет ждать у маяка с лодкой. Хелен проведёт их. Стейси возьмёт к себе её сестра: новое имя, новая школа, дом, где двери не запирают снаружи. Генри пойдёт туда, куда решит сам.

Тридцатого за двадцатью тремя пациентами придёт лодка, а найдёт она двадцать одного. Рыбаки говорят, к тому времени разыграется шторм. Двое ушли ночью в бурю, и их забрало море. В списке будет: ПРОПАЛИ.

Я и раньше писал на бумаге неправду — чтобы облегчить чью-то смерть. Впервые пишу её, чтобы спасти жизнь.

Господи, прости мне эти чернила.</translation>
    </message>
    <message id="notebook4">
        <source>For whoever keeps the island after me.

The tunnel runs 1,900 metres, from the gate below the boiler room to the cellar of the Kalvskær light. It is dry for two hours either side of low water, and not a minute longer. ONLY AT THE EBB: I painted that on the rock myself.

Never go down on a rising tide, and never go early because the weather frightens you. The sea comes back faster than a man can walk. If the water at the gate is over your boots, turn round.

Halfway there is a bell hung from the roof. It rings when the water comes in. If it is ringing, you are already too late: go back.

Low water comes about fifty minutes later each day. Henry knows the tables better than I do; ask him.

The radio at the light runs on its own batteries. Arvid changes them every autumn.

And do not take the rowboat into the sound for two hours either side of high water. The current runs the wrong way.

E. M.</source>
        <extracomment>The last page; the hint of ending 11 sends the player here.</extracomment>
        <translation>Тому, кто будет хранить остров после меня.

Туннель тянется на 1900 метров — от решётки под котельной до подвала маяка на Кальвскере. Он сухой по два часа до и после малой воды, и ни минутой дольше. ТОЛЬКО В ОТЛИВ — я сам написал это на скале.

Никогда не спускайтесь туда в прилив и не идите раньше времени, даже если пугает погода. Море возвращается быстрее, чем идёт человек. Если у решётки вода выше сапог, поворачивайте назад.

На полпути с потолка свисает колокол. Он звонит, когда прибывает вода. Если он звонит, вы уже опоздали: возвращайтесь.

Малая вода с каждым днём наступает примерно на пятьдесят минут позже. Генри знает таблицы приливов лучше меня — спросите у него.

Рация на маяке работает от собственных батарей. Арвид меняет их каждую осень.

И не выходите на вёсельной лодке в пролив за два часа до и после полной воды: течение там идёт не туда.

Э. М.</translation>
    </message>
    <message id="audiohenry">
        <source>[Cassette labelled HENRY in the doctor's hand. The label is worn almost through. The roar of a boiler room in the background.]

DOCTOR: It's Tuesday, Henry. The twenty-fifth. I've brought the recorder down; I hope you don't mind.
(silence)
DOCTOR: They've set a date for the transfer. The thirtieth. I wanted you to hear it from me.
(silence)
DOCTOR: Ravnholt is a big hospital. Clean. There's no sea there. No boilers of your own.
(silence; a valve clanks)
DOCTOR: Henry, I need to know what you want. Not what I want. Not what the Board wants. You.
(a long silence; then humming, low: the tune about the boat and the moon, a whole verse of it)
DOCTOR: I know. I know.
(silence)
A VOICE, rough and young, as if it has not been used for years: Stay.
(a pause)
DOCTOR (very quietly): Thank you, Henry.

[Recording ends.]</source>
        <extracomment>Transcripts of three tape recordings.</extracomment>
        <translation>[Кассета с надписью ГЕНРИ, почерк доктора. Наклейка стёрта почти насквозь. На фоне гудит котельная.]

ДОКТОР: Сегодня вторник, Генри. Двадцать пятое. Я принёс магнитофон вниз, надеюсь, ты не против.
(тишина)
ДОКТОР: Назначили дату перевода. Тридцатое. Я хотел, чтобы ты узнал это от меня.
(тишина)
ДОКТОР: Равнхольт — большая больница. Чистая. Моря там нет. И своих котлов у тебя там не будет.
(тишина; лязгает вентиль)
ДОКТОР: Генри, мне нужно знать, чего хочешь ты. Не я. Не управление. Ты.
(долгая тишина; потом тихий напев — песенка про лодку и луну, целый куплет)
ДОКТОР: Знаю. Я знаю.
(тишина)
ГОЛОС, хриплый и молодой, будто им не пользовались много лет: Остаться.
(пауза)
ДОКТОР (очень тихо): Спасибо, Генри.

[Запись обрывается.]</translation>
    </message>
    <message id="audiostacy">
        <source>[Cassette labelled STACY in the doctor's hand. September 1979. A small child's voice; pipes humming in the background.]

DOCTOR: Are you comfortable, Stacy?
STACY: Mm. Is it recording? The little wheels are going round.
DOCTOR: It's recording. How are you sleeping?
STACY: Good. The humming man in the pipes sings me to sleep. Every night. The one about the boat and the moon.
DOCTOR: The humming man in the pipes?
STACY: You can't see him. He's shy.
DOCTOR: And what else is new?
STACY: Sister Helen says we're going on an adventure. Under the sea, where the ships can't find us.
DOCTOR: (pause) Did she say when?
STACY: When the sea goes really far out. It's a secret. I can tell you, because you're in it.
DOCTOR: Are you scared, Stacy?
STACY: No.
DOCTOR: Not even of the sea?
STACY: Only of Ravnholt.

[Recording ends.]</source>
        <translation>[Кассета с надписью СТЕЙСИ, почерк доктора. Сентябрь 1979. Детский голос; на фоне гудят трубы.]

ДОКТОР: Тебе удобно, Стейси?
СТЕЙСИ: Угу. А оно записывает? Колёсики крутятся.
ДОКТОР: Записывает. Как ты спишь?
СТЕЙСИ: Хорошо. Дяденька в трубах поёт мне колыбельные. Каждую ночь. Про лодку и луну.
ДОКТОР: Дяденька в трубах?
СТЕЙСИ: Его не видно. Он стеснительный.
ДОКТОР: А что ещё у тебя нового?
СТЕЙСИ: Сестра Хелен говорит, у нас будет приключение. Под морем, где нас не найдут корабли.
ДОКТОР: (пауза) А она сказала когда?
СТЕЙСИ: Когда море уйдёт совсем далеко. Это секрет. Вам можно, вы ведь тоже в нём.
ДОКТОР: Тебе страшно, Стейси?
СТЕЙСИ: Нет.
ДОКТОР: Даже моря не боишься?
СТЕЙСИ: Только Равнхольта.

[Запись обрывается.]</translation>
    </message>
    <message id="audiohelen">
        <source>[Cassette labelled HELEN in the doctor's hand. A woman's voice, warm, a little hoarse; an engine and waves in the background.]

Henry, it's Helen. I'm recording this in Arvid's wheelhouse, so forgive the engine.

If I'm ever not on the boat, it isn't because I forgot you. It's because I couldn't come. That's all it will ever mean. Don't wait on the pier in the rain on my account.

Stacy asks about you every year. She's a grown woman and she still sleeps with the radio on, because it hums. She's in Skarvik. The blue house by the church. She'd come. If you let her.

And I expect the day room door still sticks. My number's on the wall in there. If you're ever stuck, text me, and somebody will come and rescue you from a door.

Keep the boiler lit. Keep the doctor's page safe.

Look after our island, Henry.

[Recording ends.]</source>
        <translation>[Кассета с надписью ХЕЛЕН, почерк доктора. Женский голос, тёплый, чуть хрипловатый; на фоне стучит мотор и плещут волны.]

Генри, это Хелен. Записываю в рубке у Арвида, так что прости за мотор.

Если меня когда-нибудь не будет в лодке, то не потому, что я тебя забыла, а потому, что я не смогла приехать. Только это и ничего больше. Не жди меня на пирсе под дождём.

Стейси каждый год о тебе спрашивает. Она давно взрослая, а всё равно спит с включённым радио, потому что оно напевает. Она в Скарвике. Синий дом у церкви. Она бы приехала. Если ты позволишь.

А дверь в комнате отдыха, наверное, всё так же заедает. Мой номер там, на стене. Если застрянешь — напиши мне, и кто-нибудь придёт спасать тебя от двери.

Не давай котлу погаснуть. Береги страницу доктора.

Присмотри за нашим островом, Генри.

[Запись обрывается.]</translation>
    </message>
</context>
<context>
    <name>Quotation</name>
    <message id="quotetaionText">
        <source>No man is an island,
entire of itself.</source>
        <extracomment>The epigraph, shown once at the very first launch.</extracomment>
        <translation>Нет человека, который был бы как остров,
сам по себе.</translation>
    </message>
    <message id="quotetaionAuthor">
        <source>John Donne, Devotions upon Emergent Occasions</source>
        <translation>Джон Донн, «Обращения к Господу в час нужды и бедствий»</translation>
    </message>
    <message id="quotetaionButton">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>Video</name>
    <message id="video.skip">
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>Authors</name>
    <message id="authorOneName">
        <source>Story and words</source>
        <translation>Сюжет и текст</translation>
    </message>
    <message id="authorOneAbout">
        <source>Robert's voice, the island and its nineteen endings. Written to be read late at night, one message at a time.</source>
        <translation>Голос Роберта, остров и девятнадцать концовок. Написано для того, чтобы читать поздно ночью, по одному сообщению.</translation>
    </message>
    <message id="authorTwoName">
        <source>Code, sound and pictures</source>
        <translation>Код, звук и картинки</translation>
    </message>
    <message id="authorTwoAbout">
        <source>The engine that makes Robert type, wait and go silent; the music, the static and the maps of the sanatorium.</source>
        <translation>Движок, благодаря которому Роберт печатает, ждёт и пропадает; музыка, помехи и планы санатория.</translation>
    </message>
    <message id="authorTwoMoreInfo">
        <source>Every track, every picture and the opening film were made from scratch for Vesperholm, with free tools.</source>
        <translation>Вся музыка, все картинки и вступительный ролик сделаны с нуля специально для «Весперхольма» на свободных программах.</translation>
    </message>
    <message id="writeUs">
        <source>Write to us</source>
        <translation>Написать нам</translation>
    </message>
    <message id="describeProblem">
        <source>Please describe the problem: what happened, what you expected instead, and what Robert's last message was. Thank you!</source>
        <extracomment>The start of the body of a support e-mail.</extracomment>
        <translation>Опишите, пожалуйста, проблему: что произошло, чего вы ожидали и каким было последнее сообщение Роберта. Спасибо!</translation>
    </message>
</context>
<context>
    <name>Rating</name>
    <message id="feedback.title">
        <source>Enjoying the story?</source>
        <translation>Как вам история?</translation>
    </message>
    <message id="feedback.description">
        <source>Tell us what you think of Vesperholm so far. Your rating helps Robert find more people to talk to.</source>
        <translation>Расскажите, как вам «Весперхольм». Ваша оценка поможет Роберту найти новых собеседников.</translation>
    </message>
    <message id="feedback.button">
        <source>Maybe later</source>
        <extracomment>Closes the sheet without a rating.</extracomment>
        <translation>Может быть, позже</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message id="alert.cancel">
        <source>Cancel</source>
        <extracomment>The button of a question that changes nothing.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message id="alert.restart.text">
        <source>You are about to start the story again from the very beginning. This whole chat will disappear, every answer you gave with it, and Robert will not remember you.

The endings you have found stay in your collection.</source>
        <extracomment>Asked before the story starts over, from the menu or under an ending.</extracomment>
        <translation>Вы собираетесь начать историю с самого начала. Вся эта переписка исчезнет вместе со всеми вашими ответами, и Роберт вас не вспомнит.

Найденные концовки останутся в вашей коллекции.</translation>
    </message>
    <message id="alert.rewind.ok">
        <source>Turn back time</source>
        <extracomment>The button that goes back to an earlier moment of the chat.</extracomment>
        <translation>Повернуть время вспять</translation>
    </message>
    <message id="alert.rewindLine.text">
        <source>Back to your answer: “%1”

Everything after it will disappear from the chat, and Robert won't remember any of it: you can answer again from there. The endings you have found stay in your collection.</source>
        <extracomment>Asked when the player clicks one of their own lines; %1 is that line.</extracomment>
        <translation>Назад к вашему ответу: «%1»

Всё, что было после него, исчезнет из переписки, и Роберт ничего этого не вспомнит: можно будет ответить заново. Найденные концовки останутся в вашей коллекции.</translation>
    </message>
    <message id="chat.ownLine.hint">
        <source>Click to go back to this moment</source>
        <extracomment>Shown beside the player's own line under the mouse.</extracomment>
        <translation>Нажмите, чтобы вернуться сюда</translation>
    </message>
    <message id="a11y.screen.startMenu">
        <source>Start menu</source>
        <extracomment>Screen readers: the menu of the first launch.</extracomment>
        <translation>Главное меню</translation>
    </message>
    <message id="a11y.screen.continueMenu">
        <source>Game menu</source>
        <extracomment>Screen readers: the menu over the game.</extracomment>
        <translation>Меню игры</translation>
    </message>
    <message id="a11y.screen.settingsMenu">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="a11y.screen.languagesMenu">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="a11y.screen.intro">
        <source>Opening film</source>
        <translation>Вступительный ролик</translation>
    </message>
    <message id="a11y.screen.debugSettings">
        <source>Developers' settings</source>
        <translation>Настройки разработчика</translation>
    </message>
    <message id="a11y.screen.artefacts">
        <source>Stored artefacts</source>
        <translation>Сохранённые артефакты</translation>
    </message>
    <message id="a11y.rating.face">
        <source>%1 out of 5</source>
        <extracomment>Screen readers: one of the rating sheet's five faces.</extracomment>
        <translation>%1 из 5</translation>
    </message>
    <message id="ending.a11y.unreached">
        <source>Not found yet</source>
        <extracomment>Screen readers: an ending of the gallery not reached yet.</extracomment>
        <translation>Ещё не найдена</translation>
    </message>
    <message id="debug.fastMode">
        <source>Fast mode: no waiting for Robert</source>
        <extracomment>Developers' screen.</extracomment>
        <translation>Быстрый режим: без ожидания Роберта</translation>
    </message>
    <message id="debug.refresh">
        <source>Check the story file</source>
        <extracomment>Developers' screen: looks at the story file again.</extracomment>
        <translation>Обновить</translation>
    </message>
    <message id="debug.refreshing">
        <source>Checking…</source>
        <extracomment>Developers' screen: while the story file is looked at.</extracomment>
        <translation>Обновляется</translation>
    </message>
    <message id="debug.artefacts">
        <source>Stored artefacts</source>
        <extracomment>Developers' screen.</extracomment>
        <translation>Сохранённые артефакты</translation>
    </message>
    <message id="debug.noArtefacts">
        <source>No artefact records stored</source>
        <extracomment>Developers' screen.</extracomment>
        <translation>Сохранённых артефактов нет</translation>
    </message>
    <message id="debug.storyFile">
        <source>Story file</source>
        <extracomment>Developers' screen: the title of what the check of the story file found.</extracomment>
        <translation>Файл истории</translation>
    </message>
    <message id="chat.newMessages">
        <source>New messages</source>
        <extracomment>A marker over the chat when lines came while the player read further up.</extracomment>
        <translation>Новые сообщения</translation>
    </message>
    <message id="menuSettings.state">
        <source>%1: %2</source>
        <extracomment>A settings line: %1 is the setting (Music), %2 its state (on or off).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message id="menu.a11y.inUse">
        <source>%1, in use</source>
        <extracomment>Screen readers: the language the game speaks now; %1 is its name.</extracomment>
        <translation>%1, выбран</translation>
    </message>
    <message id="first.note.title">
        <source>Before you begin</source>
        <extracomment>The first launch: a note before the quotation.</extracomment>
        <translation>Прежде чем начать</translation>
    </message>
    <message id="first.note.text">
        <source>This story has white flashes and flickering static. If flashing light or movement on the screen is hard for you, turn on Reduce flashing: the flashes become a fade to dark, and nothing on the screen keeps moving. You can change it later in the settings.</source>
        <extracomment>The first launch: what flashes in the game, and the switch that calms it.</extracomment>
        <translation>В этой истории есть белые вспышки и мерцающие помехи. Если вспышки или движение на экране даются вам тяжело, включите «Меньше вспышек»: вспышки сменятся затемнением, и ничто на экране не будет двигаться без остановки. Позже это можно изменить в настройках.</translation>
    </message>
    <message id="first.note.continue">
        <source>Continue</source>
        <extracomment>The first launch: on from the note to the quotation.</extracomment>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message id="storage.recordsDamaged">
        <source>Your saved story could not be read: its file is damaged. It has not been deleted: it is kept beside the new one, and the story begins again.</source>
        <extracomment>Shown once, at launch, when the saved story was damaged and set aside.</extracomment>
        <translation>Сохранённую историю не удалось прочитать: её файл повреждён. Он не удалён, а сохранён рядом с новым, и история начинается заново.</translation>
    </message>
    <message id="storage.recordsFailing">
        <source>Your progress cannot be saved right now: the game cannot write to its storage (the disk may be full or read-only, or another program may be using the file). Everything saved until now is kept. Free some space or close the other program, then start the game again.</source>
        <extracomment>Shown once per run when the story cannot be written or read during play.</extracomment>
        <translation>Сейчас не удаётся сохранить прогресс: игра не может записывать данные (возможно, диск заполнен или защищён от записи либо файл занят другой программой). Всё, что было сохранено до этого, на месте. Освободите место или закройте другую программу и запустите игру снова.</translation>
    </message>
    <message id="storage.endingNotSaved">
        <source>This ending could not be added to your collection: the game cannot write to its keychain folder. The endings you found before are kept.</source>
        <extracomment>Shown once per run when a reached ending could not be written.</extracomment>
        <translation>Эту концовку не удалось добавить в коллекцию: игра не может записывать данные в папку связки ключей. Найденные раньше концовки на месте.</translation>
    </message>
    <message id="storage.endingsDamaged">
        <source>Your list of endings could not be read: its file is damaged. It has not been deleted: it is kept beside the new list, and the endings you reach from now on are collected anew.</source>
        <extracomment>Shown once when the list of endings did not read and was set aside.</extracomment>
        <translation>Список концовок не удалось прочитать: его файл повреждён. Он не удалён, а сохранён рядом с новым списком, и концовки с этого момента собираются заново.</translation>
    </message>
    <message id="storage.alert.ok">
        <source>OK</source>
        <extracomment>The one button of the storage alerts.</extracomment>
        <translation>Понятно</translation>
    </message>
    <message id="storage.locked">
        <source>Your saved story (%1) is in use by another program, so the game cannot open it. Nothing was changed. Close the other program, then start the game again.</source>
        <extracomment>Printed when the game cannot start because another program holds the saved story; %1 is its file.</extracomment>
        <translation>Сохранённая история (%1) занята другой программой, поэтому игра не может её открыть. Ничего не изменено. Закройте другую программу и запустите игру снова.</translation>
    </message>
    <message id="storage.unavailable">
        <source>The game cannot open your saved story (%1): %2. Nothing was changed or deleted. Check that the disk is not full and that the game's folder can be written to, then start the game again.</source>
        <extracomment>Printed when the game cannot start because its saved story cannot be opened; %1 is the file, %2 the system's reason.</extracomment>
        <translation>Игре не удаётся открыть сохранённую историю (%1): %2. Ничего не изменено и не удалено. Проверьте, что на диске есть место и что в папку игры можно записывать, затем запустите игру снова.</translation>
    </message>
    <message id="storage.goingOn">
        <source>Saving works again; the story goes on.</source>
        <extracomment>Said once when the game can write its records again after it had to wait.</extracomment>
        <translation>Сохранение снова работает, история продолжается.</translation>
    </message>
    <message id="storage.waiting.locked">
        <source>Saving is waiting: another program is using your saved story. Nothing is lost, and the story goes on by itself as soon as the file is free.</source>
        <extracomment>A quiet status, shown while the game cannot write its records because another program holds them; it goes when writing works again.</extracomment>
        <translation>Сохранение ждёт: сохранённую историю сейчас занимает другая программа. Ничего не потеряно: история продолжится сама, как только файл освободится.</translation>
    </message>
    <message id="storage.waiting.full">
        <source>Saving is waiting: the disk is full. Nothing is lost, and the story goes on by itself once there is space again.</source>
        <extracomment>A quiet status, shown while the game cannot write its records because the disk is full; it goes when writing works again.</extracomment>
        <translation>Сохранение ждёт: на диске не осталось места. Ничего не потеряно: история продолжится сама, как только место появится.</translation>
    </message>
    <message id="storage.waiting.unwritable">
        <source>Saving is waiting: the game's folder cannot be written to right now. Nothing is lost, and the story goes on by itself once it can.</source>
        <extracomment>A quiet status, shown while the game cannot write its records (the folder or file is read-only or out of reach); it goes when writing works again.</extracomment>
        <translation>Сохранение ждёт: в папку игры сейчас нельзя записывать. Ничего не потеряно: история продолжится сама, как только это снова станет возможно.</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message id="terminal.help">
        <source>Type the number of an answer to reply. Other commands:
  r&lt;N&gt;       go back to just after your line N (marked [rN] in the chat)
             and answer again what followed it
  e&lt;N&gt;       an entry under an ending              files    your files; open &lt;N|name&gt;
  skip       don't wait for Robert when offline    endings  the endings you found
  settings   your settings; set language|fast|sounds|music …
  help       this text                             quit     leave the game</source>
        <extracomment>The terminal's help. The command words (r&lt;N&gt;, e&lt;N&gt;, files, open, skip, endings, settings, set, language, fast, sounds, music, on, off, help, quit) are typed as they are in every language; keep the columns lined up.</extracomment>
        <translation>Чтобы ответить, введите номер варианта. Другие команды:
  r&lt;N&gt;       вернуться к моменту сразу после вашей реплики N (в чате
             она помечена [rN]) и заново ответить на то, что было дальше
  e&lt;N&gt;       пункт под концовкой                   files    ваши файлы; открыть: open &lt;N|имя&gt;
  skip       не ждать Роберта, пока он не в сети   endings  найденные концовки
  settings   настройки: язык (language), быстрый повтор (fast), звуки
             (sounds), музыка (music); изменить: set &lt;что&gt; &lt;значение&gt;,
             например set music off
  help       эта справка                           quit     выйти из игры</translation>
    </message>
    <message id="terminal.robert">
        <source>Robert:</source>
        <extracomment>Before each of Robert's lines in the terminal.</extracomment>
        <translation>Роберт:</translation>
    </message>
    <message id="terminal.you">
        <source>You:</source>
        <extracomment>Before each of the player's lines in the terminal.</extracomment>
        <translation>Вы:</translation>
    </message>
    <message id="terminal.typing">
        <source>Robert is typing…</source>
        <translation>Роберт печатает…</translation>
    </message>
    <message id="terminal.fastReplay">
        <source>going quickly over what you have seen</source>
        <extracomment>While passages already played go by again, fast.</extracomment>
        <translation>быстрый повтор того, что вы уже видели</translation>
    </message>
    <message id="terminal.offlineUntil">
        <source>Robert is offline until %1. (type "skip" not to wait)</source>
        <extracomment>%1 is a time of day. skip is a command word.</extracomment>
        <translation>Роберт не в сети до %1. (наберите skip, чтобы не ждать)</translation>
    </message>
    <message id="terminal.offline">
        <source>Robert is offline. He will be back at %1; you can quit and come back then.</source>
        <extracomment>%1 is a time of day.</extracomment>
        <translation>Роберт не в сети. Он вернётся в %1 — можно выйти из игры и вернуться к этому времени.</translation>
    </message>
    <message id="terminal.saidNothing">
        <source>(you said nothing; Robert went on)</source>
        <extracomment>The offered answers went unanswered.</extracomment>
        <translation>(вы промолчали, и Роберт продолжил)</translation>
    </message>
    <message id="terminal.hurry">
        <source>(hurry: Robert will not wait much longer)</source>
        <translation>(поторопитесь: долго Роберт ждать не будет)</translation>
    </message>
    <message id="terminal.timedChoice">
        <source>  ⏱ this choice does not wait: %1 s to answer, then Robert goes on without you</source>
        <extracomment>Under offered answers that answer themselves; %1 is the real seconds left.</extracomment>
        <translation>  ⏱ этот выбор не ждёт: на ответ %1 с, потом Роберт продолжит без вас</translation>
    </message>
    <message id="terminal.newStory">
        <source>— a new story begins —</source>
        <translation>— начинается новая история —</translation>
    </message>
    <message id="terminal.startsOver">
        <source>— the story starts over —</source>
        <translation>— история начинается заново —</translation>
    </message>
    <message id="terminal.backInTime">
        <source>— back in time —</source>
        <extracomment>After a rewind to one of the player's lines.</extracomment>
        <translation>— время повернулось вспять —</translation>
    </message>
    <message id="terminal.flash">
        <source>a white flash</source>
        <extracomment>Shown between stars when the screen would flash white.</extracomment>
        <translation>белая вспышка</translation>
    </message>
    <message id="terminal.notNow">
        <source>(not now)</source>
        <translation>(не сейчас)</translation>
    </message>
    <message id="terminal.noSuchAnswer">
        <source>(no such answer)</source>
        <translation>(такого варианта нет)</translation>
    </message>
    <message id="terminal.noSuchLine">
        <source>(no such line of yours)</source>
        <translation>(у вас нет такой реплики)</translation>
    </message>
    <message id="terminal.noSuchEntry">
        <source>(no such entry)</source>
        <translation>(такого пункта нет)</translation>
    </message>
    <message id="terminal.nothingToSkip">
        <source>(nothing to skip)</source>
        <translation>(пропускать нечего)</translation>
    </message>
    <message id="terminal.unknownCommand">
        <source>(unknown command; type help)</source>
        <extracomment>help is a command word.</extracomment>
        <translation>(неизвестная команда; наберите help)</translation>
    </message>
    <message id="terminal.answerFirst">
        <source>(answer the question first: ok or no)</source>
        <extracomment>ok and no are command words; in Russian, да and нет are taken too.</extracomment>
        <translation>(сначала ответьте на вопрос: ok или no, можно «да» или «нет»)</translation>
    </message>
    <message id="terminal.endings.found">
        <source>Endings found: %1</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Найдено концовок: %1</translation>
    </message>
    <message id="terminal.endings.new">
        <source>★ New ending: %1</source>
        <extracomment>%1 is the ending's name.</extracomment>
        <translation>★ Новая концовка: %1</translation>
    </message>
    <message id="terminal.hint">
        <source>Hint:</source>
        <translation>Подсказка:</translation>
    </message>
    <message id="terminal.files.new">
        <source>(new)</source>
        <extracomment>After a file not opened yet.</extracomment>
        <translation>(новый)</translation>
    </message>
    <message id="terminal.files.picture">
        <source>the picture: %1</source>
        <extracomment>%1 is the path of the file's picture, so the player can open it.</extracomment>
        <translation>картинка: %1</translation>
    </message>
    <message id="terminal.files.none">
        <source>(no such file)</source>
        <translation>(такого файла нет)</translation>
    </message>
    <message id="terminal.files.openWhat">
        <source>(open takes a file's number or title from the list: open 2)</source>
        <extracomment>"open" typed alone.</extracomment>
        <translation>(после open укажите номер файла или его название из списка: open 2)</translation>
    </message>
    <message id="file.title.mapfirst">
        <source>ground floor plan</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>план первого этажа</translation>
    </message>
    <message id="file.title.mapsecond">
        <source>upper floor plan</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>план второго этажа</translation>
    </message>
    <message id="file.title.hospitallist">
        <source>patient list, September 1979</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>список пациентов, сентябрь 1979</translation>
    </message>
    <message id="file.title.notebook1">
        <source>notebook page 1</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>страница из блокнота 1</translation>
    </message>
    <message id="file.title.notebook2">
        <source>notebook page 2</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>страница из блокнота 2</translation>
    </message>
    <message id="file.title.notebook3">
        <source>notebook page 3</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>страница из блокнота 3</translation>
    </message>
    <message id="file.title.notebook4">
        <source>notebook page 4</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>страница из блокнота 4</translation>
    </message>
    <message id="file.title.audiohenry">
        <source>cassette: Henry</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>кассета: Генри</translation>
    </message>
    <message id="file.title.audiostacy">
        <source>cassette: Stacy</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>кассета: Стейси</translation>
    </message>
    <message id="file.title.audiohelen">
        <source>cassette: Helen</source>
        <extracomment>The file's title in the files list, as the chat calls it.</extracomment>
        <translation>кассета: Хелен</translation>
    </message>
    <message id="terminal.settings">
        <source>language %1 · fast %2 · sounds %3 · music %4</source>
        <extracomment>%1 is en or ru; the others are the words for on and off.</extracomment>
        <translation>язык %1 · быстрый повтор %2 · звуки %3 · музыка %4</translation>
    </message>
    <message id="terminal.set.usage">
        <source>(set language en|ru, set fast|sounds|music on|off)</source>
        <extracomment>Typed as they are in every language.</extracomment>
        <translation>(set language en|ru — язык; set fast|sounds|music on|off — быстрый повтор, звуки, музыка)</translation>
    </message>
    <message id="terminal.set.language">
        <source>(en or ru)</source>
        <translation>(en или ru)</translation>
    </message>
    <message id="terminal.set.onOff">
        <source>(on or off)</source>
        <translation>(on или off)</translation>
    </message>
    <message id="terminal.set.what">
        <source>(language, fast, sounds or music)</source>
        <translation>(language — язык, fast — быстрый повтор, sounds — звуки, music — музыка)</translation>
    </message>
    <message id="terminal.theEnd">
        <source>— the end (%1) —</source>
        <extracomment>Scripted play; %1 is the ending's number.</extracomment>
        <translation>— конец (%1) —</translation>
    </message>
    <message id="terminal.noEnding">
        <source>— no ending within the time given —</source>
        <extracomment>Scripted play gave up.</extracomment>
        <translation>— за отведённое время история не дошла до концовки —</translation>
    </message>
    <message id="game.backAt">
        <source>Robert is away. He will be back at %1.</source>
        <extracomment>The game screen while Robert is offline; %1 is a local time of day.</extracomment>
        <translation>Роберт не в сети. Он вернётся в %1.</translation>
    </message>
    <message id="game.menu">
        <source>Menu</source>
        <extracomment>The menu button, for screen readers; the menu's title.</extracomment>
        <translation>Меню</translation>
    </message>
    <message id="game.files">
        <source>Files</source>
        <extracomment>The files button, for screen readers.</extracomment>
        <translation>Файлы</translation>
    </message>
    <message id="game.reduceFlashing">
        <source>Reduce flashing</source>
        <extracomment>Menu switch: calm fades instead of the white flash and the moving noise.</extracomment>
        <translation>Меньше вспышек</translation>
    </message>
    <message id="game.ok">
        <source>OK</source>
        <extracomment>Closes a notice.</extracomment>
        <translation>Хорошо</translation>
    </message>
    <message id="game.hint">
        <source>Hint</source>
        <extracomment>The title of the hint paper.</extracomment>
        <translation>Подсказка</translation>
    </message>
    <message id="files.title">
        <source>FILES</source>
        <extracomment>The files collection's title.</extracomment>
        <translation>ФАЙЛЫ</translation>
    </message>
    <message id="files.close">
        <source>Close the files</source>
        <extracomment>The files collection's close button, for screen readers.</extracomment>
        <translation>Закрыть файлы</translation>
    </message>
    <message id="viewer.close">
        <source>Close</source>
        <extracomment>A viewer's close button, for screen readers.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message id="viewer.play">
        <source>Play the tape</source>
        <extracomment>A tape's play button, for screen readers.</extracomment>
        <translation>Включить запись</translation>
    </message>
    <message id="viewer.pause">
        <source>Pause the tape</source>
        <extracomment>A tape's pause button, for screen readers.</extracomment>
        <translation>Остановить запись</translation>
    </message>
    <message id="chat.a11y.list">
        <source>Chat with Robert</source>
        <extracomment>The chat list, for screen readers.</extracomment>
        <translation>Переписка с Робертом</translation>
    </message>
    <message id="chat.a11y.robert">
        <source>Robert writes</source>
        <extracomment>Said before each new line of Robert's, for screen readers.</extracomment>
        <translation>Пишет Роберт</translation>
    </message>
    <message id="chat.a11y.typing">
        <source>Robert is typing</source>
        <extracomment>The typing dots, for screen readers.</extracomment>
        <translation>Роберт печатает</translation>
    </message>
    <message id="chat.a11y.rewind">
        <source>Don't wait for Robert</source>
        <extracomment>The rewind button while Robert is away, for screen readers.</extracomment>
        <translation>Не ждать Роберта</translation>
    </message>
    <message id="chat.a11y.replay">
        <source>Replaying what you have read</source>
        <extracomment>The blinking rewind button during a fast replay, for screen readers.</extracomment>
        <translation>Повтор прочитанного</translation>
    </message>
    <message id="menu.back">
        <source>BACK</source>
        <extracomment>The back button of the settings and language menus and of the authors' screen.</extracomment>
        <translation>НАЗАД</translation>
    </message>
    <message id="authors.site">
        <source>site</source>
        <extracomment>A link to an author's own site.</extracomment>
        <translation>сайт</translation>
    </message>
    <message id="story.reload.changed">
        <source>The story file has changed.
Play on with the new version from where you are, or start it from the beginning?</source>
        <extracomment>A story author saved the story file while the game ran.</extracomment>
        <translation>Файл истории изменился.
Продолжить с этого места уже в новой версии или начать её сначала?</translation>
    </message>
    <message id="story.reload.continue">
        <source>Play on</source>
        <extracomment>Story file changed: keep the progress, use the new file.</extracomment>
        <translation>Продолжить</translation>
    </message>
    <message id="story.reload.restart">
        <source>From the beginning</source>
        <extracomment>Story file changed: start the new file from the beginning.</extracomment>
        <translation>Сначала</translation>
    </message>
    <message id="story.reload.later">
        <source>Not now</source>
        <extracomment>Story file changed: keep playing the old version.</extracomment>
        <translation>Не сейчас</translation>
    </message>
    <message id="story.reload.broken">
        <source>The changed story file cannot be played:
%1
The game goes on with the story it has.</source>
        <extracomment>%1: what the story checker found wrong.</extracomment>
        <translation>Изменённый файл истории не годится для игры:
%1
Игра продолжается с прежней историей.</translation>
    </message>
    <message id="story.reload.none">
        <source>There is no story file of your own at
%1
The game plays the story it ships with.</source>
        <extracomment>The debug screen's refresh found no story file in the documents folder; %1 is where it looked.</extracomment>
        <translation>Своего файла истории нет по адресу
%1
Игра идёт по встроенной истории.</translation>
    </message>
    <message id="story.reload.same">
        <source>The story file has not changed since the game read it.</source>
        <extracomment>The debug screen's refresh found the same story file.</extracomment>
        <translation>Файл истории не менялся с тех пор, как игра его прочитала.</translation>
    </message>
</context>
</TS>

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
        <source>Robert didn't have to guess. Whoever ran the sanatorium left instructions for exactly this night, on the last page of the doctor's notebook.

Open your files, read that page again, and go back to the moment Robert asked you what to do. If the page isn't among your files yet, Robert has walked past it somewhere in the building.</source>
        <extracomment>Shown over the picture of the last notebook page, after ending 11.</extracomment>
        <translation>Роберту не нужно было гадать. Тот, кто руководил санаторием, оставил указания именно на такую ночь — на последней странице блокнота доктора.

Откройте файлы, перечитайте эту страницу и вернитесь к моменту, когда Роберт спросил, что ему делать. Если этой страницы среди файлов ещё нет, значит, Роберт прошёл мимо неё где-то в здании.</translation>
    </message>
    <message id="alert.restartDescription">
        <source>You are about to turn back time. Everything after that moment will disappear from the chat, and Robert won't remember any of it: he will simply be there again, waiting for your answer.

The endings you have found stay in your collection.</source>
        <extracomment>Shown once, before the first restart or return to a decision; its only button goes ahead.</extracomment>
        <translation>Вы собираетесь повернуть время вспять. Всё, что случилось после этого момента, исчезнет из переписки, и Роберт ничего об этом не вспомнит: он просто снова окажется там же и будет ждать вашего ответа.

Найденные концовки останутся в вашей коллекции.</translation>
    </message>
    <message id="alert.restartButton">
        <source>Turn back time</source>
        <translation>Повернуть время вспять</translation>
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
        <source>Left in the Dark</source>
        <extracomment>The names of the nineteen endings, shown in the endings gallery.</extracomment>
        <translation>Один в темноте</translation>
    </message>
    <message id="end2">
        <source>The Morning Ferry</source>
        <translation>Утренний паром</translation>
    </message>
    <message id="end3">
        <source>The Lighthouse</source>
        <translation>Маяк</translation>
    </message>
    <message id="end4">
        <source>Swept Away</source>
        <translation>Унесённый морем</translation>
    </message>
    <message id="end5">
        <source>The Locked Ward</source>
        <translation>Запертая палата</translation>
    </message>
    <message id="end6">
        <source>Silence on the Line</source>
        <translation>Тишина на линии</translation>
    </message>
    <message id="end7">
        <source>The Cold Room</source>
        <translation>Холодная комната</translation>
    </message>
    <message id="end8">
        <source>Henry's Tape</source>
        <translation>Плёнка Генри</translation>
    </message>
    <message id="end9">
        <source>The Flooded Cellar</source>
        <translation>Затопленный подвал</translation>
    </message>
    <message id="end10">
        <source>Dead Battery</source>
        <translation>Батарея села</translation>
    </message>
    <message id="end11">
        <source>The Open Door</source>
        <translation>Открытая дверь</translation>
    </message>
    <message id="end12">
        <source>Stacy's Voice</source>
        <translation>Голос Стейси</translation>
    </message>
    <message id="end13">
        <source>Helen's Secret</source>
        <translation>Тайна Хелен</translation>
    </message>
    <message id="end14">
        <source>The Tide Comes In</source>
        <translation>Прилив</translation>
    </message>
    <message id="end15">
        <source>Dawn over Vesperholm</source>
        <translation>Рассвет над Весперхольмом</translation>
    </message>
    <message id="end16">
        <source>The Island Keeps Him</source>
        <translation>Остров не отпускает</translation>
    </message>
    <message id="end17">
        <source>The New Patient</source>
        <translation>Новый пациент</translation>
    </message>
    <message id="end18">
        <source>Safe Harbour</source>
        <translation>Тихая гавань</translation>
    </message>
    <message id="end19">
        <source>Only Static</source>
        <translation>Только помехи</translation>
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
        <translation>САНАТОРИЙ «ВЕСПЕРХОЛЬМ»
Список пациентов. Западное крыло, второй этаж

Палата 201: Генри Л., 64 года. Бывший смотритель маяка. Бессонница, слуховые галлюцинации («стук»). Поступил в октябре. Лечение сном.
Палата 203: Стейси М., 19 лет. Нервное истощение после несчастного случая. С наступлением темноты отказывается от еды. Поступила в ноябре. Лечение сном.
Палата 204: Артур Б., 47 лет. Хронический бронхит. Переведён на материк.
Палата 206: Маргит С., 71 год. Старческая спутанность сознания. Бродит по ночам; дверь держать запертой.
Палата 207: Пол К., 33 года. Черепно-мозговая травма. Выписан.
Палата 209: свободна. Не заселять (распоряжение главного врача).

Палаты 201 и 203 находятся под личным наблюдением главного врача. Ночному персоналу входить в них без него запрещено.

Старшая медсестра Хелен Раск</translation>
    </message>
    <message id="notebook1">
        <source>12 October

The morning ferry brought a new patient, a lighthouse keeper named Henry. He says he hasn't slept properly in eleven years, not since the night his light went out. Calm, polite, bone-tired. He asked whether the sanatorium has a cellar, and when I said it had, he asked me to keep it locked.

The island suits the treatment perfectly. No traffic, no newspapers, only the sea. Sleep therapy begins tomorrow: twenty hours a day, the rest for meals and conversation. I shall record the conversations on tape, as agreed with the board.

Helen says the west wing is draughty and the patients complain of noises in the pipes. I have ordered the boiler to be checked.</source>
        <extracomment>Four pages of the chief physician's notebook, in order.</extracomment>
        <translation>12 октября

Утренний паром привёз нового пациента — смотрителя маяка по имени Генри. Говорит, что не спал по-настоящему одиннадцать лет, с той самой ночи, когда погас его маяк. Спокоен, вежлив, измотан до предела. Спросил, есть ли в санатории подвал, а когда я ответил, что есть, попросил держать его запертым.

Для лечения остров подходит как нельзя лучше. Ни машин, ни газет — только море. Завтра начинаем лечение сном: двадцать часов в сутки, остальное время — еда и беседы. Беседы буду записывать на плёнку, как условились с правлением.

Хелен говорит, что в западном крыле сквозняки, а пациенты жалуются на шум в трубах. Распорядился проверить котёл.</translation>
    </message>
    <message id="notebook2">
        <source>3 November

Henry sleeps better, but now he talks in his sleep, and always about the same thing: someone is knocking and he must not answer. Twice the night nurse has found him standing at the door of room 209 with his hand on the handle.

Stacy arrived on Tuesday. Nineteen, thin as a reed, terrified of the dark. At night she asks for the radio and listens to the hiss between the stations. She says that if you listen long enough, someone says your name.

I put it down to suggestion: the two of them sit together in the day room. I have had them served their meals at different hours.

The boiler man found nothing wrong with the pipes. The knocking goes on.</source>
        <translation>3 ноября

Генри спит лучше, но теперь разговаривает во сне, и всегда об одном: кто-то стучит, и отвечать нельзя. Дважды ночная сестра заставала его у двери палаты 209 — он стоял, взявшись за ручку.

Во вторник поступила Стейси. Девятнадцать лет, тонкая как тростинка, до смерти боится темноты. По ночам просит радио и слушает шипение между станциями. Говорит, что если слушать достаточно долго, кто-то произносит твоё имя.

Списываю это на внушение: днём они вдвоём сидят в общей комнате. Распорядился кормить их в разное время.

Мастер не нашёл в трубах никакой неисправности. Стук продолжается.</translation>
    </message>
    <message id="notebook3">
        <source>28 November

The storm is in its fourth day. The telephone line to the mainland is dead, and the ferry will not come until the weather turns.

Last night every patient on the second floor woke at the same minute, ten past three, and every one of them said they had heard knocking. I heard it too. It came from below, from the cellar: slow and patient, as if whoever it was had all the time in the world.

Two orderlies have gone, on a fishing boat. I cannot blame them.

Helen wants to move the patients into the chapel, where the walls are stone. Stacy will not be parted from her radio. Henry says it is already too late for him, and asked me to record one more session.</source>
        <translation>28 ноября

Шторм не стихает уже четвёртый день. Телефонная линия на материк молчит, а паром не придёт, пока не распогодится.

Прошлой ночью все пациенты второго этажа проснулись в одну и ту же минуту, в десять минут четвёртого, и каждый сказал, что слышал стук. Я тоже его слышал. Он шёл снизу, из подвала, — медленный и терпеливый, будто тому, кто стучал, некуда было спешить.

Двое санитаров уплыли на рыбацкой лодке. Не могу их винить.

Хелен хочет перевести пациентов в часовню — там каменные стены. Стейси ни в какую не расстаётся со своим радио. Генри говорит, что для него уже слишком поздно, и попросил записать ещё одну беседу.</translation>
    </message>
    <message id="notebook4">
        <source>If anyone reads this, remember three things.

One. When the knocking starts, do not answer it, and do not open any door, whatever voice you hear on the other side. It knows our names. It learns them from us.

Two. Keep to the light. It does not come into a lit room. The generator is in the boathouse; the spare fuel is under the chapel stairs.

Three. Wait for the morning. Whatever you hear in the night, the ferry comes at dawn, and the fog always lifts before it does.

I am going down to the cellar now to finish what I started. Helen has the keys. Forgive me.</source>
        <extracomment>The last page; the hint of ending 11 sends the player here.</extracomment>
        <translation>Если кто-нибудь это читает, запомните три вещи.

Первое. Когда начнётся стук, не отвечайте на него и не открывайте ни одной двери, чей бы голос вы за ней ни услышали. Оно знает наши имена. Оно узнаёт их от нас.

Второе. Держитесь света. В освещённую комнату оно не входит. Генератор — в лодочном сарае, запас топлива — под лестницей часовни.

Третье. Дождитесь утра. Что бы вы ни услышали ночью, на рассвете придёт паром, а туман всегда рассеивается до его прихода.

Я спускаюсь в подвал, чтобы закончить начатое. Ключи у Хелен. Простите меня.</translation>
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
        <translation>[Плёнка 7, сторона А. Беседа с пациентом Г. Л., палата 201.]

ВРАЧ: Расскажите о той ночи, когда погас маяк.
ГЕНРИ: Я же рассказывал.
ВРАЧ: Расскажите ещё раз. Для записи.
ГЕНРИ: (пауза) Был шторм, вот как сейчас. Часа в три я услышал стук в дверь башни. Медленный. Три удара, потом тишина, потом ещё три. Я подумал, что это рыбак, которого выбросило на камни.
ВРАЧ: Вы открыли дверь?
ГЕНРИ: Нет. Поднялся к лампе и просидел там до утра. А свет… свет погас сам, доктор. Масла в лампе было полно.
ВРАЧ: А стук?
ГЕНРИ: Прекратился, когда взошло солнце. Он всегда прекращается, когда встаёт солнце. (пауза) А знаете, он снова начался. Внизу. Он пришёл за мной сюда.

[Запись обрывается.]</translation>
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
        <translation>[Плёнка 9, сторона Б. Беседа с пациенткой С. М., палата 203. На фоне слышно радио.]

ВРАЧ: Стейси, сделайте, пожалуйста, потише.
СТЕЙСИ: Нет. Если выключу, ничего не услышу.
ВРАЧ: Чего не услышите?
СТЕЙСИ: Того, что между станциями. Слушайте. Вот, слышите? Кто-то зовёт меня по имени. Всю неделю зовёт.
ВРАЧ: Это просто помехи. В шторм так бывает.
СТЕЙСИ: А вчера оно назвало ваше имя.
ВРАЧ: (пауза) И что оно сказало?
СТЕЙСИ: Что вам пора перестать спускаться в подвал. Что ещё ничего не закончено, а вы его злите.
ВРАЧ: Кто вам сказал, что я спускаюсь в подвал?
СТЕЙСИ: Никто. Я услышала. (помехи становятся громче) Опять говорит. Неужели вы не слышите?

[Помехи. Запись обрывается.]</translation>
    </message>
    <message id="audiohelen">
        <source>[Unlabelled cassette, found in the nurses' room. A woman's voice, quiet, out of breath.]

This is Helen Rask, senior nurse. I don't know who will hear this. The doctor went down to the cellar three hours ago and he hasn't come back. The knocking stopped the moment he went in, and it hasn't started again, and somehow that is worse.

I've taken everyone to the chapel: Margit, Stacy, Henry. The lamps are lit and the door is barred. Stacy has her radio. She says it's quiet now. She says it's waiting.

If you're listening to this, the spare key to the chapel is on the hook by the boiler room. Don't come for us at night. Wait for the light. Please, wait for the light.

(A long pause. Faint knocking, three times.)

Oh God. Not again.

[Recording ends.]</source>
        <translation>[Кассета без надписи, найдена в сестринской. Тихий женский голос, сбивчивое дыхание.]

Говорит Хелен Раск, старшая медсестра. Не знаю, кто это услышит. Доктор спустился в подвал три часа назад и до сих пор не вернулся. Стук прекратился, как только он вошёл, и больше не начинался, и от этого почему-то ещё страшнее.

Я отвела всех в часовню: Маргит, Стейси, Генри. Лампы горят, дверь заперта на засов. Стейси взяла с собой радио. Говорит, что сейчас тихо. Говорит, что оно ждёт.

Если вы это слушаете: запасной ключ от часовни висит на крючке у котельной. Не идите за нами ночью. Дождитесь света. Пожалуйста, дождитесь света.

(Долгая пауза. Тихий стук, три раза.)

Господи. Только не снова.

[Запись обрывается.]</translation>
    </message>
</context>
<context>
    <name>Quotation</name>
    <message id="quotetaionText">
        <source>Hell is empty,
and all the devils are here.</source>
        <extracomment>The epigraph, shown once at the very first launch.</extracomment>
        <translation>Ад пуст!
Все дьяволы сюда слетелись.</translation>
    </message>
    <message id="quotetaionAuthor">
        <source>William Shakespeare, The Tempest</source>
        <translation>Уильям Шекспир, «Буря»</translation>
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
</TS>

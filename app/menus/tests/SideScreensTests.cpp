// The screens beside the menus: the authors' links and the support mail, the quotation of the
// first launch, the intro film and the artefacts table.

#include "MenusTesting.h"

#include <CapturedWarnings.h>

#include <endings/Links.h>
#include <menus/ArtifactsTableViewController.h>
#include <menus/AuthorsViewController.h>
#include <menus/QuotationViewController.h>
#include <menus/VideoIntroViewController.h>

#include <records/ArtifactsService.h>
#include <records/MessagesService.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include <cmath>
#include <limits>

using namespace menus_testing;

namespace {

// Adds reading of mail queries and saving of records to the shared fixture.
class SideScreens : public MenusTest {
protected:
    QString decoded(const QUrl& url, const QString& item) const {
        // Fully decoded, so a test can compare with the text as a person typed it, while other
        // checks look at the encoded form.
        return QUrlQuery(url).queryItemValue(item, QUrl::FullyDecoded);
    }
    // Works for messages and artifacts alike, as both save through a result that finishes when the
    // clock runs. The ASSERT leaves only this helper, which is why it returns void; the calling
    // test goes on and is marked as failed.
    template <class T> void store(const T& service, const auto& records) {
        const auto saved = service.save(records);
        clock->settle();
        ASSERT_TRUE(saved.isFinished() && saved.result());
    }
};

// The parts a mail is made from, its body as the reader sees it and the same body as it stands in
// the address.
struct MailCase {
    QString deviceId;
    QString text;
    QString body;
    const char* encodedBody;
};

// The game's links file, with every address, or with only some.
Links everyLink() {
    // Every entry has an address of its own, so a link wired to the wrong name is noticed.
    return Links::fromJson(R"({"support": "mailto:help@studio.example",
        "authorOneSite": "https://one.example/", "authorOneInstagram": "https://one.example/photos",
        "authorTwoSite": "https://two.example/", "authorTwoInstagram": "https://two.example/photos",
        "gameFacebook": "https://game.example/facebook", "gameVK": "https://game.example/vk",
        "gameDiscord": "https://game.example/discord", "review": "https://store.example/vesperholm"})");
}

// The body is checked both decoded and encoded. An empty device id must drop the whole "ID:"
// paragraph, not leave a bare label. "50%41" must become "50%2541", because a raw %41 would be
// read back as the letter A, and a raw & or # would cut the body short.
TEST_F(SideScreens, TheSupportMailCarriesTheDeviceIdAndEncodesEverything) {
    const MailCase cases[] = {
        {"A1-b2", "Tell us", "ID: A1-b2\n\nTell us", "body=ID%3A%20A1-b2%0A%0ATell%20us"},
        {"", "Tell us", "Tell us", "body=Tell%20us"},
        {"", "50%41 & a=b + c #d?", "50%41 & a=b + c #d?",
         "body=50%2541%20%26%20a%3Db%20%2B%20c%20%23d%3F"},
        {"", "Привет", "Привет", "body=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
    };
    AuthorsViewController authors(
        run->locator->strings, run->locator->tracker, router, [] { return QString(); },
        everyLink());
    // The bare address, with the mailto: scheme of the links file already taken off.
    EXPECT_EQ(authors.supportAddress(), "help@studio.example");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const QUrl mail =
            AuthorsViewController::supportMail(authors.supportAddress(), c.deviceId, c.text);
        const QString encoded = mail.toString(QUrl::FullyEncoded);

        EXPECT_EQ(mail.scheme(), "mailto");
        EXPECT_EQ(mail.path(), "help@studio.example");
        EXPECT_EQ(decoded(mail, "subject"), "Vesperholm: Support");
        EXPECT_EQ(decoded(mail, "body"), c.body);
        EXPECT_TRUE(encoded.contains("subject=Vesperholm%3A%20Support")) << encoded.toStdString();
        EXPECT_TRUE(encoded.contains(c.encodedBody)) << encoded.toStdString();
        // A space or line break left in the encoded address would mean that something had escaped
        // the encoding.
        EXPECT_FALSE(encoded.contains(' ') || encoded.contains('\n')) << encoded.toStdString();
    }
}

// Whether the system finds a program for the mail, and the method to call by name.
struct WriteUsCase {
    bool opens;
    const char* method;
};

// The report "writeUs" comes in both cases; the failure event follows it only if the router
// answers that nothing opened the address.
TEST_F(SideScreens, WriteUsOpensTheMailAndReportsAHandlerThatIsNotThere) {
    const WriteUsCase cases[] = {{true, "writeUs"}, {false, "writeUs"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.opens ? " opens" : ", nothing opens it"));
        router->opened.clear();
        // The fake router returns this from open, which stands for a system with or without a mail
        // program.
        router->opens = c.opens;
        int asked = 0;
        AuthorsViewController authors(
            run->locator->strings, run->locator->tracker, router,
            [&] {
                ++asked;
                return QStringLiteral("device-7");
            },
            everyLink());
        eventNames();

        // Called by name through the meta-object, which works only while writeUs stays invokable,
        // as QML needs it to be.
        ASSERT_TRUE(QMetaObject::invokeMethod(&authors, c.method));

        ASSERT_EQ(router->opened.size(), 1u);
        EXPECT_EQ(router->opened[0],
                  AuthorsViewController::supportMail("help@studio.example", "device-7",
                                                     localized("describeProblem")));
        // The device id is asked for once per mail, and only when there is one to write.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(eventNames(), c.opens ? QStringList{"writeUs"}
                                        : QStringList({"writeUs", "emailSendingStatusFailure"}));
    }
}

// The seven links the screen offers. The names serve both as keys of the links file and as event
// names.
const char* const linkNames[] = {"authorOneSite",      "authorOneInstagram", "authorTwoSite",
                                 "authorTwoInstagram", "gameFacebook",       "gameVK",
                                 "gameDiscord"};

// Each name must lead to its own address. The set below has seven entries only if no two links
// share one.
TEST_F(SideScreens, EachLinkIsReportedUnderItsNameAndOpened) {
    AuthorsViewController authors(
        run->locator->strings, run->locator->tracker, router, [] { return QString(); },
        everyLink());
    QSet<QUrl> addresses;
    for (const char* link : linkNames) {
        SCOPED_TRACE(link);
        router->opened.clear();
        // Empties the log, so the event checked below belongs to this link.
        eventNames();
        EXPECT_TRUE(authors.hasLink(link));

        authors.openLink(link);

        EXPECT_EQ(eventNames(), QStringList{link});
        ASSERT_EQ(router->opened.size(), 1u);
        const QUrl& url = router->opened[0];
        EXPECT_EQ(url, everyLink().address(link));
        EXPECT_EQ(url.scheme(), "https");
        addresses.insert(url);
    }
    EXPECT_EQ(addresses.size(), qsizetype(std::size(linkNames)))
        << "every link has its own address";

    router->opened.clear();
    // "support" and "review" do exist in the links file but are not links of this screen, so being
    // a key of the file is not enough. The others are an unknown name, an empty one and a misspelt
    // one.
    for (const char* unknown : {"gameTwitter", "", "authorone site", "support", "review"}) {
        authors.openLink(unknown);
        EXPECT_FALSE(authors.hasLink(unknown)) << unknown;
    }
    EXPECT_TRUE(router->opened.empty());
    EXPECT_TRUE(eventNames().isEmpty());
}

// The file as it ships, and entries that are no address: nothing of it is offered or opened.
TEST_F(SideScreens, ALinkWithoutAnAddressIsNeitherShownNorOpened) {
    const Links shipped = Links::read(Links::fileIn(run->locator->roots.resources));
    // Each entry fails in its own way: a support address without mailto:, an empty text, a word
    // without a scheme, ftp, https without a host, and a mailto: where a web page belongs.
    const Links broken = Links::fromJson(R"({"support": "help@studio.example", "authorOneSite": "",
        "authorTwoSite": "vesperholm", "gameVK": "ftp://game.example/vk", "gameDiscord": "https://",
        "gameFacebook": "mailto:someone@game.example"})");
    // Text that is not JSON and a default Links have to behave like a file without addresses, and
    // not fail in some other way.
    for (const Links& links : {shipped, broken, Links::fromJson("not json"), Links()}) {
        AuthorsViewController authors(
            run->locator->strings, run->locator->tracker, router, [] { return QString(); }, links);
        router->opened.clear();
        eventNames();
        for (const char* link : linkNames) {
            EXPECT_FALSE(authors.hasLink(link)) << link;
            // Opened although hasLink denies it, so that the check inside openLink is tested and
            // not just the hidden button. writeUs is called below for the same reason.
            authors.openLink(link);
        }
        EXPECT_FALSE(authors.canWriteUs());
        authors.writeUs();
        EXPECT_TRUE(router->opened.empty());
        EXPECT_TRUE(eventNames().isEmpty());
    }
}

// The texts are read through properties by name, as QML does, before and after the change of
// language.
TEST_F(SideScreens, TheAuthorsTextsFollowTheLanguage) {
    AuthorsViewController authors(run->locator->strings, run->locator->tracker, router,
                                  [] { return QString(); });
    int changes = 0;
    QObject::connect(&authors, &AuthorsViewController::textsChanged, [&] { ++changes; });
    EXPECT_EQ(authors.property("authorOneName").toString(), "Story and words");
    EXPECT_EQ(authors.property("writeUsTitle").toString(), "Write to us");

    strings().setCurrent(Language::russian);
    // Setting the language does not by itself signal the screen here; this call does, and exactly
    // one textsChanged must follow.
    authors.languageChanged();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(authors.property("authorOneName").toString(), "Сюжет и текст");
    EXPECT_EQ(authors.property("authorTwoMoreInfo").toString(), localized("authorTwoMoreInfo"));

    int closes = 0;
    QObject::connect(&authors, &AuthorsViewController::closeRequested, [&] { ++closes; });
    eventNames();
    authors.appeared();
    // Only appeared is reported: leaving the screen adds a close request but no event.
    authors.back();
    EXPECT_EQ(eventNames(), QStringList{"authorsScreen"});
    EXPECT_EQ(closes, 1);
}

// Runs the whole visit twice, since the stored records decide which first screen opens.
TEST_F(SideScreens, TheQuotationIsMarkedSeenThenOpensTheFirstScreen) {
    // The empty case has to come first, because the message saved in the second pass stays stored.
    for (const bool anythingStored : {false, true}) {
        SCOPED_TRACE(anythingStored ? "a message stored" : "nothing stored");
        auto& messages = *run->locator->messagesService;
        if (anythingStored) {
            Message line{"m1", "m1", "Hello?", "", true, false, clock->now()};
            line.setType(TellerType::robert);
            store(messages, std::vector{line});
        }
        // The pass before has set this to true, so without the reset the check on disk would prove
        // nothing in the second pass.
        settings->setQuoteScreenShown(false);
        router->calls.clear();
        audio->calls.clear();
        eventNames();
        QuotationViewController quotation(run->locator->strings, run->locator->tracker, audio,
                                          settings, run->locator->messagesService,
                                          run->locator->artifactsService, router);
        int hides = 0;
        QObject::connect(&quotation, &QuotationViewController::hideNext, [&] { ++hides; });
        EXPECT_EQ(quotation.property("author").toString(),
                  "John Donne, Devotions upon Emergent Occasions");
        EXPECT_EQ(quotation.property("next").toString(), localized("quotetaionButton"));

        quotation.loaded();
        quotation.tapNext();
        // The second tap must add no event, no sound and no second hideNext.
        quotation.tapNext();
        EXPECT_EQ(eventNames(), QStringList({"quotationScreen", "quoteSelect"}));
        EXPECT_EQ(audioCalls(), QStringList{"sound menuClick"});
        EXPECT_EQ(hides, 1);

        quotation.proceed();
        // Read from the file before the clock settles, so the mark has to be on disk by the time
        // proceed returns.
        EXPECT_EQ(storedBool(DefaultsSettings::quoteScreenKey), true);
        clock->settle();

        EXPECT_EQ(router->calls,
                  QStringList{anythingStored ? "first screen: game" : "first screen: start menu"});
    }
}

// A film time as the player gives it, and the whole seconds that must reach analytics.
struct SkipCase {
    double time;
    qint64 reported;
};

// The times cover a fraction, zero and the three kinds that cannot be reported, where 999 stands
// in.
TEST_F(SideScreens, TheIntroTogglesItsSkipButtonAndReportsWholeSeconds) {
    VideoIntroViewController intro(run->locator->strings, run->locator->tracker, audio);
    int starts = 0;
    QObject::connect(&intro, &VideoIntroViewController::startVideo, [&] { ++starts; });
    intro.appeared();
    // The fake player ends the fade without the clock moving, so the mute and the start signal are
    // there at once.
    EXPECT_EQ(audioCalls(), QStringList({"fadeOut", "mute"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(eventNames(), QStringList{"WatchVideoIntro"});
    EXPECT_FALSE(intro.skipShown());

    const SkipCase cases[] = {{3.7, 3},
                              {0, 0},
                              {-1, 999},
                              {std::nan(""), 999},
                              {std::numeric_limits<double>::infinity(), 999}};
    // Follows the button through the cases: it starts hidden and turns over once per accepted tap,
    // so after five cases it is shown.
    bool shown = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        intro.showSkipButton(c.time);
        shown = !shown;
        EXPECT_EQ(intro.skipShown(), shown);
        const auto events = analytics.take();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "ShowSkipVideo");
        EXPECT_EQ(events[0].second, tallykit::Parameters({{QString("currentTime"), c.reported}}));

        // One millisecond short of the 0.12 s block; the 1 ms at the end of the pass completes it,
        // so the next case finds the screen enabled.
        clock->advance(119ms);
        intro.showSkipButton(c.time);
        EXPECT_EQ(intro.skipShown(), shown) << "a second tap within 0.12 s is ignored";
        // The ignored tap must not be recorded either, which would count taps that did nothing.
        EXPECT_TRUE(analytics.take().empty());
        clock->advance(1ms);
    }
}

// Follows the two stages of leaving: close asks the screen to go, and dismissed tells that it has
// gone. Each is called twice and must take effect once.
TEST_F(SideScreens, TheIntroClosesOnceAndCompletesOnlyOnceDismissed) {
    for (const char* type : {"finished", "skip"}) {
        SCOPED_TRACE(type);
        VideoIntroViewController intro(run->locator->strings, run->locator->tracker, audio);
        int completions = 0;
        int closes = 0;
        intro.setCompletion([&] { ++completions; });
        QObject::connect(&intro, &VideoIntroViewController::closeRequested, [&] { ++closes; });
        audio->calls.clear();
        eventNames();

        intro.close(type, 12.9);
        // Another type and time than the first call, so if this one got through, the event list
        // would show it.
        intro.close("skip", 13);

        const auto events = analytics.take();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].first, "CloseVideo");
        // 12.9 is cut to 12, not rounded to 13.
        EXPECT_EQ(events[0].second, tallykit::Parameters({{QString("type"), QString(type)},
                                                          {QString("currentTime"), qint64(12)}}));
        EXPECT_EQ(audioCalls(), QStringList{"unmute"});
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(completions, 0) << "nothing follows until the screen has gone";

        intro.dismissed();
        // The completion was taken out by the first call, so this one finds nothing to run.
        intro.dismissed();
        EXPECT_EQ(completions, 1);
    }
}

// Looks in the program's own resources first, then in an empty folder, where the answer is an
// empty path and a warning.
TEST_F(SideScreens, TheIntroFilmIsFoundOrReportedMissing) {
    const QString shipped = VideoIntroViewController::introVideoPath(roots.roots().resources);
    EXPECT_TRUE(shipped.endsWith("/media/intro.mov")) << shipped.toStdString();

    QTemporaryDir empty;
    // Installed before the call, as it has to be there when the warning is written.
    CapturedWarnings warnings;
    EXPECT_EQ(VideoIntroViewController::introVideoPath(empty.path()), QString());
    EXPECT_TRUE(warnings.warningLines().contains("intro video not found"));
}

// Each row shows the record's text and a flag, as in "key true". The second record is one second
// younger, which gives the two a definite order in time.
TEST_F(SideScreens, TheArtefactsTableShowsEveryRecordAndItsState) {
    const QDateTime now = clock->now();
    store(*run->locator->artifactsService,
          std::vector<Artifact>{{"a1", "a1", "lamp", false, false, now},
                                {"a2", "a2", "key", true, false, now.addSecs(1)}});
    ArtifactsTableViewController table(run->locator->artifactsService);
    EXPECT_EQ(table.roleNames().value(ArtifactsTableViewController::textRole), "text");

    table.loaded();
    // The rows are read only after the clock has settled, so records that arrive later than the
    // call to loaded are counted too.
    clock->settle();

    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << table.data(table.index(row), ArtifactsTableViewController::textRole).toString();
    EXPECT_EQ(rows, QStringList({"lamp false", "key true"}));

    int closes = 0;
    QObject::connect(&table, &ArtifactsTableViewController::closeRequested, [&] { ++closes; });
    table.back();
    EXPECT_EQ(closes, 1);
}

} // namespace

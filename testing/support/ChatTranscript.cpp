/*
 * Replays a written script of a player's steps against the program on a virtual clock and checks
 * that the chat shows what the script records. Player reads the file line by line, drops the
 * indented output of an earlier run, carries out each step and writes the output anew from what
 * the chat, audio, alerts and store did meanwhile. Callbacks put these events into a shared
 * Happenings, which is emptied after each step. checkTranscript then compares the new lines with
 * the file, and either reports a diff or, on request, rewrites the file.
 */
#include "ChatTranscript.h"

#include "ChatFakes.h"
#include "FakeAudioPlayer.h"
#include "OpenedRecords.h"
#include "ProgramRun.h"
#include "StoreTesting.h"
#include "TemporaryRoots.h"

#include <chat/ChatCellViewModels.h>
#include <daokit/Store.h>
#include <files/FileViewModel.h>
#include <gameplay/GameplayService.h>
#include <gameplay/NotificationService.h>
#include <gameplay/OfflineService.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/DatabaseHelper.h>
#include <records/MessagesService.h>
#include <records/PlayedObjectService.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace test_support {

namespace {

using namespace std::chrono_literals;
using State = ChatPresenter::State;

// Waiting for something that never comes gives up after this much story time.
constexpr auto waitLimit = 6h;
// The chat takes one line a second; a line shown later than this was held back.
constexpr auto heldBackAfter = 5s;

// Turns a newline into the two characters \n, so that a text of several lines still takes one line
// of the transcript.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Carriage returns count as blank, so steps from a file with Windows line ends still parse. A text
// of blanks only gives an empty string.
std::string trimmed(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "1:02:03.450", "2:05", "0:00.500": story time since the transcript began.
std::string clockText(qint64 ms) {
    // The sign is taken off first, since the remainders of a negative number would be negative
    // too: -1500 gives "-0:01.500".
    std::string sign = ms < 0 ? "-" : "";
    ms = std::abs(ms);
    char text[48];
    // For 3723450 ms: 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3 seconds and 450 ms left over,
    // which gives 1:02:03.450.
    qint64 hours = ms / 3600000, minutes = ms / 60000 % 60, seconds = ms / 1000 % 60,
           rest = ms % 1000;
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", minutes, seconds);
    std::string out = sign + text;
    if (rest != 0) {
        std::snprintf(text, sizeof text, ".%03lld", rest);
        out += text;
    }
    return out;
}

// "90s", "2m", "1h30m", "500ms"; nothing when it is not a duration.
std::optional<std::chrono::milliseconds> durationOf(const std::string& text) {
    // Without this check an empty text would skip the loop and count as a duration of zero.
    if (text.empty()) return std::nullopt;
    std::chrono::milliseconds total{0};
    std::size_t at = 0;
    // Each round reads one number and its unit and adds them up: "1h30m" is 60 minutes, then 30
    // more, 90 in all.
    while (at < text.size()) {
        std::size_t digits = at;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            ++digits;
        // A text that starts with a letter, such as "for answers", ends here; wait relies on that
        // to try its other form.
        if (digits == at) return std::nullopt;
        long long n = std::stoll(text.substr(at, digits - at));
        std::size_t unitEnd = digits;
        // The whole run of letters is taken, so "ms" is one unit and not "m" followed by a stray
        // "s". A bare number has an empty unit and is refused below.
        while (unitEnd < text.size() && std::isalpha(static_cast<unsigned char>(text[unitEnd])))
            ++unitEnd;
        std::string unit = text.substr(digits, unitEnd - digits);
        if (unit == "ms")
            total += std::chrono::milliseconds(n);
        else if (unit == "s")
            total += std::chrono::seconds(n);
        else if (unit == "m")
            total += std::chrono::minutes(n);
        else if (unit == "h")
            total += std::chrono::hours(n);
        else
            return std::nullopt;
        at = unitEnd;
    }
    return total;
}

// These words go into the transcripts, and noteChat also branches on "answer", "button" and "me";
// changing one here means changing both.
std::string kindOf(const ChatCellViewModel& entry) {
    if (dynamic_cast<const RobertCellViewModel*>(&entry)) return "robert";
    if (dynamic_cast<const MeCellViewModel*>(&entry)) return "me";
    if (dynamic_cast<const SystemCellViewModel*>(&entry)) return "system";
    if (dynamic_cast<const AnswerCellViewModel*>(&entry)) return "answer";
    if (dynamic_cast<const EndCellViewModel*>(&entry)) return "button";
    return "entry";
}

// An entry as the transcript remembers it.
struct Shown {
    // Decides whether two entries are the same one; a changed text under the same identity is
    // reported as a change, not as a new entry.
    DiffKey identity;
    std::string kind;
    std::string text;
    std::string id;
    QDateTime delivered; // invalid for entries that carry no line
};

// Copies the values out of the view models, so a model altered later can still be compared with
// what was shown before.
std::vector<Shown> shownOf(const ChatPresenter::Entries& entries) {
    std::vector<Shown> shown;
    for (const auto& entry : entries)
        shown.push_back({entry->diffIdentifier(), kindOf(*entry), entry->text, entry->id,
                         entry->message ? entry->message->createDate : QDateTime()});
    return shown;
}

// What happened during one step, each at its story time; written in time order.
class Happenings {
public:
    explicit Happenings(QDateTime start) : start_(std::move(start)) {}

    // Takes the lock because callbacks may come from other threads. The time may lie before events
    // already added, as take() sorts them.
    void add(const QDateTime& at, std::string text) {
        std::lock_guard guard(lock_);
        events_.push_back({start_.msecsTo(at), events_.size(), std::move(text)});
    }
    std::vector<std::string> take() {
        // The events are swapped out under the lock and sorted outside it, which leaves the list
        // empty for the next step.
        std::vector<Event> events;
        {
            std::lock_guard guard(lock_);
            events = std::exchange(events_, {});
        }
        // Must be stable: events of the same millisecond stay in the order in which they were
        // added.
        std::stable_sort(events.begin(), events.end(),
                         [](const Event& a, const Event& b) { return a.ms < b.ms; });
        // The two leading spaces mark a line as output; play() skips such lines when it reads the
        // file again.
        std::vector<std::string> lines;
        for (const auto& e : events)
            lines.push_back("  " + clockText(e.ms) + " " + e.text);
        return lines;
    }

private:
    struct Event {
        qint64 ms;
        std::size_t order;
        std::string text;
    };
    QDateTime start_;
    std::mutex lock_;
    std::vector<Event> events_;
};

// Plays one transcript from start to end. The clock, folders and remembered chat belong to the
// player and last through every stop and launch, while the program itself is built anew by each
// launch.
class Player {
public:
    Player(fs::path file, fs::path stories)
        : file_(std::move(file)), stories_(std::move(stories)),
          happenings_(std::make_shared<Happenings>(clock_->now())) {
        // Done before any program is built, so that whatever takes the shared scheduler runs on
        // story time.
        async::Scheduler::setShared(clock_);
    }
    // The program goes first, then the clock is settled while it is still the shared one, and only
    // then is the shared scheduler taken away.
    ~Player() {
        run_.reset();
        clock_->settle();
        async::Scheduler::setShared(nullptr);
    }

    PlayedTranscript play() {
        std::ifstream in(file_);
        // An unreadable file gives a result with one problem and no lines.
        if (!in) return fail("cannot read " + file_.string()), std::move(result_);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("  ", 0) == 0) continue; // what the chat showed: written anew
            // Kept as written, before trimming, so comments, blank lines and spacing come out
            // unchanged in the new transcript.
            result_.lines.push_back(line);
            auto step = trimmed(line);
            if (step.empty() || step[0] == '#') continue;
            // The verb ends at the first space: "wait for answers" becomes "wait" and "for
            // answers". A step without a space has an empty rest.
            auto space = step.find(' ');
            auto verb = step.substr(0, space);
            auto rest =
                space == std::string::npos ? std::string() : trimmed(step.substr(space + 1));
            carryOut(verb, rest);
            // The clock is settled before the chat is noted, so the changes due at this moment are
            // in. Chat and artefacts must both be noted before take(), or their lines would land
            // under the next step.
            clock_->settle();
            noteChat();
            noteArtefacts();
            auto lines = happenings_->take();
            result_.lines.insert(result_.lines.end(), lines.begin(), lines.end());
        }
        return std::move(result_);
    }

private:
    // Records the problem twice: in the list that fails the test and as a "!" line at its place in
    // the transcript. The steps after it are still played.
    void fail(const std::string& problem) {
        result_.problems.push_back(problem);
        happenings_->add(clock_->now(), "! " + problem);
    }

    void carryOut(const std::string& verb, const std::string& rest) {
        if (verb == "story") return loadStory(rest);
        if (verb == "setting") return setting(rest);
        if (verb == "endings") return endings(rest);
        if (verb == "known") return known(rest);
        if (verb == "launch") return launch();
        if (verb == "stop") return stop();
        if (verb == "wait") return wait(rest);
        // The steps above work without a program or check for themselves; those below use run_
        // directly and depend on this test.
        if (!run_) return fail(verb + ": the program is not running");
        if (verb == "choose") return choose(rest);
        if (verb == "tap") return tapOwnLine(rest);
        if (verb == "button") return pressButton(rest);
        if (verb == "confirm") return confirm();
        if (verb == "skip") return skip();
        fail("unknown step: " + verb);
    }

    // --- before and between launches ---

    void loadStory(const std::string& name) {
        // The transcript's own folder comes first, so a story beside it hides one of the same name
        // in the common folder.
        fs::path path = file_.parent_path() / name;
        if (!fs::exists(path)) path = stories_ / name;
        if (!fs::exists(path)) return fail("no story " + name);
        // Only the stored parts change here. A program already running keeps its story, and the
        // next launch takes the new one.
        parts_.roots = roots_.roots();
        parts_.story = storyFrom(QString::fromStdString(path.string()));
        parts_.resourcesRoot = QString::fromStdString(path.parent_path().string());
    }

    // The running program's settings, else those a launch will read.
    std::shared_ptr<DefaultsSettings> settings() {
        return run_ ? run_->locator->defaultsSettings
                    : DefaultsSettings::inFolders(roots_.dataFolder(), roots_.keychainFolder());
    }

    void setting(const std::string& rest) {
        std::istringstream words(rest);
        std::string name, value;
        words >> name >> value;
        if (value != "on" && value != "off") return fail("setting " + name + " takes on or off");
        bool on = value == "on";
        auto s = settings();
        if (name == "fastMode")
            s->setFastMode(on);
        else if (name == "userFastMode")
            s->setUserFastMode(on);
        else if (name == "restartExplained")
            s->isRestartSpendExplainShown->setValue(on);
        else
            fail("no setting " + name);
    }

    void endings(const std::string& rest) {
        // Repeated spaces add no empty ids, and a step without ids writes an empty list.
        QStringList ids = QString::fromStdString(rest).split(' ', Qt::SkipEmptyParts);
        if (!settings()->setEndings(ids)) fail("the endings could not be written");
    }

    void known(const std::string& rest) {
        std::vector<PlayedObject> objects;
        std::istringstream words(rest);
        for (std::string id; words >> id;)
            objects.push_back({id});
        // While stopped, a service is opened on the same data folder that the next launch is
        // given.
        auto played = run_
                          ? run_->locator->playedObjectService
                          : std::make_shared<PlayedObjectService>(openRecords(roots_.dataFolder()));
        // Both outcomes count as failure: no answer at all, and an answer of false.
        auto saved = awaited(played->save(objects));
        if (!saved || !*saved) fail("the known lines could not be written");
    }

    // --- the program ---

    void launch() {
        if (run_) return fail("launch: the program is running already");
        if (!parts_.story) return fail("launch: no story named");
        // A launch is a new process: the answers counted towards the notification question
        // start again.
        NotificationTrigger::shared().alreadyAsked = false;
        NotificationTrigger::shared().currentCounts->setValue(0);
        auto audio = std::make_shared<FakeAudioPlayer>();
        // Holds its own shares of the happenings and the clock, so unlike the callbacks below it
        // does not need the player to be alive.
        audio->onCall = [happenings = happenings_,
                         clock = clock_](const FakeAudioPlayer::Call& call) {
            happenings->add(clock->now(), "audio " + describe(call));
        };
        auto alerts = std::make_shared<FakeAlerts>();
        alerts->onAlert = [this](const AlertViewModel& alert) {
            happenings_->add(clock_->now(), "alert " + escaped(alert.text.toStdString()));
        };
        view_ = std::make_shared<FakeView>();
        view_->game->onFlash = [this] { happenings_->add(clock_->now(), "flash"); };
        auto router = std::make_shared<FakeRouter>();
        router->onGallery = [this](const End& end) {
            happenings_->add(clock_->now(), "gallery " + end.id);
        };
        router->onHint = [this](const FileTextPhotoViewModel& file) {
            happenings_->add(clock_->now(), "hint " + file.name.toStdString());
        };
        alerts_ = alerts;
        // A copy, so each launch gets its own audio and alerts while the story and folders named
        // earlier stay in parts_.
        ProgramParts parts = parts_;
        parts.audio = audio;
        parts.alerts = alerts;
        run_ = std::make_unique<ProgramRun>(*clock_, parts, ChatScreen{view_, router});
        // Read before onReload is set, so stateChanged reports only changes from the state the
        // program began in.
        state_ = run_->chat->currentState();
        view_->onReload = [this] { stateChanged(); };
        // The present value is stored before binding, so a callback that merely repeats it is
        // dropped and only real switches are written.
        noise_ = run_->locator->gameplay->isNoise->value();
        run_->locator->gameplay->isNoise->bind([this](bool on) {
            std::lock_guard guard(noiseLock_);
            if (on == noise_) return;
            noise_ = on;
            happenings_->add(clock_->now(), on ? "noise on" : "noise off");
        });
        run_->chat->data->bind(
            [this](const ChatPresenter::Entries& entries) { chatChanged(entries); });

        // A store with nothing in it begins a new story. The chat starts first: started from the
        // restart's completion, as the terminal client does, its resume races the new story's
        // first step for the delivery plan, and the step may be delivered twice.
        auto& locator = *run_->locator;
        // Asked before the chat starts, so nothing written by the start or the restart can change
        // the answer.
        bool fresh = locator.records->empty();
        run_->chat->start();
        if (fresh) {
            clock_->settle();
            locator.gameplay->restart();
        }
    }

    // Chat and artefacts are noted while the program still exists, since its store cannot be read
    // afterwards. What was shown is remembered, so the next launch reports only how its chat
    // differs.
    void stop() {
        if (!run_) return fail("stop: the program is not running");
        clock_->settle();
        noteChat();
        noteArtefacts();
        cells_.clear();
        run_.reset();
        view_.reset();
    }

    static std::string describe(const FakeAudioPlayer::Call& call) {
        // Calls other than play are written under their own name. A single track is named, several
        // are counted: "play 3 tracks".
        if (call.what.rfind("play", 0) != 0) return call.what;
        // A music artefact's tracks come shuffled: only how many is certain.
        if (call.tracks.size() == 1) return "play " + call.tracks[0].resourceName;
        return "play " + std::to_string(call.tracks.size()) + " tracks";
    }

    void wait(const std::string& rest) {
        if (auto duration = durationOf(rest)) return clock_->advance(*duration);
        if (rest.rfind("for ", 0) != 0)
            return fail("wait takes a duration or \"for\" answers, end or online");
        auto what = trimmed(rest.substr(4));
        // Each condition is tested before the clock moves, so waiting for the end or for online
        // takes no story time if it already holds. "online" means any state but offline.
        std::function<bool()> done;
        if (what == "answers") {
            // Answers still on screen from the choice just made do not count.
            auto offered = [this] {
                std::vector<DiffKey> ids;
                if (run_)
                    for (const auto& answer : entries<AnswerCellViewModel>())
                        ids.push_back(answer->diffIdentifier());
                return ids;
            };
            // The list offered now is captured once as before. With a and b on screen, the wait
            // goes on while they stay and while nothing is offered, and ends when, say, c and d
            // appear.
            done = [offered, before = offered()] {
                auto now = offered();
                return !now.empty() && now != before;
            };
        } else if (what == "end")
            done = [this] { return run_ && run_->chat->currentState() == State::end; };
        else if (what == "online")
            done = [this] { return run_ && run_->chat->currentState() != State::offline; };
        else
            return fail("wait for " + what + ": answers, end or online");
        auto limit = clock_->now().addMSecs(std::chrono::milliseconds(waitLimit).count());
        // Runs one scheduled piece of work at a time until the condition holds. It gives up at the
        // limit of six hours of story time, or earlier if runNext returns false.
        while (!done()) {
            if (clock_->now() >= limit || !clock_->runNext())
                return fail("waited in vain for " + what);
        }
    }

    // Keeps the order of the chat. The program must be running, as run_ is not checked here.
    template <class Model> std::vector<std::shared_ptr<Model>> entries() const {
        std::vector<std::shared_ptr<Model>> found;
        for (const auto& entry : run_->chat->data->value())
            if (auto model = std::dynamic_pointer_cast<Model>(entry)) found.push_back(model);
        return found;
    }

    // By its text, or by its id after "#".
    template <class Model> std::shared_ptr<Model> find(const std::string& which) const {
        // The first match in chat order wins. "#b2" looks for the id b2, so a text that itself
        // begins with "#" can only be found by its id.
        for (const auto& entry : entries<Model>()) {
            bool byId = which.rfind("#", 0) == 0;
            if (byId ? entry->id == which.substr(1) : entry->text == which) return entry;
        }
        return nullptr;
    }

    void choose(const std::string& which) {
        auto chosen = find<AnswerCellViewModel>(which);
        if (!chosen) return fail("no answer \"" + which + "\" is offered");
        // The screen shows a cell for every offered answer.
        cells_.clear();
        // Each offered answer gets a cell, not just the chosen one, and all are in place before
        // the handler runs. cells_ shares their ownership, so they outlive this call.
        std::shared_ptr<FakeAnswerCell> tapped;
        for (const auto& answer : entries<AnswerCellViewModel>()) {
            auto cell = std::make_shared<FakeAnswerCell>(answer);
            answer->cell = cell;
            cells_.push_back(cell);
            if (answer == chosen) tapped = cell;
        }
        chosen->didSelectHandler(tapped);
    }

    void tapOwnLine(const std::string& which) {
        auto line = find<MeCellViewModel>(which);
        if (!line) return fail("no line of the player's \"" + which + "\"");
        line->didSelectHandler(std::make_shared<FakeMeCell>(line));
    }

    // Matches by id alone, without a "#", which is how noteChat lists the buttons. The handler
    // gets no cell.
    void pressButton(const std::string& id) {
        for (const auto& button : entries<EndCellViewModel>())
            if (button->id == id) return button->didSelectHandler(nullptr);
        fail("no button " + id);
    }

    void confirm() {
        if (!alerts_ || alerts_->alerts.empty()) return fail("confirm: no alert is shown");
        // Answers the latest alert. It is removed before its closure runs, so an alert raised by
        // the closure is not the one taken off the list.
        auto alert = alerts_->alerts.back();
        alerts_->alerts.pop_back();
        if (!alert->okButton) return fail("confirm: the alert has no button");
        if (alert->okButton->closure) alert->okButton->closure();
    }

    // Stands for a tap on the status line: its closure is called with the indicator's own model.
    void skip() {
        auto indicator = run_->chat->activityIndicatorModel;
        if (!indicator) return fail("skip: no status line");
        indicator->tapClosure(*indicator);
    }

    // --- what the chat shows ---

    // What the chat shows at one moment is what it shows once all of that moment's changes are
    // made: a relaunch that rebuilds the same chat in two changes shows nothing new.
    void chatChanged(const ChatPresenter::Entries& entries) {
        // A change at a later time first writes out the state left by the earlier moment. Two
        // changes at 2:05 count as one, and it is noted when a change at 2:06 arrives or the step
        // ends.
        if (pending_ && pendingAt_ != clock_->now()) noteChat();
        pending_ = shownOf(entries);
        pendingAt_ = clock_->now();
    }

    // Compares the pending chat with the one last noted. Entries up to the first differing
    // identity are common; the old ones after it have gone and the new ones have been added. The
    // pending chat then becomes the base for the next comparison.
    void noteChat() {
        if (!pending_) return;
        auto next = std::move(*pending_);
        auto now = pendingAt_;
        pending_.reset();
        // If A, B and two answers were shown and A, B, the player's line and a reply come next,
        // common is 2: both answers have gone and two entries are new.
        std::size_t common = 0;
        while (common < shown_.size() && common < next.size() &&
               shown_[common].identity == next[common].identity)
            ++common;
        bool ownLineAdded = std::any_of(next.begin() + common, next.end(),
                                        [](const Shown& s) { return s.kind == "me"; });
        if (common < shown_.size()) {
            // Answers that vanish as the player's own line appears are the normal result of a
            // choice and are not mentioned. Without such a line they were withdrawn; if anything
            // else vanished, the chat went back.
            bool onlyAnswers = std::all_of(shown_.begin() + common, shown_.end(),
                                           [](const Shown& s) { return s.kind == "answer"; });
            if (!onlyAnswers)
                happenings_->add(now, common == 0 ? "chat emptied"
                                                  : "chat back to " + next[common - 1].kind + " " +
                                                        escaped(next[common - 1].text));
            else if (!ownLineAdded)
                happenings_->add(now, "answers withdrawn");
        }
        // A line delivered again after a stop may say more than was shown of it.
        for (std::size_t i = 0; i < common; ++i)
            if (next[i].text != shown_[i].text)
                happenings_->add(now, "changed " + next[i].kind + " " + escaped(next[i].text));

        // Collected so that answers and buttons each make one line. The pointers lead into next,
        // so they must be used before it is moved away at the end.
        std::vector<const Shown*> answers, buttons;
        for (std::size_t i = common; i < next.size(); ++i) {
            // The player's lines and entries without a delivery date take the time at which the
            // chat changed; others take their delivery time, which may be earlier.
            const auto& s = next[i];
            if (s.kind == "answer")
                answers.push_back(&s);
            else if (s.kind == "button")
                buttons.push_back(&s);
            else if (s.kind == "me")
                happenings_->add(now, "me " + escaped(s.text));
            else if (!s.delivered.isValid())
                happenings_->add(now, s.kind + " " + escaped(s.text));
            else
                happenings_->add(s.delivered,
                                 s.kind + " " + escaped(s.text) + heldBack(s.delivered, now));
        }
        // All new answers share one line, such as "answers Yes | No", at the latest delivery time
        // among them, or at the time of the change if none has a date.
        if (!answers.empty()) {
            QDateTime last;
            std::string texts;
            for (const auto* a : answers) {
                if (!last.isValid() || a->delivered > last) last = a->delivered;
                texts += (texts.empty() ? "" : " | ") + escaped(a->text);
            }
            if (last.isValid())
                happenings_->add(last, "answers " + texts + heldBack(last, now));
            else
                happenings_->add(now, "answers " + texts);
        }
        if (!buttons.empty()) {
            std::string ids;
            for (const auto* b : buttons)
                ids += (ids.empty() ? "" : " | ") + b->id;
            happenings_->add(now, "buttons " + ids);
        }
        shown_ = std::move(next);
    }

    // A line the chat showed well after it came (Robert away, the program stopped) says when.
    std::string heldBack(const QDateTime& delivered, const QDateTime& shown) const {
        // Exactly five seconds still counts as on time. A line delivered at 0:10 and shown at 0:15
        // gets no note; shown at 0:16 it gets " (shown 0:16)".
        if (delivered.msecsTo(shown) <= std::chrono::milliseconds(heldBackAfter).count()) return {};
        return " (shown " + clockText(start_.msecsTo(shown)) + ")";
    }

    // Runs on every reload and returns at once if the state is the same. Only entering and leaving
    // offline are written; other changes just update state_.
    void stateChanged() {
        auto state = run_->chat->currentState();
        if (state == state_) return;
        if (state == State::offline) {
            auto& locator = *run_->locator;
            // The end of the absence is worked out from the unseen artefacts through the program's
            // own service; without a valid date the line says only "offline".
            auto verdict =
                locator.offlineService->offlineState(locator.artifactsService->getUnseen());
            happenings_->add(clock_->now(),
                             verdict.endDate.isValid()
                                 ? "offline until " + clockText(start_.msecsTo(verdict.endDate))
                                 : std::string("offline"));
        } else if (state_ == State::offline) {
            happenings_->add(clock_->now(), "online");
        }
        state_ = state;
    }

    // Artefacts are not lines of the chat: they are read from the store after every step.
    void noteArtefacts() {
        if (!run_) return;
        // Counts equal records in this pass, while artefactsSeen_ holds how many were already
        // written. If one was written and two are stored, the first is skipped and the second
        // noted.
        std::map<std::string, int> stored;
        for (const auto& a : run_->locator->records->artefacts()) {
            // The state is part of the key, so an artefact whose state turns false counts as new
            // and is written again, marked "(taken)", at its creation date.
            auto key = a.id + "|" + a.name + "|" + (a.state ? "1" : "0") + "|" +
                       std::to_string(a.createDate.toMSecsSinceEpoch());
            // Two alike are two: a doubled record is written twice.
            if (++stored[key] <= artefactsSeen_[key]) continue;
            artefactsSeen_[key] = stored[key];
            happenings_->add(a.createDate, "artefact " + a.name + (a.state ? "" : " (taken)"));
        }
    }

    fs::path file_, stories_;
    // One set of folders for the whole transcript, which is how a launch after a stop finds the
    // earlier data.
    TemporaryRoots roots_;
    // Must stay above start_ and happenings_: members are initialised in the order of declaration,
    // and both read this clock.
    std::shared_ptr<async::VirtualScheduler> clock_ = std::make_shared<async::VirtualScheduler>();
    QDateTime start_ = clock_->now();
    std::shared_ptr<Happenings> happenings_;
    ProgramParts parts_;
    std::unique_ptr<ProgramRun> run_;
    std::shared_ptr<FakeView> view_;
    std::shared_ptr<FakeAlerts> alerts_;
    std::vector<std::shared_ptr<FakeAnswerCell>> cells_;
    std::vector<Shown> shown_;
    // Empty when no change is waiting to be noted, which differs from holding an empty list, a
    // chat that was cleared.
    std::optional<std::vector<Shown>> pending_;
    QDateTime pendingAt_;
    State state_ = State::waitingForAnswer;
    std::map<std::string, int> artefactsSeen_;
    std::mutex noiseLock_;
    bool noise_ = false;
    PlayedTranscript result_;
};

// A file that cannot be opened gives no lines, and a missing newline at the end of the file makes
// no difference.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// The player is a temporary, so its program, folders and clock are gone by the time the caller has
// the result.
PlayedTranscript playTranscript(const fs::path& file, const fs::path& stories) {
    return Player(file, stories).play();
}

// Looks in this folder only, not below it, and returns names without extension. They are sorted
// because a directory is listed in no fixed order.
std::vector<std::string> transcriptsIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".transcript")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void checkTranscript(const fs::path& file, const fs::path& stories) {
    auto played = playTranscript(file, stories);
    // Problems fail the test even if the lines agree, so a "!" line that was written into the file
    // cannot make a failed step pass.
    for (const auto& problem : played.problems)
        ADD_FAILURE() << file.filename().string() << ": " << problem;
    auto expected = linesOf(file);
    if (expected == played.lines) return;
    // Only the value 1 asks for a rewrite. The difference itself is then no failure, but problems
    // reported above remain.
    if (qgetenv("VESPERHOLM_UPDATE_TRANSCRIPTS") == "1") {
        std::ofstream out(file, std::ios::trunc);
        for (const auto& line : played.lines)
            out << line << '\n';
        std::cout << "rewrote " << file.string() << '\n';
        return;
    }
    ADD_FAILURE() << file.filename().string()
                  << ": the chat showed something else (- written, + shown; "
                     "VESPERHOLM_UPDATE_TRANSCRIPTS=1 rewrites the file):\n"
                  << lineDiff(expected, played.lines);
}

std::string lineDiff(const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
    // The longest common subsequence, from the ends, so the walk below goes forwards.
    const std::size_t n = expected.size(), m = actual.size();
    // lcs[i][j] is the length of the longest common subsequence of expected from i on and actual
    // from j on. The extra row and column of zeros stand for an exhausted side.
    std::vector<std::vector<std::size_t>> lcs(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] = expected[i] == actual[j] ? lcs[i + 1][j + 1] + 1
                                                 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::vector<std::string> marked;
    std::size_t i = 0, j = 0;
    // Equal lines are kept; otherwise the walk drops the side that loses less of the common part.
    // A tie takes the expected line first, so [a, b] against [a, c] gives " a", "-b", "+c".
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            marked.push_back(" " + expected[i]);
            ++i, ++j;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            marked.push_back("-" + expected[i++]);
        } else {
            marked.push_back("+" + actual[j++]);
        }
    }
    // Only the changes, with three lines around each.
    constexpr std::size_t context = 3;
    std::string out;
    std::size_t lastShown = 0;
    bool any = false;
    for (std::size_t k = 0; k < marked.size(); ++k) {
        bool near = false;
        // The lower bound is tested before subtracting, as k - context would wrap around for the
        // first three lines.
        for (std::size_t d = (k < context ? 0 : k - context);
             d < std::min(marked.size(), k + context + 1); ++d)
            near = near || marked[d][0] != ' ';
        if (!near) continue;
        if (any && k > lastShown + 1) out += "  …\n";
        out += marked[k] + "\n";
        lastShown = k;
        any = true;
    }
    return out;
}

} // namespace test_support

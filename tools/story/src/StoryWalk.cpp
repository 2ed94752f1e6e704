/*
 * Plays a story file through the plotwheel engine without a player and gathers how its
 * playthroughs end, how long they last and which nodes they deliver. walkStory parses the bytes,
 * then runs a Walker on a thread of its own; the Walker either explores the branches with a stack,
 * draws random playthroughs one at a time, or lets several FastWalkers draw them with replayed
 * engine steps. In each mode the play goes on by segments: steps are delivered until answers are
 * offered, one answer is taken, and the next segment starts at that answer's node. The plain and
 * the fast walk share account, offer and deliver and use the same seeds, so timing and choice
 * rules belong in those helpers, not in one walker. WalkResult then turns the gathered figures
 * into JSON or text.
 */
#include "storytool/StoryWalk.h"

#include "storytool/ItemNames.h"
#include "storytool/StoryModel.h"
#include "storytool/StoryTables.h"

#include <gameplay/TimeDistance.h>
#include <mapvault/Mapvault.h>
#include <plotwheel/BracketsLanguageParser.h>
#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>
#include <story/NodaTranslator.h>
#include <utilities/StringTable.h>

#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace storytool {

namespace {

using plotwheel::ArtefactWithoutElement;
using vesperholm::TellerType;

// The stored artefact records of one playthrough, as the parse operation hands them to the engine.
// Notes the names the engine asked about since the records were last set.
class MemoryArtefacts final : public plotwheel::ArtefactProviderDelegate {
public:
    // Matches whole names without regard to case and returns every stored record that fits, not
    // just the newest. The name is noted even when nothing matches, because "no record" is also an
    // answer that a replayed step depends on.
    vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override {
        const QString wanted = QString::fromStdString(name);
        std::vector<ArtefactWithoutElement> found;
        std::lock_guard guard(lock_);
        asked_.push_back(name);
        for (const auto& record : records_)
            if (QString::fromStdString(record.name).compare(wanted, Qt::CaseInsensitive) == 0)
                found.push_back(record);
        return vesperholm::async::ready(std::move(found));
    }

    // Replaces the records and forgets the names asked so far, so asked() covers just the steps
    // taken since this call. The records are copied: ones a playthrough gains later stay unseen
    // until the next set().
    void set(const std::vector<ArtefactWithoutElement>& records) {
        std::lock_guard guard(lock_);
        records_ = records;
        asked_.clear();
    }

    // Returns a copy in the order of asking, with repeats. A caller that needs a set has to sort
    // and remove duplicates itself, as FastWalker::step does.
    std::vector<std::string> asked() {
        std::lock_guard guard(lock_);
        return asked_;
    }

private:
    std::mutex lock_;
    std::vector<ArtefactWithoutElement> records_;
    std::vector<std::string> asked_;
};

// Everything that belongs to one playthrough of the Walker. The every-branch walk copies it whole
// for each answer, so anything that differs between branches must live here and not in the Walker.
struct Play {
    std::vector<ArtefactWithoutElement> records;
    PathSummary path;
    qint64 clock = 0; // milliseconds: every record is newer than the one before
    // Keys from stateKey() for the choices already passed on this path, used by the every-branch
    // walk to notice that a path has come round to the same choice in the same state.
    std::vector<std::string> statesOnPath;
    std::unordered_set<std::string> seen; // node IDs delivered
};

struct Option {
    vesperholm::Message message;
    bool waits = false; // the auto-answer: the player lets the time run out
};

// Why a segment ended: answers are on offer, nothing follows, an ending marker was delivered, or
// maxStepsWithoutChoice steps passed without any of these. Only the first lets a playthrough go
// on.
enum class Stop { choice, nothing, ending, endless };

struct Segment {
    Stop stop = Stop::nothing;
    std::string endingId;
    // Filled for the other kinds of stop as well. For an ending it is the first object of the step
    // that delivered the marker, and for an endless run the node where the step count ran out.
    std::string lastId, lastText; // the node after which nothing followed
    std::vector<Option> options;
    double window = 0; // reading time of the offered answers
};

// Bounds a single segment, not a playthrough: the count starts again after each choice. Without it
// a ring of nodes that offers no answers would keep the walk stepping for ever.
constexpr int maxStepsWithoutChoice = 10000;
// A fixed base, not the current time, so that the same playthrough gives its records the same
// dates on each run. The first record, with clock 1, is dated one millisecond after it.
const QDateTime epoch = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);

// Strips spaces and tabs only; line breaks stay. For "  a b\t" the first kept index is 2 and the
// last is 4, so substr(2, 3) gives "a b". A blank text gives an empty one, which the callers use
// as their test for blank lines.
std::string trimmedSpaces(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A missing table times every line on its node text; the summary says how many.
vesperholm::StringTable readTable(const QString& path) {
    return QFileInfo::exists(path) ? vesperholm::StringTable::read(path)
                                   : vesperholm::StringTable();
}

// The texts a player reads and how long they take; each walker has its own.
class Texts {
public:
    explicit Texts(const WalkOptions& options)
        : table_(readTable(
              storyTablePath(options.stringsDir, QString::fromStdString(options.language)))) {}

    // Gives the translated text, or the node's own text when the table has none. Empty texts and
    // the auto marker are returned before the lookup, so they are not counted as untimed.
    std::string visibleText(const vesperholm::Message& message) {
        if (message.text.empty() || message.text == "<auto>") return message.text;
        QString shown = table_.text(QString::fromStdString(message.id));
        // Null and empty differ here: a null result is taken as no translation, while an empty one
        // is used as it stands, and the line then takes no time.
        if (!shown.isNull()) return shown.toStdString();
        // The game would show the node ID; the author's text times the line more usefully.
        untimed.insert(message.id);
        return message.text;
    }

    vesperholm::TimeDistance distance;
    // Message IDs, not occurrences: a line met in a thousand playthroughs is in here once.
    std::unordered_set<std::string> untimed;

private:
    vesperholm::StringTable table_;
};

// The time a record takes to arrive, by the pushers' rules, told to `into` one addition at a
// time: sums of doubles depend on their order.
template <class Into> void account(Texts& texts, Into& into, const vesperholm::Noda& record) {
    // An artefact counts as delivered and takes time but adds no line. The offline seconds read
    // from its name go to a sum of their own, so story time stays free of waiting periods.
    if (const auto* artefact = std::get_if<vesperholm::Artifact>(&record)) {
        into.delivered(artefact->id);
        into.storySeconds(artefactDeliverySeconds(artefact->name));
        into.offlineSeconds(readItemName(artefact->name).offlineSeconds);
        return;
    }
    const auto& message = std::get<vesperholm::Message>(record);
    into.delivered(message.id);
    if (message.type() == TellerType::hidden) {
        // Never shown and never read from a table (the game gets the key back, which is not
        // empty): a pause of a second before it is stored and a second after.
        if (!message.text.empty()) into.storySeconds(2.0);
        return;
    }
    std::string text = texts.visibleText(message);
    if (message.type() == TellerType::robert) {
        // One chat line per non-blank line, each typed on its own.
        std::size_t from = 0;
        for (;;) {
            std::size_t end = text.find('\n', from);
            std::string piece =
                text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!trimmedSpaces(piece).empty()) {
                // The timing call takes a whole message, so the piece travels in a copy that keeps
                // the other fields. It is passed with its outer spaces; the trimmed form only
                // decides whether it is blank.
                vesperholm::Message line = message;
                line.text = piece;
                into.storySeconds(texts.distance.messageDistance(line));
                into.line();
            }
            if (end == std::string::npos) break;
            from = end + 1;
        }
    } else if (!trimmedSpaces(text).empty()) {
        into.storySeconds(2.0); // a second before it is stored and a second after
        into.line();
    }
}

// Whether a step's records are answers on offer rather than deliveries.
bool offersAnswers(const std::vector<plotwheel::DriverObject>& objects,
                   const std::vector<vesperholm::Noda>& records) {
    const auto* first = std::get_if<vesperholm::Message>(&records.front());
    bool skip = objects.size() == 1 && plotwheel::elementOf(objects.front()).text.empty();
    return !skip && first && first->type() == TellerType::answer;
}

// The answers a player is offered, as the choice segment ends; `delivered` hears each one.
template <class Delivered>
void offer(Texts& texts, const std::vector<vesperholm::Noda>& records,
           const treeloom::XMLNodeElement& node, Segment& segment, Delivered delivered) {
    std::vector<vesperholm::Message> plain;
    std::optional<vesperholm::Message> automatic;
    for (const auto& record : records) {
        vesperholm::Message answer = std::get<vesperholm::Message>(record);
        // The option keeps the trimmed visible text, not the author's, so a dead end reported
        // right after this answer shows that text.
        answer.text = trimmedSpaces(texts.visibleText(answer));
        if (answer.text.empty()) continue; // dropped before it is offered
        // Told before the answers are sorted into plain and automatic. Of several automatic
        // answers only the last can be chosen, yet all of them count as delivered.
        delivered(answer.id);
        if (plotwheel::BracketsLanguageParser::holdsAuto(answer.text))
            automatic = answer; // the last one set is the one that fires
        else
            plain.push_back(answer);
    }
    // Plain answers come first in record order and the automatic one last, wherever it stood among
    // the records. Both random walks pick by index into this list, so a change of order changes
    // what a seed plays.
    for (const auto& answer : plain)
        segment.options.push_back({answer, false});
    if (automatic) segment.options.push_back({*automatic, true});
    // Reading time covers the plain answers only; the automatic one adds nothing to it. The time
    // is added to the path when an answer is taken, not here, so a playthrough cut off at this
    // choice is not charged for it.
    segment.window = texts.distance.answersDistance(plain);
    // When every answer was blank the list is empty and the segment ends as a dead end at the node
    // before the answers. This also keeps the random walks from taking a remainder by zero.
    segment.stop = segment.options.empty() ? Stop::nothing : Stop::choice;
    segment.lastId = node.id;
    segment.lastText = node.text;
}

// A step's lines as they are delivered: each artefact handed to `keep`, every line timed. The
// ending the first ending marker names, if any.
template <class Into, class Keep>
std::string deliver(Texts& texts, Into& into, const std::vector<vesperholm::Noda>& records,
                    Keep keep) {
    // Only the first marker counts, but the loop does not stop at it: the records after it in the
    // same step are still kept and timed, so they are part of the path's figures.
    std::string endingId;
    for (const auto& record : records) {
        if (const auto* artefact = std::get_if<vesperholm::Artifact>(&record)) {
            keep(*artefact);
            std::string ending = readItemName(artefact->name).endingId;
            if (!ending.empty() && endingId.empty()) endingId = ending;
        }
        account(texts, into, record);
    }
    return endingId;
}

// Links come from passes of their own, so a node is known by its content, as the engine knows it.
std::string identity(const treeloom::XMLNodeElement& node) {
    return node.id + '\n' + node.text + '\n' + node.type;
}

// The nodes whose content no other node shares: only their steps can be told apart by content.
std::unordered_set<std::string> distinctNodes(const StoryModel& model) {
    std::unordered_map<std::string, int> count;
    for (const auto& node : model.nodes)
        ++count[node.id + '\n' + node.text + '\n' + node.colour];
    std::unordered_set<std::string> distinct;
    for (auto& [key, n] : count)
        if (n == 1) distinct.insert(key);
    return distinct;
}

// Holds the options, the result and the story bytes by reference, so all three must outlive it. It
// is the only writer of the result while it runs; FastWalkers keep their findings to themselves
// until walkFast() merges them.
class Walker {
public:
    Walker(const std::string& bytes, const WalkOptions& options, WalkResult& result)
        : options_(options), result_(result), bytes_(bytes),
          store_(std::make_shared<mapvault::Mapvault>(bytes)),
          artefacts_(std::make_shared<MemoryArtefacts>()), texts_(options) {}

    void run(const StoryModel& model);

private:
    Segment collect(Play& play, treeloom::XMLNodeElement node);
    std::string stateKey(const Play& play, const Segment& segment) const;
    void finish(const PathSummary& path, const Segment& segment);
    // Used by the walks that gather seen nodes in the Play. The fast walk calls the other
    // overload, because its visits are already counted per walker and would otherwise be counted
    // twice.
    void finish(Play& play, const Segment& segment) {
        countVisits(play);
        finish(play.path, segment);
    }
    // `seen` is a set, so a node delivered several times in one playthrough adds one visit. The
    // figure is the number of playthroughs that met the node, not the number of deliveries.
    void countVisits(const Play& play) {
        for (const auto& id : play.seen)
            ++result_.visits[id];
    }
    void walkFast(const StoryModel& model);
    std::optional<treeloom::XMLNodeElement> lookUp(const std::string& id) {
        auto found = store_->findWithId(id);
        if (found.empty()) return std::nullopt;
        return found.front();
    }

    const WalkOptions& options_;
    WalkResult& result_;
    const std::string& bytes_;
    std::shared_ptr<mapvault::Mapvault> store_;
    std::shared_ptr<MemoryArtefacts> artefacts_;
    Texts texts_;
    std::unordered_set<std::string> delivered_;
    // Maps a node ID to its place in result_.deadEnds, so that playthroughs that stop at the same
    // node share one entry.
    std::map<std::string, std::size_t> deadEndIndex_;
    std::set<std::string> endlessAt_;
};

// One parse: steps on from node to node until answers are offered or nothing follows.
Segment Walker::collect(Play& play, treeloom::XMLNodeElement node) {
    struct IntoPlay {
        Walker& walker;
        Play& play;
        void delivered(const std::string& id) {
            walker.delivered_.insert(id);
            play.seen.insert(id);
        }
        void storySeconds(double s) { play.path.storySeconds += s; }
        void offlineSeconds(double s) { play.path.offlineSeconds += s; }
        void line() { ++play.path.lines; }
    } into{*this, play};
    Segment segment;
    for (int step = 0; step < maxStepsWithoutChoice; ++step) {
        // Has to come before each engine step: the step before may have added records, and the
        // conditions ahead must see them.
        artefacts_->set(play.records);
        auto objects = plotwheel::Driver(node, store_, artefacts_).next().result();
        if (objects.empty()) {
            segment.stop = Stop::nothing;
            segment.lastId = node.id;
            segment.lastText = node.text;
            return segment;
        }
        auto records = vesperholm::NodaTranslator().nodas(objects);
        if (offersAnswers(objects, records)) {
            offer(texts_, records, node, segment,
                  [&](const std::string& id) { into.delivered(id); });
            return segment;
        }
        segment.endingId =
            deliver(texts_, into, records, [&](const vesperholm::Artifact& artefact) {
                // The clock goes up before it is used, so no two records of a playthrough share a
                // time and the newest of a name is always clear.
                play.records.push_back(
                    {artefact.id, artefact.name, artefact.state, epoch.addMSecs(++play.clock)});
            });
        if (!segment.endingId.empty()) {
            segment.stop = Stop::ending;
            segment.lastId = plotwheel::elementOf(objects.front()).id;
            segment.lastText = plotwheel::elementOf(objects.front()).text;
            return segment;
        }
        // With several objects that are not answers on offer, the walk goes on from the first; the
        // others have been delivered but are not followed.
        node = plotwheel::elementOf(objects.front());
    }
    segment.stop = Stop::endless;
    segment.lastId = node.id;
    segment.lastText = node.text;
    return segment;
}

// What the next choice depends on: the answers offered and the state of every item.
std::string Walker::stateKey(const Play& play, const Segment& segment) const {
    std::map<std::string, bool> newest;
    for (const auto& record : play.records)
        newest[record.name] = record.state;
    std::string key;
    for (const auto& option : segment.options)
        key += option.message.id + '|';
    for (const auto& [name, state] : newest)
        key += name + (state ? "+" : "-");
    return key;
}

// Adds one ended playthrough to the result. The order of calls matters: the first playthrough to
// reach an ending or a dead end supplies its text and example, which is why the fast walk merges
// in seed order.
void Walker::finish(const PathSummary& path, const Segment& segment) {
    ++result_.playthroughs;
    if (segment.stop == Stop::ending) {
        result_.endingSeconds.push_back(path.storySeconds);
        // An ending ID has to start with a number that fits an int, since std::stoi throws
        // otherwise.
        auto& stats = result_.endings[std::stoi(segment.endingId)];
        // The first playthrough to an ending is both its shortest and its longest. After that only
        // a strictly shorter or longer one replaces them, so of equal times the earliest stays.
        if (stats.count++ == 0) {
            stats.nodeId = segment.lastId;
            stats.nodeText = segment.lastText;
            stats.shortest = stats.longest = path;
        }
        if (path.storySeconds < stats.shortest.storySeconds) stats.shortest = path;
        if (path.storySeconds > stats.longest.storySeconds) stats.longest = path;
    } else if (segment.stop == Stop::nothing) {
        // The size before the insertion is the index the new entry will get. If the node is
        // already known, emplace changes nothing and `at` points to the old index.
        auto [at, fresh] = deadEndIndex_.emplace(segment.lastId, result_.deadEnds.size());
        if (fresh) result_.deadEnds.push_back({segment.lastId, segment.lastText, 0, 0, path});
        ++result_.deadEnds[at->second].count;
    } else if (segment.stop == Stop::endless && endlessAt_.insert(segment.lastId).second) {
        Finding f;
        f.code = "endless-loop";
        f.nodeId = segment.lastId;
        f.nodeText = segment.lastText;
        f.message = "the story went " + std::to_string(maxStepsWithoutChoice) +
                    " steps without a choice here: the game keeps delivering for ever";
        result_.report.add(std::move(f));
    }
}

// Random playthroughs that replay engine steps. A step depends only on its node and on what the
// stored records answer to the names it asks about, so each step is taken through the engine once
// per node and answers and replayed after that. Each walker has its own store and replays, and
// keeps the playthroughs of its share of the seeds for the merge in seed order.
class FastWalker {
public:
    // How one playthrough ended, for the merge.
    struct Outcome {
        PathSummary path;
        Segment end; // without options
        bool cutOff = false;
    };

    FastWalker(const std::string& bytes, const WalkOptions& options,
               const std::unordered_set<std::string>& distinct)
        : options_(options), distinct_(distinct),
          store_(std::make_shared<mapvault::Mapvault>(bytes)),
          artefacts_(std::make_shared<MemoryArtefacts>()), texts_(options) {}

    // The playthroughs of the seeds from firstRun up to endRun, from this walker's own store.
    void play(int firstRun, int endRun);

    std::vector<Outcome> outcomes;
    std::vector<std::string> ids; // every node ID delivered, by the order first delivered
    // Counts playthroughs, not deliveries, like Walker::countVisits; apply() sees to that through
    // seenIn_.
    std::vector<int> visits;      // by the index into `ids`
    std::unordered_set<std::string> untimed() const { return texts_.untimed; }

private:
    struct Entry;
    // What one engine step from a node does to a playthrough.
    struct Step {
        struct NewRecord {
            std::string id, name;
            bool state = true;
            int nameIndex = 0;
        };
        bool goesOn = false; // else the segment ends here, as `end` says
        Segment end;
        std::vector<NewRecord> records;
        // Kept as separate amounts and not as sums: adding them one by one to the running total
        // gives the same rounding as the plain walk.
        std::vector<double> storySeconds, offlineSeconds; // each addition, in order
        int lines = 0;
        std::vector<int> delivered;
        treeloom::XMLNodeElement next;
        // Null means the next node shares its content with another one, so its step is not stored
        // or looked up.
        Entry* nextEntry = nullptr; // when the next node can be told by its content
    };
    // The steps from one node, grouped by the names they asked about.
    struct Shape {
        std::vector<int> asked; // sorted
        std::unordered_map<std::string, std::shared_ptr<const Step>> byAnswers;
    };
    struct Entry {
        treeloom::XMLNodeElement node;
        std::vector<Shape> shapes;
    };
    struct Target {
        bool found = false;
        treeloom::XMLNodeElement node;
        Entry* entry = nullptr;
    };
    // One playthrough's records as the engine would read them.
    struct State {
        std::vector<ArtefactWithoutElement> records;
        // Indexed like recordNames_, and only as long as the highest name index this playthrough
        // has received. It lets answer() avoid a search through all the records.
        std::vector<std::pair<qint64, bool>> newest; // by record name: clock (0: none), state
        PathSummary path;
        qint64 clock = 0;
        int run = 0;
    };

    std::shared_ptr<const Step> step(State& state, const treeloom::XMLNodeElement& node,
                                     Entry* entry);
    std::shared_ptr<const Step> takeStep(const treeloom::XMLNodeElement& node,
                                         const std::vector<plotwheel::DriverObject>& objects);
    void apply(State& state, const Step& step);
    std::shared_ptr<const Step> collect(State& state, const treeloom::XMLNodeElement* node,
                                        Entry* entry);
    Entry* entryFor(const treeloom::XMLNodeElement& node);
    const Target& lookUp(const std::string& id);
    int deliveredIndex(const std::string& id);
    int recordName(const std::string& name);
    int askedName(const std::string& name);
    char answer(const State& state, int asked) const;

    const WalkOptions& options_;
    const std::unordered_set<std::string>& distinct_;
    std::shared_ptr<mapvault::Mapvault> store_;
    std::shared_ptr<MemoryArtefacts> artefacts_;
    Texts texts_;
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, Target> targets_;
    std::unordered_map<std::string, int> idIndex_;
    // Storing the run plus one leaves 0 free for "not in any run yet", which run 0 would otherwise
    // be mistaken for.
    std::vector<int> seenIn_; // by delivered index: the last run that delivered it, plus one
    // Record names and the names asked about; which record names each asked name matches.
    std::vector<QString> recordNames_, askedNames_;
    std::unordered_map<std::string, int> recordIndex_, askedIndex_;
    std::vector<std::vector<int>> matches_;
};

// Gives each ID a fixed small number; ids, visits and seenIn_ must grow together because that
// number indexes all three.
int FastWalker::deliveredIndex(const std::string& id) {
    auto [at, fresh] = idIndex_.emplace(id, int(ids.size()));
    if (fresh) {
        ids.push_back(id);
        visits.push_back(0);
        seenIn_.push_back(0);
    }
    return at->second;
}

// The engine compares names ignoring case, as the provider does.
int FastWalker::recordName(const std::string& name) {
    auto [at, fresh] = recordIndex_.emplace(name, int(recordNames_.size()));
    if (!fresh) return at->second;
    recordNames_.push_back(QString::fromStdString(name));
    for (std::size_t a = 0; a < askedNames_.size(); ++a)
        if (recordNames_.back().compare(askedNames_[a], Qt::CaseInsensitive) == 0)
            matches_[a].push_back(at->second);
    return at->second;
}

int FastWalker::askedName(const std::string& name) {
    auto [at, fresh] = askedIndex_.emplace(name, int(askedNames_.size()));
    if (!fresh) return at->second;
    askedNames_.push_back(QString::fromStdString(name));
    matches_.emplace_back();
    for (std::size_t r = 0; r < recordNames_.size(); ++r)
        if (recordNames_[r].compare(askedNames_.back(), Qt::CaseInsensitive) == 0)
            matches_.back().push_back(int(r));
    return at->second;
}

// What the engine learns from the records of a name: the state of the newest one, or that there
// is none. Every record is newer than the one before, so nothing else decides a condition.
char FastWalker::answer(const State& state, int asked) const {
    qint64 newest = 0;
    bool holds = false;
    for (int r : matches_[std::size_t(asked)]) {
        // The matches span all playthroughs of this walker, so they may hold names this
        // playthrough has not received; those lie beyond its list or have clock 0.
        if (std::size_t(r) >= state.newest.size()) continue;
        const auto& [clock, recordState] = state.newest[std::size_t(r)];
        if (clock > newest) {
            newest = clock;
            holds = recordState;
        }
    }
    return newest == 0 ? '0' : holds ? '+' : '-';
}

// Returns null for a node whose content is not unique, which turns replaying off for it. The
// entries sit behind unique_ptr, so pointers kept in steps and targets stay valid while the map
// grows.
FastWalker::Entry* FastWalker::entryFor(const treeloom::XMLNodeElement& node) {
    std::string key = identity(node);
    if (!distinct_.count(key)) return nullptr;
    auto& entry = entries_[key];
    if (!entry) entry = std::make_unique<Entry>(Entry{node, {}});
    return entry.get();
}

// Remembers IDs that lead nowhere as well as those found, so the store is searched once per ID.
// References stay valid as more are added, since an unordered_map does not move its elements;
// play() relies on that when it keeps a pointer to the node.
const FastWalker::Target& FastWalker::lookUp(const std::string& id) {
    auto at = targets_.find(id);
    if (at != targets_.end()) return at->second;
    Target target;
    auto found = store_->findWithId(id);
    if (!found.empty()) {
        target.found = true;
        target.node = found.front();
        target.entry = entryFor(target.node);
    }
    return targets_.emplace(id, std::move(target)).first->second;
}

// What the engine's step from the node does, worked out as the plain walk does it.
std::shared_ptr<const FastWalker::Step>
FastWalker::takeStep(const treeloom::XMLNodeElement& node,
                     const std::vector<plotwheel::DriverObject>& objects) {
    auto step = std::make_shared<Step>();
    struct IntoStep {
        FastWalker& walker;
        Step& step;
        void delivered(const std::string& id) {
            step.delivered.push_back(walker.deliveredIndex(id));
        }
        void storySeconds(double s) { step.storySeconds.push_back(s); }
        void offlineSeconds(double s) { step.offlineSeconds.push_back(s); }
        void line() { ++step.lines; }
    } into{*this, *step};
    Segment& segment = step->end;
    if (objects.empty()) {
        segment.stop = Stop::nothing;
        segment.lastId = node.id;
        segment.lastText = node.text;
        return step;
    }
    auto records = vesperholm::NodaTranslator().nodas(objects);
    if (offersAnswers(objects, records)) {
        offer(texts_, records, node, segment, [&](const std::string& id) { into.delivered(id); });
        return step;
    }
    segment.endingId = deliver(texts_, into, records, [&](const vesperholm::Artifact& artefact) {
        // The name gets its index here, once, so a replay can update State::newest without looking
        // the name up again.
        step->records.push_back(
            {artefact.id, artefact.name, artefact.state, recordName(artefact.name)});
    });
    if (!segment.endingId.empty()) {
        segment.stop = Stop::ending;
        segment.lastId = plotwheel::elementOf(objects.front()).id;
        segment.lastText = plotwheel::elementOf(objects.front()).text;
        return step;
    }
    step->goesOn = true;
    step->next = plotwheel::elementOf(objects.front());
    step->nextEntry = entryFor(step->next);
    return step;
}

// Tries the stored steps first: for each set of names the engine asked from this node, it builds
// the answers of the present records and looks them up. A node asking "key" and "lamp", with "key"
// on and no "lamp", has the answers "+0". A step that asked nothing has an empty key and so is
// replayed at every later visit.
std::shared_ptr<const FastWalker::Step>
FastWalker::step(State& state, const treeloom::XMLNodeElement& node, Entry* entry) {
    if (entry)
        for (const auto& shape : entry->shapes) {
            std::string answers;
            for (int asked : shape.asked)
                answers += answer(state, asked);
            auto known = shape.byAnswers.find(answers);
            if (known != shape.byAnswers.end()) return known->second;
        }
    // The engine reads the real records, so State keeps them in full beside the condensed list.
    // This call also clears the asked names, which have to be those of this one step.
    artefacts_->set(state.records);
    auto objects = plotwheel::Driver(node, store_, artefacts_).next().result();
    auto taken = takeStep(node, objects);
    if (!entry) return taken;
    std::vector<int> asked;
    for (const auto& name : artefacts_->asked())
        asked.push_back(askedName(name));
    // Sorted and without repeats, so the same set of names gives the same Shape whatever the order
    // of asking, and each position in the answer string belongs to one name.
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    auto shape = std::find_if(entry->shapes.begin(), entry->shapes.end(),
                              [&](const Shape& s) { return s.asked == asked; });
    if (shape == entry->shapes.end()) {
        entry->shapes.push_back({asked, {}});
        // Adding to the vector may move its elements, so the iterator is fetched anew.
        shape = entry->shapes.end() - 1;
    }
    // The state has not changed since the engine ran, because apply() comes after this. Applied
    // earlier, the step's own new records would be mistaken for the ones it depended on.
    std::string answers;
    for (int a : asked)
        answers += answer(state, a);
    shape->byAnswers.emplace(answers, taken);
    return taken;
}

// Replays the stored effects on one playthrough. Records get their dates from this playthrough's
// clock, not from the one the step was first taken in.
void FastWalker::apply(State& state, const Step& step) {
    for (const auto& record : step.records) {
        state.records.push_back(
            {record.id, record.name, record.state, epoch.addMSecs(++state.clock)});
        // Names below the new index that this playthrough has not received are filled with clock
        // 0, which answer() reads as no record.
        if (std::size_t(record.nameIndex) >= state.newest.size())
            state.newest.resize(std::size_t(record.nameIndex) + 1, {0, false});
        state.newest[std::size_t(record.nameIndex)] = {state.clock, record.state};
    }
    for (double s : step.storySeconds)
        state.path.storySeconds += s;
    for (double s : step.offlineSeconds)
        state.path.offlineSeconds += s;
    state.path.lines += step.lines;
    // Counts a node at its first delivery in a run and skips it after that. In run 4 the mark is
    // 5; a second delivery finds 5 and adds nothing.
    for (int id : step.delivered)
        if (seenIn_[std::size_t(id)] != state.run + 1) {
            seenIn_[std::size_t(id)] = state.run + 1;
            ++visits[std::size_t(id)];
        }
}

// One parse, as Walker::collect: the step that ends it.
std::shared_ptr<const FastWalker::Step>
FastWalker::collect(State& state, const treeloom::XMLNodeElement* node, Entry* entry) {
    std::shared_ptr<const Step> taken;
    for (int n = 0; n < maxStepsWithoutChoice; ++n) {
        taken = step(state, *node, entry);
        apply(state, *taken);
        if (!taken->goesOn) return taken;
        // The pointer leads into `taken`, which keeps the step alive even when it is not stored
        // anywhere. On the next round `taken` is replaced only after step() has finished reading
        // the node.
        node = &taken->next;
        entry = taken->nextEntry;
    }
    // An otherwise empty step: the effects of the steps before have already been applied, and the
    // caller reads only how the segment ended.
    auto endless = std::make_shared<Step>();
    endless->end.stop = Stop::endless;
    endless->end.lastId = node->id;
    endless->end.lastText = node->text;
    return endless;
}

// Needs a story with a start node, which Walker::run checks before any walk begins. What has been
// learned about steps and targets is kept from run to run; the State is new for each.
void FastWalker::play(int firstRun, int endRun) {
    const treeloom::XMLNodeElement start = *store_->getStartElement();
    Entry* startEntry = entryFor(start);
    for (int run = firstRun; run < endRun; ++run) {
        // One generator per run, seeded by the run's own number, makes a playthrough independent
        // of how the runs are split among threads. It is drawn from once per choice, as in the
        // plain walk.
        std::mt19937 random(options_.seed + unsigned(run));
        State state;
        state.run = run;
        const treeloom::XMLNodeElement* from = &start;
        Entry* entry = startEntry;
        Outcome outcome;
        for (;;) {
            auto taken = collect(state, from, entry);
            const Segment& segment = taken->end;
            if (segment.stop != Stop::choice) {
                outcome.end = segment;
                break;
            }
            // Checked only when answers are offered, so with a limit of 3 a playthrough may still
            // end after its third choice; the fourth offer cuts it off.
            if (state.path.choices >= options_.maxChoices) {
                outcome.cutOff = true;
                break;
            }
            const Option& option = segment.options[random() % segment.options.size()];
            state.path.storySeconds += segment.window;
            ++state.path.choices;
            state.path.answers.push_back(option.message.id);
            const Target& next = lookUp(option.message.id);
            // An answer whose ID is not in the store ends the playthrough as a dead end at that
            // answer, with the choice and its reading time already counted.
            if (!next.found) {
                outcome.end.stop = Stop::nothing;
                outcome.end.lastId = option.message.id;
                outcome.end.lastText = option.message.text;
                break;
            }
            from = &next.node;
            entry = next.entry;
        }
        outcome.path = std::move(state.path);
        outcomes.push_back(std::move(outcome));
    }
}

// The seeds split into one share per core, merged back in seed order as the plain walk meets them.
void Walker::walkFast(const StoryModel& model) {
    const auto distinct = distinctNodes(model);
    int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    // A worker is added only for every 50 runs: 120 runs use at most 2, and 30 runs give 0, which
    // is raised to 1. The clamp above also covers a hardware_concurrency() of 0, its way of saying
    // unknown.
    workers = std::max(1, std::min(workers, options_.runs / 50));
    std::vector<std::unique_ptr<FastWalker>> walkers;
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        // Multiplying first spreads the remainder, and each share starts where the last one ended.
        // For 500 runs and 8 workers the shares are 0 to 62, 62 to 125 and so on up to 437 to 500.
        // The 64-bit product cannot overflow for int values.
        int first = int(std::int64_t(options_.runs) * w / workers);
        int end = int(std::int64_t(options_.runs) * (w + 1) / workers);
        walkers.push_back(std::make_unique<FastWalker>(bytes_, options_, distinct));
        // The thread gets a plain pointer to the walker, which stays put when the vector of owners
        // grows. The walkers share only the bytes, the options and the distinct set, and do not
        // change them.
        threads.emplace_back(
            [walker = walkers.back().get(), first, end] { walker->play(first, end); });
    }
    // All threads have to end before the merge, as the walkers' lists are read without a lock.
    for (auto& thread : threads)
        thread.join();
    // Walkers hold rising ranges of seeds and keep their outcomes in run order, so this loop meets
    // the playthroughs as a single walk would. finish() depends on it for its first examples and
    // its ties.
    for (const auto& walker : walkers) {
        for (const auto& outcome : walker->outcomes) {
            if (outcome.cutOff) {
                ++result_.cutOff;
                ++result_.playthroughs;
            } else {
                finish(outcome.path, outcome.end);
            }
        }
        for (std::size_t i = 0; i < walker->ids.size(); ++i) {
            delivered_.insert(walker->ids[i]);
            if (walker->visits[i] > 0) result_.visits[walker->ids[i]] += walker->visits[i];
        }
        auto untimed = walker->untimed();
        texts_.untimed.insert(untimed.begin(), untimed.end());
    }
}

void Walker::run(const StoryModel& model) {
    auto start = store_->getStartElement();
    if (!start || model.start < 0) {
        Finding f;
        f.code = "layout";
        f.message = "the story has no start node";
        result_.report.add(std::move(f));
        return;
    }
    // Puts every node in with 0, so nodes that no playthrough reaches still show up in the visits.
    for (const auto& node : model.nodes)
        result_.visits.emplace(node.id, 0);

    struct Pending {
        Play play;
        treeloom::XMLNodeElement from;
    };
    // Charges the choice to the path before the lookup, so an answer that leads nowhere still
    // counts as a choice made.
    auto choose = [&](Play& play, const Segment& segment,
                      const Option& option) -> std::optional<treeloom::XMLNodeElement> {
        play.path.storySeconds += segment.window;
        ++play.path.choices;
        play.path.answers.push_back(option.message.id);
        return lookUp(option.message.id);
    };
    auto deadAfter = [&](Play& play, const Option& option) {
        Segment dead;
        dead.stop = Stop::nothing;
        dead.lastId = option.message.id;
        dead.lastText = option.message.text;
        finish(play, dead);
    };

    if (options_.everyBranch) {
        std::vector<Pending> stack{{Play{}, *start}};
        while (!stack.empty()) {
            // The limit counts ended and cut-off playthroughs; paths dropped as loops do not add
            // to it. Leaving here keeps branches on the stack, and that is what marks the result
            // as incomplete below.
            if (result_.playthroughs >= options_.limit) break;
            Pending pending = std::move(stack.back());
            stack.pop_back();
            Segment segment = collect(pending.play, pending.from);
            if (segment.stop != Stop::choice) {
                finish(pending.play, segment);
                continue;
            }
            if (pending.play.path.choices >= options_.maxChoices) {
                ++result_.cutOff;
                ++result_.playthroughs;
                countVisits(pending.play);
                continue;
            }
            std::string key = stateKey(pending.play, segment);
            const auto& states = pending.play.statesOnPath;
            // Compares only with the states on this path. A state reached again by another path is
            // explored again, since the way there differs. A path dropped here is not a
            // playthrough and adds no visits.
            if (std::find(states.begin(), states.end(), key) != states.end()) {
                ++result_.loops;
                continue;
            }
            // Last option pushed first, so the first answer is explored first.
            for (auto option = segment.options.rbegin(); option != segment.options.rend();
                 ++option) {
                // Every answer gets its own copy of the play, so what one branch collects does not
                // reach its siblings. The key goes into the copy, where the segments further down
                // will look for it.
                Play next = pending.play;
                next.statesOnPath.push_back(key);
                auto from = choose(next, segment, *option);
                if (!from) {
                    deadAfter(next, *option);
                    continue;
                }
                stack.push_back({std::move(next), *from});
            }
        }
        // The stack is empty only when every branch was followed to its end, its cut-off or a
        // loop. That holds too when the limit was reached by the very last branch.
        result_.complete = stack.empty();
    } else if (!options_.plain) {
        walkFast(model);
        result_.complete = true;
    } else {
        for (int run = 0; run < options_.runs; ++run) {
            // The same seeding and the same draw per choice as in FastWalker::play; the two have
            // to change together for a seed to mean the same playthrough in both modes.
            std::mt19937 random(options_.seed + unsigned(run));
            Play play;
            treeloom::XMLNodeElement from = *start;
            for (;;) {
                Segment segment = collect(play, from);
                if (segment.stop != Stop::choice) {
                    finish(play, segment);
                    break;
                }
                if (play.path.choices >= options_.maxChoices) {
                    ++result_.cutOff;
                    ++result_.playthroughs;
                    countVisits(play);
                    break;
                }
                const Option& option = segment.options[random() % segment.options.size()];
                auto next = choose(play, segment, option);
                if (!next) {
                    deadAfter(play, option);
                    break;
                }
                from = *next;
            }
        }
        result_.complete = true;
    }

    // Dead ends become findings only now, when their counts are final. The line is also written
    // back into the entry, because the JSON output reads it from there.
    for (auto& dead : result_.deadEnds) {
        int node = model.findWithId(dead.nodeId);
        if (node >= 0) dead.line = model.line(node);
        Finding f;
        f.code = "dead-end";
        f.nodeId = dead.nodeId;
        f.nodeText = dead.nodeText;
        f.line = dead.line;
        f.message = "nothing follows: " + std::to_string(dead.count) + " playthrough" +
                    (dead.count == 1 ? "" : "s") + " stopped here without an ending";
        result_.report.add(std::move(f));
    }
    // Fills in lines for findings that name a node but were added during the walk, such as the
    // endless loops, where the model was not at hand.
    for (auto& finding : result_.report.findings)
        if (finding.line == 0 && !finding.nodeId.empty())
            if (int node = model.findWithId(finding.nodeId); node >= 0)
                finding.line = model.line(node);
    if (result_.cutOff > 0) {
        Finding f;
        f.severity = Severity::warning;
        f.code = "cut-off";
        f.message = std::to_string(result_.cutOff) + " playthrough" +
                    (result_.cutOff == 1 ? "" : "s") + " cut off after " +
                    std::to_string(options_.maxChoices) + " choices: answers lead round in a loop";
        result_.report.add(std::move(f));
    }

    // The start, the central node and conditions are left out of the total, as they are not
    // counted as deliverable. Delivery is checked by ID, so nodes that share an ID count as
    // delivered together.
    for (int n = 0; n < int(model.nodes.size()); ++n) {
        const auto& node = model.nodes[std::size_t(n)];
        if (n == model.start || n == model.central || node.kind == Kind::condition) continue;
        ++result_.deliverable;
        if (delivered_.count(node.id)) continue;
        result_.notDelivered.push_back({node.id, node.text, model.line(n)});
    }
    result_.untimedLines = int(texts_.untimed.size());
}

std::string minutes(double seconds) {
    if (seconds < 59.95) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1fs", seconds);
        return text;
    }
    long s = std::lround(seconds);
    if (s < 60) return std::to_string(s) + "s";
    if (s < 3600) return std::to_string(s / 60) + "m " + std::to_string(s % 60) + "s";
    return std::to_string(s / 3600) + "h " + std::to_string(s % 3600 / 60) + "m";
}

// The story time below which the given share of the playthroughs to an ending stay (nearest rank).
double quantile(std::vector<double> seconds, double share) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    auto rank = std::size_t(std::ceil(share * double(seconds.size())));
    return seconds[std::min(seconds.size(), std::max<std::size_t>(rank, 1)) - 1];
}

// The part of all playthroughs, from 0 to 1.
double shareOf(int count, int playthroughs) {
    return playthroughs > 0 ? double(count) / playthroughs : 0.0;
}

std::string describe(const PathSummary& path) {
    std::string out = std::to_string(path.choices) + " choice" + (path.choices == 1 ? "" : "s") +
                      ", " + std::to_string(path.lines) + " lines, " + minutes(path.storySeconds);
    if (path.offlineSeconds > 0) out += " (+ " + minutes(path.offlineSeconds) + " offline)";
    return out;
}

QJsonObject pathJson(const PathSummary& path) {
    QJsonArray answers;
    for (const auto& id : path.answers)
        answers.append(QString::fromStdString(id));
    return {{"choices", path.choices},
            {"lines", path.lines},
            {"storySeconds", path.storySeconds},
            {"offlineSeconds", path.offlineSeconds},
            {"answers", answers}};
}

} // namespace

// Returns a result in any case: a file that cannot be read as a story gives one finding and no
// playthroughs. The walk writes to the result from its own thread, and it is not touched here
// until that thread has been joined.
WalkResult walkStory(const std::string& bytes, const std::string& fileName,
                     const WalkOptions& options) {
    WalkResult result;
    result.report.command = "walk";
    result.report.file = fileName;
    auto model = StoryModel::read(bytes);
    if (!model) {
        Finding f;
        f.code = "layout";
        f.message = "the story file is not well-formed XML (run check for where)";
        result.report.add(std::move(f));
        return result;
    }
    std::vector<std::string> nestingLines;
    std::mutex nestingLock;
    // The sink may be called from several threads at once, as each FastWalker drives the engine on
    // its own, hence the lock. Messages on other subjects are dropped.
    plotwheel::setDiagnosticSink([&](const std::string& line) {
        if (line.find("nesting limit") == std::string::npos) return;
        std::lock_guard guard(nestingLock);
        nestingLines.push_back(line);
    });
    // Off the main thread: the engine's continuations must not wait for an event loop nobody runs.
    std::thread walking([&] { Walker(bytes, options, result).run(*model); });
    walking.join();
    // The sink refers to local variables of this function, so it has to be taken out before they
    // go, and only after the walk has ended.
    plotwheel::setDiagnosticSink(nullptr);
    // The same warning can come up in many playthroughs; the set leaves one finding for each
    // different text, in sorted order whichever thread came first.
    std::set<std::string> distinct(nestingLines.begin(), nestingLines.end());
    for (const auto& line : distinct) {
        Finding f;
        f.severity = Severity::warning;
        f.code = "condition-loop";
        f.message = line;
        result.report.add(std::move(f));
    }
    return result;
}

// Shares are taken of all playthroughs, including dead ends and cut-off ones, so those of the
// endings need not add up to 1. The story times cover only playthroughs that reached an ending.
QJsonObject WalkResult::toJson(const WalkOptions& options) const {
    QJsonObject endingsJson;
    for (const auto& [id, stats] : endings)
        endingsJson.insert(QString::number(id),
                           QJsonObject{{"count", stats.count},
                                       {"share", shareOf(stats.count, playthroughs)},
                                       {"id", QString::fromStdString(stats.nodeId)},
                                       {"text", QString::fromStdString(textStart(stats.nodeText))},
                                       {"shortest", pathJson(stats.shortest)},
                                       {"longest", pathJson(stats.longest)}});
    QJsonArray dead;
    for (const auto& d : deadEnds)
        dead.append(QJsonObject{{"id", QString::fromStdString(d.nodeId)},
                                {"text", QString::fromStdString(textStart(d.nodeText))},
                                {"line", d.line},
                                {"count", d.count},
                                {"example", pathJson(d.example)}});
    QJsonObject visitsJson;
    for (const auto& [id, count] : visits)
        visitsJson.insert(QString::fromStdString(id), count);
    QJsonArray missed;
    for (const auto& node : notDelivered)
        missed.append(QJsonObject{{"id", QString::fromStdString(node.id)},
                                  {"text", QString::fromStdString(textStart(node.text))},
                                  {"line", node.line}});
    return {{"mode", options.everyBranch ? "every-branch" : "random"},
            {"seed", qint64(options.seed)},
            {"language", QString::fromStdString(options.language)},
            {"playthroughs", playthroughs},
            {"complete", complete},
            {"cutOff", cutOff},
            {"loops", loops},
            {"nodes", QJsonObject{{"deliverable", deliverable},
                                  {"delivered", deliverable - int(notDelivered.size())},
                                  {"notDelivered", missed}}},
            {"endings", endingsJson},
            {"deadEnds", dead},
            {"storyTime", QJsonObject{{"playthroughs", int(endingSeconds.size())},
                                      {"median", quantile(endingSeconds, 0.5)},
                                      {"lowerQuartile", quantile(endingSeconds, 0.25)},
                                      {"upperQuartile", quantile(endingSeconds, 0.75)}}},
            {"untimedLines", untimedLines},
            {"visits", visitsJson}};
}

// Gives the same figures as toJson() in short form, and needs the options of the walk itself for
// the mode, seed and language it names.
std::string WalkResult::summary(const WalkOptions& options) const {
    std::string out =
        report.file + ": " + std::to_string(playthroughs) + " playthrough" +
        (playthroughs == 1 ? "" : "s") +
        (options.everyBranch ? std::string(" (every branch") +
                                   (complete ? ", all of them)" : ", stopped at the limit)")
                             : " (random, seed " + std::to_string(options.seed) + ")") +
        ", language " + options.language + "\n";
    int delivered = deliverable - int(notDelivered.size());
    char share[32];
    // A story without deliverable nodes shows 0.0 instead of dividing by zero.
    std::snprintf(share, sizeof share, "%.1f", deliverable ? 100.0 * delivered / deliverable : 0.0);
    out += "nodes delivered: " + std::to_string(delivered) + " of " + std::to_string(deliverable) +
           " (" + share + "%)\n";
    out += "endings reached: " + std::to_string(endings.size()) + " of " +
           std::to_string(endingCount) + "\n";
    for (const auto& [id, stats] : endings) {
        char part[32];
        std::snprintf(part, sizeof part, "%.1f", 100.0 * shareOf(stats.count, playthroughs));
        out += "  ending " + std::to_string(id) + " (" + stats.nodeId +
               "): " + std::to_string(stats.count) + " playthrough" +
               (stats.count == 1 ? "" : "s") + " (" + part + "%); shortest " +
               describe(stats.shortest) + "; longest " + describe(stats.longest) + "\n";
    }
    if (!endingSeconds.empty())
        out += "story time to an ending: median " + minutes(quantile(endingSeconds, 0.5)) +
               ", middle half " + minutes(quantile(endingSeconds, 0.25)) + " to " +
               minutes(quantile(endingSeconds, 0.75)) + " (offline periods not counted)\n";
    // Keeps the text short for stories with many missed nodes: with 23 of them, 20 are listed and
    // the next line says that 3 more exist.
    constexpr std::size_t shown = 20;
    for (std::size_t i = 0; i < notDelivered.size() && i < shown; ++i)
        out += "  not delivered: " + notDelivered[i].id + " \"" + textStart(notDelivered[i].text) +
               "\" line " + std::to_string(notDelivered[i].line) + "\n";
    if (notDelivered.size() > shown)
        out += "  … and " + std::to_string(notDelivered.size() - shown) +
               " more (--json lists them all)\n";
    out += "dead ends: " + std::to_string(deadEnds.size()) + "\n";
    if (loops > 0)
        out +=
            "choices leading back to a state already on the path: " + std::to_string(loops) + "\n";
    if (untimedLines > 0)
        out += std::to_string(untimedLines) + " line" + (untimedLines == 1 ? "" : "s") +
               " timed on the node text: no " + options.language + " translation\n";
    return out;
}

} // namespace storytool

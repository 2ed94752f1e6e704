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
class MemoryArtefacts final : public plotwheel::ArtefactProviderDelegate {
public:
    vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override {
        const QString wanted = QString::fromStdString(name);
        std::vector<ArtefactWithoutElement> found;
        std::lock_guard guard(lock_);
        for (const auto& record : records_)
            if (QString::fromStdString(record.name).compare(wanted, Qt::CaseInsensitive) == 0)
                found.push_back(record);
        return vesperholm::async::ready(std::move(found));
    }

    void set(const std::vector<ArtefactWithoutElement>& records) {
        std::lock_guard guard(lock_);
        records_ = records;
    }

private:
    std::mutex lock_;
    std::vector<ArtefactWithoutElement> records_;
};

struct Play {
    std::vector<ArtefactWithoutElement> records;
    PathSummary path;
    qint64 clock = 0; // milliseconds: every record is newer than the one before
    std::vector<std::string> statesOnPath;
};

struct Option {
    vesperholm::Message message;
    bool waits = false; // the auto-answer: the player lets the time run out
};

enum class Stop { choice, nothing, ending, endless };

struct Segment {
    Stop stop = Stop::nothing;
    std::string endingId;
    std::string lastId, lastText; // the node after which nothing followed
    std::vector<Option> options;
    double window = 0; // reading time of the offered answers
};

constexpr int maxStepsWithoutChoice = 10000;
const QDateTime epoch = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);

bool carriesAuto(const std::string& text) {
    auto items = plotwheel::BracketsLanguageParser::removeBrackets(text);
    return items && std::find(items->begin(), items->end(), "auto") != items->end();
}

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

class Walker {
public:
    Walker(const std::string& bytes, const WalkOptions& options, WalkResult& result)
        : options_(options), result_(result), store_(std::make_shared<mapvault::Mapvault>(bytes)),
          artefacts_(std::make_shared<MemoryArtefacts>()),
          table_(readTable(
              storyTablePath(options.stringsDir, QString::fromStdString(options.language)))) {}

    void run(const StoryModel& model);

private:
    Segment collect(Play& play, treeloom::XMLNodeElement node);
    void account(Play& play, const vesperholm::Noda& record);
    std::string visibleText(const vesperholm::Message& message);
    std::string stateKey(const Play& play, const Segment& segment) const;
    void finish(Play& play, const Segment& segment);
    std::optional<treeloom::XMLNodeElement> lookUp(const std::string& id) {
        auto found = store_->findWithId(id);
        if (found.empty()) return std::nullopt;
        return found.front();
    }

    const WalkOptions& options_;
    WalkResult& result_;
    std::shared_ptr<mapvault::Mapvault> store_;
    std::shared_ptr<MemoryArtefacts> artefacts_;
    vesperholm::StringTable table_;
    vesperholm::TimeDistance distance_;
    std::unordered_set<std::string> delivered_;
    std::unordered_set<std::string> untimed_;
    std::map<std::string, std::size_t> deadEndIndex_;
    std::set<std::string> endlessAt_;
};

std::string Walker::visibleText(const vesperholm::Message& message) {
    if (message.text.empty() || message.text == "<auto>") return message.text;
    QString shown = table_.text(QString::fromStdString(message.id));
    if (!shown.isNull()) return shown.toStdString();
    // The game would show the node ID; the author's text times the line more usefully.
    untimed_.insert(message.id);
    return message.text;
}

// The time a record takes to arrive, by the pushers' rules.
void Walker::account(Play& play, const vesperholm::Noda& record) {
    if (const auto* artefact = std::get_if<vesperholm::Artifact>(&record)) {
        delivered_.insert(artefact->id);
        play.path.storySeconds += artefactDeliverySeconds(artefact->name);
        play.path.offlineSeconds += readItemName(artefact->name).offlineSeconds;
        return;
    }
    const auto& message = std::get<vesperholm::Message>(record);
    delivered_.insert(message.id);
    if (message.type() == TellerType::hidden) {
        // Never shown and never read from a table (the game gets the key back, which is not
        // empty): a pause of a second before it is stored and a second after.
        if (!message.text.empty()) play.path.storySeconds += 2.0;
        return;
    }
    std::string text = visibleText(message);
    if (message.type() == TellerType::robert) {
        // One chat line per non-blank line, each typed on its own.
        std::size_t from = 0;
        for (;;) {
            std::size_t end = text.find('\n', from);
            std::string piece =
                text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!trimmedSpaces(piece).empty()) {
                vesperholm::Message line = message;
                line.text = piece;
                play.path.storySeconds += distance_.messageDistance(line);
                ++play.path.lines;
            }
            if (end == std::string::npos) break;
            from = end + 1;
        }
    } else if (!trimmedSpaces(text).empty()) {
        play.path.storySeconds += 2.0; // a second before it is stored and a second after
        ++play.path.lines;
    }
}

// One parse: steps on from node to node until answers are offered or nothing follows.
Segment Walker::collect(Play& play, treeloom::XMLNodeElement node) {
    Segment segment;
    for (int step = 0; step < maxStepsWithoutChoice; ++step) {
        artefacts_->set(play.records);
        auto objects = plotwheel::Driver(node, store_, artefacts_).next().result();
        if (objects.empty()) {
            segment.stop = Stop::nothing;
            segment.lastId = node.id;
            segment.lastText = node.text;
            return segment;
        }
        auto records = vesperholm::NodaTranslator().nodas(objects);
        const auto* first = std::get_if<vesperholm::Message>(&records.front());
        bool skip = objects.size() == 1 && plotwheel::elementOf(objects.front()).text.empty();
        if (!skip && first && first->type() == TellerType::answer) {
            std::vector<vesperholm::Message> plain;
            std::optional<vesperholm::Message> automatic;
            for (const auto& record : records) {
                vesperholm::Message answer = std::get<vesperholm::Message>(record);
                answer.text = trimmedSpaces(visibleText(answer));
                if (answer.text.empty()) continue; // dropped before it is offered
                delivered_.insert(answer.id);
                if (carriesAuto(answer.text))
                    automatic = answer; // the last one set is the one that fires
                else
                    plain.push_back(answer);
            }
            for (const auto& answer : plain)
                segment.options.push_back({answer, false});
            if (automatic) segment.options.push_back({*automatic, true});
            segment.window = distance_.answersDistance(plain);
            segment.stop = segment.options.empty() ? Stop::nothing : Stop::choice;
            segment.lastId = node.id;
            segment.lastText = node.text;
            return segment;
        }
        for (auto& record : records) {
            if (auto* artefact = std::get_if<vesperholm::Artifact>(&record)) {
                play.records.push_back(
                    {artefact->id, artefact->name, artefact->state, epoch.addMSecs(++play.clock)});
                std::string ending = readItemName(artefact->name).endingId;
                if (!ending.empty() && segment.endingId.empty()) segment.endingId = ending;
            }
            account(play, record);
        }
        if (!segment.endingId.empty()) {
            segment.stop = Stop::ending;
            segment.lastId = plotwheel::elementOf(objects.front()).id;
            segment.lastText = plotwheel::elementOf(objects.front()).text;
            return segment;
        }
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

void Walker::finish(Play& play, const Segment& segment) {
    ++result_.playthroughs;
    if (segment.stop == Stop::ending) {
        result_.endingSeconds.push_back(play.path.storySeconds);
        auto& stats = result_.endings[std::stoi(segment.endingId)];
        if (stats.count++ == 0) {
            stats.nodeId = segment.lastId;
            stats.nodeText = segment.lastText;
            stats.shortest = stats.longest = play.path;
        }
        if (play.path.storySeconds < stats.shortest.storySeconds) stats.shortest = play.path;
        if (play.path.storySeconds > stats.longest.storySeconds) stats.longest = play.path;
    } else if (segment.stop == Stop::nothing) {
        auto [at, fresh] = deadEndIndex_.emplace(segment.lastId, result_.deadEnds.size());
        if (fresh) result_.deadEnds.push_back({segment.lastId, segment.lastText, 0, 0, play.path});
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

void Walker::run(const StoryModel& model) {
    auto start = store_->getStartElement();
    if (!start || model.start < 0) {
        Finding f;
        f.code = "layout";
        f.message = "the story has no start node";
        result_.report.add(std::move(f));
        return;
    }

    struct Pending {
        Play play;
        treeloom::XMLNodeElement from;
    };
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
                continue;
            }
            std::string key = stateKey(pending.play, segment);
            const auto& states = pending.play.statesOnPath;
            if (std::find(states.begin(), states.end(), key) != states.end()) {
                ++result_.loops;
                continue;
            }
            // Last option pushed first, so the first answer is explored first.
            for (auto option = segment.options.rbegin(); option != segment.options.rend();
                 ++option) {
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
        result_.complete = stack.empty();
    } else {
        for (int run = 0; run < options_.runs; ++run) {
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

    for (int n = 0; n < int(model.nodes.size()); ++n) {
        const auto& node = model.nodes[std::size_t(n)];
        if (n == model.start || n == model.central || node.kind == Kind::condition) continue;
        ++result_.deliverable;
        if (delivered_.count(node.id)) continue;
        result_.notDelivered.push_back({node.id, node.text, model.line(n)});
    }
    result_.untimedLines = int(untimed_.size());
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
    plotwheel::setDiagnosticSink([&](const std::string& line) {
        if (line.find("nesting limit") == std::string::npos) return;
        std::lock_guard guard(nestingLock);
        nestingLines.push_back(line);
    });
    // Off the main thread: the engine's continuations must not wait for an event loop nobody runs.
    std::thread walking([&] { Walker(bytes, options, result).run(*model); });
    walking.join();
    plotwheel::setDiagnosticSink(nullptr);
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

QJsonObject WalkResult::toJson(const WalkOptions& options) const {
    QJsonObject endingsJson;
    for (const auto& [id, stats] : endings)
        endingsJson.insert(QString::number(id),
                           QJsonObject{{"count", stats.count},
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
            {"untimedLines", untimedLines}};
}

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
    std::snprintf(share, sizeof share, "%.1f", deliverable ? 100.0 * delivered / deliverable : 0.0);
    out += "nodes delivered: " + std::to_string(delivered) + " of " + std::to_string(deliverable) +
           " (" + share + "%)\n";
    out += "endings reached: " + std::to_string(endings.size()) + " of " +
           std::to_string(endingCount) + "\n";
    for (const auto& [id, stats] : endings)
        out += "  ending " + std::to_string(id) + " (" + stats.nodeId +
               "): " + std::to_string(stats.count) + " playthrough" +
               (stats.count == 1 ? "" : "s") + "; shortest " + describe(stats.shortest) +
               "; longest " + describe(stats.longest) + "\n";
    if (!endingSeconds.empty())
        out += "story time to an ending: median " + minutes(quantile(endingSeconds, 0.5)) +
               ", middle half " + minutes(quantile(endingSeconds, 0.25)) + " to " +
               minutes(quantile(endingSeconds, 0.75)) + " (offline periods not counted)\n";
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

// vesperholm-story: the story author's tool. Findings go to standard output, for people or, with
// --json, for programs; the exit status says whether there were errors.
#include <storytool/StoryCheck.h>
#include <storytool/StoryFix.h>
#include <storytool/StoryGraph.h>
#include <storytool/StoryLedger.h>
#include <storytool/StoryReport.h>
#include <storytool/StoryWalk.h>

#include <dataroot/DataRoot.h>
#include <program/CommandLine.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

// main returns errorsFound or noErrors according to the report, while cannotRun comes through
// fail(). A script can so tell a story with errors from a run that gave no verdict on it.
constexpr int noErrors = 0, errorsFound = 1, cannotRun = 2;

// Printed as it stands. The defaults quoted here (200 runs, seed 1, 10000 playthroughs and so on)
// are plain text, not taken from the option structs, so a changed default or a new option has to
// be carried over by hand.
const char* const usage = R"(usage: vesperholm-story COMMAND FILE [options]

commands:
  check FILE     everything the game would trip on: layout, IDs and links, colours, bracket
                 items, flow (unreachable nodes, dead ends, loops, endings), translations
  walk FILE      playthroughs through the real engine: node and ending coverage, dead ends,
                 shortest and longest path to each ending with its time in real play
  ledger FILE    per language: missing, untranslated, changed and stale lines
  extract FILE   bring the story tables up to date: add missing lines as placeholders, keep
                 translations, flag changed sources, retire lines of removed nodes
  graph FILE     the story as a picture through Graphviz dot: kinds in the map's colours,
                 choices, arrow links, conditions, endings, unreachable nodes and dead ends
  fix FILE       put back what Freeplane changes when it saves (the colours of answers and
                 artefacts in lower case), in place; the file as it was is kept as FILE.bak

options:
  --json               output for programs
  --strings DIR        story tables: DIR/<language>/LocalizableStory.ts
                       (default: the game's resources, strings/)
  --skip GROUP,...     check: leave out ids, colours, brackets, flow or translations
  --runs N             walk: random playthroughs (default 200)
  --seed N             walk: first random seed (default 1)
  --every-branch       walk: take every choice instead, up to --limit playthroughs
  --limit N            walk: at most N playthroughs with --every-branch (default 10000)
  --max-choices N      walk: cut a playthrough off after N choices (default 500)
  --plain              walk: every step through the engine, one playthrough at a time
                       (slow; the same result as the default)
  --language en|ru     walk: language whose texts are timed (default en);
                       ledger, extract: only this language (default both)
  --dry-run            extract, fix: say what would change, write nothing
  --report FILE.html   walk: also write the results as one self-contained HTML page
  -o FILE              graph: write the picture here (default: standard output)
  --act N|NAME         graph: only this act (a branch of the central node), by number, the ID
                       of its first node or the start of its text
  --walk               graph: shade the nodes by how often random playthroughs (--runs, --seed)
                       reached them
  --format FORMAT      graph: svg (default), png, pdf, or dot for the graph text itself
  --help, --version    this text; the version

exit status: 0 no errors, 1 errors found, 2 the command could not run
)";

// Returns the status so that a caller can stop with "return fail(...)". The message goes to
// standard error, which keeps standard output free for JSON or picture bytes.
int fail(const std::string& message) {
    std::fprintf(stderr, "vesperholm-story: %s\n", message.c_str());
    return cannotRun;
}

// Reads a whole argument as an integer from 0 up. std::stoi throws when there are no digits or the
// value does not fit an int; the catch turns both into nullopt, so the caller can name the option
// in its message.
std::optional<int> number(const std::string& text) {
    try {
        std::size_t used = 0;
        int value = std::stoi(text, &used);
        // stoi stops quietly at the first character that is no digit: "12x" gives 12 with used =
        // 2, but the size is 3, so it is refused. "-1" is read whole and falls to the sign test;
        // "0" passes.
        if (used == text.size() && value >= 0) return value;
    } catch (...) {
    }
    return std::nullopt;
}

// Written by length, not as a C string: a PNG or PDF from graph may hold zero bytes, which would
// end a "%s" early.
void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// QJsonObject keeps its keys sorted, so the output order does not follow the order in which the
// callers insert them.
void printJson(QJsonObject object) {
    print(QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString());
}

// What the command line asks of graph alone. --runs and --seed are shared with the walk command
// and travel beside it in WalkOptions.
struct GraphRequest {
    std::string out; // empty: standard output
    std::string act; // empty: the whole story
    std::string format = "svg";
    bool walk = false;
};

// Reads the story, settles the act, walks if asked, makes the dot text and lets Graphviz lay it
// out. The result is noErrors or cannotRun: graph passes no verdict on the story. walk is a copy,
// so filling in its folder below does not touch the caller's options.
int drawGraph(const std::string& bytes, const std::string& file, const GraphRequest& request,
              storytool::WalkOptions walk, const std::string& stringsDir) {
    auto story = storytool::StoryGraph::read(bytes, file);
    if (!story) return fail(file + " has no story to draw (vesperholm-story check says why)");
    storytool::GraphOptions options;
    options.file = file;
    const auto& acts = story->acts();
    if (!request.act.empty()) {
        // The act can be looked up only now, since a number, ID or text means something only
        // against the acts of this story. A failed lookup has to stop here: going on with no act
        // set would look the same as a request for the whole story.
        options.act = storytool::findAct(acts, request.act);
        if (!options.act)
            return fail("no act '" + request.act +
                        "' (give its number, the ID of its first node or the start of its "
                        "text); the acts are:\n" +
                        storytool::listActs(acts));
    }
    // Before the slow part: without Graphviz only the dot text can be written.
    if (request.format != "dot" && !storytool::dotInstalled())
        return fail("graph needs Graphviz: no 'dot' program on PATH (apt-get install graphviz), "
                    "or write the graph text with --format dot");

    // Declared outside the if because options.visits points into it; it has to live until
    // story->dot(options) has read the counts.
    storytool::WalkResult walked;
    if (request.walk) {
        walk.stringsDir = stringsDir;
        walked = storytool::walkStory(bytes, file, walk);
        options.visits = &walked.visits;
        options.playthroughs = walked.playthroughs;
    }
    std::string out = story->dot(options);
    if (request.format != "dot") {
        // Two ways to fail are told apart: the program did not start, or it ran and ended with a
        // status other than 0. With --format dot this step is skipped and the graph text itself is
        // the output.
        auto laid = storytool::runDot(out, request.format);
        if (!laid.started) return fail("could not run Graphviz dot: " + laid.errors);
        if (laid.exitCode != 0) return fail("Graphviz dot failed: " + laid.errors);
        out = std::move(laid.output);
    }
    if (request.out.empty()) {
        print(out);
        return noErrors;
    }
    // Binary, so that no newline translation alters the bytes of a PNG or PDF.
    std::ofstream picture(request.out, std::ios::binary);
    picture << out;
    // The stream buffers, so a full disk may show only at the flush. A file that could not be
    // opened is caught here too, since the failed state stays set through the write.
    if (!picture.flush()) return fail("cannot write " + request.out);
    return noErrors;
}

// Writes the fixed story over the file, the file as it was first kept beside it as FILE.bak.
int fixFile(const std::string& bytes, const std::string& file, bool dryRun, bool json) {
    // Works on the bytes in memory, so a dry run and a real one get the same result and differ
    // only in what follows.
    const auto fixed = storytool::fixStory(bytes);
    const std::string backup = file + ".bak";
    // With nothing to change nothing is written, the backup included. A second run on a fixed file
    // would otherwise replace the kept original with the fixed text.
    const bool writes = fixed.changed() > 0 && !dryRun;
    if (writes) {
        const QString original = QString::fromStdString(file),
                      kept = QString::fromStdString(backup);
        // QSaveFile writes to a temporary file and puts it in place at commit(). The backup is
        // committed before the story is opened for writing, so the old bytes are already kept when
        // the story is replaced.
        QSaveFile copy(kept);
        if (!copy.open(QIODevice::WriteOnly) ||
            copy.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
            !copy.commit())
            return fail("cannot keep the file as it was in " + backup + ": " +
                        copy.errorString().toStdString() + "; nothing was changed");
        // On an early return the uncommitted QSaveFile drops its temporary file, which is why the
        // message can say that the story is as it was.
        QSaveFile story(original);
        if (!story.open(QIODevice::WriteOnly) ||
            story.write(fixed.bytes.data(), qint64(fixed.bytes.size())) !=
                qint64(fixed.bytes.size()) ||
            !story.commit())
            return fail("cannot write " + file + ": " + story.errorString().toStdString() +
                        " (it is as it was)");
    }
    if (json) {
        QJsonArray colours;
        for (const auto& [what, count] : fixed.colours)
            colours.append(QJsonObject{{"change", QString::fromStdString(what)}, {"nodes", count}});
        // "fixed" counts the changes found, in a dry run too; "written" says whether the file was
        // replaced. Five colours under --dry-run give fixed 5, written false and an empty backup.
        printJson(QJsonObject{{"command", "fix"},
                              {"file", QString::fromStdString(file)},
                              {"fixed", fixed.changed()},
                              {"colours", colours},
                              {"written", writes},
                              {"backup", writes ? QString::fromStdString(backup) : QString()}});
        // Success even when a dry run found something to fix: here errorsFound is not used for
        // pending changes.
        return noErrors;
    }
    if (fixed.changed() == 0) {
        print(file + ": nothing to fix\n");
        return noErrors;
    }
    // Joins the kinds of change, with a comma before each but the first: counts of 3 and 2 give "3
    // × #0000ff -> #0000FF, 2 × #ff0303 -> #FF0303", and the line below puts their total, 5, in
    // front.
    std::string what;
    for (const auto& [change, count] : fixed.colours)
        what += (what.empty() ? "" : ", ") + std::to_string(count) + " × " + change;
    print(file + ": " + std::to_string(fixed.changed()) + " node colour" +
          (fixed.changed() == 1 ? "" : "s") + (dryRun ? " to fix (" : " fixed (") + what + ")\n");
    if (writes)
        print("the file as it was is kept in " + backup + "; now: vesperholm-story check " + file +
              "\n");
    return noErrors;
}

} // namespace

int main(int argc, char** argv) {
    // Installed, the game's tables are found beside the program.
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    // The empty test comes first, as args[0] does not exist without arguments. Both cases print
    // the same text, but asking for help succeeds while giving no command counts as a run that
    // could not be done.
    if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
        print(usage);
        return args.empty() ? cannotRun : noErrors;
    }
    if (args[0] == "--version") {
        print("vesperholm-story " + vesperholm::program::version().toStdString() + "\n");
        return noErrors;
    }
    const std::string command = args[0];
    // Settled before the options are read, because the loop below decides by command which options
    // it accepts.
    if (command != "check" && command != "walk" && command != "ledger" && command != "extract" &&
        command != "graph" && command != "fix")
        return fail("unknown command '" + command +
                    "' (check, walk, ledger, extract, graph, fix; see --help)");

    std::string file;
    bool json = false, dryRun = false;
    using vesperholm::dataroot::Roots;
    // The default for the story tables: the environment's roots are laid over the standard ones,
    // and a --strings read later replaces the folder taken from them.
    const Roots roots = Roots::standard().overriddenBy(
        Roots::fromEnvironment(QProcessEnvironment::systemEnvironment()));
    std::string stringsDir = roots.stringsFolder().toStdString();
    // Unset means the option was not given; walk, ledger and extract then keep the defaults of
    // their own option structs.
    std::optional<std::string> language;
    storytool::CheckOptions check;
    storytool::WalkOptions walk;
    std::string reportFile;
    GraphRequest graph;
    // Options and the file may come in any order. Many branches test the command along with the
    // name, so an option of another command, such as --runs with check, drops through to the
    // unknown-option message instead of being ignored.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves the loop's own index past it, so the value is not read
        // again as an option or as the story file. At the end of the list it gives nullopt and
        // leaves the index alone.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // Writes to the target only after the text has passed number(), so a missing or bad value
        // leaves the default in place.
        auto count = [&](int& into) -> bool {
            auto v = value();
            auto n = v ? number(*v) : std::nullopt;
            if (!n) return false;
            into = *n;
            return true;
        };
        if (a == "--json") {
            json = true;
        } else if (a == "--dry-run" && (command == "extract" || command == "fix")) {
            dryRun = true;
        } else if (a == "--strings") {
            auto v = value();
            if (!v) return fail("--strings needs a folder");
            stringsDir = *v;
        } else if (a == "--language" && command != "check") {
            auto v = value();
            if (!v || (*v != "en" && *v != "ru")) return fail("--language is en or ru");
            language = *v;
        } else if (a == "--skip" && command == "check") {
            auto v = value();
            if (!v) return fail("--skip needs groups");
            // Splits at commas, so "ids,flow" adds two groups. An unknown name stops the run, as a
            // misspelt group would otherwise still be checked without a word.
            std::stringstream groups(*v);
            for (std::string group; std::getline(groups, group, ',');) {
                if (!storytool::checkGroups.count(group))
                    return fail("--skip: unknown group '" + group +
                                "' (ids, colours, brackets, flow, translations)");
                check.skip.insert(group);
            }
        } else if (command == "walk" && a == "--every-branch") {
            walk.everyBranch = true;
        } else if (command == "walk" && a == "--plain") {
            walk.plain = true;
        } else if ((command == "walk" || command == "graph") && a == "--runs") {
            if (!count(walk.runs)) return fail("--runs needs a number");
        } else if (command == "walk" && a == "--limit") {
            if (!count(walk.limit)) return fail("--limit needs a number");
        } else if (command == "walk" && a == "--max-choices") {
            if (!count(walk.maxChoices)) return fail("--max-choices needs a number");
        } else if ((command == "walk" || command == "graph") && a == "--seed") {
            // Read through an int because count() fills one. number() has refused negative values,
            // so the conversion to unsigned keeps the value.
            int seed = 0;
            if (!count(seed)) return fail("--seed needs a number");
            walk.seed = unsigned(seed);
        } else if (command == "walk" && a == "--report") {
            auto v = value();
            if (!v) return fail("--report needs a file name");
            reportFile = *v;
        } else if (command == "graph" && a == "-o") {
            auto v = value();
            if (!v) return fail("-o needs a file name");
            graph.out = *v;
        } else if (command == "graph" && a == "--act") {
            auto v = value();
            if (!v) return fail("--act needs a number or a name");
            graph.act = *v;
        } else if (command == "graph" && a == "--walk") {
            graph.walk = true;
        } else if (command == "graph" && a == "--format") {
            auto v = value();
            // Checked here so that drawGraph meets one of these four formats and can treat all but
            // dot as work for Graphviz.
            if (!v || (*v != "svg" && *v != "png" && *v != "pdf" && *v != "dot"))
                return fail("--format is svg, png, pdf or dot");
            graph.format = *v;
        } else if (a.starts_with("-")) {
            // Has to stay below the named options and above the file branch: higher up it would
            // refuse valid options, lower down a mistyped one would be taken for the story file.
            return fail("unknown option '" + a + "' for " + command + " (see --help)");
        } else if (file.empty()) {
            file = a;
        } else {
            return fail("one story file at a time");
        }
    }
    if (file.empty()) return fail(command + " needs a story file");

    // A pipe would keep the read waiting for a writer that may never come.
    std::error_code why;
    // The error_code forms do not throw. A path that does not exist passes this test and is
    // reported by the failed open below.
    if (std::filesystem::exists(file, why) && !std::filesystem::is_regular_file(file, why))
        return fail(
            file +
            " is not a regular file (a pipe, a device or a folder); a story is read from a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot read " + file);
    // The whole file, read in binary, so that fix can write the backup from the very bytes on
    // disk, line ends included.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = std::move(buffer).str();
    // graph and fix end here because they yield no Report; the three parts below feed the common
    // ending.
    if (command == "graph") return drawGraph(bytes, file, graph, walk, stringsDir);
    if (command == "fix") return fixFile(bytes, file, dryRun, json);

    // Filled by whichever command runs. check sets the report alone, so its details add no keys
    // and its summary prints nothing.
    storytool::Report report;
    QJsonObject details;
    std::string summary;
    if (command == "check") {
        check.stringsDir = stringsDir;
        report = storytool::checkStory(bytes, file, check);
    } else if (command == "walk") {
        walk.stringsDir = stringsDir;
        if (language) walk.language = *language;
        auto result = storytool::walkStory(bytes, file, walk);
        if (!reportFile.empty()) {
            std::ofstream page(reportFile, std::ios::binary);
            page << storytool::walkReportHtml(result, walk);
            if (!page.flush()) return fail("cannot write " + reportFile);
        }
        details = result.toJson(walk);
        summary = result.summary(walk);
        // Moved out last: the HTML page, the JSON and the summary above still read the whole
        // result.
        report = std::move(result.report);
    } else {
        storytool::TableOptions tables;
        tables.stringsDir = stringsDir;
        tables.dryRun = dryRun;
        // Narrows the tables to the one language given; without the option the list stays as
        // TableOptions sets it.
        if (language) tables.languages = {*language};
        auto result = command == "ledger" ? storytool::ledger(bytes, file, tables)
                                          : storytool::extract(bytes, file, tables);
        details = result.toJson();
        summary = result.summary();
        report = std::move(result.report);
    }

    if (json) {
        // The command's details join the report in one flat object. insert() replaces an existing
        // key, so on a shared name the command's value wins.
        QJsonObject out = storytool::reportJson(report);
        for (auto it = details.begin(); it != details.end(); ++it)
            out.insert(it.key(), it.value());
        printJson(out);
    } else {
        print(summary);
        print(storytool::formatFindings(report));
    }
    // Taken from the report and not from the output form, so a run gives the same status with and
    // without --json.
    return report.hasErrors() ? errorsFound : noErrors;
}

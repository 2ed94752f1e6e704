// Each transcript names a story map beside it and lists steps with the lines they must produce:
//
//   record key true 10:05        a stored artefact record the provider knows from here on
//   step N                       one Driver step from the node whose ID is exactly N
//     say …                      a diagnostic line, in the order written
//     message ID COLOUR TEXT     a delivered message (line breaks in TEXT written as \n)
//     artefact ID NAME STATE     a delivered artefact
//     nothing                    the step delivers nothing
#include <plotwheel/Diagnostics.h>
#include <plotwheel/Driver.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace plotwheel;
namespace fs = std::filesystem;

namespace {

class RecordProvider final : public ArtefactProviderDelegate {
public:
    // Filled by the test between steps, so a step sees just the records written above it in the
    // transcript.
    std::vector<ArtefactWithoutElement> records;

    // Returns each match in the order recorded, ignoring case, and leaves any choice among them to
    // the caller. The future is already complete, so a lookup adds no wait to the step.
    vesperholm::async::Future<std::vector<ArtefactWithoutElement>>
    artefactsWithName(const std::string& name) override {
        std::vector<ArtefactWithoutElement> found;
        for (const auto& r : records)
            if (QString::fromStdString(r.name).compare(QString::fromStdString(name),
                                                       Qt::CaseInsensitive) == 0)
                found.push_back(r);
        return vesperholm::async::ready(found);
    }
};

// Keeps a delivered message on one line, since the expected lines are read one by one.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Returns the step's output in transcript form: the diagnostics first, then the delivered objects
// in their order. Failures come back as a line too, so they show up in the caller's comparison.
std::vector<std::string> runStep(mapvault::Mapvault& vault,
                                 std::shared_ptr<mapvault::Mapvault> shared,
                                 const std::shared_ptr<RecordProvider>& provider,
                                 const std::string& id) {
    std::vector<std::string> lines;
    std::optional<XMLNodeElement> node;
    // The lookup's result is narrowed to exact ids; if several nodes match, the last one is used.
    for (auto& candidate : vault.findWithId(id))
        if (candidate.id == id) node = candidate;
    if (!node) return {"no node " + id};

    // The sink holds a reference to the local lines, so it has to be removed before this function
    // returns, also when the step times out.
    setDiagnosticSink([&](const std::string& line) { lines.push_back("say " + line); });
    auto future = Driver(*node, std::move(shared), provider).next();
    QDeadlineTimer deadline(30000); // only a guard against a hang
    // Work queued for the main thread runs only while events are processed here, so a plain wait
    // could block the step for good.
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    setDiagnosticSink(nullptr);
    if (!future.isFinished()) return {"step did not complete"};

    auto objects = future.result();
    for (const auto& object : objects) {
        if (const auto* m = std::get_if<Message>(&object))
            lines.push_back("message " + m->id + " " + m->typeValue + " " + escaped(m->name));
        else if (const auto* a = std::get_if<Artefact>(&object))
            lines.push_back("artefact " + a->id + " " + a->name + " " +
                            (a->state ? "true" : "false"));
    }
    // Depends on the objects alone, so a step with diagnostics but no delivery still ends with
    // this line.
    if (objects.empty()) lines.push_back("nothing");
    return lines;
}

// Binary mode hands the map to the parser byte for byte. A file that cannot be opened reads as an
// empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> transcripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TRANSCRIPT_DIR))
        if (entry.path().extension() == ".transcript")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the order of the tests stable.
    std::sort(names.begin(), names.end());
    return names;
}

class Transcript : public ::testing::TestWithParam<std::string> {};

TEST_P(Transcript, StepsGiveTheWrittenResults) {
    fs::path dir(TRANSCRIPT_DIR);
    auto vault = std::make_shared<mapvault::Mapvault>(readFile(dir / (GetParam() + ".xml")));
    ASSERT_FALSE(vault->checkLayout().has_value()) << vault->checkLayout()->message;
    auto provider = std::make_shared<RecordProvider>();

    std::ifstream in(dir / (GetParam() + ".transcript"));
    std::string line, stepId;
    std::vector<std::string> expected;
    int steps = 0;
    // Runs the pending step once its expected lines are complete, then resets both for the next.
    // Without a pending step it does nothing, as before the first step or between two records.
    auto finishStep = [&] {
        if (stepId.empty()) return;
        EXPECT_EQ(runStep(*vault, vault, provider, stepId), expected) << "step " << stepId;
        ++steps;
        stepId.clear();
        expected.clear();
    };
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Just the two-space indent is cut, so any further spaces belong to the expected text.
        if (line.rfind("  ", 0) == 0) {
            expected.push_back(line.substr(2));
            continue;
        }
        // Has to come before the new line takes effect. With "step A", "  nothing", "record key
        // true 10:05", step A runs here first and does not see the record.
        finishStep();
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "step") {
            words >> stepId;
        } else if (verb == "record") {
            std::string name, state, time;
            words >> name >> state >> time;
            // The day is arbitrary but shared, so records differ by their time alone, and UTC
            // keeps them independent of the machine's zone.
            auto at = QDateTime(QDate(2026, 1, 1),
                                QTime::fromString(QString::fromStdString(time), "HH:mm"), Qt::UTC);
            // Ids follow the order of recording: the first record is r0, the second r1. Any state
            // word other than "true" counts as false.
            provider->records.push_back(
                {"r" + std::to_string(provider->records.size()), name, state == "true", at});
        } else {
            FAIL() << "unknown line: " << line;
        }
    }
    // No further line follows the last step to trigger it, so it is run here.
    finishStep();
    // A transcript that lists no step fails instead of passing unnoticed.
    EXPECT_GT(steps, 0);
}

// The file stem becomes the test name, so it may hold only characters GoogleTest accepts there:
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stories, Transcript, ::testing::ValuesIn(transcripts()),
                         [](const auto& info) { return info.param; });

} // namespace

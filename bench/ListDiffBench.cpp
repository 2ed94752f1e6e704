// The chat's list model taking a new list of 2,000 entries with one appended at the end, which is
// what every new message costs the windowed game before the view draws anything.
#include "BenchSupport.h"

#include <lists/TypedDiffingListModel.h>

namespace bench {
namespace {

using namespace vesperholm;

struct ChatEntry {
    QString id;
    QString text;
};

using Entries = std::vector<std::shared_ptr<ChatEntry>>;

// As the chat builds its list: new objects each time, over texts equal to the last list's.
Entries rebuilt(const Entries& list) {
    Entries copy;
    copy.reserve(list.size() + 1);
    for (const auto& e : list)
        copy.push_back(std::make_shared<ChatEntry>(
            ChatEntry{e->id, QString(e->text.constData(), e->text.size())}));
    return copy;
}

void chatDiffAppend(benchmark::State& state) {
    const int count = int(state.range(0));
    TypedDiffingListModel<ChatEntry> model(
        [](const ChatEntry& e) { return DiffKey(e.id); },
        [](const ChatEntry& old, const ChatEntry& next) { return old.text == next.text; },
        {{Qt::UserRole + 1, "text"}},
        [](const std::shared_ptr<ChatEntry>& e, int) { return QVariant(e->text); });

    Entries shown;
    for (int k = 0; k < count; ++k)
        shown.push_back(std::make_shared<ChatEntry>(ChatEntry{
            QStringLiteral("message.%1").arg(k),
            QStringLiteral(
                "Line %1 of the night's talk: the radio crackled and the keeper answered.")
                .arg(k)}));
    Entries next = rebuilt(shown);
    next.push_back(std::make_shared<ChatEntry>(ChatEntry{
        QStringLiteral("message.%1").arg(count), QStringLiteral("And then the light went out.")}));

    model.setItems(shown);
    if (model.setItems(next).inserted != std::vector<int>{count} || model.count() != count + 1)
        return state.SkipWithError("the append was not one insert");
    for (auto _ : state) {
        state.PauseTiming();
        model.setItems(shown);
        state.ResumeTiming();
        model.setItems(next);
    }
}

const Registrar listDiffBenchmarks([] {
    registrations().push_back({"chat_diff_append", chatDiffAppend, 2000, benchmark::kMicrosecond});
    // An absolute figure: well inside a frame, since it runs on the main thread with every message.
    figures().push_back(
        {"chat_diff_2000_us", {{"chat_diff_append/2000", 1.0}}, "", "<= 500", "us"});
});

} // namespace
} // namespace bench

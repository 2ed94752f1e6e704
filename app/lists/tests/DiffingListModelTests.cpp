/*
 * Drives TypedDiffingListModel through lists written as short strings and checks both what it
 * holds and what it signals. Each string becomes fresh objects, setItems diffs them against the
 * rows held, and the result is compared with an expectation worked out without the diff. A Mirror
 * replays the signals into its own rows, so a wrong, missing or misordered signal shows up as a
 * difference from the model. Spies count signals from the moment they are built, so tests fill the
 * model first and build them afterwards. Expected duplicate warnings are caught by a Warnings
 * object that must be alive during setItems.
 */
#include <lists/TypedDiffingListModel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

using namespace vesperholm;

namespace {

// As the chat's entries: an abstract base that knows its own key and equality.
class Entry {
public:
    virtual ~Entry() = default;
    virtual DiffKey diffIdentifier() const = 0;
    virtual bool isEqualToDiffableObject(const Entry& other) const = 0;
    virtual QString text() const = 0;
};

// Keyed by text, so it can never match a NoticeEntry, whose key is a number, even when both show
// the same characters.
class MessageEntry : public Entry {
public:
    MessageEntry(QString id, QString text) : id_(std::move(id)), text_(std::move(text)) {}
    DiffKey diffIdentifier() const override { return id_; }
    // Compares the text and not the id: the model asks only about pairs whose keys already match,
    // and a matching text key means the other entry is a message too.
    bool isEqualToDiffableObject(const Entry& other) const override {
        return other.text() == text_;
    }
    QString text() const override { return text_; }

private:
    QString id_, text_;
};

class NoticeEntry : public Entry {
public:
    NoticeEntry(int number, QString text) : number_(number), text_(std::move(text)) {}
    DiffKey diffIdentifier() const override { return number_; }
    bool isEqualToDiffableObject(const Entry& other) const override {
        return other.text() == text_;
    }
    QString text() const override { return text_; }

private:
    int number_;
    QString text_;
};

using Entries = std::vector<std::shared_ptr<Entry>>;
using Model = TypedDiffingListModel<Entry>;

// Starts above Qt::UserRole to stay clear of the roles Qt reserves for itself.
enum Role { KeyRole = Qt::UserRole + 1, TextRole };

// Supplies the model's three functions through Entry's virtual methods, so one model can hold
// messages and notices side by side. The key role goes through describe, which keeps a text "1"
// and a number 1 different in the compared rows.
std::unique_ptr<Model> makeModel() {
    return std::make_unique<Model>(
        [](const Entry& e) { return e.diffIdentifier(); },
        [](const Entry& old, const Entry& next) { return old.isEqualToDiffableObject(next); },
        QHash<int, QByteArray>{{KeyRole, "key"}, {TextRole, "text"}},
        [](const std::shared_ptr<Entry>& e, int role) -> QVariant {
            if (role == KeyRole) return describe(e->diffIdentifier());
            if (role == TextRole) return e->text();
            // An invalid QVariant for the other roles, which the model tester and views may also
            // ask for.
            return {};
        });
}

// A list written as characters: a letter is a message keyed by it, a digit a notice keyed by its
// number; a ' after one gives it an edited text. Every call makes new objects.
Entries written(const QString& text) {
    Entries list;
    for (int k = 0; k < text.size(); ++k) {
        // The bound comes first, so the last character is never read past. In "B'CDA'" the marks
        // at 1 and 5 edit B and A, giving four entries.
        const bool edited = k + 1 < text.size() && text[k + 1] == u'\'';
        const QString content =
            QString(text[k]) + (edited ? QStringLiteral(" (edited)") : QString());
        // A digit makes both a numeric key and a text: '1' is keyed by 1 and shows "1".
        if (text[k].isDigit())
            list.push_back(std::make_shared<NoticeEntry>(text[k].digitValue(), content));
        else
            list.push_back(std::make_shared<MessageEntry>(QString(text[k]), content));
        // Steps over the mark, which would otherwise become a message of its own.
        if (edited) ++k;
    }
    return list;
}

// The expected list after duplicates are dropped, found by a plain search instead of the hash the
// diff uses. In "BAB'XAX" it keeps B, A and X; the edited B' is lost because the first B wins.
Entries firstOccurrences(const Entries& list) {
    Entries kept;
    for (const auto& e : list)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const auto& k) { return k->diffIdentifier() == e->diffIdentifier(); }))
            kept.push_back(e);
    return kept;
}

using Row = std::pair<QString, QString>; // key, text

std::vector<Row> rowsOf(const Entries& list) {
    std::vector<Row> rows;
    for (const auto& e : list)
        rows.emplace_back(describe(e->diffIdentifier()), e->text());
    return rows;
}

// Reads through index and data as a view would, so the comparison also covers the model's role
// function.
std::vector<Row> rowsOf(const QAbstractItemModel& model) {
    std::vector<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows.emplace_back(index.data(KeyRole).toString(), index.data(TextRole).toString());
    }
    return rows;
}

// What a view makes of the model's signals: its own copy of the rows, read only when told.
class Mirror {
public:
    // Copies the rows already there, then relies on signals alone. The handlers capture this and
    // have no context object to disconnect them, so the model must not signal once the Mirror is
    // gone.
    explicit Mirror(const QAbstractItemModel& model) : model_(model), rows_(rowsOf(model)) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](auto&, int first, int last) {
                             rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
                         });
        QObject::connect(
            &model, &QAbstractItemModel::rowsMoved,
            [this](auto&, int first, int last, auto&, int destination) {
                std::vector<Row> block(rows_.begin() + first, rows_.begin() + last + 1);
                rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
                // Qt gives the destination as counted before the block is taken out, so a downward
                // move must subtract the block's size. Moving row 0 to destination 4 in a list of
                // four lands at 4 - 1 = 3.
                int at = destination > first ? destination - int(block.size()) : destination;
                rows_.insert(rows_.begin() + at, block.begin(), block.end());
            });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](auto&, int first, int last) {
                             // Ascending order matters: each row goes in at its final number, with
                             // the rows above it already present. Reading the model here works
                             // because rowsInserted is emitted once the new rows are in place.
                             for (int row = first; row <= last; ++row)
                                 rows_.insert(rows_.begin() + row, read(row));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             // Both corners are inclusive. A content change the model failed to
                             // signal would leave the old text here and fail the comparison.
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 rows_[row] = read(row);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { rows_ = rowsOf(model_); });
    }

    const std::vector<Row>& rows() const { return rows_; }

private:
    Row read(int row) const {
        const QModelIndex index = model_.index(row, 0);
        return {index.data(KeyRole).toString(), index.data(TextRole).toString()};
    }

    const QAbstractItemModel& model_;
    std::vector<Row> rows_;
};

// Warnings logged while it lives, instead of printed.
class Warnings {
public:
    Warnings() {
        // Cleared before the handler is installed, so each instance starts counting from nothing.
        collected().clear();
        previous_ = qInstallMessageHandler(&Warnings::handle);
    }
    ~Warnings() {
        // Puts back the handler found at construction, so instances must end in the reverse order
        // of their creation.
        qInstallMessageHandler(previous_);
        collected().clear();
    }
    QStringList lines() const { return collected(); }

private:
    // Shared by all instances, because Qt's message handler is a plain function pointer and cannot
    // carry an object.
    static QStringList& collected() {
        static QStringList all;
        return all;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Messages of other types are dropped, neither kept nor printed.
        if (type == QtWarningMsg) collected().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

// Every signal kind a view reacts to, counted.
struct Spies {
    explicit Spies(QAbstractItemModel* model)
        : removed(model, &QAbstractItemModel::rowsRemoved),
          inserted(model, &QAbstractItemModel::rowsInserted),
          moved(model, &QAbstractItemModel::rowsMoved),
          changed(model, &QAbstractItemModel::dataChanged),
          reset(model, &QAbstractItemModel::modelReset),
          layout(model, &QAbstractItemModel::layoutChanged) {}
    // Members are initialised in this order, which the constructor's list follows.
    QSignalSpy removed, inserted, moved, changed, reset, layout;
};

TEST(DiffingListModel, EveryChangeKeepsTheModelSoundAndEndsOnTheNewList) {
    struct Case {
        const char* name;
        QString from, to;
    };
    // "everything at once" exercises each step: C and E are removed, X and Y inserted, and the
    // survivors F, B, D, A have old indexes 5, 1, 3, 0. The longest increasing run is 1, 3, so B
    // and D stay while F and A move, and B' also signals a content change.
    const std::vector<Case> cases = {
        {"insert at the front", "ABC", "XABC"},
        {"insert in the middle", "ABC", "ABXYC"},
        {"insert at the end", "ABC", "ABCXY"},
        {"remove", "ABCDE", "BD"},
        {"swap", "ABCD", "ADCB"},
        {"rotate", "DABC", "ABCD"},
        {"reverse", "ABCDEF", "FEDCBA"},
        {"move and change", "ABCD", "B'CDA'"},
        {"change only", "A1B2", "A1'B'2"},
        {"all replaced", "ABC", "XYZ1"},
        {"everything at once", "ABCDEF", "XFB'DYA"},
        {"duplicates", "AB", "BAB'XAX"},
        {"empty to full", "", "ABCD"},
        {"full to empty", "ABCD", ""},
        {"numbers and letters", "1AB2", "2B1A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Warnings quiet;
        auto model = makeModel();
        // Attached while the model is still empty, so the first fill is checked too. It verifies
        // the model's consistency around each signal and aborts the run on a violation.
        QAbstractItemModelTester tester(model.get(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model->setItems(written(c.from));
        // Built after the first fill, so the mirror has to reach the new list from the old rows
        // through the second call's signals.
        Mirror view(*model);
        Spies spies(model.get());

        const Entries next = written(c.to);
        model->setItems(next);

        const Entries expected = firstOccurrences(next);
        EXPECT_EQ(rowsOf(*model), rowsOf(expected));
        EXPECT_EQ(view.rows(), rowsOf(expected));
        // Compares pointers, not texts: rows with unchanged content must also have been given
        // their new objects.
        EXPECT_EQ(model->items(), expected) << "the model holds the newest objects";
        EXPECT_EQ(spies.reset.count(), 0);
        EXPECT_EQ(spies.layout.count(), 0);
    }
}

TEST(DiffingListModel, AppendingToALongListInsertsOneRowAndNothingElse) {
    auto model = makeModel();
    Entries list;
    for (int k = 0; k < 2000; ++k)
        list.push_back(std::make_shared<MessageEntry>(QStringLiteral("message.%1").arg(k),
                                                      QStringLiteral("text %1").arg(k)));
    model->setItems(list);
    Spies spies(model.get());

    // The same texts in new objects, as the chat makes them, plus one.
    Entries next;
    // Copies each entry, since passing the same pointers could not show that the model swaps in
    // new objects. The cast holds because the list contains messages only.
    for (const auto& e : list)
        next.push_back(std::make_shared<MessageEntry>(*static_cast<MessageEntry*>(e.get())));
    next.push_back(std::make_shared<MessageEntry>(QStringLiteral("message.2000"),
                                                  QStringLiteral("the new one")));
    // Passed as a copy, so the pointers in next survive the model moving its own out and can be
    // compared below.
    const ListDiff diff = model->setItems(next);

    EXPECT_EQ(diff.inserted, std::vector<int>{2000});
    ASSERT_EQ(spies.inserted.count(), 1);
    // Arguments 1 and 2 are the first and last inserted rows, after the parent index at 0.
    EXPECT_EQ(spies.inserted.at(0).at(1).toInt(), 2000);
    EXPECT_EQ(spies.inserted.at(0).at(2).toInt(), 2000);
    EXPECT_EQ(spies.removed.count(), 0);
    EXPECT_EQ(spies.moved.count(), 0);
    EXPECT_EQ(spies.changed.count(), 0);
    EXPECT_EQ(spies.reset.count(), 0);
    EXPECT_EQ(spies.layout.count(), 0);
    EXPECT_EQ(model->items(), next);
}

TEST(DiffingListModel, ARotationIsOneMove) {
    auto model = makeModel();
    model->setItems(written("DABC"));
    Spies spies(model.get());
    model->setItems(written("ABCD"));

    // A, B and C keep their order, so only D moves.
    ASSERT_EQ(spies.moved.count(), 1);
    const QList<QVariant> move = spies.moved.at(0);
    EXPECT_EQ(move.at(1).toInt(), 0); // first
    EXPECT_EQ(move.at(2).toInt(), 0); // last
    // Argument 3 is the destination parent. The row is 4 and not 3 because it is counted while D
    // is still on top.
    EXPECT_EQ(move.at(4).toInt(), 4); // destination: below C
    EXPECT_EQ(spies.removed.count() + spies.inserted.count() + spies.changed.count(), 0);
}

TEST(DiffingListModel, AChangedContentSignalsItsRowOnly) {
    auto model = makeModel();
    model->setItems(written("ABCD"));
    Spies spies(model.get());
    model->setItems(written("ABC'D"));

    ASSERT_EQ(spies.changed.count(), 1);
    const QList<QVariant> change = spies.changed.at(0);
    EXPECT_EQ(change.at(0).toModelIndex().row(), 2);
    EXPECT_EQ(change.at(1).toModelIndex().row(), 2);
    // An empty role list tells views to re-read everything.
    EXPECT_TRUE(change.at(2).value<QList<int>>().isEmpty()) << "every role";
    EXPECT_EQ(model->index(2).data(TextRole).toString(), QStringLiteral("C (edited)"));
    EXPECT_EQ(spies.removed.count() + spies.inserted.count() + spies.moved.count(), 0);
}

TEST(DiffingListModel, ARepeatedKeyKeepsItsFirstObjectAndIsNamedOnce) {
    auto model = makeModel();
    Warnings warnings;
    const Entries list = written("AB'A1B1A");
    model->setItems(list);

    // The entries are A, B', A, 1, B, 1, A, so the first occurrences sit at 0, 1 and 3.
    EXPECT_EQ(model->items(), (Entries{list[0], list[1], list[3]}));
    const QStringList lines = warnings.lines();
    // Four entries are dropped but three keys repeat; A, repeated twice, is reported once.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("key \"A\" ")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("key \"B\" ")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("key 1 ")));
}

TEST(DiffingListModel, LooksUpRowsByKeyAndByNumber) {
    auto model = makeModel();
    const Entries list = written("AB1C");
    model->setItems(list);

    EXPECT_EQ(model->itemAt(1), list[1]);
    EXPECT_EQ(model->itemAt(-1), nullptr);
    // One past the last row, the nearest index that is out of range.
    EXPECT_EQ(model->itemAt(4), nullptr);
    EXPECT_EQ(model->rowOf(QStringLiteral("C")), 3);
    EXPECT_EQ(model->rowOf(1), 2);
    // The text "1" must miss the notice keyed by the number 1.
    EXPECT_EQ(model->rowOf(QStringLiteral("1")), -1);
    EXPECT_EQ(model->rowOf(QStringLiteral("X")), -1);
    EXPECT_EQ(model->roleNames().value(TextRole), QByteArray("text"));
}

TEST(DiffingListModel, RefreshingARowSignalsThatRowOnly) {
    auto model = makeModel();
    model->setItems(written("ABC"));
    Spies spies(model.get());

    model->refreshRow(1);
    // Row 3 is just past the end and must be ignored, as must -1.
    model->refreshRow(3);
    model->refreshRow(-1);

    ASSERT_EQ(spies.changed.count(), 1);
    EXPECT_EQ(spies.changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(spies.changed.at(0).at(1).toModelIndex().row(), 1);
}

TEST(DiffingListModel, CountFollowsTheRowsAndTellsWhenItChanges) {
    auto model = makeModel();
    QSignalSpy countChanged(model.get(), &DiffingListModel::countChanged);
    struct Step {
        QString list;
        int count;
        bool told;
    };
    // The steps share one model, each starting from the list before it. Reordering or editing
    // three rows leaves the count at 3 and must stay silent; going from 3 to 4 rows, or from 4 to
    // none, is told once.
    const std::vector<Step> steps = {
        {"ABC", 3, true}, {"CBA", 3, false}, {"CB'A", 3, false}, {"CBAX", 4, true}, {"", 0, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.list.toStdString());
        countChanged.clear();
        model->setItems(written(step.list));
        EXPECT_EQ(model->property("count").toInt(), step.count);
        EXPECT_EQ(countChanged.count(), step.told ? 1 : 0);
    }
}

TEST(DiffingListModel, RandomChangesReachTheViewsAsTheFewestSignals) {
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(7031);
    const QString alphabet = QStringLiteral("ABCDEFG123");
    auto randomList = [&] {
        QString text;
        // Up to ten entries drawn from ten characters make empty lists and repeated keys common;
        // the edit marks do not count towards the length.
        const int length = std::uniform_int_distribution<>(0, 10)(random);
        for (int k = 0; k < length; ++k) {
            text += alphabet[std::uniform_int_distribution<>(0, int(alphabet.size()) - 1)(random)];
            if (std::uniform_int_distribution<>(0, 3)(random) == 0) text += u'\'';
        }
        return text;
    };
    Warnings quiet;
    auto model = makeModel();
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Model and mirror live through all rounds, so each random list is diffed against the previous
    // one.
    Mirror view(*model);
    for (int round = 0; round < 300; ++round) {
        const QString text = randomList();
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << text.toStdString());
        Spies spies(model.get());
        const Entries next = written(text);
        const ListDiff diff = model->setItems(next);

        const Entries expected = firstOccurrences(next);
        // Stops at the first mismatch, since a mirror out of step would make the later rounds fail
        // as well.
        ASSERT_EQ(rowsOf(*model), rowsOf(expected));
        ASSERT_EQ(view.rows(), rowsOf(expected));
        // Moves are signalled one object at a time, so the counts must be equal. Removes, inserts
        // and changes are grouped into runs of neighbouring rows: dropping rows 1 and 2 gives two
        // removed indexes but one signal, hence the upper bounds below.
        EXPECT_EQ(spies.moved.count(), qsizetype(diff.moved.size()));
        EXPECT_LE(spies.removed.count(), qsizetype(diff.removed.size()));
        EXPECT_LE(spies.inserted.count(), qsizetype(diff.inserted.size()));
        EXPECT_LE(spies.changed.count(), qsizetype(diff.changed.size()));
        EXPECT_EQ(spies.reset.count(), 0);
    }
}

} // namespace

#pragma once

#include <chat/ChatCellViewModels.h>

#include <QFont>
#include <QMarginsF>
#include <QString>

#include <memory>

namespace vesperholm {

class ChatCollectionCell;

// One chat entry's section of the list: its insets, its item's height, which cell draws it and
// what a tap on the item does. One controller per entry; each shows exactly one cell.
class ChatSectionController {
public:
    virtual ~ChatSectionController() = default;
    // Top, left, bottom, right, in points.
    virtual QMarginsF insets() const = 0;
    // The item's height in a list `width` points wide.
    virtual qreal itemHeight(qreal width) const = 0;
    // The QML cell that draws the entry.
    virtual QString cellName() const = 0;
    // A tap on the item, with the cell that shows it.
    virtual void didSelect(const std::shared_ptr<ChatCollectionCell>&) {}
    // Takes the entry the list hands over; one of another kind leaves the controller empty.
    virtual void didUpdate(const std::shared_ptr<DiffableObject>& object) = 0;
};

// The controller for an entry, by its class. Any other kind of entry is a programming error.
std::unique_ptr<ChatSectionController>
makeSectionController(const std::shared_ptr<DiffableObject>& object);

// A system line, centred and dim.
class SystemCellSectionController final : public ChatSectionController {
public:
    QMarginsF insets() const override { return {0, 10, 0, 5}; }
    qreal itemHeight(qreal width) const override;
    QString cellName() const override { return QStringLiteral("SystemCell"); }
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<ChatCellViewModel> viewModel;
};

// One of Robert's lines; zero high while it has no entry.
class RobertCellSectionController final : public ChatSectionController {
public:
    QMarginsF insets() const override { return {0, 3, 0, 3}; }
    qreal itemHeight(qreal width) const override;
    QString cellName() const override { return QStringLiteral("RobertCell"); }
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<RobertCellViewModel> viewModel;
};

// One of the player's lines; the cell's own button takes the tap.
class MeCellSectionController final : public ChatSectionController {
public:
    QMarginsF insets() const override { return {0, 3, 0, 10}; }
    qreal itemHeight(qreal width) const override;
    QString cellName() const override { return QStringLiteral("MeCell"); }
    void didSelect(const std::shared_ptr<ChatCollectionCell>& cell) override;
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<ChatCellViewModel> viewModel;
};

// An offered answer: a tap hands the cell to the entry's handler.
class AnswerCellSectionController final : public ChatSectionController {
public:
    QMarginsF insets() const override { return {0, 8, 0, 8}; }
    qreal itemHeight(qreal width) const override;
    QString cellName() const override { return QStringLiteral("AnswerCell"); }
    void didSelect(const std::shared_ptr<ChatCollectionCell>& cell) override;
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<ChatCellViewModel> viewModel;
};

// A button line at the end of the story. The list blocks its cell for five seconds after a tap.
class EndCellSectionController final : public ChatSectionController {
public:
    static constexpr double blockSeconds = 5.0;
    QMarginsF insets() const override { return {0, 15, 0, 6}; }
    qreal itemHeight(qreal) const override { return 55; }
    QString cellName() const override { return QStringLiteral("EndCell"); }
    void didSelect(const std::shared_ptr<ChatCollectionCell>& cell) override;
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<ChatCellViewModel> viewModel;
};

// The status line: typing dots or the rewind button, whose own button takes the tap.
class IndicatorCellSectionController final : public ChatSectionController {
public:
    // After a tap the rewind button takes no other for this long.
    static constexpr double blockSeconds = 1.5;
    QMarginsF insets() const override { return {0, 3, 0, 10}; }
    qreal itemHeight(qreal) const override { return 50; }
    QString cellName() const override { return QStringLiteral("IndicatorCell"); }
    void didUpdate(const std::shared_ptr<DiffableObject>& object) override;
    std::shared_ptr<IndicatorCellViewModel> viewModel;
};

// How each kind of line is measured: the font, the share of the width, the insets.
struct ChatTextRule {
    QFont font;
    qreal lineHeightMultiple = 1.0;
    qreal widthShare = 1.0;
    qreal top = 0, left = 0, bottom = 0, right = 0;
};
ChatTextRule systemTextRule();
ChatTextRule robertTextRule();
ChatTextRule meTextRule();
ChatTextRule answerTextRule();
// The height of `text` by a rule in a list `width` points wide.
qreal measuredHeight(const QString& text, const ChatTextRule& rule, qreal width);

} // namespace vesperholm

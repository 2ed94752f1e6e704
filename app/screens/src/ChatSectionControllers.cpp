/*
 * Picks a section controller for each kind of chat entry, measures row heights and passes taps on
 * to the entry's own handler. makeSectionController chooses by the entry's dynamic type and at
 * once hands the entry over through didUpdate, which has to come before itemHeight. A height is
 * made of the row's text and the ChatTextRule of its kind, put together in measuredHeight. A
 * controller can be given a newer entry by another didUpdate, and its next height or tap then uses
 * that one.
 */
#include "screens/ChatSectionControllers.h"

#include "screens/Typeface.h"

#include <chat/ChatViewProtocols.h>
#include <lists/TextSize.h>

#include <QtGlobal>

#include <cmath>

namespace vesperholm {

namespace {

template <class Model> std::shared_ptr<Model> as(const std::shared_ptr<DiffableObject>& object) {
    return std::dynamic_pointer_cast<Model>(object);
}

template <class Model>
const Model& required(const std::shared_ptr<Model>& viewModel, const char* controller) {
    // qFatal ends the program, so the dereference below is never reached with a null pointer.
    if (!viewModel) qFatal("%s has no view model", controller);
    return *viewModel;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ChatTextRule systemTextRule() {
    return {Typeface::medium(12), 1.0, 0.7, 3, 30, 3, 30};
}

ChatTextRule robertTextRule() {
    return {Typeface::system(14), 1.22, 0.65, 12, 23, 15, 15};
}

ChatTextRule meTextRule() {
    // The bubble sits 23 points in from the right and the label 8 inside it: a negative sum.
    return {Typeface::medium(12), 1.0, 0.6, 16, 33, 16, -15};
}

ChatTextRule answerTextRule() {
    return {Typeface::medium(13), 1.0, 1.0, 17, 35, 17, 35};
}

qreal measuredHeight(const QString& text, const ChatTextRule& rule, qreal width) {
    // The share is rounded up to a whole number: a width of 375 with a share of 0.65 gives 243.75,
    // so the text is measured at 244.
    const qreal share = std::ceil(width * rule.widthShare);
    return TextSize::size(text, TextStyle{rule.font, rule.lineHeightMultiple}, share,
                          TextInsets{rule.top, rule.left, rule.bottom, rule.right})
        .height();
}

std::unique_ptr<ChatSectionController>
makeSectionController(const std::shared_ptr<DiffableObject>& object) {
    std::unique_ptr<ChatSectionController> controller;
    // Each test is a dynamic cast, which also accepts derived types, so a kind that derives from
    // another one listed here has to be tested before it. A null entry fails every test and ends
    // in qFatal.
    if (as<SystemCellViewModel>(object))
        controller = std::make_unique<SystemCellSectionController>();
    else if (as<RobertCellViewModel>(object))
        controller = std::make_unique<RobertCellSectionController>();
    else if (as<MeCellViewModel>(object))
        controller = std::make_unique<MeCellSectionController>();
    else if (as<AnswerCellViewModel>(object))
        controller = std::make_unique<AnswerCellSectionController>();
    else if (as<EndCellViewModel>(object))
        controller = std::make_unique<EndCellSectionController>();
    else if (as<IndicatorCellViewModel>(object))
        controller = std::make_unique<IndicatorCellSectionController>();
    else
        qFatal("The chat list holds an entry of an unknown kind");
    // Handing the entry over here means callers get a controller that can be measured straight
    // away.
    controller->didUpdate(object);
    return controller;
}

qreal SystemCellSectionController::itemHeight(qreal width) const {
    const auto& model = required(viewModel, "SystemCellSectionController");
    // didUpdate takes any ChatCellViewModel, so an entry of the wrong kind is noticed only here,
    // when the row is measured.
    if (!dynamic_cast<const SystemCellViewModel*>(&model))
        qFatal("SystemCellSectionController holds an entry that is not a system line");
    return measuredHeight(q(model.text), systemTextRule(), width);
}

void SystemCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    // The cast gives null for an entry that is no ChatCellViewModel, and the next itemHeight then
    // stops in required().
    viewModel = as<ChatCellViewModel>(object);
}

qreal RobertCellSectionController::itemHeight(qreal width) const {
    // A missing entry measures as 0 here, where the system, player and answer controllers end the
    // program.
    if (!viewModel) return 0;
    return measuredHeight(viewModel->attributedText.text, robertTextRule(), width);
}

void RobertCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    viewModel = as<RobertCellViewModel>(object);
}

qreal MeCellSectionController::itemHeight(qreal width) const {
    return measuredHeight(q(required(viewModel, "MeCellSectionController").text), meTextRule(),
                          width);
}

void MeCellSectionController::didSelect(const std::shared_ptr<ChatCollectionCell>& cell) {
    // The cell's own full-size button: a cell shown before its entry does nothing.
    if (cell && viewModel && viewModel->didSelectHandler) viewModel->didSelectHandler(cell);
}

void MeCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    viewModel = as<ChatCellViewModel>(object);
}

qreal AnswerCellSectionController::itemHeight(qreal width) const {
    return measuredHeight(q(required(viewModel, "AnswerCellSectionController").text),
                          answerTextRule(), width);
}

void AnswerCellSectionController::didSelect(const std::shared_ptr<ChatCollectionCell>& cell) {
    // An answer without a cell, an entry or a handler ignores the tap, as each of the three may be
    // missing.
    if (cell && viewModel && viewModel->didSelectHandler) viewModel->didSelectHandler(cell);
}

void AnswerCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    viewModel = as<ChatCellViewModel>(object);
}

void EndCellSectionController::didSelect(const std::shared_ptr<ChatCollectionCell>& cell) {
    // The handler needs a cell handle even though end entries have none of their own kept, so the
    // caller has to make one for the tap.
    if (!cell) return;
    if (viewModel && viewModel->didSelectHandler) viewModel->didSelectHandler(cell);
}

void EndCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    viewModel = as<ChatCellViewModel>(object);
}

void IndicatorCellSectionController::didUpdate(const std::shared_ptr<DiffableObject>& object) {
    viewModel = as<IndicatorCellViewModel>(object);
}

} // namespace vesperholm

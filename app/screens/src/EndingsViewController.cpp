/*
 * Shows the endings as a list and jumps to a newly reached one. The screen owns the model and the
 * presenter, while the presenter talks back through a small View object that turns its calls into
 * model updates and signals. loaded starts the presenter and appeared then has it check for the
 * new ending, which the constructor has already handed over.
 */
#include "screens/EndingsViewController.h"

#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <lists/TypedDiffingListModel.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QPointer>

namespace vesperholm {

// What the presenter talks to; it holds it weakly and the screen may go first.
class EndingsViewController::View final : public EndingsViewControllerInput {
public:
    // The screen is held in a QPointer, which turns null when the screen is destroyed, so calls
    // that come later find nothing to do.
    explicit View(EndingsViewController* screen) : screen_(screen) {}
    void reloadData() override {
        // Both the model and the presenter are read through the screen, so the presenter may call
        // this only after the constructor has stored it.
        if (screen_) screen_->model_->setItems(screen_->presenter_->viewModels());
    }
    void setPercentText(const QString& text) override {
        // An unchanged text sends no signal, so bindings on the percentage are not run again for
        // nothing.
        if (!screen_ || screen_->percentText_ == text) return;
        screen_->percentText_ = text;
        emit screen_->percentTextChanged();
    }
    void scrollTo(const std::shared_ptr<EndingViewModel>& viewModel) override {
        if (!screen_) return;
        // The list is brought up to date first, so that an ending only just added has a row to be
        // found. The key is built from the id, as in the model's own key function, and nothing
        // scrolls if it is absent.
        reloadData();
        const int row = screen_->model_->rowOf(DiffKey(viewModel->id));
        if (row >= 0) emit screen_->scrollToRow(row);
    }

private:
    QPointer<EndingsViewController> screen_;
};

EndingsViewController::EndingsViewController(std::shared_ptr<EndingsService> endings,
                                             std::shared_ptr<const StringTables> strings,
                                             std::shared_ptr<tallykit::Tracker> tracker,
                                             std::optional<End> newEnd, QObject* parent)
    : QObject(parent), strings_(std::move(strings)), tracker_(std::move(tracker)),
      view_(std::make_shared<View>(this)) {
    model_ = std::make_unique<TypedDiffingListModel<EndingViewModel>>(
        [](const EndingViewModel& ending) { return DiffKey(ending.id); },
        [](const EndingViewModel& old, const EndingViewModel& next) { return old.isEqualTo(next); },
        QHash<int, QByteArray>{{idRole, "endingId"},
                               {nameRole, "name"},
                               {visibleRole, "reached"},
                               {isNewRole, "isNew"},
                               {highRole, "high"},
                               {itemHeightRole, "itemHeight"}},
        [](const std::shared_ptr<EndingViewModel>& ending, int role) -> QVariant {
            // The priority does double duty: it is exposed as a role and also picks one of the two
            // fixed row heights.
            const bool high = ending->priority == EndingsService::Priority::high;
            switch (role) {
            case idRole:
                return ending->id;
            case nameRole:
                return ending->name;
            case visibleRole:
                return ending->visible;
            case isNewRole:
                return ending->isNew;
            case highRole:
                return high;
            case itemHeightRole:
                return high ? highHeight : lowHeight;
            default:
                return {};
            }
        });
    // The interactor takes its own copy of the pointer, so the move into the presenter has to come
    // after it.
    auto interactor = std::make_shared<EndingsServiceInteractor>(endings);
    presenter_ = EndingPresenter::make(view_, interactor, std::move(endings));
    // This is set before loaded or appeared can run, because checkNewEnd is what follows it up.
    presenter_->newEnd = std::move(newEnd);
}

EndingsViewController::~EndingsViewController() = default;

QAbstractItemModel* EndingsViewController::endings() const {
    return model_.get();
}

QString EndingsViewController::title() const {
    return strings_->localized(QStringLiteral("menuItemEnds"));
}

void EndingsViewController::loaded() {
    presenter_->start();
    tracker_->recordEvent(QStringLiteral("settingScreen"));
}

void EndingsViewController::appeared() {
    presenter_->checkNewEnd();
    tracker_->recordEvent(QStringLiteral("endsScreen"));
}

void EndingsViewController::close() {
    emit closeRequested();
}

} // namespace vesperholm

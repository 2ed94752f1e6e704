/*
 * Feeds the gallery screen from asynchronous answers. Lists go through the observable `data`,
 * whose listener redraws the screen, while the percentage text goes straight to the view. Both
 * list requests draw on one counter, and an answer whose number is no longer the latest is
 * dropped.
 */
#include "endings/EndingPresenter.h"

#include "endings/EndingsInteractor.h"
#include "endings/EndingsService.h"

#include <async/Scheduler.h>
#include <utilities/StringTables.h>

#include <QLocale>

#include <algorithm>

namespace vesperholm {

std::shared_ptr<EndingPresenter>
EndingPresenter::make(std::weak_ptr<EndingsViewControllerInput> view,
                      std::shared_ptr<EndingsInteractor> interactor,
                      std::shared_ptr<EndingsService> endingsService) {
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is needed
    // because the callbacks rely on weak_from_this().
    return std::shared_ptr<EndingPresenter>(
        new EndingPresenter(std::move(view), std::move(interactor), std::move(endingsService)));
}

EndingPresenter::EndingPresenter(std::weak_ptr<EndingsViewControllerInput> view,
                                 std::shared_ptr<EndingsInteractor> interactor,
                                 std::shared_ptr<EndingsService> endingsService)
    : view(std::move(view)), interactor(std::move(interactor)),
      endingsService_(std::move(endingsService)) {}

void EndingPresenter::announceNewEnd(std::shared_ptr<EndingsViewControllerInput> view,
                                     std::shared_ptr<EndingsService> endingsService,
                                     const End& newEnd) {
    auto presenter =
        make(view, std::make_shared<EndingsServiceInteractor>(endingsService), endingsService);
    // Must be set before the call below, which does nothing without an ending.
    presenter->newEnd = newEnd;
    presenter->checkNewEnd();
    // Nobody else holds the two: they live until the answers are in.
    async::Scheduler::shared().after(std::chrono::seconds(2), std::weak_ptr<void>(presenter),
                                     [presenter, view] {});
}

// Binds the redraw before asking for the list, so that even an answer that is there at once
// reaches the screen.
void EndingPresenter::start() {
    // The listener lives as long as `data`, which the presenter owns: hold the view weakly only.
    data->bind([view = view](const EndingViewModels&) {
        if (auto screen = view.lock()) screen->reloadData();
    });

    // If this request takes number 1 and checkNewEnd() then takes 2, a late answer to 1 no longer
    // matches and is ignored.
    const auto request = ++latestRequest_;
    interactor->viewModels().then(
        [weak = weak_from_this(), request](const EndingViewModels& models) {
            auto self = weak.lock();
            if (!self || request != self->latestRequest_) return;
            self->data->setValue(models);
        });
    refreshPercentage();
}

void EndingPresenter::checkNewEnd() {
    if (!newEnd) return;
    // Saved before the percentage and the list are asked for, since the service-backed interactor
    // reads the stored endings at the moment of the call.
    endingsService_->saveNewEnd(*newEnd);
    refreshPercentage();

    const auto request = ++latestRequest_;
    const QString id = QString::fromStdString(newEnd->id);
    interactor->viewModels().then(
        [weak = weak_from_this(), request, id](const EndingViewModels& models) {
            auto self = weak.lock();
            if (!self || request != self->latestRequest_) return;
            auto found = std::find_if(models.begin(), models.end(),
                                      [&](const auto& model) { return model->id == id; });
            // An id that names no ending leaves the shown list and the scroll position as they
            // are.
            if (found == models.end()) return;
            (*found)->isNew = true;
            // Published after the mark is set, so the redraw already sees the new ending, and
            // before the scroll, which needs the list in place.
            self->data->setValue(models);
            if (auto screen = self->view.lock()) screen->scrollTo(*found);
        });
}

void EndingPresenter::refreshPercentage() {
    // The language is looked up when the answer arrives, not when it is asked for.
    interactor->percentage().then([weak = weak_from_this()](int percent) {
        auto self = weak.lock();
        if (!self) return;
        if (auto screen = self->view.lock())
            screen->setPercentText(percentText(percent, self->endingsService_->strings->current()));
    });
}

// Any language other than Russian gets the English form.
QString EndingPresenter::percentText(int percent, Language language) {
    // QLocale knows the digits and the sign but not the percent pattern, so the one difference
    // between the two languages, the space before the sign, is spelled out here.
    if (language == Language::russian) {
        // A fixed locale keeps the text independent of the system's regional settings.
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        return russian.toString(percent) + QChar(0x00A0) + russian.percent();
    }
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(percent) + english.percent();
}

} // namespace vesperholm

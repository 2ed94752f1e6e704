/*
 * Loads the collected files and gives each a tap action before the list is published. The
 * constructor binds the list to the view, so setting a new list is what redraws the screen. The
 * view, the router and the tapped file are all held weakly, and a tap does nothing once the router
 * or the file is gone.
 */
#include "files/FilesPresenter.h"

#include <utilities/StringTables.h>

namespace vesperholm {

FilesPresenter::FilesPresenter(std::weak_ptr<FilesViewControllerInput> view,
                               std::shared_ptr<FilesInteractor> interactor,
                               std::weak_ptr<FilesRouter> router)
    : view(std::move(view)), interactor(std::move(interactor)), router(std::move(router)) {
    // The parameter has been moved from by now, so the capture copies the member of the same name.
    data->bind([view = this->view](const FileViewModels&) {
        if (auto screen = view.lock()) screen->reloadData();
    });
}

void FilesPresenter::loadFiles() {
    // Holds the list, not the presenter: a late answer lands where nobody looks any more.
    interactor->getFiles().then([data = data, router = router](const FileViewModels& files) {
        for (const auto& file : files) {
            // Each file holds its action, so the action holds the file weakly.
            if (auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(file)) {
                photo->actionClosure = [router, weak = std::weak_ptr(photo)] {
                    auto opener = router.lock();
                    auto shown = weak.lock();
                    if (opener && shown) opener->openPhoto(shown);
                };
            } else if (auto page = std::dynamic_pointer_cast<FileTextPhotoViewModel>(file)) {
                page->actionClosure = [router, weak = std::weak_ptr(page)] {
                    auto opener = router.lock();
                    auto shown = weak.lock();
                    if (opener && shown) opener->openTextPhoto(shown);
                };
            }
        }
        // Set last, so that every file already has its tap when the view reloads.
        data->setValue(files);
    });
}

QString FilesPresenter::emptyText(const StringTables& strings) {
    return strings.localized(QStringLiteral("noFiles")) + QLatin1Char('\n');
}

} // namespace vesperholm

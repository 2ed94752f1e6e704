#pragma once

#include "files/FilesInteractor.h"

#include <utilities/Dynamic.h>

#include <QString>

#include <memory>

namespace vesperholm {

class StringTables;

// What the files screen offers its presenter.
class FilesViewControllerInput {
public:
    virtual ~FilesViewControllerInput() = default;
    // Redraws the list from the presenter's data.
    virtual void reloadData() = 0;
};

// Opens a file full screen over the files screen, which stays underneath.
class FilesRouter {
public:
    virtual ~FilesRouter() = default;
    virtual void openPhoto(std::shared_ptr<FilePhotoViewModel> file) = 0;
    virtual void openTextPhoto(std::shared_ptr<FileTextPhotoViewModel> file) = 0;
};

// Runs the files screen on the main thread. Every new list reloads the view.
class FilesPresenter {
public:
    FilesPresenter(std::weak_ptr<FilesViewControllerInput> view,
                   std::shared_ptr<FilesInteractor> interactor, std::weak_ptr<FilesRouter> router);
    FilesPresenter(const FilesPresenter&) = delete;
    FilesPresenter& operator=(const FilesPresenter&) = delete;

    // Each time the screen is about to appear: loads the files and gives each its tap.
    void loadFiles();

    // What the screen shows when the list is empty.
    static QString emptyText(const StringTables& strings);

    const std::shared_ptr<Dynamic<FileViewModels>> data =
        std::make_shared<Dynamic<FileViewModels>>(FileViewModels{});
    const std::weak_ptr<FilesViewControllerInput> view;
    const std::shared_ptr<FilesInteractor> interactor;
    const std::weak_ptr<FilesRouter> router;
};

} // namespace vesperholm

/*
 * Lists the papers and pictures found in the game and opens them in a viewer. Each appearance
 * builds a new presenter, which loads the files and calls reloadData to put them into the model. A
 * tap runs the file's own closure, and openPhoto and openTextPhoto send signals carrying the title
 * and the URLs the viewer needs. Texts, pictures and recordings are looked up in the language in
 * force at that moment, so a change of language builds the presenter again. The object must be
 * owned by a shared_ptr, as the presenter gets weak pointers to it.
 */
#include "screens/FilesScreenController.h"

#include <files/FileViewModel.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>
#include <lists/TypedDiffingListModel.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFileInfo>

namespace vesperholm {

QString fileTitle(const QString& name, const StringTables& strings) {
    // The name is used as part of the string key: a file called "letter" takes its title from
    // "file.title.letter".
    return strings.localized(QStringLiteral("file.title.") + name);
}

namespace {

QHash<int, QByteArray> roleNames() {
    using R = FilesScreenController::Role;
    return {{R::nameRole, "name"}, {R::kindRole, "kind"},   {R::imageRole, "image"},
            {R::textRole, "text"}, {R::isNewRole, "isNew"}, {R::titleRole, "title"}};
}

} // namespace

std::shared_ptr<FilesScreenController>
FilesScreenController::make(std::shared_ptr<ArtifactsService> artifacts,
                            std::shared_ptr<DefaultsSettings> settings, QString resourcesFolder,
                            std::shared_ptr<const StringTables> strings,
                            std::shared_ptr<tallykit::Tracker> tracker) {
    return std::shared_ptr<FilesScreenController>(new FilesScreenController(
        std::move(artifacts), std::move(settings), std::move(resourcesFolder), std::move(strings),
        std::move(tracker)));
}

FilesScreenController::FilesScreenController(std::shared_ptr<ArtifactsService> artifacts,
                                             std::shared_ptr<DefaultsSettings> settings,
                                             QString resourcesFolder,
                                             std::shared_ptr<const StringTables> strings,
                                             std::shared_ptr<tallykit::Tracker> tracker)
    : artifacts_(std::move(artifacts)), settings_(std::move(settings)),
      resources_(std::move(resourcesFolder)), strings_(std::move(strings)),
      tracker_(std::move(tracker)) {
    model_ = std::make_unique<TypedDiffingListModel<FileViewModel>>(
        [](const FileViewModel& file) { return DiffKey(file.diffIdentifier()); },
        [](const FileViewModel& old, const FileViewModel& next) { return old.isEqualTo(next); },
        roleNames(),
        [this](const std::shared_ptr<FileViewModel>& file, int role) { return data(file, role); });
}

FilesScreenController::~FilesScreenController() = default;

QAbstractItemModel* FilesScreenController::model() const {
    return model_.get();
}

bool FilesScreenController::empty() const {
    return model_->rowCount() == 0;
}

QString FilesScreenController::emptyText() const {
    return FilesPresenter::emptyText(*strings_).trimmed();
}

QVariant FilesScreenController::data(const std::shared_ptr<FileViewModel>& file, int role) const {
    const auto text = std::dynamic_pointer_cast<FileTextPhotoViewModel>(file);
    const auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(file);
    switch (role) {
    case nameRole:
        return file->name;
    case kindRole:
        // Anything that is not a text file reports itself as a photo, and if it is not one either,
        // its image URL below is empty.
        return text ? QStringLiteral("text") : QStringLiteral("photo");
    case imageRole:
        return imageUrl(text ? text->image : photo ? photo->image : QString());
    case textRole:
        return text ? text->text : QString();
    case isNewRole:
        return file->isNew;
    case titleRole:
        // The title is looked up on each read and not stored, so refreshing the row is enough to
        // bring it into a new language.
        return fileTitle(file->name, *strings_);
    default:
        return {};
    }
}

void FilesScreenController::aboutToAppear() {
    makePresenter();
    tracker_->recordEvent(QStringLiteral("filesScreen"), std::nullopt);
}

void FilesScreenController::makePresenter() {
    // The file table's texts are looked up as it is built, in the language in force. The
    // presenter reloads this screen with every list it gets.
    auto interactor = FilesServiceInteractor::make(
        artifacts_, std::make_shared<FilesService>(*strings_), settings_);
    // The old presenter is dropped as the new one is stored.
    presenter_ = std::make_shared<FilesPresenter>(weak_from_this(), interactor, weak_from_this());
    // Loading starts only once presenter_ is set, because reloadData takes its list from there and
    // would otherwise read the old presenter or return without one.
    presenter_->loadFiles();
}

QVariantMap FilesScreenController::shown(const QString& name) const {
    // A file table is built for this one lookup, so the text comes in the current language and no
    // presenter is needed. An unknown name gives an empty map.
    const auto file = FilesService(*strings_).file(name);
    if (!file) return {};
    const auto text = std::dynamic_pointer_cast<FileTextPhotoViewModel>(file);
    const auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(file);
    return {{QStringLiteral("title"), fileTitle(name, *strings_)},
            {QStringLiteral("image"), imageUrl(text    ? text->image
                                               : photo ? photo->image
                                                       : QString())},
            {QStringLiteral("text"), text ? text->text : QString()},
            {QStringLiteral("recording"), recordingUrl(name)}};
}

void FilesScreenController::languageChanged() {
    // Before the first appearance there are no rows to translate, and aboutToAppear will build the
    // presenter in the right language anyway.
    if (!presenter_) return;
    // The papers' texts come anew with the table; the titles and the pictures with lettering are
    // looked up per row, in the language of the moment, so the few rows are all drawn again.
    makePresenter();
    for (int row = 0; row < model_->rowCount(); ++row)
        model_->refreshRow(row);
    // The signal goes out here even if the number of files is the same, as emptyText has changed
    // its language too.
    emit emptyChanged();
}

void FilesScreenController::reloadData() {
    if (!presenter_) return;
    // Emptiness is noted before the new list goes in, so that the signal is sent only when the
    // list turns from empty to filled or back.
    const bool wasEmpty = empty();
    model_->setItems(presenter_->data->value());
    if (wasEmpty != empty()) emit emptyChanged();
}

void FilesScreenController::tap(int row) {
    auto file = model_->itemAt(row);
    // A file without a closure ignores the tap.
    if (file && file->actionClosure) file->actionClosure();
}

void FilesScreenController::openPhoto(std::shared_ptr<FilePhotoViewModel> file) {
    // The title and picture are worked out at the moment of opening, so the viewer gets them ready
    // to show and needs no access to the string tables.
    emit photoOpened(file->name, fileTitle(file->name, *strings_), imageUrl(file->image));
}

void FilesScreenController::openTextPhoto(std::shared_ptr<FileTextPhotoViewModel> file) {
    emit textOpened(file->name, fileTitle(file->name, *strings_), imageUrl(file->image), file->text,
                    recordingUrl(file->name));
}

void FilesScreenController::viewerAppeared(const QString& name, bool photo) {
    tracker_->recordEvent(photo ? QStringLiteral("filePhotoScreen")
                                : QStringLiteral("filePhotoTextScreen"),
                          tallykit::Parameters{{QStringLiteral("name"), name}});
    // A file counts as seen once its viewer is on screen, not when its row is tapped. Without
    // settings there is nowhere to note it, and only the event is recorded.
    if (settings_) markFileSeen(*settings_, name);
}

QUrl FilesScreenController::imageUrl(const QString& asset) const {
    // Without this check an empty name would be looked up as a file called ".png".
    if (asset.isEmpty()) return {};
    // A picture with lettering comes in each language, as the string tables do.
    return QUrl::fromLocalFile(strings_->resource(
        QDir(resources_).filePath(QStringLiteral("images")), asset + QStringLiteral(".png")));
}

QUrl FilesScreenController::recordingUrl(const QString& name) const {
    // With "en" as the language's raw value and "letter" as the name, this is
    // audio/recordings/en/letter.mp3 in the resources folder. Passing both values in one arg call
    // fills them in together, so a percent sign in the first is not taken for a place marker.
    const QString path = QDir(resources_)
                             .filePath(QStringLiteral("audio/recordings/%1/%2.mp3")
                                           .arg(strings_->current().rawValue(), name));
    // Not every file has a recording, so the disk is asked first and an empty URL stands for none.
    return QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
}

} // namespace vesperholm

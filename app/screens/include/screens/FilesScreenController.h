#pragma once

#include <files/FilesPresenter.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class ArtifactsService;
class DefaultsSettings;
class FileViewModel;
class StringTables;
template <class T> class TypedDiffingListModel;

// The files collection: the presenter's files in a diffing list, and the viewers it opens. Each
// opening and each change of language builds a new presenter and file table, so texts come in
// the language in force then.
class FilesScreenController final : public QObject,
                                    public FilesViewControllerInput,
                                    public FilesRouter,
                                    public std::enable_shared_from_this<FilesScreenController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game makes the files screen")
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyChanged)

public:
    enum Role { nameRole = Qt::UserRole + 1, kindRole, imageRole, textRole, isNewRole, titleRole };
    Q_ENUM(Role)

    // Texts, and pictures and tapes in the language in force, come from `strings`; the screens
    // are reported to `tracker`.
    static std::shared_ptr<FilesScreenController> make(std::shared_ptr<ArtifactsService> artifacts,
                                                       std::shared_ptr<DefaultsSettings> settings,
                                                       QString resourcesFolder,
                                                       std::shared_ptr<const StringTables> strings,
                                                       std::shared_ptr<tallykit::Tracker> tracker);
    ~FilesScreenController() override;

    QAbstractItemModel* model() const;
    bool empty() const;
    QString emptyText() const;

    // Each time the screen is about to appear: a new presenter loads the files.
    Q_INVOKABLE void aboutToAppear();
    Q_INVOKABLE void tap(int row);
    // A viewer has appeared: the file counts as seen from the next opening on.
    Q_INVOKABLE void viewerAppeared(const QString& name, bool photo);
    // Where a picture of the asset catalogue is, in the language in force when it has lettering.
    Q_INVOKABLE QUrl imageUrl(const QString& asset) const;
    // The tape of a recording in the current language; empty when the file has none.
    Q_INVOKABLE QUrl recordingUrl(const QString& name) const;
    // What a viewer of the file with this name shows, in the language in force: its title, its
    // picture, its text and its tape (empty where it has none).
    Q_INVOKABLE QVariantMap shown(const QString& name) const;
    // The list again in the language now in force, without a visit being counted.
    void languageChanged();

    // FilesViewControllerInput
    void reloadData() override;
    // FilesRouter
    void openPhoto(std::shared_ptr<FilePhotoViewModel> file) override;
    void openTextPhoto(std::shared_ptr<FileTextPhotoViewModel> file) override;

signals:
    void emptyChanged();
    void photoOpened(const QString& name, const QString& title, const QUrl& image);
    void textOpened(const QString& name, const QString& title, const QUrl& image,
                    const QString& text, const QUrl& recording);

private:
    FilesScreenController(std::shared_ptr<ArtifactsService> artifacts,
                          std::shared_ptr<DefaultsSettings> settings, QString resourcesFolder,
                          std::shared_ptr<const StringTables> strings,
                          std::shared_ptr<tallykit::Tracker> tracker);
    QVariant data(const std::shared_ptr<FileViewModel>& file, int role) const;
    // A new presenter over a file table in the language in force, which loads the files.
    void makePresenter();

    std::shared_ptr<ArtifactsService> artifacts_;
    std::shared_ptr<DefaultsSettings> settings_;
    QString resources_;
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<FilesPresenter> presenter_;
    std::unique_ptr<TypedDiffingListModel<FileViewModel>> model_;
};

// A file's title, as the chat names it.
QString fileTitle(const QString& name, const StringTables& strings);

} // namespace vesperholm

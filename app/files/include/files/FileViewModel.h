#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

// One file of the collection, shared between the list and the viewer it opens.
class FileViewModel {
public:
    virtual ~FileViewModel() = default;

    QString name; // also the name of the artefact that unlocks the file
    bool isNew = false;
    std::function<void()> actionClosure; // what a tap does; set by the presenter

    // For the diffing list: the identity, and whether a cell showing `other` would look the same
    // (a file that stops being new must be redrawn, so the mark counts too).
    const QString& diffIdentifier() const { return name; }
    virtual bool isEqualTo(const FileViewModel& other) const = 0;

    // A copy with the same content and no action.
    virtual std::shared_ptr<FileViewModel> copy() const = 0;

protected:
    FileViewModel(QString name, bool isNew) : name(std::move(name)), isNew(isNew) {}
    FileViewModel(const FileViewModel&) = default;
};

// A picture, opened zoomable.
class FilePhotoViewModel final : public FileViewModel {
public:
    FilePhotoViewModel(QString name, bool isNew, QString image)
        : FileViewModel(std::move(name), isNew), image(std::move(image)) {}

    QString image; // asset name

    bool isEqualTo(const FileViewModel& other) const override;
    std::shared_ptr<FileViewModel> copy() const override;
};

// A picture behind a text, opened as a background and scrollable text.
class FileTextPhotoViewModel final : public FileViewModel {
public:
    FileTextPhotoViewModel(QString name, bool isNew, QString image, QString text)
        : FileViewModel(std::move(name), isNew), image(std::move(image)), text(std::move(text)) {}

    QString image; // asset name
    QString text;  // localised

    bool isEqualTo(const FileViewModel& other) const override;
    std::shared_ptr<FileViewModel> copy() const override;
};

} // namespace vesperholm

/*
 * Turns the fixed file table into view models and compares and copies them. Texts are looked up
 * once, when the service is built, so a later change of language needs a new service. The models
 * it holds are shared with callers, who copy one before marking it.
 */
#include "files/FilesService.h"

#include "files/FileTable.h"

#include <utilities/StringTables.h>

namespace vesperholm {

namespace {

QString text(std::string_view view) {
    // A string view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

} // namespace

bool FilePhotoViewModel::isEqualTo(const FileViewModel& other) const {
    if (&other == this) return true;
    // A file of the other kind fails the cast and is never equal. The name is not compared, as it
    // is the list's identity.
    auto photo = dynamic_cast<const FilePhotoViewModel*>(&other);
    return photo && photo->image == image && photo->isNew == isNew;
}

std::shared_ptr<FileViewModel> FilePhotoViewModel::copy() const {
    return std::make_shared<FilePhotoViewModel>(name, isNew, image);
}

bool FileTextPhotoViewModel::isEqualTo(const FileViewModel& other) const {
    if (&other == this) return true;
    auto page = dynamic_cast<const FileTextPhotoViewModel*>(&other);
    return page && page->text == text && page->image == image && page->isNew == isNew;
}

std::shared_ptr<FileViewModel> FileTextPhotoViewModel::copy() const {
    return std::make_shared<FileTextPhotoViewModel>(name, isNew, image, text);
}

FilesService::FilesService(const StringTables& strings) {
    files_.reserve(fileTable.size());
    for (const auto& entry : fileTable) {
        const QString name = text(entry.name);
        if (entry.kind == FileKind::photo)
            files_.push_back(std::make_shared<FilePhotoViewModel>(name, false, text(entry.image)));
        else
            files_.push_back(std::make_shared<FileTextPhotoViewModel>(
                name, false, text(entry.image), strings.localized(name)));
    }
}

std::shared_ptr<FileViewModel> FilesService::file(const QString& name) const {
    for (const auto& file : files_)
        if (file->name == name) return file;
    return nullptr;
}

} // namespace vesperholm

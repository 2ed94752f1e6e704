#pragma once

#include "files/FileViewModel.h"

#include <QString>

#include <memory>
#include <vector>

namespace vesperholm {

class StringTables;

// Every file the game knows, in the order the collection lists them, built from the file table
// with texts in the language `strings` has in force. Nothing is new and nothing has an action yet.
class FilesService {
public:
    explicit FilesService(const StringTables& strings);

    const std::vector<std::shared_ptr<FileViewModel>>& files() const { return files_; }
    // The first file of that name, or nothing.
    std::shared_ptr<FileViewModel> file(const QString& name) const;

private:
    std::vector<std::shared_ptr<FileViewModel>> files_;
};

} // namespace vesperholm

#pragma once

#include "files/FileViewModel.h"

#include <async/Futures.h>

#include <memory>
#include <vector>

namespace vesperholm {

using FileViewModels = std::vector<std::shared_ptr<FileViewModel>>;

// What the files screen reads.
class FilesInteractor {
public:
    virtual ~FilesInteractor() = default;
    // The files the player holds, each a fresh object; never fails.
    virtual async::Future<FileViewModels> getFiles() = 0;
};

} // namespace vesperholm

#pragma once

#include "files/FilesInteractor.h"

#include <records/Artifact.h>

#include <memory>
#include <vector>

namespace vesperholm {

class ArtifactsService;
class DefaultsSettings;
class FilesService;
class StringTables;

// The collected files: for each artefact name the last stored record decides, latest first;
// only names of the file table count. A file is new until its name is in the seen-files list.
class FilesServiceInteractor final : public FilesInteractor,
                                     public std::enable_shared_from_this<FilesServiceInteractor> {
public:
    static std::shared_ptr<FilesServiceInteractor>
    make(std::shared_ptr<ArtifactsService> artifactService,
         std::shared_ptr<FilesService> filesService,
         std::shared_ptr<DefaultsSettings> defaultsSettings);

    // At once, from the records in memory.
    async::Future<FileViewModels> getFiles() override;
    // Whether any file collected by these records (oldest first) is new.
    bool hasNewFiles(const std::vector<Artifact>& artifacts) const;
    // The files collected by these records (oldest first), with their marks.
    FileViewModels collectedFiles(const std::vector<Artifact>& artifacts) const;

    const std::shared_ptr<ArtifactsService> artifactService;
    const std::shared_ptr<FilesService> filesService;
    const std::shared_ptr<DefaultsSettings> defaultsSettings;

private:
    FilesServiceInteractor(std::shared_ptr<ArtifactsService> artifactService,
                           std::shared_ptr<FilesService> filesService,
                           std::shared_ptr<DefaultsSettings> defaultsSettings);
};

// For previews: the whole table, with "mapsecond" and "notebook3" new, texts from `strings`.
class MockFilesInteractor final : public FilesInteractor {
public:
    explicit MockFilesInteractor(std::shared_ptr<const StringTables> strings)
        : strings_(std::move(strings)) {}
    async::Future<FileViewModels> getFiles() override;

private:
    std::shared_ptr<const StringTables> strings_;
};

// Records that the player has opened the file: its name goes at the end of the seen-files list,
// also when it is there already.
void markFileSeen(DefaultsSettings& settings, const QString& name);

} // namespace vesperholm

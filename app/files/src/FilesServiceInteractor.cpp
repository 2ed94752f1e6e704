/*
 * Works out which files the player holds from the artefact records. The records are reduced to the
 * last one of each name, matched against the file table and copied with a mark for those not yet
 * seen. The screen's list and the check for new files share this path, so they cannot disagree
 * about the same records and seen list.
 */
#include "files/FilesServiceInteractor.h"

#include "files/FilesService.h"

#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>

#include <algorithm>
#include <set>

namespace vesperholm {

FilesServiceInteractor::FilesServiceInteractor(std::shared_ptr<ArtifactsService> artifactService,
                                               std::shared_ptr<FilesService> filesService,
                                               std::shared_ptr<DefaultsSettings> defaultsSettings)
    : artifactService(std::move(artifactService)), filesService(std::move(filesService)),
      defaultsSettings(std::move(defaultsSettings)) {}

std::shared_ptr<FilesServiceInteractor>
FilesServiceInteractor::make(std::shared_ptr<ArtifactsService> artifactService,
                             std::shared_ptr<FilesService> filesService,
                             std::shared_ptr<DefaultsSettings> defaultsSettings) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<FilesServiceInteractor>(new FilesServiceInteractor(
        std::move(artifactService), std::move(filesService), std::move(defaultsSettings)));
}

async::Future<FileViewModels> FilesServiceInteractor::getFiles() {
    return async::ready(collectedFiles(artifactService->getAll()));
}

FileViewModels
FilesServiceInteractor::collectedFiles(const std::vector<Artifact>& artifacts) const {
    // The last record of a name decides whether the file is held; later names come first.
    std::set<std::string> kept;
    // Points into `artifacts`, which stays unchanged during the call.
    std::vector<const Artifact*> latest;
    // Going backwards, the first record met for a name is its last. For notebook1 on, mapfirst on,
    // notebook1 off, this keeps notebook1 off and mapfirst on, so only mapfirst is listed.
    for (auto record = artifacts.rbegin(); record != artifacts.rend(); ++record)
        if (kept.insert(record->name).second) latest.push_back(&*record);

    const QStringList seen = defaultsSettings->files();
    FileViewModels files;
    for (const Artifact* record : latest) {
        // Checked after the reduction, so a final "off" also hides earlier records that were on.
        if (!record->state) continue;
        auto entry = filesService->file(QString::fromStdString(record->name));
        if (!entry) continue;
        // Copies, so a list already on screen never changes under the view.
        auto file = entry->copy();
        file->isNew = !seen.contains(file->name);
        files.push_back(std::move(file));
    }
    return files;
}

bool FilesServiceInteractor::hasNewFiles(const std::vector<Artifact>& artifacts) const {
    const auto files = collectedFiles(artifacts);
    return std::any_of(files.begin(), files.end(), [](const auto& file) { return file->isNew; });
}

async::Future<FileViewModels> MockFilesInteractor::getFiles() {
    FilesService service(*strings_);
    FileViewModels files;
    for (const auto& entry : service.files()) {
        auto file = entry->copy();
        file->isNew =
            file->name == QLatin1String("mapsecond") || file->name == QLatin1String("notebook3");
        files.push_back(std::move(file));
    }
    return async::ready(std::move(files));
}

void markFileSeen(DefaultsSettings& settings, const QString& name) {
    // A repeated name does no harm here, as the list is only asked whether it contains one.
    QStringList seen = settings.files();
    seen.append(name);
    settings.setFiles(seen);
}

} // namespace vesperholm

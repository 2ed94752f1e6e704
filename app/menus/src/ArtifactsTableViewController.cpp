/*
 * Lists the service's artefacts as lines of text for QML. The rows are a snapshot: loaded() copies
 * them out of the service and the model's reads touch only that copy, so a later change shows up
 * at the next loaded().
 */
#include "menus/ArtifactsTableViewController.h"

#include <records/ArtifactsService.h>

#include <QPointer>
#include <QtDebug>

namespace vesperholm {

ArtifactsTableViewController::ArtifactsTableViewController(
    std::shared_ptr<ArtifactsService> artifactsService, QObject* parent)
    : QAbstractListModel(parent), artifactsService_(std::move(artifactsService)) {}

int ArtifactsTableViewController::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ArtifactsTableViewController::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || role != textRole) return {};
    return rows_[index.row()];
}

QHash<int, QByteArray> ArtifactsTableViewController::roleNames() const {
    return {{textRole, QByteArrayLiteral("text")}};
}

void ArtifactsTableViewController::loaded() {
    QStringList rows;
    // An artefact named "key" whose state is set becomes the row "key true". The rows are gathered
    // before the reset begins, so the model swaps one finished list for another.
    for (const auto& artefact : artifactsService_->getAll())
        rows << QString::fromStdString(artefact.name) +
                    (artefact.state ? QStringLiteral(" true") : QStringLiteral(" false"));
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ArtifactsTableViewController::back() {
    emit closeRequested();
}

} // namespace vesperholm

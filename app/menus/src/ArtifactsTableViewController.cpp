/*
 * Lists the stored artefacts as lines of text, a name followed by true or false for its state.
 * loaded() asks the store for all of them and, when the answer comes, swaps in a whole new set of
 * rows. Until then, and after a failed read, the rows stay as they were.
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
    // The answer may come after the screen is destroyed, so the callback holds a guarded pointer
    // and gives up when it has gone null.
    QPointer<ArtifactsTableViewController> self = this;
    artifactsService_->get(std::nullopt).then([self](const ArtifactsService::Artefacts& stored) {
        if (!self) return;
        if (!stored) {
            qWarning() << "artefacts table: the store could not be read";
            return;
        }
        QStringList rows;
        for (const auto& artefact : *stored)
            rows << QString::fromStdString(artefact.name) +
                        (artefact.state ? QStringLiteral(" true") : QStringLiteral(" false"));
        // The row count changes with the move, so the swap sits between the two reset calls that
        // tell views to read everything again.
        self->beginResetModel();
        self->rows_ = std::move(rows);
        self->endResetModel();
    });
}

void ArtifactsTableViewController::back() {
    emit closeRequested();
}

} // namespace vesperholm

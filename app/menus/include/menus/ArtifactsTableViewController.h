#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <memory>

namespace vesperholm {

class ArtifactsService;

// A plain list of every stored artefact and its state ("lamp true"), for looking into a game.
// Main thread.
class ArtifactsTableViewController final : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int textRole = Qt::UserRole + 1;

    explicit ArtifactsTableViewController(std::shared_ptr<ArtifactsService> artifactsService,
                                          QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads every artefact; the rows are replaced when they arrive (kept when the store fails).
    Q_INVOKABLE void loaded();
    Q_INVOKABLE void back();

signals:
    void closeRequested();

private:
    std::shared_ptr<ArtifactsService> artifactsService_;
    QStringList rows_;
};

} // namespace vesperholm

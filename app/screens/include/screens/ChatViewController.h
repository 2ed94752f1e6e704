#pragma once

#include <chat/ChatCellViewModels.h>
#include <chat/ChatServices.h>
#include <chat/ChatViewProtocols.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <vector>

namespace vesperholm {

class ChatPresenter;
class ChatSectionController;
class ChatViewCell;
template <class T> class TypedDiffingListModel;

// The chat list: hands the presenter's entries to the diffing list model, picks each entry's
// section controller, follows the newest entry unless the player has scrolled away, and runs at
// most one reload at a time (a request during one is remembered and runs when it completes).
// QML draws the cells from the model's roles. Main thread only.
class ChatViewController final : public QObject,
                                 public ChatViewControllerInput,
                                 public std::enable_shared_from_this<ChatViewController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game makes the chat")
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(bool following READ isScrolling NOTIFY followingChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY interactiveChanged)
    Q_PROPERTY(qreal listWidth READ listWidth WRITE setListWidth NOTIFY listWidthChanged)
    Q_PROPERTY(qreal topInset READ topInset CONSTANT)
    Q_PROPERTY(int answerCount READ answerCount NOTIFY answerCountChanged)
    Q_PROPERTY(QString latestLine READ latestLine NOTIFY latestLineChanged)
    // The lines of the chat, without the status line under them.
    Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)

public:
    enum Role {
        keyRole = Qt::UserRole + 1,
        cellRole,
        textRole,
        insetTopRole,
        insetBottomRole,
        itemHeightRole,
        toneRole,
        indicatorStateRole,
        enabledRole,
        answerNumberRole,
    };
    Q_ENUM(Role)

    static std::shared_ptr<ChatViewController> make(ChatServices services,
                                                    std::shared_ptr<ChatRouter> router);
    ~ChatViewController() override;

    // Builds the presenter and starts the chat.
    void viewDidLoad();
    // Once the screen shows: the list goes to its newest entry a second later.
    void viewDidAppear();
    void setGameDelegate(std::weak_ptr<GameViewControlllerDelegate> delegate);
    std::shared_ptr<ChatPresenter> presenter() const { return presenter_; }

    QAbstractItemModel* model() const;
    bool interactive() const { return interactive_; }
    qreal listWidth() const { return listWidth_; }
    void setListWidth(qreal width);
    static constexpr qreal topInset() { return 44; }
    int answerCount() const;
    int lineCount() const { return lineCount_; }
    // Robert's newest line, for screen readers.
    QString latestLine() const { return latestLine_; }
    // The entry a row shows.
    std::shared_ptr<DiffableObject> entryAt(int row) const;

    // A tap on a row's item (answers, the player's lines, the end buttons).
    Q_INVOKABLE void tap(int row);
    // A tap on the status line's rewind button.
    Q_INVOKABLE void tapIndicator();
    // The answer shown with this number (from 1), as the number keys pick them; false when none.
    Q_INVOKABLE bool chooseAnswer(int number);
    // The row of the answer with this number; -1 when there is none.
    Q_INVOKABLE int answerRow(int number) const;
    // The player asks for the newest lines: the list follows them again.
    Q_INVOKABLE void follow();
    // The player's drags: the list stops following while one runs, and follows again when it
    // ends near the newest entry. Offsets are from the start of the content.
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(qreal contentOffset, qreal contentHeight, qreal frameHeight);

    // ChatViewControllerInput
    void reloadIfChanged() override;
    void scrollToBottom(bool animated) override;
    bool isScrolling() const override { return isScrolling_; }
    void blockInteraction(double seconds) override;
    std::shared_ptr<GameViewControlllerDelegate> gameDelegate() const override;

    // For the cells: starts an animation of the row with this key in QML.
    void animate(const QString& key, const QString& animation, double duration);
    // Every entry again in the language now in force: the lines in place, the end entries anew.
    void languageChanged();

signals:
    void followingChanged();
    void interactiveChanged();
    void listWidthChanged();
    void answerCountChanged();
    void latestLineChanged();
    void lineCountChanged();
    // QML scrolls to the end when the content is taller than the list.
    void scrollToEndRequested(bool animated);
    // QML runs the named animation on the row with this key: chosen, notChosen, dim, undim, fade.
    void cellAnimation(const QString& key, const QString& animation, double duration);
    // Around a change of language: QML keeps the line at the top of the list where it is.
    void relabelling();
    void relabelled();

private:
    ChatViewController(ChatServices services, std::shared_ptr<ChatRouter> router);

    using Entries = std::vector<std::shared_ptr<DiffableObject>>;
    QVariant data(const std::shared_ptr<DiffableObject>& entry, int role) const;
    ChatSectionController& controllerFor(const std::shared_ptr<DiffableObject>& entry) const;
    void reload();
    void syncCells();
    std::shared_ptr<ChatViewCell> cellFor(const std::shared_ptr<DiffableObject>& entry);
    void setFollowing(bool following);
    void askToRewind(const std::shared_ptr<DiffableObject>& entry);

    ChatServices services_;
    std::shared_ptr<ChatRouter> router_;
    std::shared_ptr<ChatPresenter> presenter_;
    std::weak_ptr<GameViewControlllerDelegate> gameDelegate_;
    std::unique_ptr<TypedDiffingListModel<DiffableObject>> model_;
    mutable std::map<QString, std::unique_ptr<ChatSectionController>> controllers_;
    std::map<QString, std::shared_ptr<ChatViewCell>> cells_;
    std::map<QString, QDateTime> blockedUntil_;
    QDateTime indicatorBlockedUntil_;
    Entries lastData_;
    bool isScrolling_ = true;
    bool isUpdating_ = false;
    bool reloadRequested_ = false;
    bool interactive_ = true;
    qreal listWidth_ = 375;
    QString latestLine_;
    int lineCount_ = 0;
};

// The key QML knows a row by.
QString rowKey(const DiffableObject& entry);

} // namespace vesperholm

#pragma once

#include <endings/Links.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class MenuRouter;
class StringTables;

// The authors screen: who made the game, their links and the game's communities, and a mail to
// support that carries the player's device id. Main thread.
class AuthorsViewController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString authorOneName READ authorOneName NOTIFY textsChanged)
    Q_PROPERTY(QString authorOneAbout READ authorOneAbout NOTIFY textsChanged)
    Q_PROPERTY(QString authorTwoName READ authorTwoName NOTIFY textsChanged)
    Q_PROPERTY(QString authorTwoAbout READ authorTwoAbout NOTIFY textsChanged)
    Q_PROPERTY(QString authorTwoMoreInfo READ authorTwoMoreInfo NOTIFY textsChanged)
    Q_PROPERTY(QString writeUsTitle READ writeUsTitle NOTIFY textsChanged)
    // There is an address to write to.
    Q_PROPERTY(bool canWriteUs READ canWriteUs CONSTANT)

public:
    // `deviceId` is asked at each mail; empty when the device has none. The addresses come from
    // the game's links file; a link without one is not offered. The texts come from `strings`;
    // the screen, its links and the mail are reported to `tracker`.
    AuthorsViewController(std::shared_ptr<const StringTables> strings,
                          std::shared_ptr<tallykit::Tracker> tracker,
                          std::shared_ptr<MenuRouter> router, std::function<QString()> deviceId,
                          Links links = {}, QObject* parent = nullptr);

    QString authorOneName() const;
    QString authorOneAbout() const;
    QString authorTwoName() const;
    QString authorTwoAbout() const;
    QString authorTwoMoreInfo() const;
    QString writeUsTitle() const;

    Q_INVOKABLE void appeared();
    Q_INVOKABLE void back();
    // One of the screen's links by name (each reported under its own name): "authorOneSite",
    // "authorOneInstagram", "authorTwoSite", "authorTwoInstagram", "gameFacebook", "gameVK",
    // "gameDiscord". Any other name, or one without an address, opens nothing.
    Q_INVOKABLE void openLink(const QString& link);
    // Whether the link has an address (the screen shows only those).
    Q_INVOKABLE bool hasLink(const QString& link) const;
    // A mail to support in the desktop's mail handler; nothing without a support address.
    Q_INVOKABLE void writeUs();
    bool canWriteUs() const;

    // The language changed: the texts are read again.
    Q_INVOKABLE void languageChanged();

    // Where a link name leads; an empty address for a name the screen does not have, or that has
    // no address.
    QUrl linkAddress(const QString& link) const;
    // The mail address of "support" in the links file; empty when there is none.
    QString supportAddress() const;
    // The support mail to `address`: the subject, and a plain-text body of the device id line
    // (when there is an id) and the problem text, every character outside the unreserved set
    // percent-encoded.
    static QUrl supportMail(const QString& address, const QString& deviceId,
                            const QString& problemText);

signals:
    void textsChanged();
    void closeRequested();

private:
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<MenuRouter> router_;
    std::function<QString()> deviceId_;
    Links links_;
    // Looked up at the first mail and kept.
    std::optional<QString> problemText_;
};

} // namespace vesperholm

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vesperholm {

namespace tallykit {
class Tracker;
}
class ArtifactsService;
class AudioPlayerProtocol;
class DefaultsSettings;
class MenuRouter;
class MessagesService;
class StringTables;

// The epigraph of the very first launch, after a note on the game's flashing light with the switch
// that calms it. Its button marks it seen and goes on to the first screen: the game when anything
// is stored, else the start menu. Main thread.
class QuotationViewController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString quotation READ quotation CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(bool reduceFlashing READ reduceFlashing NOTIFY reduceFlashingChanged)

public:
    // The texts come from `strings`; the screen and its button are reported to `tracker`.
    QuotationViewController(std::shared_ptr<const StringTables> strings,
                            std::shared_ptr<tallykit::Tracker> tracker,
                            std::shared_ptr<AudioPlayerProtocol> audioPlayer,
                            std::shared_ptr<DefaultsSettings> settings,
                            std::shared_ptr<MessagesService> messagesService,
                            std::shared_ptr<ArtifactsService> artifactsService,
                            std::shared_ptr<MenuRouter> router, QObject* parent = nullptr);

    QString quotation() const;
    QString author() const;
    QString next() const;

    Q_INVOKABLE void loaded();
    // The note's switch: stored, and handed to whatever applies it (the game screen).
    bool reduceFlashing() const;
    Q_INVOKABLE void setReduceFlashing(bool on);
    void offerReduceFlashing(std::function<void(bool)> apply) {
        applyReduceFlashing_ = std::move(apply);
    }
    // The button; only the first tap counts.
    Q_INVOKABLE void tapNext();
    // The button has faded out: the quotation is marked seen, and the first screen opens once the
    // store has said whether anything is in it. Once only.
    Q_INVOKABLE void proceed();

signals:
    // QML fades the button out, then calls proceed().
    void hideNext();
    void reduceFlashingChanged();

private:
    std::shared_ptr<const StringTables> strings_;
    std::shared_ptr<tallykit::Tracker> tracker_;
    std::shared_ptr<AudioPlayerProtocol> audioPlayer_;
    std::shared_ptr<DefaultsSettings> settings_;
    std::shared_ptr<MessagesService> messagesService_;
    std::shared_ptr<ArtifactsService> artifactsService_;
    std::shared_ptr<MenuRouter> router_;
    std::function<void(bool)> applyReduceFlashing_;
    bool tapped_ = false;
    bool proceeded_ = false;
};

} // namespace vesperholm

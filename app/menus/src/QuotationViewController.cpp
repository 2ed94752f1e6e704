/*
 * Drives the quotation screen: it hands out the localized texts, reads and changes the reduced
 * flashing setting, and leads on to the first screen. Leaving takes two calls, tapNext for the tap
 * and proceed for the move itself, and each has its own flag, so a repeat does nothing.
 */
#include "menus/QuotationViewController.h"

#include "menus/MenuRouter.h"

#include <audio/Audio.h>
#include <audio/AudioPlayerProtocol.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <records/MessagesService.h>
#include <tallykit/Tracker.h>
#include <utilities/StringTables.h>

#include <QPointer>
#include <QtDebug>

namespace vesperholm {

QuotationViewController::QuotationViewController(std::shared_ptr<const StringTables> strings,
                                                 std::shared_ptr<tallykit::Tracker> tracker,
                                                 std::shared_ptr<AudioPlayerProtocol> audioPlayer,
                                                 std::shared_ptr<DefaultsSettings> settings,
                                                 std::shared_ptr<MessagesService> messagesService,
                                                 std::shared_ptr<ArtifactsService> artifactsService,
                                                 std::shared_ptr<MenuRouter> router,
                                                 QObject* parent)
    : QObject(parent), strings_(std::move(strings)), tracker_(std::move(tracker)),
      audioPlayer_(std::move(audioPlayer)), settings_(std::move(settings)),
      messagesService_(std::move(messagesService)), artifactsService_(std::move(artifactsService)),
      router_(std::move(router)) {}

// The keys are spelled so in the string tables.
QString QuotationViewController::quotation() const {
    return strings_->localized(QStringLiteral("quotetaionText"));
}
QString QuotationViewController::author() const {
    return strings_->localized(QStringLiteral("quotetaionAuthor"));
}
QString QuotationViewController::next() const {
    return strings_->localized(QStringLiteral("quotetaionButton"));
}

void QuotationViewController::loaded() {
    tracker_->recordEvent(QStringLiteral("quotationScreen"));
}

bool QuotationViewController::reduceFlashing() const {
    return settings_->reduceFlashing();
}

void QuotationViewController::setReduceFlashing(bool on) {
    // Writing back the value already in force stops here, so a control bound to the property
    // cannot start a round of signals.
    if (on == reduceFlashing()) return;
    // A callback, when set, replaces the direct write. The getter reads settings_ either way, so
    // the callback has to bring the value there before the signal makes listeners read it again.
    if (applyReduceFlashing_)
        applyReduceFlashing_(on);
    else
        settings_->setReduceFlashing(on);
    emit reduceFlashingChanged();
}

void QuotationViewController::tapNext() {
    if (tapped_) return;
    tapped_ = true;
    tracker_->recordEvent(QStringLiteral("quoteSelect"));
    audioPlayer_->playSound(menuClickSound());
    emit hideNext();
}

void QuotationViewController::proceed() {
    if (proceeded_) return;
    proceeded_ = true;
    // Stored before the routing, so the mark is already set when the next screen opens.
    settings_->setQuoteScreenShown(true);
    // One stored message or one stored artifact is enough to pass true; with both lists empty the
    // router gets false.
    router_->openFirstScreen(!messagesService_->getAll().empty() ||
                             !artifactsService_->getAll().empty());
}

} // namespace vesperholm

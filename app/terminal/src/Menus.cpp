/*
 * Answers the player's look-ups beside the chat and changes settings, with all services taken from
 * the locator. Files and endings arrive through futures: their callbacks hold the menu weakly, so
 * nothing is printed once it has gone, and hold the interactor strongly, so that it lasts until
 * the result is there. The menu must therefore be owned by a shared_ptr. Help and settings are
 * printed at once.
 */
#include "terminal/Menus.h"

#include <async/Futures.h>
#include <endings/EndingPresenter.h>
#include <endings/EndingsInteractor.h>
#include <endings/EndingsService.h>
#include <files/FileViewModel.h>
#include <files/FilesService.h>
#include <files/FilesServiceInteractor.h>
#include <locator/ServiceLocator.h>
#include <preferences/DefaultsSettings.h>
#include <records/ArtifactsService.h>
#include <utilities/StringTables.h>

#include <QDir>

namespace vesperholm::terminal {

namespace {

// What the chat calls a file, from the tables.
QString titleOf(const FileViewModel& file, const StringTables& strings) {
    // Looked up at each call, so the titles listed and the titles matched on opening are in the
    // language in force at that moment.
    return strings.localized(QStringLiteral("file.title.") + file.name);
}

} // namespace

Menus::Menus(std::shared_ptr<ServiceLocator> locator, Output out)
    : locator_(std::move(locator)), out_(out) {}

QString Menus::text(const char* key) const {
    return locator_->strings->localized(QString::fromLatin1(key));
}

QString Menus::aside(const char* key) const {
    return QStringLiteral("  ") + text(key);
}

void Menus::showHelp() const {
    out_.say(text("terminal.help"));
}

void Menus::showFiles(const QString& open, std::function<void()> shown) {
    auto settings = locator_->defaultsSettings;
    auto interactor = FilesServiceInteractor::make(
        locator_->artifactsService, std::make_shared<FilesService>(*locator_->strings), settings);
    auto weak = weak_from_this();
    const QString images = QDir(locator_->roots.resources).filePath(QStringLiteral("images"));
    // The callback given by the caller runs after the output, also when no file matched, but not
    // if the menu has gone by then.
    interactor->getFiles().then(
        [weak, interactor, open, images, shown](const FileViewModels& files) {
            auto self = weak.lock();
            if (!self) return;
            self->listOrOpen(files, open, images);
            if (shown) shown();
        });
}

void Menus::listOrOpen(const FileViewModels& files, const QString& open, const QString& images) {
    const Output& out = out_;
    const StringTables& strings = *locator_->strings;
    // An empty request means the list. Listing marks no file as seen.
    if (open.isEmpty()) {
        if (files.empty()) return out.say(QStringLiteral("  ") + text("noFiles").trimmed());
        int n = 0;
        // Numbers follow the order in which the files arrive, the same order that opening by
        // number counts in. Title and mark are filled in by one arg call, so a percent sign with a
        // digit in a title is not taken for a placeholder.
        for (const auto& file : files)
            out.say(QStringLiteral("  %1. %2%3")
                        .arg(++n)
                        .arg(titleOf(*file, strings),
                             file->isNew ? aside("terminal.files.new") : QString()));
        return;
    }
    bool ok = false;
    // For a word the conversion fails and the number is ignored. A number outside the list needs
    // no check, as it matches no position.
    int n = open.toInt(&ok);
    std::shared_ptr<FileViewModel> chosen;
    // Matches by position, exact name, or title in any letter case. The loop runs to the end, so
    // the last match wins: "2" opens the second file unless a later one has "2" as its name or
    // title.
    for (int i = 0; i < int(files.size()); ++i)
        if ((ok && i + 1 == n) || files[i]->name == open ||
            titleOf(*files[i], strings).compare(open, Qt::CaseInsensitive) == 0)
            chosen = files[i];
    if (!chosen) return out.say(aside("terminal.files.none"));
    // A text in full, then where its picture is; a picture alone, where it is.
    QString image, body;
    if (auto photo = std::dynamic_pointer_cast<FilePhotoViewModel>(chosen)) image = photo->image;
    // Tested after the plain photo, so its image is the one kept if both casts succeed. Inside
    // this block the local variable hides the method text().
    if (auto text = std::dynamic_pointer_cast<FileTextPhotoViewModel>(chosen)) {
        image = text->image;
        body = QStringLiteral("\n  ") + Output::indented(text->text, 2);
    }
    const QString picture = strings.resource(images, image + QStringLiteral(".png"));
    out.say(QStringLiteral("\n  ") + titleOf(*chosen, strings) + body + QStringLiteral("\n  ") +
            text("terminal.files.picture").arg(picture) + QLatin1Char('\n'));
    // Marked once the file's text or path has been printed; a request that matched nothing
    // returned earlier.
    markFileSeen(*locator_->defaultsSettings, chosen->name);
}

void Menus::showEndings() {
    auto interactor = std::make_shared<EndingsServiceInteractor>(locator_->endingService);
    auto weak = weak_from_this();
    // Waits for both results, so the list and the percentage come out together.
    async::zip(interactor->viewModels(), interactor->percentage())
        .then([weak, interactor](const std::pair<EndingViewModels, int>& result) {
            auto self = weak.lock();
            if (!self) return;
            // Endings not yet visible keep their place in the list but hide their names.
            for (const auto& ending : result.first)
                self->out_.say((ending->visible ? QStringLiteral("  ✓ ") : QStringLiteral("  · ")) +
                               (ending->visible ? ending->name : QStringLiteral("???")));
            self->out_.say(QStringLiteral("  ") +
                           self->text("terminal.endings.found")
                               .arg(EndingPresenter::percentText(
                                   result.second, self->locator_->strings->current())));
        });
}

void Menus::showSettings() const {
    auto& settings = *locator_->defaultsSettings;
    auto onOff = [this](bool on) { return text(on ? "on" : "off"); };
    // The four values go in as language, fast mode, sounds and music; the placeholders in every
    // translation have to follow that numbering.
    out_.say(aside("terminal.settings")
                 .arg(locator_->strings->current().rawValue(), onOff(settings.userFastMode()),
                      onOff(settings.userSoundsOn()), onOff(settings.userMusicOn->value())));
}

bool Menus::changeSetting(const QStringList& words) {
    // Exactly two words are needed, the setting and its value; a third is refused, not ignored.
    if (words.size() != 2) {
        out_.say(aside("terminal.set.usage"));
        return false;
    }
    // Both words are lowered, so "Music ON" works like "music on".
    const QString what = words[0].toLower(), value = words[1].toLower();
    auto& settings = *locator_->defaultsSettings;
    // Handled first because its value is a language, which the on or off check below would refuse.
    if (what == "language") {
        auto language = Language::fromRawValue(value);
        // The comma expression prints the hint and then yields false, as say returns nothing.
        if (!language) return out_.say(aside("terminal.set.language")), false;
        locator_->strings->setCurrent(*language);
        return true;
    }
    // The value is checked before the setting's name: an unknown setting with "5" gets the on or
    // off hint, and with "on" the hint about names.
    if (value != "on" && value != "off") return out_.say(aside("terminal.set.onOff")), false;
    bool on = value == "on";
    if (what == "fast")
        settings.setUserFastMode(on);
    else if (what == "sounds")
        settings.setUserSoundsOn(on);
    else if (what == "music")
        settings.userMusicOn->setValue(on);
    else
        return out_.say(aside("terminal.set.what")), false;
    // Success prints nothing here; a caller that wants to confirm the change has the return value
    // to go by.
    return true;
}

} // namespace vesperholm::terminal

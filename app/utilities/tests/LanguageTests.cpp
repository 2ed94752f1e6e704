/*
 * Checks how the language in force is chosen, stored and changed. The fixture gives each test a
 * store, a list of preferred languages that can change at will, and a counter raised by the layout
 * handler. Tests set up the store or the list, call current() or setCurrent(), then look at the
 * store, the counter or the file on disk. Setting a value in the store does not write the file, so
 * the file's presence shows that StringTables synchronized.
 */
#include <TemporaryRoots.h>
#include <settings/DefaultsStore.h>
#include <utilities/StringTables.h>

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using vesperholm::Language;
using vesperholm::StringTables;
using vesperholm::settings::DefaultsStore;

namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        strings.setLayoutDirectionHandler([this] { ++layoutForcings; });
    }
    std::optional<QString> stored() const {
        return defaults->string(Language::currentLanguageCodeKey);
    }

    TemporaryRoots roots;
    std::shared_ptr<DefaultsStore> defaults = DefaultsStore::standard(roots.dataFolder());
    QStringList preferred;
    // The members above must come first, since this one is built from them. The lambda reads the
    // list at each call, so a test can replace it after construction.
    StringTables strings{roots.roots().stringsFolder(), defaults, [this] { return preferred; }};
    int layoutForcings = 0;
};

TEST(LanguageCodes, RawValues) {
    EXPECT_EQ(Language(Language::english).rawValue(), "en");
    EXPECT_EQ(Language(Language::russian).rawValue(), "ru");
    EXPECT_EQ(Language::fromRawValue("en"), Language::english);
    EXPECT_EQ(Language::fromRawValue("ru"), Language::russian);
    // A different case, a region suffix or a leading space each makes a code unknown.
    for (const char* other : {"", "EN", "ru-RU", "de", " en"})
        EXPECT_EQ(Language::fromRawValue(other), std::nullopt) << other;
}

TEST_F(LanguageTest, CurrentComesFromTheStoreOrTheFirstSupportedPreferredLanguage) {
    struct Case {
        std::optional<QString> stored;
        QStringList preferred;
        Language expected;
        std::optional<QString> storedAfter;
    };
    // A stored code must match whole, while a preferred one is cut to two characters: "EN" is
    // passed over, but "ru_RU" gives "ru". The one-letter "r" matches nothing, so "en-GB" is
    // taken. An unusable stored code is replaced only when the search succeeds, which is why "xx"
    // stays.
    const std::vector<Case> cases = {
        {std::nullopt, {"de-DE", "ru-RU", "en-US"}, Language::russian, "ru"},
        {"de", {"de-DE", "ru-RU", "en-US"}, Language::russian, "ru"},
        {"EN", {"ru_RU"}, Language::russian, "ru"},
        {std::nullopt, {"r", "en-GB", "ru"}, Language::english, "en"},
        {"en", {"ru-RU"}, Language::english, "en"},
        {"ru", {}, Language::russian, "ru"},
        {std::nullopt, {"de-DE", "fr-FR"}, Language::english, std::nullopt},
        {"xx", {}, Language::english, "xx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.stored.value_or("(none)") + " / " + c.preferred.join(",")).toStdString());
        // The cases share one store, so what the case before left there has to be replaced or
        // removed.
        if (c.stored)
            defaults->setString(Language::currentLanguageCodeKey, *c.stored);
        else
            defaults->remove(Language::currentLanguageCodeKey);
        preferred = c.preferred;

        EXPECT_EQ(strings.current(), c.expected);
        EXPECT_EQ(stored(), c.storedAfter);
    }
}

TEST_F(LanguageTest, ASearchThatFindsALanguageStoresItOnDisk) {
    preferred = {"de-DE", "ru-RU", "en-US"};
    EXPECT_EQ(strings.current(), Language::russian);
    QFile file(defaults->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"CurrentLanguageCode\": \"ru\""));
}

TEST_F(LanguageTest, ASearchThatFindsNothingIsRepeatedOnTheNextRead) {
    preferred = {"de-DE", "fr-FR"};
    EXPECT_EQ(strings.current(), Language::english);
    // English is only the fallback here. Had it been stored, the new list below would never be
    // searched.
    EXPECT_FALSE(QFile::exists(defaults->filePath()));
    preferred = {"ru-RU"};
    EXPECT_EQ(strings.current(), Language::russian);
}

TEST_F(LanguageTest, SettingADifferentLanguageStoresItAndForcesLeftToRight) {
    defaults->setString(Language::currentLanguageCodeKey, "en");
    strings.setCurrent(Language::russian);
    EXPECT_EQ(strings.current(), Language::russian);
    EXPECT_EQ(layoutForcings, 1);
    EXPECT_TRUE(strings.layoutDirectionForced());
    QFile file(defaults->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"CurrentLanguageCode\": \"ru\""));
}

TEST_F(LanguageTest, SettingTheLanguageInForceWritesNothingAndChangesNoLayout) {
    defaults->setString(Language::currentLanguageCodeKey, "ru"); // in memory only
    strings.setCurrent(Language::russian);
    EXPECT_FALSE(QFile::exists(defaults->filePath()));
    EXPECT_EQ(layoutForcings, 0);

    // With nothing stored, the language in force is what the search finds (and stores).
    defaults->remove(Language::currentLanguageCodeKey);
    // setCurrent() first calls current(), whose search stores "ru". The two languages are then
    // equal, so it returns before the handler.
    preferred = {"ru-RU"};
    strings.setCurrent(Language::russian);
    EXPECT_EQ(stored(), "ru");
    EXPECT_EQ(layoutForcings, 0);

    // Or english when it finds nothing, and then still nothing is stored.
    defaults->remove(Language::currentLanguageCodeKey);
    preferred = {"de-DE"};
    strings.setCurrent(Language::english);
    EXPECT_EQ(stored(), std::nullopt);
    EXPECT_EQ(layoutForcings, 0);
}

// Nothing of the choice is held in memory: tables over the same store read one language.
TEST_F(LanguageTest, TablesOverOneStoreSpeakTheLanguageStoredLast) {
    defaults->setString(Language::currentLanguageCodeKey, "en");
    StringTables other(roots.roots().stringsFolder(), defaults);
    other.setCurrent(Language::russian);
    EXPECT_EQ(strings.current(), Language::russian);
    // Both objects read the store at each call, so neither needs to be told of the other's change.
    defaults->setString(Language::currentLanguageCodeKey, "en");
    EXPECT_EQ(other.current(), Language::english);
}

TEST(LanguageWithoutAStore, IsEnglishAndAChangeIsNotKept) {
    // Without a store, current() returns english before it asks for the list, so the "ru" offered
    // here has no effect.
    StringTables strings({}, nullptr, [] { return QStringList{"ru"}; });
    EXPECT_EQ(strings.current(), Language::english);
    strings.setCurrent(Language::russian);
    EXPECT_EQ(strings.current(), Language::english);
    EXPECT_FALSE(strings.layoutDirectionForced());
    EXPECT_EQ(strings.localized("on"), "on");
}

} // namespace

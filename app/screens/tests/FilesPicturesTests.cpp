// Which picture a file shows: the language's own when it has lettering, the shared one otherwise;
// and what ships: every file's picture in every language, the same size in each.

#include <TemporaryRoots.h>

#include <screens/FilesScreenController.h>

#include <dataroot/DataRoot.h>
#include <files/FileTable.h>
#include <settings/DefaultsStore.h>
#include <utilities/StringTables.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vesperholm;

namespace {

// Runs the controller over a temporary resources folder that holds only what a test writes, so a
// missing language picture is missing because the test left it out.
class FilesPictures : public ::testing::Test {
protected:
    FilesPictures() {
        files = FilesScreenController::make(nullptr, nullptr, resources.path(), strings, nullptr);
    }

    // The content is just the relative path, not an image: the tests using this compare addresses
    // and decode nothing. A failed assertion here leaves only this helper, and the calling test
    // goes on.
    void write(const QString& relative) {
        const QString path = QDir(resources.path()).filePath(relative);
        // Opening a file for writing does not create its folders, such as images/ru.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(relative.toUtf8());
    }
    QString picture(const QString& asset) const { return files->imageUrl(asset).toLocalFile(); }
    QString shipped(const QString& relative) const {
        return QDir(resources.path()).filePath(relative);
    }

    // Members are built in this order, and `strings` takes paths from `roots` and `resources`, so
    // both must stay above it.
    TemporaryRoots roots;
    QTemporaryDir resources;
    std::shared_ptr<StringTables> strings =
        std::make_shared<StringTables>(QDir(resources.path()).filePath("strings"),
                                       settings::DefaultsStore::standard(roots.dataFolder()));
    std::shared_ptr<FilesScreenController> files;
};

TEST_F(FilesPictures, TheLanguageInForceChoosesAPictureWithLettering) {
    write("images/map1Floor.png");
    write("images/ru/map1Floor.png");
    write("images/Emoji1.png");
    struct Case {
        Language language;
        const char* asset;
        const char* expected;
    };
    // The order counts, as one controller serves all the cases. Russian map1Floor has a file under
    // images/ru and gets it; Russian Emoji1 has none there and falls back to images/Emoji1.png.
    // The last case repeats the first after English, so an answer kept from the earlier language
    // would fail.
    const Case cases[] = {
        {Language::russian, "map1Floor", "images/ru/map1Floor.png"},
        {Language::english, "map1Floor", "images/map1Floor.png"},
        {Language::russian, "Emoji1", "images/Emoji1.png"}, // no lettering, so one for both
        {Language::english, "Emoji1", "images/Emoji1.png"},
        {Language::russian, "map1Floor", "images/ru/map1Floor.png"}, // a change is seen at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + " in " + c.language.rawValue().toStdString());
        strings->setCurrent(c.language);
        EXPECT_EQ(picture(c.asset), shipped(c.expected));
    }
    EXPECT_TRUE(files->imageUrl({}).isEmpty()) << "a file without a picture has no address";
}

// Every picture a file shows has lettering, so each comes in both languages; the pictures without
// any are shipped once.
TEST(ShippedPictures, EveryFilesPictureComesInEachLanguageAtTheSameSize) {
    // These are the program's own resources, not a temporary folder, so they must be in place for
    // this test to pass.
    const QDir images(QDir(dataroot::Roots::standard().resources).filePath("images"));
    for (const auto& entry : fileTable) {
        const QString name =
            QString::fromUtf8(entry.image.data(), qsizetype(entry.image.size())) + ".png";
        SCOPED_TRACE(name.toStdString());
        const QImage english(images.filePath(name));
        const QImage russian(images.filePath("ru/" + name));
        // An image that cannot be loaded is null, and two null images have equal sizes, so this
        // comes before the comparison. The first failure ends the whole test, with the trace
        // naming the picture.
        ASSERT_FALSE(english.isNull());
        ASSERT_FALSE(russian.isNull());
        EXPECT_EQ(russian.size(), english.size());
        // This compares the image contents, so an English picture copied into the ru folder fails.
        EXPECT_NE(russian, english) << "the lettering differs";
    }
    for (const char* shared : {"Emoji1.png", "Emoji5.png", "rewind.png", "icon.png"}) {
        EXPECT_TRUE(QFile::exists(images.filePath(shared))) << shared;
        EXPECT_FALSE(QFile::exists(images.filePath(QStringLiteral("ru/") + shared))) << shared;
    }
}

} // namespace

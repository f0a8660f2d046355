// Resource lookup: names resolve against the program's folder, pictures are cached, sounds never fail.
#include "global/AppClass.h"
#include "global/RunHostStub.h"
#include "global/sound/AudioClip.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace {

// The bytes are PNG whatever the name says, so callers store them under a .png name. The size lets
// a test recognise its picture.
QByteArray gifBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The suite set-up runs once before the first test, while each test gets a new fixture object and
// so a ProgramFolder of its own.
class AppClassTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureAppClass(); }
    ProgramFolder folder;
};

TEST_F(AppClassTest, ResolvesNamesAgainstTheCodeBaseNotTheWorkingFolder) {
    const QString previous = QDir::currentPath();
    // From the root folder, a lookup that used the working folder would give a path outside the
    // program folder and fail the comparison.
    QDir::setCurrent(QDir::rootPath());
    EXPECT_EQ(AppClass::getFileBase(QStringLiteral("images/nz/KX5_Splash.jpg")),
              folder.path() + QStringLiteral("images/nz/KX5_Splash.jpg"));
    // The working folder belongs to the whole process, so it is put back for later tests; EXPECT,
    // unlike ASSERT, lets a failed check still reach this line.
    QDir::setCurrent(previous);
}

TEST_F(AppClassTest, CodeBaseIsTheProgramFolderWhenNotSet) {
    // With the variable unset the base falls back to the executable's folder. The closing slash
    // matters because names are appended to the base directly.
    qunsetenv("STRUMVALEN_CODEBASE");
    EXPECT_EQ(AppClass::getCodeBase(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

TEST_F(AppClassTest, CachesPicturesAndMissingPicturesAlike) {
    folder.write(QStringLiteral("images/nz/Fixture.png"), gifBytes(7, 5));
    const QImage* first = AppClass::getImage(QStringLiteral("images/nz/Fixture.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(7, 5));
    // Compares pointers, not pixels: the second lookup must return the very same image object.
    EXPECT_EQ(AppClass::getImage(QStringLiteral("images/nz/Fixture.png")), first);

    // A missing picture is a valid pointer to a null image, so callers test isNull() rather than
    // the pointer.
    const QImage* missing = AppClass::getImage(QStringLiteral("images/nz/Missing.gif"));
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isNull());
    EXPECT_EQ(AppClass::getImage(QStringLiteral("images/nz/Missing.gif")), missing);
}

TEST_F(AppClassTest, NamesAreUsedUnchanged) {
    folder.write(QStringLiteral("images/nz/Case.png"), gifBytes(3, 3));
    // The wrong case is asked for first, so the miss it leaves in the cache must not hide the real
    // file. This relies on a file system that tells case apart.
    EXPECT_TRUE(AppClass::getImage(QStringLiteral("images/nz/case.png"))->isNull());
    EXPECT_FALSE(AppClass::getImage(QStringLiteral("images/nz/Case.png"))->isNull());
}

TEST_F(AppClassTest, MissingSoundIsASilentClip) {
    auto clip = AppClass::getAudioClip(QStringLiteral("samples/Melkin/nothing.au"));
    ASSERT_NE(clip, nullptr);
    clip->play();
    clip->loop();
    clip->stop();
}

TEST_F(AppClassTest, ParametersLookUpTheHostedNameFirst) {
    RunHostStub* stub = RunHostStub::stubFor(AppClass::hostComponent);
    ASSERT_NE(stub, nullptr);
    qputenv("STRUMVALEN_PARAM_speed", "plain");
    EXPECT_EQ(stub->getParameter(QStringLiteral("speed")), QStringLiteral("plain"));
    // Both variables are set from here on, so the KX name has to win over the plain one.
    qputenv("STRUMVALEN_PARAM_KXspeed", "hosted");
    EXPECT_EQ(stub->getParameter(QStringLiteral("speed")), QStringLiteral("hosted"));
    EXPECT_TRUE(stub->getParameter(QStringLiteral("nothing")).isNull());
    qunsetenv("STRUMVALEN_PARAM_speed");
    qunsetenv("STRUMVALEN_PARAM_KXspeed");
}

TEST(PaletteTest, SharedRolesAreTheSameColourObjects) {
    // Addresses are compared, so two separate objects of equal colour would fail.
    EXPECT_EQ(&AppClass::SELECTED_NOTE, &AppClass::SELECTED_FRET);
    EXPECT_EQ(&AppClass::PLAYING_NOTE, &AppClass::MOUSE_FRET);
    EXPECT_EQ(&AppClass::INCOMPLETE_CHORD, &AppClass::ON_OTHER_STRING_FRET);
    EXPECT_EQ(AppClass::PURPLE_BACK, QColor(128, 130, 187));
    EXPECT_EQ(AppClass::TONIC_FRET, QColor(146, 246, 255));
}

} // namespace

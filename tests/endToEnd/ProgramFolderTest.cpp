// The program finds its pictures and sounds in its own folder, wherever that folder is and whatever the working
// folder; without its sounds or a sound device it runs on in silence, saying once which folders are missing;
// without a display it says in one line that it needs one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace {

/// A copy of the program alone in a temporary folder, started from the root folder on the X display.
class CopiedProgram {
public:
    CopiedProgram() {
        // The copy is the only thing placed in the temporary folder, so pictures and sounds exist
        // beside the program only if a test adds them through path().
        const QString copy = folder.filePath(QStringLiteral("strumvalen"));
        QFile::copy(QStringLiteral(STRUMVALEN_PROGRAM), copy);
        // The owner's execute permission is added to whatever the copy already has, as process
        // could not start the file without it.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    }
    // This body runs before the members are destroyed, so the program has ended by the time folder
    // deletes the files it was using.
    ~CopiedProgram() {
        process.kill();
        process.waitForFinished();
    }

    // Creates the parent folders but not the file itself, so a caller can write to the result at
    // once: "images/nz/KX5_Splash.jpg" makes images/nz.
    QString path(const QString& name) const {
        const QString file = folder.filePath(name);
        QDir().mkpath(QFileInfo(file).path());
        return file;
    }

    void start(const QString& audioDriver, bool withDisplay = true) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!withDisplay) {
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        // RunningProgram names a program folder through this variable; an inherited value must not
        // reach the copy, which has to find its folder by itself.
        environment.remove(QStringLiteral("STRUMVALEN_CODEBASE"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), audioDriver);
        environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"), folder.filePath(QStringLiteral("played.raw")));
        process.setProcessEnvironment(environment);
        // With the root as working folder, a path taken relative to it would not lead to the files
        // beside the program.
        process.setWorkingDirectory(QDir::rootPath());
        process.start(folder.filePath(QStringLiteral("strumvalen")), {});
        ASSERT_TRUE(process.waitForStarted());
    }

    QTemporaryDir folder;
    QProcess process;
};

// Window 0 stands for the whole screen, so the pixel is what is really displayed there, whichever
// window drew it.
QColor screenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// Each channel may differ by up to 23, so a red of 200 matches 177 to 223. The splash picture goes
// through JPEG, which does not keep colours exactly.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// Writes a mono 16-bit AU file; 1.0 second gives 22050 samples, and 440 Hz about 50 samples to a
// cycle. It has to return void because ASSERT_NE leaves the function with a plain return.
void writeTone(const QString& file, double hertz, double seconds) {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_AU | SF_FORMAT_PCM_16;
    SNDFILE* sound = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
    ASSERT_NE(sound, nullptr);
    std::vector<short> samples(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(12000 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / info.samplerate));
    sf_write_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the file, which must happen before the program is started and reads it.
    sf_close(sound);
}

TEST(ProgramFolderTest, CopiedElsewhereItFindsThePictureAndSoundBesideIt) {
    CopiedProgram program;
    const QColor fixture(200, 40, 40);
    QImage splash(200, 200, QImage::Format_RGB32);
    splash.fill(fixture);
    ASSERT_TRUE(splash.save(program.path(QStringLiteral("images/nz/KX5_Splash.jpg")), "JPG"));
    writeTone(program.path(QStringLiteral("samples/Melkin/splash.au")), 440, 1.0);

    program.start(QStringLiteral("disk"));
    const QPoint splashCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(screenPixel(splashCentre), fixture); }, 5000))
        << "the splash did not show the picture from the program's folder";

    QFile played(program.folder.filePath(QStringLiteral("played.raw")));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Until the audio driver has created the file, opening fails and the next poll tries
            // again. Each poll reopens the file and reads it from the start, so newly written
            // sound is seen.
            if (!played.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = played.readAll();
            played.close();
            // A file holding only zero bytes does not count: the device may be open and writing
            // silence before the splash sound begins.
            return std::any_of(bytes.begin(), bytes.end(), [](char byte) { return byte != 0; });
        },
        5000))
        << "the splash sound from the program's folder was not played";
    // These words are part of the missing-folder message that the next test expects in full. Here
    // both folders exist, each holding a single file.
    EXPECT_FALSE(program.process.readAllStandardError().contains("folder at"))
        << "a folder with only some of its files is no missing folder";
}

TEST(ProgramFolderTest, WithoutSoundsOrASoundDeviceItRunsInSilence) {
    CopiedProgram program;
    // SDL has no driver of this name, so no sound device can be opened; the images and samples
    // folders are absent as well.
    program.start(QStringLiteral("no-such-driver"));
    // The staff window appears at the top of a 1024-wide screen once the start-up is over: its button strip,
    // below the menu bar and the 160-pixel canvas, is purple.
    const QPoint insideStaff(180, 205);
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(screenPixel(insideStaff), QColor(128, 130, 187)); }, 8000));
    EXPECT_EQ(program.process.state(), QProcess::Running);
    // The program is ended before its output is read, so the counts below cover all it wrote and
    // no later line can be missed.
    program.process.kill();
    program.process.waitForFinished();
    EXPECT_EQ(program.process.readAllStandardOutput(), QByteArray());
    const QString errors = QString::fromLocal8Bit(program.process.readAllStandardError());
    for (const QString& folder : {QStringLiteral("images"), QStringLiteral("samples")}) {
        const QString line = QStringLiteral("Strumvalen Guitar: no %1 folder at %2\n")
                                 .arg(folder, QDir::toNativeSeparators(program.folder.filePath(folder)));
        // Exactly one: zero would mean the folder was not reported, two that the message was
        // repeated.
        EXPECT_EQ(errors.count(line), 1) << errors.toStdString();
    }
}

TEST(ProgramFolderTest, WithoutADisplayItSaysSoInOneLine) {
    CopiedProgram program;
    program.start(QStringLiteral("dummy"), false);
    // Nothing kills the program here; it has to end by itself within 20 seconds.
    ASSERT_TRUE(program.process.waitForFinished(20000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.process.exitCode(), 1);
    const QByteArray errors = program.process.readAllStandardError();
    EXPECT_TRUE(errors.startsWith("Strumvalen Guitar needs a graphical display")) << errors.toStdString();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
}

} // namespace

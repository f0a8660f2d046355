// Which of SDL's sound drivers is asked for, on made-up environments and on a real socket.
#include "global/sound/SoundDriver.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// `choose` gets its environment and its socket check as functions, so the cases need neither real
// variables nor a running server.
TEST(SoundDriverTest, PipeWireWhenItsServerAnswersAndNoDriverIsNamed) {
    struct Case {
        const char* name;
        std::map<std::string, QByteArray> environment;
        const char* listening; // the socket a server answers on; "" for none
        const char* driver;
    };
    // The expected paths show the precedence: PIPEWIRE_RUNTIME_DIR goes before XDG_RUNTIME_DIR,
    // PIPEWIRE_REMOTE replaces the name `pipewire-0`, and a remote given as an absolute path is
    // used without a folder.
    const Case cases[] = {
        {"PipeWire running", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, "/run/user/1000/pipewire-0", "pipewire"},
        {"no sound server", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, "", ""},
        {"PulseAudio only", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, "/run/user/1000/pulse/native", ""},
        {"the user named a driver",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"SDL_AUDIODRIVER", "alsa"}},
         "/run/user/1000/pipewire-0",
         ""},
        {"PipeWire's own runtime folder",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_RUNTIME_DIR", "/tmp/pw"}},
         "/tmp/pw/pipewire-0",
         "pipewire"},
        {"a named remote",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_REMOTE", "studio"}},
         "/run/user/1000/studio",
         "pipewire"},
        {"a remote by path", {{"PIPEWIRE_REMOTE", "/srv/pw/socket"}}, "/srv/pw/socket", "pipewire"},
        {"no runtime folder", {}, "/pipewire-0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QByteArray() : found->second;
        };
        // Only the exact path answers, so "pipewire" can come out only if `choose` asked for
        // precisely that socket.
        const auto answers = [&](const QString& path) {
            return path == QLatin1String(c.listening);
        };
        EXPECT_EQ(SoundDriver::choose(environment, answers), QByteArray(c.driver));
    }
}

TEST(SoundDriverTest, OnlyASocketWithAServerBehindItAnswers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipewire-0"));
    EXPECT_FALSE(SoundDriver::socketAnswers(path)) << "nothing there";

    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(SoundDriver::socketAnswers(path)) << "a plain file";
    // `bind` creates the socket file itself and fails if the path is already taken, so the plain
    // file has to go first.
    ASSERT_TRUE(QFile::remove(path));

    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    // The strict comparison leaves room for the terminating zero, which comes from the zeroed
    // `address`.
    ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof(address.sun_path));
    std::copy(encoded.begin(), encoded.end(), address.sun_path);
    // Binding creates the socket file, but connections are refused until `listen`. That is the
    // same state a server leaves behind when it ends without removing its socket.
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_FALSE(SoundDriver::socketAnswers(path)) << "a socket left behind by a server that is gone";
    // The kernel completes a connection to a listening Unix socket from its backlog, so no thread
    // has to call `accept` here.
    ASSERT_EQ(::listen(server, 4), 0);
    EXPECT_TRUE(SoundDriver::socketAnswers(path));
    ::close(server);
}

} // namespace

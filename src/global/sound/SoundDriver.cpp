#include "global/sound/SoundDriver.h"

#include <QFile>

#include <cstring>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// Takes ALSA's error messages and drops them. The signature is ALSA's snd_lib_error_handler_t.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

} // namespace

QByteArray SoundDriver::choose(const Environment& environment, const SocketProbe& answers) {
    if (!environment("SDL_AUDIODRIVER").isEmpty())
        return {};
    const QString socket = pipeWireSocket(environment);
    return !socket.isEmpty() && answers(socket) ? QByteArrayLiteral("pipewire") : QByteArray();
}

QString SoundDriver::pipeWireSocket(const Environment& environment) {
    // As PipeWire's clients find it: PIPEWIRE_REMOTE names the socket (a path, or a name in the runtime
    // folder), else "pipewire-0"; the runtime folder is PIPEWIRE_RUNTIME_DIR, else XDG_RUNTIME_DIR.
    QString name = QFile::decodeName(environment("PIPEWIRE_REMOTE"));
    if (name.isEmpty())
        name = QStringLiteral("pipewire-0");
    if (name.startsWith(QLatin1Char('/')))
        return name;
    QByteArray folder = environment("PIPEWIRE_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = environment("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        return {};
    return QFile::decodeName(folder) + QLatin1Char('/') + name;
}

bool SoundDriver::socketAnswers(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A Unix socket connects at once or fails at once: nothing to wait for.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

QByteArray SoundDriver::chooseForThisSession() {
    return choose([](const char* name) { return qgetenv(name); }, socketAnswers);
}

void SoundDriver::quietenAlsa(const char* driver) {
    if (!driver || std::strcmp(driver, "alsa") != 0)
        return;
    // SDL loaded libasound itself; take the same copy, never a new one.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (void* symbol = dlsym(alsa, "snd_lib_error_set_handler"))
        reinterpret_cast<SetAlsaErrorHandler>(symbol)(dropAlsaError);
    dlclose(alsa);
}

// Strumvalen Guitar - which of SDL's sound drivers the program asks for.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// Picks SDL's sound driver. SDL tries PulseAudio and ALSA before PipeWire, yet on a desktop whose sound
/// server is PipeWire its own driver answers a press in about half the time PipeWire's PulseAudio service
/// does. So when SDL_AUDIODRIVER is not set and a PipeWire server answers on its socket, the choice is
/// "pipewire"; otherwise SDL's own order.
class SoundDriver {
public:
    /// Reads one environment variable; empty when it is not set.
    using Environment = std::function<QByteArray(const char* name)>;
    /// Whether a server accepts connections on the Unix socket at a path.
    using SocketProbe = std::function<bool(const QString& path)>;

    /// The driver to ask SDL for, or empty for SDL's own choice.
    static QByteArray choose(const Environment& environment, const SocketProbe& answers);
    /// The socket a PipeWire client connects to, as the environment names it; empty when it names none.
    static QString pipeWireSocket(const Environment& environment);
    /// Connects to the Unix socket at `path`: true when something listens there.
    static bool socketAnswers(const QString& path);

    /// `choose` on this process's environment.
    static QByteArray chooseForThisSession();

    /// Keeps ALSA's own error lines (eight of them for every failed open on a machine without a card) off the
    /// terminal when `driver` is SDL's ALSA driver; the program says once that sound is off instead.
    static void quietenAlsa(const char* driver);
};

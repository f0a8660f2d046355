// Strumvalen Guitar - resource lookup and the shared colour palette.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <map>
#include <memory>

class AudioClip;
class QWidget;
class RunHostStub;

/// Finds the program's pictures and sounds by their resource names ("images/...", "samples/...",
/// "users/...") and holds the colours every drawing shares. All state is process-wide.
///
/// Resource names resolve against the code base: the folder named by STRUMVALEN_CODEBASE or else the
/// program's own folder, never the working folder, so the program behaves the same wherever it is
/// started from and keeps students' files beside itself.
class AppClass {
public:
    /// Sets up the host: standalone (hosted == false) builds its own hidden frame, placeholder and stub.
    AppClass(QWidget* component, bool hosted);

    /// The location (an absolute file path) of a resource.
    static QString getFileBase(const QString& name);

    /// The picture of a resource, loaded once and cached for the life of the process. A missing or
    /// unreadable file gives a null QImage, cached like any other, so callers get the same object twice.
    /// nullptr only before any AppClass exists.
    static const QImage* getImage(const QString& name);

    /// A new clip for a sound resource; a missing sound, or no sound device, gives a silent clip.
    static std::shared_ptr<AudioClip> getAudioClip(const QString& name);

    /// The folder resource names resolve against, always ending in '/'.
    static QString getCodeBase();

    /// Ends the process with exit status 0.
    [[noreturn]] static void bailOut();

    /// Fills `widget`'s background with `colour` (the panels of the windows are `PURPLE_BACK`).
    static void setBackground(QWidget& widget, const QColor& colour);

    static inline QWidget* hostComponent = nullptr;
    static inline bool runningHosted = false;
    static inline QWidget* dummyF = nullptr;

    static constexpr QColor WHITE{255, 255, 255};
    static constexpr QColor BLACK{0, 0, 0};
    static constexpr QColor PURPLE_BACK{128, 130, 187};
    static constexpr QColor NOTICE_WAIT{0, 0, 255};
    static constexpr QColor SET_FRET{44, 179, 212};
    static constexpr QColor BAR_COLOR{28, 118, 138};
    static constexpr QColor SELECTED_FRET{240, 0, 0};
    static constexpr const QColor& SELECTED_NOTE = SELECTED_FRET;
    static constexpr QColor MOUSE_FRET{0, 240, 0};
    static constexpr const QColor& MOUSE_NOTE = MOUSE_FRET;
    static constexpr const QColor& IN_FORM_FRET = SET_FRET;
    static constexpr const QColor& NOT_IN_FORM_FRET = SELECTED_FRET;
    static constexpr QColor ON_OTHER_STRING_FRET{128, 128, 128};
    static constexpr const QColor& INCOMPLETE_CHORD = ON_OTHER_STRING_FRET;
    static constexpr QColor TONIC_FRET{146, 246, 255};
    static constexpr const QColor& PLAYING_FRET = MOUSE_FRET;
    static constexpr const QColor& PLAYING_NOTE = MOUSE_FRET;
    static constexpr QColor ERROR_COLOR{255, 0, 0};
    static constexpr QColor LIGHT_SHADOW{128, 128, 128};
    static constexpr QColor DARK_SHADOW{80, 80, 80};
    static constexpr QColor ALMOST_WHITE{200, 200, 200};
    static constexpr QColor PROGRESS_BAR{0, 0, 255};

private:
    static std::map<QString, std::unique_ptr<QImage>>& images();
};

// Strumvalen Guitar tests - the whole program running inside a test, on the X display.
#pragma once

#include "app/StrumvalenMain.h"

#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include <vector>

class GuitarCanvas;
class QMenu;
class Mode;
class NoteOcc;
class ProgressCanvas;
class SheetMusic;
class VirtualGuitar;

/// Starts the program as its main does (the resource locator on the program's folder, the controller with the
/// real screen, instruments and modes, `go`), with its sound written by SDL's disk driver to a file the test
/// reads back. The shipped program has no test hooks: the test drives it with real X input and reads the
/// models in this process. One per test process: the sound engine and the locator live until exit.
class RunningProgram {
public:
    /// The program on `programFolder` (the built program's folder unless given); its sound is kept for
    /// `recording` unless `recordSound` is false. With `students`, it has its students' dialogs as the shipped
    /// program has, so it starts with the log-on dialog.
    explicit RunningProgram(const QString& programFolder = qEnvironmentVariable("STRUMVALEN_TEST_DATA"),
                            bool recordSound = true, bool students = false);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    /// Runs the event loop until the splash has gone and the staff, mode and fretboard windows are shown;
    /// false when that takes longer than `ms`.
    bool waitForMainWindows(int ms = 20000);

    StrumvalenMain& control() { return main; }
    VirtualGuitar& guitar();
    SheetMusic& staff();
    Mode& mode() { return *main.getModeInUse(); }
    GuitarCanvas& guitarCanvas();

    /// Where on the screen the pointer must go to reach a regular place of the fretboard (string 0 is the
    /// first string, fret 0 the open string).
    QPoint screenPointOf(int string, int fret);
    /// The note the fretboard's own hit test finds at that place.
    NoteOcc noteAt(int string, int fret);

    /// Chooses the entry `label` of `menu` with the pointer: a click on the menu's title in its window's menu
    /// bar, then on the entry; false when the menu did not open or has no such entry.
    static bool chooseMenuItem(QMenu* menu, const QString& label);

    /// The sound played so far, as mono frames at `rate()`.
    std::vector<float> recording() const;
    int rate() const;
    /// Frames the sound engine has rendered so far: what plays from now on starts at or after this frame.
    std::size_t framesRendered() const;
    /// Waits until what sounded has died away (the last tenth of a second of the recording stays under the
    /// level the onset checks look for), so the next onset found is the next sound; false after `timeoutMs`.
    bool waitForQuiet(int timeoutMs = 15000) const;
    /// The pitch heard `fromSeconds` after `frame`, as a distance in cents from the note `an`.
    double centsFrom(std::size_t frame, double fromSeconds, int an) const;
    /// The first frame from `frame` on where sound is heard: a press answered late on a busy machine starts its
    /// sound later than the frame counted at the press. `frame` itself when something is still sounding there.
    std::size_t onsetFrom(std::size_t frame) const;

    /// How far a quiz window's progress bar reaches as drawn, along its middle row.
    static int barWidth(const ProgressCanvas& bar);

private:
    QPoint canvasPointOf(int string, int fret);

    QTemporaryDir folder;
    QString soundFile;
    StrumvalenMain main;
};

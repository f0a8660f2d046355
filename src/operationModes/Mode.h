// Strumvalen Guitar - the base of the twelve modes.
#pragma once

#include "operationModes/TestBlob.h"

#include <QString>

#include <vector>

class NoteOcc;
class NoteZone;
class QWidget;
class Scale;
class StrumvalenMain;

/// A mode owns one window (`padre`) and receives the note events the controller passes on from the two
/// instruments. The base versions of the event and life-cycle operations do nothing.
class Mode {
public:
    static constexpr int EXPLORE_MUSIC_ID = 0;
    static constexpr int EXPLORE_CHORDS_ID = 1;
    static constexpr int EXPLORE_SCALES_ID = 2;
    static constexpr int LEARN_NOTES_ID = 3;
    static constexpr int LEARN_HARMONICS_ID = 4;
    static constexpr int PERFECT_PITCH_ID = 5;
    static constexpr int RELATIVE_PITCH_ID = 6;
    static constexpr int INTERVAL_NAMES_ID = 7;
    static constexpr int INTERVAL_NOTATION_ID = 8;
    static constexpr int INTERVAL_FRETS_ID = 9;
    static constexpr int INTERVAL_EAR_TRAINING_ID = 10;
    static constexpr int PLAY_TUNES_ANYWHERE_ID = 11;
    static constexpr int NUM_MODES = 12;

    Mode(StrumvalenMain& mainControl, const QString& labelText);
    virtual ~Mode();
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    virtual void processDown(NoteZone* zone, NoteOcc* occ, int pressCode);
    virtual void processDrag(NoteZone* zone, NoteOcc* occ);
    virtual void processUp(NoteZone* zone, NoteOcc* occ);
    virtual void processMove(NoteZone* zone, NoteOcc* occ);
    virtual void processEnter(NoteZone* zone, NoteOcc* occ);
    virtual void processExit(NoteZone* zone, NoteOcc* occ);
    virtual void processScaleChange(NoteZone* zone, Scale* scale);
    virtual void processInputTypeChange(NoteZone* zone, int inputType);

    virtual void clear();
    virtual void reinit();

    /// Shows or hides the mode's window.
    virtual void setVisible(bool visible);

    /// Enables the File-menu entries that need a logged-on user.
    virtual void userMenuOptionsEnable(bool loggedOn);

    /// Handles a File- or Mode-menu command given as its label; true when it was one of them.
    virtual bool checkModeAction(const QString& command);

    /// Builds `count` empty quiz records from identifier `first`, unless the mode already has records.
    void createTestBlobs(int first, int count);
    void resetTestBlobs();
    const std::vector<TestBlob>& getTestBlobs() const { return toVec; }
    TestBlob& getBlobAt(int index) { return toVec.at(static_cast<size_t>(index)); }

    const QString& getLabel() const { return labelText; }

    /// The mode's window.
    QWidget* padre = nullptr;

protected:
    StrumvalenMain& mainControl;
    QString labelText;
    int startID = 0;
    int conseq = 0;
    std::vector<TestBlob> toVec;
};

// Strumvalen Guitar - Explore Music, the free-play mode the program starts in.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "modes/Mode.h"

#include <memory>
#include <vector>

class ExploreMusicModeFrame;

/// Free play on both instruments: the note under the pointer is shown in both zones and named in the mode
/// window, a press sounds it until the release, and a placing press puts the note on its string or takes it
/// off again, so the student builds a chord of at most one note per string to play, stop or clear from the
/// window's buttons. The chord outlives switches to other modes and comes back with this one.
class ExploreMusicMode : public Mode {
public:
    static constexpr int CM_FRAME_WIDTH = 640;
    static constexpr int CM_FRAME_HEIGHT = 130; // with the banner shown
    static constexpr int CM_BUTTON_HEIGHT = 40;

    ExploreMusicMode(ModeHost& host, const QString& label, NoteZoneSheetMusic* sheetMusic,
                     NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);
    ~ExploreMusicMode() override;

    /// The controller's way of making this mode (the interval type does not concern it).
    static std::unique_ptr<Mode> create(ModeHost& host, const QString& label, int intervalType,
                                        NoteZoneSheetMusic* sheetMusic, NoteZoneInstrument* instrument);

    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override;
    void processDrag(NoteZone* zone, NoteOcc* occ) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void processMove(NoteZone* zone, NoteOcc* occ) override;
    void processEnter(NoteZone* zone, NoteOcc* occ) override;
    void processExit(NoteZone* zone, NoteOcc* occ) override;
    /// Empties both zones; the chord itself is kept for `reinit`.
    void clear() override;
    /// Puts the kept chord back on both zones and readies them for free play.
    void reinit() override;
    void processScaleChange(NoteZone* zone, Scale* scale) override;
    void processInputTypeChange(NoteZone* zone, InputType inputType) override;
    void setVisible(bool visible) override;
    void actionPerformed(const QString& command) override;
    /// "More Info", "Play All", "Stop All" and "Clear All"; anything else is ignored.
    void doAction(const QString& command) override;
    void prefMoreInfo(bool moreInfo) override;

    /// The note under the pointer moved to `occ`: show it everywhere and select the placed note on its string.
    void modifyMousy(NoteOcc* occ);
    /// Stops the pointer's note when it sounds, else every placed note that sounds.
    void stopPlaying();
    /// Takes every note off both zones and forgets the chord.
    void clearAll();

    // For the window and for tests.
    ExploreMusicModeFrame* getFrame() const { return cmf; }
    const NoteOcc& getMousyNoteOcc() const { return mousyNoteOcc; }
    /// The placed notes, in the order placed.
    std::vector<const NoteOcc*> getPlacedNotes() const;

private:
    void createMenus();
    /// Puts the pointer's note on its string, replacing the note there, or takes it off when it is that note.
    void placeOrTakeOff();
    /// Marks the placed notes that are `s` (or equal it) selected in both zones and, when `unselectOthers`,
    /// every other placed note not selected.
    void selectPlaced(const NoteOcc* s, bool unselectOthers);
    void unselectAll();
    void setMouseEverywhere(NoteOcc* occ);
    void setSelectedEverywhere(NoteOcc& placed, bool selected);
    void updatePlayAndClear();
    /// Stops every placed note that sounds.
    void stopPlacedNotes();

    int width = CM_FRAME_WIDTH;
    int height = CM_FRAME_HEIGHT;
    ExploreMusicModeFrame* cmf; // also `modeWindow`, which owns it
    NoteOcc mousyNoteOcc;
    // Copies owned by the mode; the zones hold their own, found again by `equals`.
    std::vector<std::unique_ptr<NoteOcc>> notesVector;
};

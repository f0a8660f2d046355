// Strumvalen Guitar - what Explore Chords and Explore Scales share: a chord or scale lit on the fretboard, the
// form a movable fret window cuts out of it shown on both instruments, and the window that names it.
#pragma once

#include "instruments/common/NoteOcc.h"
#include "modes/Mode.h"
#include "theory/Scale.h"

#include <optional>
#include <vector>

class ShowMeModeFrame;

/// The base of the show-me modes. The concrete mode builds the chord or scale (`newNotes`) and cuts, colours and
/// shows the form in the fret window `position`..`endPosition` (`newForm`); this class holds the form and the
/// window, readies both instruments on every switch to the mode, follows a key chosen on the staff and handles
/// "More Info". Neither mode reacts to the pointer: the student works through menus and buttons only.
class ShowMeMode : public Mode {
public:
    static constexpr int SMM_FRAME_WIDTH = 640;
    static constexpr int SMM_FRAME_HEIGHT = 130; // with the banner shown
    static constexpr int SMM_BUTTON_HEIGHT = 40;

    /// `menuIndex` is the mode's item in the Mode menu, ticked while its window shows.
    ShowMeMode(ModeHost& host, const QString& label, int menuIndex, NoteZoneSheetMusic* sheetMusic,
               NoteZoneInstrument* instrument, NoteZone* intervalZone, NoteZone* chordZone);
    ~ShowMeMode() override;

    void processDrag(NoteZone* zone, NoteOcc* occ) override;
    void processUp(NoteZone* zone, NoteOcc* occ) override;
    void processMove(NoteZone* zone, NoteOcc* occ) override;
    void processEnter(NoteZone* zone, NoteOcc* occ) override;
    void processExit(NoteZone* zone, NoteOcc* occ) override;
    /// Empties both instruments.
    void clear() override;
    /// Holds both instruments at fretted notes, takes the staff's key, builds the notes afresh and marks the
    /// fret window.
    void reinit() override;
    /// A key chosen on the staff: the fretboard spells in it; the notes stay as they are.
    void processScaleChange(NoteZone* zone, Scale* scale) override;
    void prefMoreInfo(bool moreInfo) override;
    /// The show-me modes write on the large staff.
    void setRequiredSheetSize() override;
    /// Shows the window with this mode ticked in the Mode menu, or hides it.
    void setVisible(bool visible) override;
    void actionPerformed(const QString& command) override;
    void itemStateChanged(const QString& command) override;
    /// A menu command, by its label: the common ones and "Choose Key Signature...", then the mode's own.
    void checkThisAction(const QString& command);

    /// Stops the pointer's note when a mode sounded it.
    virtual void stopPlaying();
    /// "More Info": shows or hides the banner; true when the command was it.
    virtual bool checkImageButtons(const QString& command);
    virtual void hide();

    // For tests and the concrete modes.
    ShowMeModeFrame* getFrame() const { return smmf; }
    int getPosition() const { return position; }
    int getEndPosition() const { return endPosition; }
    const Scale& getKeyToUse() const { return keyToUse; }
    /// The current form, as the fretboard handed it out; empty before the first.
    std::vector<NoteOcc*> getFormNotes() const { return formNotes.value_or(std::vector<NoteOcc*>()); }

protected:
    /// The mode's own menu commands (its scale or chord choices).
    virtual void checkOwnAction(const QString& command) = 0;

    /// The concrete mode, on which `newNotes` and `setRequiredSheetSize` are called.
    Mode* actionTaker = nullptr;
    const int modeId;
    int width = SMM_FRAME_WIDTH;
    int height = SMM_FRAME_HEIGHT;
    ShowMeModeFrame* smmf = nullptr; // also `modeWindow`, which owns it
    NoteOcc mousyNoteOcc;
    /// The current form; none before the first.
    std::optional<std::vector<NoteOcc*>> formNotes;
    /// For each form entry, the staff note group that shows it (scales).
    std::vector<int> skipperIndex;
    /// The input type both instruments are held at.
    InputType type = NoteOcc::REGULAR;
    Scale keyToUse;
};

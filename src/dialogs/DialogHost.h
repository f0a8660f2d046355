// Strumvalen Guitar - what the dialogs about students ask of the windows around them.
#pragma once

/// The two effects a dialog has beyond the student's session: the startup preferences he chose take effect in the
/// windows, and the first log-on lets note events through to the modes.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    /// Left- or right-handed (`hand` 0 or 1), sound off or on, note names with or without octave digits.
    virtual void applyPreferences(int hand, int sound, bool useOctaveNumbers) = 0;
    /// From now on note events reach the modes; once on, it stays on.
    virtual void allowNoteEvents() = 0;

protected:
    DialogHost() = default;
    DialogHost(const DialogHost&) = default;
    DialogHost& operator=(const DialogHost&) = default;
};

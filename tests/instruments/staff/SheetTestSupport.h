// Strumvalen Guitar tests - what the staff's tests share: notes by name, the guitar's places per pitch and a staff
// built as the controller builds it.
#pragma once

#include "instruments/common/InstrumentHistogram.h"
#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/common/RecordingDrawing.h"
#include "instruments/common/RecordingListener.h"
#include "instruments/staff/SheetMusic.h"
#include "instruments/staff/StaffScenes.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"
#include "theory/Scale.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

namespace sheettest {

using staffscenes::noteOf;
using staffscenes::occOf;
using staffscenes::yOf;
using staffscenes::yOfSp;

/// The places per pitch of the standard-tuned six-string, nineteen-fret guitar, as the fretboard counts them.
inline InstrumentHistogram guitarHistogram() {
    RecordingListener listener;
    QStringList drawing, sounds;
    return RecordingGuitar(listener, drawing, sounds).getInstrumentHistogram();
}

/// The program's own pictures, for the whole test process: pictures are cached by name once loaded.
inline void useProgramPictures() {
    ensureAppClass();
    static ProgramFolder folder;
    static const bool copied = (folder.copyProgramData(), true);
    (void)copied;
}

/// The staff as the controller builds it, in the major key of `keyNote`, with the guitar's places unless others
/// are given.
inline std::unique_ptr<SheetMusic> makeSheet(NoteZoneListener& listener, int keyNote = Note::C,
                                             const InstrumentHistogram& places = guitarHistogram(),
                                             SheetFrame::FileCommand fileCommand = {}) {
    return staffscenes::makeStaff(listener, keyNote, places, std::move(fileCommand));
}

} // namespace sheettest

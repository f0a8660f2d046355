#include "StaffPreviews.h"

#include "instruments/common/NoteOcc.h"
#include "instruments/common/NoteZone.h"
#include "instruments/common/NoteZoneListener.h"
#include "instruments/fretboard/FretboardPainter.h"
#include "instruments/fretboard/VirtualGuitar.h"
#include "instruments/staff/SheetLabels.h"
#include "instruments/staff/SheetMusic.h"
#include "instruments/staff/StaffScenes.h"
#include "theory/Note.h"
#include "theory/Scale.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

using namespace staffscenes;

namespace {

/// Stands in for the exploration mode as far as the pictures need: the staff's note follows the mouse.
class FollowingListener : public NoteZoneListener {
public:
    void processDown(NoteZone*, NoteOcc*, PressCode) override {}
    void processDrag(NoteZone* zone, NoteOcc* occ) override { zone->modifyMouseNoteOcc(occ); }
    void processUp(NoteZone*, NoteOcc*) override {}
    void processMove(NoteZone* zone, NoteOcc* occ) override { zone->modifyMouseNoteOcc(occ); }
    void processEnter(NoteZone* zone, NoteOcc* occ) override { zone->setMouseNoteOcc(occ); }
    void processExit(NoteZone* zone, NoteOcc* occ) override { zone->clearMouseNoteOcc(occ); }
    void processScaleChange(NoteZone*, Scale*) override {}
    void processInputTypeChange(NoteZone*, InputType) override {}
};

/// The staff snaps to what the program's fretboard can play: its places are asked of a silent fretboard that is
/// never shown, made as the program makes it.
InstrumentHistogram guitarPlaces() {
    FollowingListener listener;
    VirtualGuitar guitar(listener, VirtualGuitar::LARGE_WIDTH, VirtualGuitar::LARGE_WIDTH * 23 / 100, 6, 19,
                         VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR), Hand::RIGHT_HANDED,
                         QStringLiteral("samples/Melkin"), QStringLiteral(".au"), SoundMode::OFF,
                         FretboardPainter::factory([](const QString&) {}));
    return guitar.getInstrumentHistogram();
}

/// Saves the window as it is drawn now, and three times enlarged; returns the files that failed.
QStringList save(QWidget& frame, const QString& folder, const QString& name) {
    const QPixmap shot = frame.grab();
    const QString base = folder + QLatin1Char('/') + name;
    QStringList failed;
    if (!shot.save(base + QStringLiteral(".png")))
        failed << base + QStringLiteral(".png");
    if (!shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
             .save(base + QStringLiteral("-x3.png")))
        failed << base + QStringLiteral("-x3.png");
    return failed;
}

/// Each chord in its own group, the same chords in a key of sharps or of flats: where the signs of the key, the
/// accidentals and the seconds crowd the narrow staff most.
QStringList keyPicture(const InstrumentHistogram& places, int keyNote, const QString& folder, const QString& name) {
    FollowingListener listener;
    auto sheet = makeStaff(listener, keyNote, places);
    sheet->getFrame()->show();
    showChords(*sheet, "Cs4 Es4 Gs4 | Cf4 Ef4 Gf4 | F3 Fs3 G3 | B2 Cs3 D3");
    return save(*sheet->getFrame(), folder, name);
}

/// Two harmonics on the wide staff in harmonics input, the mouse on G#4.
QStringList harmonicsPicture(const InstrumentHistogram& places, const QString& folder) {
    FollowingListener listener;
    auto sheet = makeStaff(listener, Note::C, places);
    sheet->getFrame()->show();
    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    sheet->doAction(QString(SheetLabels::NATURAL_HARMONIC));
    NoteOcc e4 = occOf("E4", 0, NoteOcc::HARMONIC);
    NoteOcc b3 = occOf("B3", 0, NoteOcc::HARMONIC);
    sheet->addNoteOcc(&e4);
    sheet->addNoteOcc(&b3);
    sheet->doMouseMove(0, yOf("Gs4"));
    return save(*sheet->getFrame(), folder, QStringLiteral("harmonics-wide"));
}

} // namespace

QStringList StaffPreviews::write(const QString& folder) {
    QDir().mkpath(folder);
    const InstrumentHistogram places = guitarPlaces();
    return keyPicture(places, Note::Cs, folder, QStringLiteral("c-sharp-major-narrow")) +
           keyPicture(places, Note::Cf, folder, QStringLiteral("c-flat-major-narrow")) +
           harmonicsPicture(places, folder);
}

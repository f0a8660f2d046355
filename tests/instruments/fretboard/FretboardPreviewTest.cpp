// The fretboard window on the program's own photographs with everything the drawing can show, placed through the
// model: a barre chord with a muted string, a selected and a custom-coloured note, harmonics, the mouse marker on
// every place of its pitch, the fret-window pointers and the click prompt, at each size and hand. Set
// STRUMVALEN_FRETBOARD_PREVIEW to a folder to keep the six pictures there as PNG files and look at them.
#include "FretboardBoard.h"

#include "global/AppClass.h"
#include "instruments/fretboard/FretboardLabels.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

/// A note of the fretboard at (string, fret), as the model numbers its occurrences.
NoteOcc place(int string, int fret) {
    constexpr std::array<int, 6> openAn{64, 59, 55, 50, 45, 40};
    const int an = openAn[static_cast<std::size_t>(string)] + fret;
    int occurrence = 0;
    for (int s = 0; s < string; ++s)
        occurrence += openAn[static_cast<std::size_t>(s)] <= an && an <= openAn[static_cast<std::size_t>(s)] + 19;
    const Note open =
        std::array{Note(Note::E, 4), Note(Note::B, 3), Note(Note::G, 3),
                   Note(Note::D, 3), Note(Note::A, 2), Note(Note::E, 2)}[static_cast<std::size_t>(string)];
    Note note;
    note.jump(open, fret, Scale(Note(Note::C), Scale::MAJOR));
    return NoteOcc(note, occurrence, NoteOcc::REGULAR, false);
}

void showEverything(VirtualGuitar& guitar) {
    // C major as a barre at the third fret, the sixth string muted, the barre drawn across strings 1 to 5.
    std::vector<std::shared_ptr<GuitarNoteOcc>> chord;
    for (const auto& [string, fret] : {std::pair{0, 3}, {1, 5}, {2, 5}, {3, 5}, {4, 3}}) {
        chord.push_back(guitar.noteOcc2GNO(place(string, fret)));
        guitar.addNoteOcc(chord.back().get());
    }
    NoteOcc muted = place(5, 0);
    guitar.addNoteOcc(&muted, AppClass::SET_FRET, true);
    guitar.connect2NoteOccs(chord[0].get(), chord[4].get(), AppClass::BAR_COLOR);
    guitar.setNoteOccColor(chord[4].get(), AppClass::TONIC_FRET);
    guitar.selectNoteOcc(chord[2].get());

    // An open string, and natural harmonics over the seventh and twelfth frets.
    NoteOcc open = place(0, 0);
    guitar.addNoteOcc(&open);
    for (const auto& [string, harmonic] : {std::pair{3, 3}, {4, 3}, {5, 3}, {0, 5}, {1, 5}, {2, 5}}) {
        NoteOcc harm(guitar.getNaturalHarmonic(string, harmonic));
        guitar.addNoteOcc(&harm);
    }

    // A3 under the mouse on the fourth string, lit on all four of its places.
    NoteOcc mouse = place(3, 7);
    guitar.setMouseNoteOcc(&mouse);
    guitar.drawRange(3, 7);
    guitar.setNeedClick(true);
}

TEST(FretboardPreviewTest, EverythingTheDrawingShowsAtEachSizeAndHand) {
    ensureAppClass();
    ProgramFolder data; // the program's own photographs
    data.copyProgramData();
    FretboardReports listener;
    FretboardPainter* drawing = nullptr;
    VirtualGuitar guitar(listener, 1000, 230, 6, 19, VirtualGuitar::STANDARD_TUNING, Scale(Note(Note::C), Scale::MAJOR),
                         VirtualGuitar::RIGHT_HANDED, QStringLiteral("samples/Melkin"), QStringLiteral(".au"),
                         SoundMode::OFF, [&](VirtualGuitar& g, int w, int h, Hand handed) {
                             auto made = FretboardPainter::factory({})(g, w, h, handed);
                             drawing = static_cast<FretboardPainter*>(made.get());
                             return made;
                         });
    showEverything(guitar);
    drawing->getFrame().show();

    const QString keep = qEnvironmentVariable("STRUMVALEN_FRETBOARD_PREVIEW");
    if (!keep.isEmpty())
        QDir().mkpath(keep);
    for (const QLatin1String size : {FretboardLabels::LARGE, FretboardLabels::MEDIUM, FretboardLabels::SMALL}) {
        for (const QLatin1String hand : {FretboardLabels::RIGHT_HANDED, FretboardLabels::LEFT_HANDED}) {
            SCOPED_TRACE(QString(size + QLatin1Char(' ') + hand).toStdString());
            guitar.doAction(QString(size));
            guitar.doAction(QString(hand));
            const QImage window = drawing->getFrame().grab().toImage();
            EXPECT_EQ(window.size(), drawing->getFrame().size());
            EXPECT_FALSE(differences(drawing->getCanvas().buffer(), drawing->picture()).isEmpty());
            if (!keep.isEmpty()) {
                const QString name = QFileInfo(drawing->getLoadingImageFile()).completeBaseName();
                EXPECT_TRUE(window.save(keep + QStringLiteral("/%1.png").arg(name)));
            }
        }
    }
}

} // namespace

// The staff drawn from the program's own glyph pictures: the clef, a seven-sharp and a seven-flat key signature at
// their usual places, heads with every accidental, ledger lines and a chord, placed the way the staff's layout
// places them. Set STRUMVALEN_NOTATION_PREVIEW to a file name to keep the picture as a PNG and look at it.
#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/NoteGroup.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Staff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int VERT_INCR = 4; // pixels per staff position
constexpr int HEAD = GifDrawingImp::WHOLE_NOTE;

/// One staff of the picture with its notes; positions follow the sheet's geometry for the octave treble clef.
class StaffPicture {
public:
    StaffPicture(GifDrawingImp& drawing, const KeySignature& key, QPoint bottomLeft)
        : imp(drawing), keySig(key), origin(bottomLeft) {}

    /// y of a staff position (7 per octave, C4 = 35).
    int spToY(int sp) const { return origin.y() - (sp - clef.lowestNote()->getSP()) * VERT_INCR; }

    QPoint clefOrigin() const { return {origin.x() + VERT_INCR, origin.y()}; }

    /// Where the signature's accidentals go: the i-th on its letter counted up from the clef's lowest sharp or
    /// flat place, one glyph width further right each.
    std::vector<QPoint> keySigPoints() const {
        const auto& notes = keySig.getNotesInKeySig();
        std::vector<QPoint> points;
        if (notes.empty())
            return points;
        const int x = clefOrigin().x() + imp.getWidth(clef) + 2 * VERT_INCR;
        const int width = imp.getWidth(keySig) / static_cast<int>(notes.size());
        const NotePtr reference = clef.getLowestAccs()[keySig.isKeySharp() ? 0 : 1];
        for (size_t i = 0; i < notes.size(); ++i) {
            const int steps = (notes[i]->getNn() - reference->getNn() + 7) % 7;
            points.emplace_back(x + static_cast<int>(i) * width, spToY(reference->getSP()) - steps * VERT_INCR);
        }
        return points;
    }

    /// The first head's x: after the key signature and the (empty) time signature.
    int firstNoteX() const {
        return clefOrigin().x() + imp.getWidth(clef) + 2 * VERT_INCR + imp.getWidth(keySig) + 2 * VERT_INCR;
    }

    /// A chord group at headX; `columns` gives each note's accidental column (-1: no sign).
    void addChord(int headX, const std::vector<std::pair<Note, int>>& notes, InputType type = NoteOcc::REGULAR) {
        auto group = std::make_unique<NoteGroup>(6);
        int top = 0, bottom = 100;
        for (const auto& [note, column] : notes) {
            auto nno = std::make_unique<NotationNoteOcc>(NoteOcc(note, 0, type, false), note.getSP());
            nno->x = headX;
            nno->y = spToY(nno->sp);
            nno->showingAcc = column >= 0;
            nno->accCol = column;
            top = std::max(top, nno->sp);
            bottom = std::min(bottom, nno->sp);
            nno->ng = group.get();
            group->notes.push_back(std::move(nno));
        }
        placeSigns(*group, headX);
        placeLedgerLines(*group, headX, top, bottom);
        groups.push_back(std::move(group));
    }

    void draw(QPainter& g) {
        imp.draw(g, staff, origin);
        imp.draw(g, clef, clefOrigin());
        imp.draw(g, keySig, keySigPoints());
        for (const auto& group : groups)
            for (const auto& note : group->notes)
                imp.draw(g, *note, true, note->showingAcc);
        imp.draw(g, staff, origin); // the sheet draws its lines again over everything
    }

    const Clef clef{Clef::TREBLE8};
    const Staff staff{Staff::STANDARD};
    std::vector<std::unique_ptr<NoteGroup>> groups;

private:
    // Columns of signs leftward from the heads, each as wide as its widest sign, one pixel apart.
    void placeSigns(NoteGroup& group, int headX) const {
        std::vector<int> widths;
        for (const auto& note : group.notes)
            if (note->showingAcc) {
                widths.resize(std::max<size_t>(widths.size(), note->accCol + 1), 0);
                widths[note->accCol] = std::max(widths[note->accCol], imp.getWidth(*note, false, true));
            }
        std::vector<int> offsets(widths.size());
        for (size_t c = 0; c < widths.size(); ++c)
            offsets[c] = widths[c] + (c > 0 ? offsets[c - 1] + 1 : 0);
        for (const auto& note : group.notes)
            if (note->showingAcc) {
                note->accX = headX - offsets[note->accCol] - 1;
                note->accY = note->y;
            }
    }

    void placeLedgerLines(NoteGroup& group, int headX, int top, int bottom) const {
        const int topLine = clef.highestNote()->getSP();
        const int bottomLine = clef.lowestNote()->getSP();
        const int hw = imp.getWidth(*group.notes.front(), true, false);
        group.numHiLeg = std::max(0, (top - topLine) / 2);
        group.hiLegX = headX - hw / 4;
        group.hiLegY = spToY(topLine) - 2 * VERT_INCR;
        group.hiLegWidth = 5 * hw / 4 - 1 + hw / 4;
        group.numLoLeg = std::max(0, (bottomLine - bottom) / 2);
        group.loLegX = group.hiLegX;
        group.loLegY = spToY(bottomLine) + 2 * VERT_INCR;
        group.loLegWidth = group.hiLegWidth;
    }

    GifDrawingImp& imp;
    const KeySignature& keySig;
    QPoint origin;
};

int darkPixels(const QImage& image, const QRect& box) {
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

int pixelsOf(const QImage& image, const QRect& box, const QColor& colour) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

QRect boxOf(const GifDrawingImp& imp, const NotationNoteOcc& note, bool sign) {
    const int width = imp.getWidth(note, !sign, sign);
    return sign ? QRect(note.accX - 1, note.accY - 18, width + 1, 28) : QRect(note.x, note.y - 6, width, 12);
}

TEST(NotationPreviewTest, AStaffDrawnFromTheProgramsGlyphPicturesShowsEveryGlyphWhereItBelongs) {
    ensureAppClass();
    const QString data = qEnvironmentVariable("STRUMVALEN_TEST_DATA") + QStringLiteral("/images/s32a/");
    if (!QFile::exists(data + QStringLiteral("S32a38.gif")))
        GTEST_SKIP() << "the program's glyph pictures are not in " << data.toStdString();
    ProgramFolder folder;
    for (const QString& name : QDir(data).entryList(QDir::Files)) {
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        folder.write(QStringLiteral("images/s32a/") + name, file.readAll());
    }

    GifDrawingImp imp(nullptr);
    QImage image(640, 250, QImage::Format_RGB32);
    image.fill(AppClass::WHITE);
    const KeySignature sharps(KeySignature::keyCs);
    const KeySignature flats(KeySignature::keyCf);
    StaffPicture upper(imp, sharps, QPoint(17, 100));
    StaffPicture lower(imp, flats, QPoint(17, 215));
    imp.setWidth(upper.staff, 600);

    // Every sign on its own head, a harmonic head, ledger lines above and below, the mouse and a selected note.
    const int singles[][3] = {{Note::Dff, 4, 0}, {Note::Ef, 4, 0},  {Note::F, 4, 0},  {Note::Gs, 4, 0},
                              {Note::Ass, 3, 0}, {Note::Cs, 5, 0},  {Note::Cf, 3, 0}, {Note::Bf, 3, 1},
                              {Note::Es, 4, -1}, {Note::As, 3, -1}, {Note::E, 5, 0}};
    int x = upper.firstNoteX() + 16;
    for (const auto& [fn, octave, harmonicOrNoSign] : singles) {
        upper.addChord(x, {{Note(fn, octave), harmonicOrNoSign < 0 ? -1 : 0}},
                       harmonicOrNoSign > 0 ? NoteOcc::HARMONIC : NoteOcc::REGULAR);
        x += 40;
    }
    upper.groups[8]->notes[0]->setItsAMouse(true);
    upper.groups[9]->notes[0]->setSelected(true);

    // A C major chord in C flat major: six naturals in three columns, then single notes in the key.
    x = lower.firstNoteX() + 40;
    lower.addChord(x, {{Note(Note::G, 4), 0},
                       {Note(Note::E, 4), 1},
                       {Note(Note::C, 4), 2},
                       {Note(Note::G, 3), 0},
                       {Note(Note::E, 3), 1},
                       {Note(Note::C, 3), 2}});
    const int more[][3] = {{Note::Fff, 4, 0}, {Note::Gs, 3, 0}, {Note::Dss, 4, 0}, {Note::B, 3, 0}, {Note::Cf, 5, -1}};
    x += 44;
    for (const auto& [fn, octave, noSign] : more) {
        lower.addChord(x, {{Note(fn, octave), noSign}});
        x += 40;
    }
    lower.addChord(x + 20, {{Note(Note::Cs, 3), 0}, {Note(Note::A, 2), 1}});

    {
        QPainter g(&image);
        upper.draw(g);
        lower.draw(g);
    }

    const QString keep = qEnvironmentVariable("STRUMVALEN_NOTATION_PREVIEW");
    if (!keep.isEmpty()) {
        EXPECT_TRUE(image.save(keep, "PNG")) << keep.toStdString();
    }

    EXPECT_GT(darkPixels(image, QRect(upper.clefOrigin() + QPoint(0, -48), QSize(22, 62))), 100);
    for (const StaffPicture* staff : {&upper, &lower}) {
        for (const QPoint& p : staff->keySigPoints())
            EXPECT_GT(darkPixels(image, QRect(p.x(), p.y() - 18, 8, 28)), 20) << p.x() << "," << p.y();
        for (const auto& group : staff->groups)
            for (const auto& note : group->notes) {
                SCOPED_TRACE(note->toString());
                EXPECT_GT(darkPixels(image, boxOf(imp, *note, false)), 20);
                if (note->showingAcc) {
                    EXPECT_GT(darkPixels(image, boxOf(imp, *note, true)), 15);
                }
            }
    }
    // The mouse and selection colours show through the heads' holes.
    EXPECT_GT(pixelsOf(image, boxOf(imp, *upper.groups[8]->notes[0], false), AppClass::MOUSE_NOTE), 4);
    EXPECT_GT(pixelsOf(image, boxOf(imp, *upper.groups[9]->notes[0], false), AppClass::SELECTED_NOTE), 4);
}

} // namespace

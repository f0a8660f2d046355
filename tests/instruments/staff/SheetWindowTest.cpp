// The staff's window on the offscreen platform: its size and parts, Quit on closing, menus and buttons reaching
// the sheet, the mouse on the canvas reaching the controller, and what the canvas shows when a controller that
// acts as the exploration mode drives it. Set STRUMVALEN_STAFF_PREVIEW to a folder to keep pictures of the
// window (and three times enlarged) as these tests leave it; the staffPreviews tool (tools/previews/) draws the
// keys and harmonics to look at.
#include "SheetTestSupport.h"

#include "global/AppClass.h"
#include "instruments/staff/AccPanel.h"
#include "instruments/staff/ImageButton.h"
#include "instruments/staff/Measure.h"
#include "instruments/staff/NoteGroup.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetLabels.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <string>

using namespace sheettest;

namespace {

const QRgb WHITE = AppClass::WHITE.rgb();
const QRgb BLACK = AppClass::BLACK.rgb();
const QRgb MOUSE = AppClass::MOUSE_NOTE.rgb();
const QRgb SELECTED = AppClass::SELECTED_NOTE.rgb();

int countOf(const QImage& image, const QRect& area, QRgb rgb) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixel(x, y) == rgb ? 1 : 0;
    return count;
}

/// Where a whole-note head drawn at (x, y) lies.
QRect headBox(const NotationNoteOcc& note) {
    return {note.x, note.y - 4, 14, 9};
}

/// Acts as the exploration mode does: the staff's note follows the mouse, a placing press puts the note on the
/// staff or takes it off again.
class ExploringListener : public RecordingListener {
public:
    void processEnter(NoteZone* zone, NoteOcc* occ) override {
        RecordingListener::processEnter(zone, occ);
        zone->setMouseNoteOcc(occ);
    }
    void processMove(NoteZone* zone, NoteOcc* occ) override {
        RecordingListener::processMove(zone, occ);
        zone->modifyMouseNoteOcc(occ);
    }
    void processDrag(NoteZone* zone, NoteOcc* occ) override {
        RecordingListener::processDrag(zone, occ);
        zone->modifyMouseNoteOcc(occ);
    }
    void processExit(NoteZone* zone, NoteOcc* occ) override {
        RecordingListener::processExit(zone, occ);
        zone->clearMouseNoteOcc(occ);
    }
    void processDown(NoteZone* zone, NoteOcc* occ, PressCode pressCode) override {
        RecordingListener::processDown(zone, occ, pressCode);
        if (pressCode != PressCode::PLACE)
            return;
        for (auto it = placed.begin(); it != placed.end(); ++it) {
            if ((*it)->equals(*occ)) {
                zone->deleteNoteOcc(it->get());
                placed.erase(it);
                return;
            }
        }
        placed.push_back(std::make_unique<NoteOcc>(*occ));
        zone->addNoteOcc(placed.back().get());
    }

    std::vector<std::unique_ptr<NoteOcc>> placed;
};

class SheetWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { useProgramPictures(); }

    void SetUp() override {
        sheet = makeSheet(listener, Note::C, guitarHistogram(), [this](const QString& c) { fileCommands << c; });
        frame = sheet->getFrame();
        frame->move(0, 0);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    }

    SheetCanvas& canvas() const { return *sheet->getCanvas(); }
    const QImage& pixels() const { return canvas().buffer(); }

    QAction* menuItem(QLatin1String label) const {
        for (QAction* menuAction : static_cast<SheetFrame*>(frame)->menuBar()->actions()) {
            for (QAction* item : menuAction->menu()->actions()) {
                if (item->text() == label)
                    return item;
            }
        }
        return nullptr;
    }

    /// Keeps a picture of the window, and one three times larger, when previews are asked for.
    void preview(const QString& name) const {
        const QString folder = qEnvironmentVariable("STRUMVALEN_STAFF_PREVIEW");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QPixmap shot = frame->grab();
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        shot.scaled(shot.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(folder + QLatin1Char('/') + name + QStringLiteral("-x3.png"));
    }

    /// Puts each chord in its own note group ("C4 E4 G4 | D3 Fs3"), left to right.
    void showChords(const std::string& chords) { staffscenes::showChords(*sheet, chords); }

    ExploringListener listener;
    QStringList fileCommands;
    std::unique_ptr<SheetMusic> sheet;
    QWidget* frame = nullptr;
};

TEST_F(SheetWindowTest, TheWindowHoldsTheCanvasAboveTheButtonStripAtAFixedSize) {
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Sheet Music"));
    const int menuHeight = canvas().geometry().top();
    EXPECT_GT(menuHeight, 0) << "the menu bar is above the canvas";
    EXPECT_EQ(canvas().geometry(), QRect(0, menuHeight, 640, 160));
    const QWidget* strip = canvas().parentWidget()->findChild<AccPanel*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(), QRect(0, menuHeight + 160, 640, 50));
    EXPECT_EQ(frame->size(), QSize(640, menuHeight + 210));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "not resizable";
    EXPECT_EQ(strip->palette().color(QPalette::Window), AppClass::PURPLE_BACK);
}

TEST_F(SheetWindowTest, ClosingTheWindowIsQuit) {
    frame->close();
    EXPECT_EQ(fileCommands, QStringList{QStringLiteral("Quit")});
    EXPECT_TRUE(frame->isVisible()) << "the controller decides";
}

TEST_F(SheetWindowTest, NineButtonsInOneCentredRow) {
    const auto notes = sheet->getNotesButtons();
    const auto snaps = sheet->getSnapButtons();
    std::vector<const ImageButton*> row(notes.begin(), notes.end());
    row.insert(row.end(), snaps.begin(), snaps.end());
    const QSize sizes[] = {{25, 25}, {25, 25}, {168, 34}, {25, 40}, {25, 40}, {25, 40}, {25, 40}, {25, 40}, {168, 34}};
    const char* labels[] = {"Fundamental",  "Natural Harmonic", "Snap Key Signature", "Snap Double Sharp", "Snap Sharp",
                            "Snap Natural", "Snap Flat",        "Snap Double Flat",   "Snap Chromatic"};
    ASSERT_EQ(row.size(), 9u);
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(labels[i]);
        ASSERT_NE(row[i], nullptr);
        EXPECT_EQ(row[i]->toString(), QLatin1String(labels[i]));
        EXPECT_EQ(row[i]->geometry().size(), sizes[i]);
        const QRect box = row[i]->geometry();
        EXPECT_LE(std::abs(box.top() - (49 - box.bottom())), 1) << "centred in the strip";
        if (i > 0) {
            EXPECT_EQ(box.left(), row[i - 1]->geometry().right() + 1 + 5);
        }
        EXPECT_EQ(row[i]->getState(), i == 0 || i == 2) << "fundamental and key signature start pressed";
    }
    const int leftGap = row.front()->geometry().left();
    const int rightGap = 639 - row.back()->geometry().right();
    EXPECT_LE(std::abs(leftGap - rightGap), 1);
}

TEST_F(SheetWindowTest, MenusAndButtonsReachTheSheetAndKeepEachOtherInStep) {
    menuItem(SheetLabels::SNAP_SHARP)->trigger();
    EXPECT_EQ(sheet->getMouseResolution(), SheetMusic::MOUSE_USE_ACCS);
    EXPECT_EQ(sheet->getNumAccs(), 1);
    const auto snaps = sheet->getSnapButtons();
    for (std::size_t i = 0; i < snaps.size(); ++i)
        EXPECT_EQ(snaps[i]->getState(), i == 2) << i;

    QTest::mouseClick(snaps[4], Qt::LeftButton); // Snap Flat
    EXPECT_EQ(sheet->getNumAccs(), -1);
    EXPECT_TRUE(menuItem(SheetLabels::SNAP_FLAT)->isChecked());
    EXPECT_FALSE(menuItem(SheetLabels::SNAP_SHARP)->isChecked());
    EXPECT_FALSE(snaps[2]->getState());

    QTest::mouseClick(sheet->getNotesButtons()[1], Qt::LeftButton);
    EXPECT_EQ(listener.reports, QStringList{QStringLiteral("input 1")});
    EXPECT_TRUE(menuItem(SheetLabels::NATURAL_HARMONIC)->isChecked());
    EXPECT_FALSE(sheet->getNotesButtons()[0]->getState());

    sheet->lockNotes(NoteOcc::REGULAR);
    EXPECT_TRUE(sheet->getNotesButtons()[0]->getState());
    QTest::mouseClick(sheet->getNotesButtons()[1], Qt::LeftButton); // locked: ignored
    EXPECT_EQ(sheet->getInputMode(), NoteOcc::REGULAR);
    EXPECT_EQ(listener.reports.size(), 1);
}

TEST_F(SheetWindowTest, MouseOnTheCanvasReachesTheControllerWithItsPressCode) {
    const int e3 = yOf("E3"), g3 = yOf("G3");
    QTest::mouseMove(&canvas(), QPoint(400, e3));
    QTest::mouseMove(&canvas(), QPoint(400, g3));
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(400, g3));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(400, g3));
    QTest::mousePress(&canvas(), Qt::RightButton, Qt::NoModifier, QPoint(400, g3));
    QTest::mouseRelease(&canvas(), Qt::RightButton, Qt::NoModifier, QPoint(400, g3));
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(400, g3));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(400, g3));
    // x 400 is the 50th 8-pixel step: E3 has 3 places, so occurrence 2; G3 has 4, so 2. Entering the canvas
    // already moved the note to E3, so the first move reports nothing.
    EXPECT_EQ(listener.reports, (QStringList{QStringLiteral("enter E3(52)(2)"), QStringLiteral("move G3(55)(2)"),
                                             QStringLiteral("down 2 G3(55)(2)"), QStringLiteral("up G3(55)(2)"),
                                             QStringLiteral("down 2 G3(55)(2)"), QStringLiteral("up G3(55)(2)"),
                                             QStringLiteral("down 1 G3(55)(2)"), QStringLiteral("up G3(55)(2)")}));
}

TEST_F(SheetWindowTest, TheMouseNoteFollowsThePointerAndAPlacingPressPutsItOnTheStaff) {
    QTest::mouseMove(&canvas(), QPoint(420, yOf("G3")));
    const NotationNoteOcc* mouse = sheet->getMouseNNO();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(occText(*mouse), QStringLiteral("G3(55)(0)"));
    const QRect g3Head = headBox(*mouse);
    EXPECT_GT(countOf(pixels(), g3Head, MOUSE), 0) << "the mouse note is green";
    EXPECT_GT(countOf(pixels(), g3Head, BLACK), 0) << "with its head drawn";

    QTest::mouseMove(&canvas(), QPoint(420, yOf("C5")));
    mouse = sheet->getMouseNNO();
    EXPECT_EQ(countOf(pixels(), g3Head, MOUSE), 0) << "the old place is erased";
    EXPECT_GT(countOf(pixels(), headBox(*mouse), MOUSE), 0);
    // Two ledger lines above the staff, black, 8 pixels apart.
    const NoteGroup& group = *sheet->getCurrentNoteGroup();
    ASSERT_EQ(group.numHiLeg, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(pixels().pixel(group.hiLegX, group.hiLegY - 8 * i), BLACK);
    preview(QStringLiteral("mouse-c5"));

    // Placed: the note is laid out as a plain note and the mouse note, equal to it, is not drawn twice.
    QTest::mouseClick(&canvas(), Qt::LeftButton, Qt::ShiftModifier, QPoint(420, yOf("C5")));
    ASSERT_EQ(group.notes.size(), 1u);
    const QRect placedHead = headBox(*group.notes[0]);
    EXPECT_EQ(countOf(pixels(), placedHead, MOUSE), 0);
    EXPECT_GT(countOf(pixels(), placedHead, BLACK), 0);

    // Lower again: the ledger lines above go, and the chord C5 + D3 gets its own below.
    QTest::mouseMove(&canvas(), QPoint(420, yOf("B2")));
    EXPECT_EQ(group.numLoLeg, 1);
    EXPECT_EQ(group.numHiLeg, 2);
    sheet->selectNoteOcc(listener.placed[0].get());
    EXPECT_GT(countOf(pixels(), headBox(*group.notes[0]), SELECTED), 0) << "selected notes are red";
    preview(QStringLiteral("mouse-b2-with-c5-selected"));

    // Leaving takes the mouse note away; the placed note and the staff stay.
    QTest::mouseMove(frame, QPoint(5, 5));
    sheet->doMouseExit(0, 0);
    EXPECT_EQ(sheet->getMouseNNO(), nullptr);
    EXPECT_EQ(countOf(pixels(), QRect(0, 0, 640, 160), MOUSE), 0);
    EXPECT_EQ(pixels().pixel(400, 97), BLACK) << "the bottom line";
}

TEST_F(SheetWindowTest, TheMouseNoteIsSpelledByTheChosenSnap) {
    QTest::mouseClick(sheet->getSnapButtons()[1], Qt::LeftButton); // Snap Double Sharp
    QTest::mouseMove(&canvas(), QPoint(420, yOf("F4")));
    const NotationNoteOcc* mouse = sheet->getMouseNNO();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(occText(*mouse), QStringLiteral("Fss4(67)(0)"));
    ASSERT_TRUE(mouse->showingAcc);
    // The double sharp's picture (11 x 11, centred on the note) left of the head, on a green fill.
    const QRect sign(mouse->accX - 1, mouse->accY - 6, 11, 11);
    EXPECT_LT(sign.right(), mouse->x);
    EXPECT_GT(countOf(pixels(), sign, BLACK), 0);

    QTest::mouseClick(sheet->getSnapButtons()[6], Qt::LeftButton); // Snap Chromatic
    QTest::mouseMove(&canvas(), QPoint(420, 77));
    EXPECT_EQ(occText(*sheet->getMouseNNO()), QStringLiteral("Cs4(61)(0)"));
    EXPECT_TRUE(sheet->getMouseNNO()->showingAcc);
    preview(QStringLiteral("mouse-chromatic"));
}

TEST_F(SheetWindowTest, TheNarrowLayoutShowsTheSidePicture) {
    const QImage& side = *AppClass::getImage(QStringLiteral("images/nz/PO.gif"));
    ASSERT_FALSE(side.isNull());
    const QImage picture = side.convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(130, 80), QPoint(259, 159), QPoint(77, 33)})
        EXPECT_EQ(pixels().pixel(p), picture.pixel(p)) << p.x() << "," << p.y();
    // The staff right of it: five lines from 310 to 590 and the closing bar line.
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(countOf(pixels(), QRect(310, 97 - 8 * line, 281, 1), BLACK), 281) << line;
    EXPECT_EQ(countOf(pixels(), QRect(590, 65, 1, 33), BLACK), 33);
    EXPECT_GT(countOf(pixels(), QRect(314, 97 - 48, 22, 62), BLACK), 50) << "the clef";

    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    EXPECT_EQ(countOf(pixels(), QRect(0, 0, 17, 160), WHITE), 17 * 160) << "no picture in the wide layout";
    EXPECT_EQ(countOf(pixels(), QRect(17, 97, 606, 1), BLACK), 606);
    preview(QStringLiteral("empty-wide"));
}

TEST_F(SheetWindowTest, ChordsWithSecondsAndAccidentalsAreDrawnApart) {
    RecordingListener quiet;
    sheet = makeSheet(quiet, Note::G);
    frame = sheet->getFrame();
    frame->show();
    sheet->setSheetMusicWidth(SheetMusic::SHEET_LARGE_WIDTH);
    showChords("E3 Fs3 G3 Bf3 Cs4 D4 | C4 Df4 Ef4 F4 G4 As4 | D3 F3 A3 Cs4 E4 Gs4 | C4 Cs4 | F4 | Fs4 | A2 C3 A4 C5 "
               "| Gss3 Aff3 B3 C4 Cf4 D4");
    const Measure& measure = *sheet->getMeasure(0);
    ASSERT_EQ(measure.getNumNoteGroups(), 8);
    for (int g = 0; g < measure.getNumNoteGroups(); ++g) {
        for (const auto& note : measure.getNG(g)->notes) {
            SCOPED_TRACE(note->Note::toString());
            EXPECT_GT(countOf(pixels(), headBox(*note), BLACK), 10) << "the head is drawn";
            EXPECT_LT(note->x + 14, 640) << "the groups fit on the wide staff";
        }
    }
    // F# in G major needs no sign; F does.
    EXPECT_FALSE(measure.getNG(5)->notes[0]->showingAcc);
    EXPECT_TRUE(measure.getNG(4)->notes[0]->showingAcc);
    preview(QStringLiteral("chords-g-major"));
}

} // namespace

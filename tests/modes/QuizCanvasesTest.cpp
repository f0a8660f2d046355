// The picture canvases of the mode windows: which pictures a note or interval name is built from and where
// they go, the progress bar, the fixed pictures, and missing pictures. Everything is read from the canvases'
// back buffers.
#include "app/StrumvalenMain.h"
#include "global/AppClass.h"
#include "modes/IntervalCanvas.h"
#include "modes/NameCanvas.h"
#include "modes/NoteCanvas.h"
#include "modes/NoteQuizModeCanvas.h"
#include "modes/ProgressCanvas.h"
#include "modes/SimpleCanvas.h"
#include "support/ImageBounds.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Interval.h"
#include "theory/Note.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <map>
#include <optional>

namespace {

// Qt writes no GIF; its reader takes PNG bytes under a .gif name, which is enough for a fixture.
QByteArray pngOf(QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the save. The format is named because a buffer
    // has no file name to derive it from.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A colour for picture `index` of a table, far from white, black and each other.
QRgb colourOf(int index) {
    // Index 0 gives red 40 and green 200, and each step moves both, so no two pictures share a
    // colour. The index may go up to 23 (red 247); at 24 red would be 256 and no longer fit its
    // channel.
    return qRgb(40 + 9 * index, 200 - 7 * index, 90);
}

// Gives an opaque value that can be compared directly with a pixel of an image.
QRgb rgb(const QColor& colour) {
    return colour.rgb();
}

// Every table picture drawn where `expected` says (index -> bounds) and no other picture anywhere.
void expectPictures(const QImage& shown, int tableSize, const std::map<int, QRect>& expected) {
    // The whole table is searched, not just the expected entries, so a stray picture fails as
    // well. A colour that is found nowhere has the empty rectangle as its bounds.
    for (int index = 0; index < tableSize; ++index) {
        SCOPED_TRACE(index);
        const auto found = expected.find(index);
        EXPECT_EQ(boundsOf(shown, colourOf(index)), found == expected.end() ? QRect() : found->second);
    }
}

// The inside must reach up to a one-pixel frame: on a 60 x 28 canvas it starts at (1, 1) and
// measures 58 x 26. The frame itself is sampled at the four corners and in the middle of the top
// and left edges.
void expectWhiteWithOutline(const QImage& shown, const QColor& inside = AppClass::WHITE) {
    const int w = shown.width();
    const int h = shown.height();
    EXPECT_EQ(boundsOf(shown, rgb(inside)), QRect(1, 1, w - 2, h - 2));
    for (QPoint edge :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1), QPoint(w / 2, 0), QPoint(0, h / 2)})
        EXPECT_EQ(shown.pixel(edge), rgb(AppClass::BLACK));
}

class QuizCanvasesTest : public ::testing::Test {
protected:
    // Runs once before the first test, as the canvases and helpers take their colours and pictures
    // from AppClass.
    static void SetUpTestSuite() { ensureAppClass(); }

    // Each test has its own folder, so the process-wide picture cache never hands it another test's pictures.
    void writePicture(const QString& name, QSize size, QRgb colour) const {
        // The picture is read back by the name the canvases use, so a fixture that cannot be
        // loaded fails here and not later as a wrong position.
        folder.write(name, pngOf(size, colour));
        ASSERT_FALSE(AppClass::getImage(name)->isNull()) << name.toStdString();
    }

    // Letters 10 x 20, digits 6 x 12, the accidentals in their glyph boxes.
    void writeNotePictures() const {
        // The colour index is the table index, so a colour found on a canvas tells which table
        // entry was drawn there.
        const auto& names = NoteCanvas::pictureNames();
        for (int i = 0; i < 7; ++i)
            writePicture(names[NoteCanvas::nameStart + i], {10, 20}, colourOf(NoteCanvas::nameStart + i));
        for (int i = 0; i < 10; ++i)
            writePicture(names[NoteCanvas::numberStart + i], {6, 12}, colourOf(NoteCanvas::numberStart + i));
        // The sizes follow the table's order: the double flat is first with 13 x 24, the sharp
        // fourth with 8 x 28. They all differ, so the expected bounds depend on the right
        // accidental being measured.
        const QSize accidentals[] = {{13, 24}, {7, 24}, {6, 26}, {8, 28}, {11, 11}};
        for (int i = 0; i < 5; ++i)
            writePicture(names[NoteCanvas::accStart + i], accidentals[i], colourOf(NoteCanvas::accStart + i));
    }

    // Qualities 20 x 30, digits 9 x 14.
    void writeIntervalPictures() const {
        // The same scheme as for the notes: five qualities and ten digits, coloured by table
        // index.
        const auto& names = IntervalCanvas::pictureNames();
        for (int i = 0; i < 5; ++i)
            writePicture(names[IntervalCanvas::nameStart + i], {20, 30}, colourOf(IntervalCanvas::nameStart + i));
        for (int i = 0; i < 10; ++i)
            writePicture(names[IntervalCanvas::numberStart + i], {9, 14}, colourOf(IntervalCanvas::numberStart + i));
    }

    ProgramFolder folder;
};

TEST_F(QuizCanvasesTest, NoteNamesAreBuiltFromLetterAccidentalAndOctaveDigit) {
    writeNotePictures();
    // The letters are stored from C upward, so B is nameStart + 6.
    constexpr int C = NoteCanvas::nameStart, D = NoteCanvas::nameStart + 1, E = NoteCanvas::nameStart + 2;
    constexpr int digit = NoteCanvas::numberStart;
    constexpr int doubleFlat = NoteCanvas::accStart, sharp = NoteCanvas::accStart + 3;
    struct Case {
        const char* name;
        Note note;
        // The octave digit needs both this preference and the canvas's own setting; switching off
        // either one hides it.
        bool preference;
        bool canvasOff;
        // Keyed by table index. For C#4 the letter ends at x = 12, where the sharp begins, and the
        // digit follows at 12 + 8 + 2 = 22. The double flat is 24 high, so it sits at y = (28 -
        // 24) / 2 = 2, and its digit at 12 + 13 + 2 = 27.
        std::map<int, QRect> pictures;
    };
    // On the 60 x 28 canvas, as musicians write names (F#4): the letter at (2, 2); the accidental right after
    // it, centred in height; the digit at y = 6, 2 pixels after the accidental or right after the letter.
    const Case cases[] = {
        {"C#4 with octave numbers",
         Note(Note::Cs, 4),
         true,
         false,
         {{C, {2, 2, 10, 20}}, {sharp, {12, 0, 8, 28}}, {digit + 4, {22, 6, 6, 12}}}},
        {"C#4, octave numbers off in the preferences",
         Note(Note::Cs, 4),
         false,
         false,
         {{C, {2, 2, 10, 20}}, {sharp, {12, 0, 8, 28}}}},
        {"C#4, octave numbers off on this canvas",
         Note(Note::Cs, 4),
         true,
         true,
         {{C, {2, 2, 10, 20}}, {sharp, {12, 0, 8, 28}}}},
        {"C# without register", Note(Note::Cs), true, false, {{C, {2, 2, 10, 20}}, {sharp, {12, 0, 8, 28}}}},
        {"D double flat 3",
         Note(Note::Dff, 3),
         true,
         false,
         {{D, {2, 2, 10, 20}}, {doubleFlat, {12, 2, 13, 24}}, {digit + 3, {27, 6, 6, 12}}}},
        {"E2 shows no natural sign", Note(Note::E, 2), true, false, {{E, {2, 2, 10, 20}}, {digit + 2, {12, 6, 6, 12}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, since dontUseOctaveNums and the preference must not reach
        // the next one. Both are set before the note, so the name is drawn under them.
        NoteCanvas canvas(60, 28);
        canvas.setOctaveNumbersWanted(c.preference);
        if (c.canvasOff)
            canvas.dontUseOctaveNums();
        canvas.setMouseNoteOcc(c.note);
        // The sharp is as high as the canvas and is expected whole, from y = 0 to 27, so the
        // pictures have to be drawn over the outline and not under it.
        expectPictures(canvas.buffer(), NoteCanvas::NUM_PICTURES, c.pictures);
        // The pixel between the outline and the letter, which starts at (2, 2), must still show
        // the background.
        EXPECT_EQ(canvas.buffer().pixel(1, 1), rgb(AppClass::WHITE));
        EXPECT_EQ(canvas.buffer().pixel(59, 14), rgb(AppClass::BLACK));
    }
}

TEST_F(QuizCanvasesTest, ClearedNoteCanvasShowsOnlyItsOutline) {
    writeNotePictures();
    NoteCanvas canvas(42, 28);
    EXPECT_EQ(canvas.size(), QSize(42, 28));
    expectWhiteWithOutline(canvas.buffer());

    // Shown first so that the clear has something to erase; the letter's bounds prove that it was
    // really there.
    canvas.setMouseNoteOcc(Note(Note::Bf, 3));
    EXPECT_EQ(boundsOf(canvas.buffer(), colourOf(NoteCanvas::nameStart + 6)), QRect(2, 2, 10, 20));
    canvas.clearMouseNoteOcc(Note(Note::Bf, 3));
    expectWhiteWithOutline(canvas.buffer());

    // The name is shown again because the canvas is already empty, and the clear without a note
    // would otherwise prove nothing.
    canvas.setMouseNoteOcc(Note(Note::Bf, 3));
    canvas.clearMouseNoteOcc();
    expectWhiteWithOutline(canvas.buffer());
}

TEST_F(QuizCanvasesTest, IntervalNamesShowQualityAndEveryDigit) {
    writeIntervalPictures();
    // The order of the qualities in the picture table, which writeIntervalPictures follows too.
    constexpr int d = 0, m = 1, Maj = 2, P = 3, A = 4;
    constexpr int digit = IntervalCanvas::numberStart;
    struct Case {
        const char* name;
        // An interval shown first on the same canvas, for the case where the next one has no
        // quality picture of its own. C to F double flat is two semitones below a perfect fourth,
        // so the M of the major third stays and only the digit changes, from 3 to 4.
        std::optional<Interval> before;
        Interval interval;
        std::map<int, QRect> pictures;
    };
    // On the 111 x 40 canvas: the quality at (2, 2), the digits from x = 22 at y = 5.
    const QRect quality(2, 2, 20, 30);
    // The first digit starts where the quality ends, at 2 + 20 = 22, and the second one digit
    // width later, at 22 + 9 = 31.
    const QRect first(22, 5, 9, 14);
    const QRect second(31, 5, 9, 14);
    const Case cases[] = {
        {"major tenth", {}, Interval::sM10, {{Maj, quality}, {digit + 1, first}, {digit + 0, second}}},
        {"diminished fifteenth", {}, Interval::sd15, {{d, quality}, {digit + 1, first}, {digit + 5, second}}},
        {"perfect fifth shows one digit", {}, Interval::sP5, {{P, quality}, {digit + 5, first}}},
        {"minor second", {}, Interval::sm2, {{m, quality}, {digit + 2, first}}},
        {"augmented fourth", {}, Interval::sA4, {{A, quality}, {digit + 4, first}}},
        {"unison", {}, Interval::sP1, {{P, quality}, {digit + 1, first}}},
        {"a doubly diminished fourth keeps the quality shown before",
         Interval::sM3,
         Interval(Note(Note::C), Note(Note::Fff)),
         {{Maj, quality}, {digit + 4, first}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntervalCanvas canvas(111, 40);
        if (c.before)
            canvas.setInterval(*c.before);
        canvas.setInterval(c.interval);
        // Digits of an interval shown earlier must be gone too, since every picture that is not
        // listed has to be absent.
        expectPictures(canvas.buffer(), IntervalCanvas::NUM_PICTURES, c.pictures);
        EXPECT_EQ(canvas.buffer().pixel(110, 39), rgb(AppClass::BLACK));
    }
}

TEST_F(QuizCanvasesTest, SplashColourFillsTheIntervalCanvasUntilCleared) {
    writeIntervalPictures();
    IntervalCanvas canvas(111, 40);
    canvas.setInterval(Interval::sM10);

    // The colour replaces the name as well as the background: it must fill everything inside the
    // outline.
    canvas.splashColor(AppClass::ERROR_COLOR);
    expectWhiteWithOutline(canvas.buffer(), AppClass::ERROR_COLOR);

    // The interval is not set again, so the canvas has to remember it while the colour is shown.
    canvas.clearSplashColor();
    // The digits follow the five qualities in the table, so index 6 is the digit 1 and index 5 the
    // digit 0 of the tenth.
    expectPictures(canvas.buffer(), IntervalCanvas::NUM_PICTURES,
                   {{2, {2, 2, 20, 30}}, {6, {22, 5, 9, 14}}, {5, {31, 5, 9, 14}}});
    EXPECT_EQ(canvas.buffer().pixel(100, 30), rgb(AppClass::WHITE));

    // Unlike the splash colour, this takes the name away for good.
    canvas.clearInterval();
    expectWhiteWithOutline(canvas.buffer());
}

TEST_F(QuizCanvasesTest, ProgressBarWidthFollowsProgressOverMaximum) {
    struct Case {
        const char* name;
        int progress;
        int maximum;
        // The bar's full width is 75: 7 of 20 gives 26.25, cut to 26. The result stays between 0
        // and 75 for progress below 0 or past the maximum, and a maximum of 0 must still give a
        // definite width.
        int width;
    };
    const Case cases[] = {
        {"7 of 20", 7, 20, 26},  {"none yet", 0, 20, 0},      {"all", 20, 20, 75},    {"past the maximum", 30, 20, 75},
        {"maximum 0", 5, 0, 62}, {"nothing at all", 0, 0, 0}, {"below 0", -3, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressCanvas bar(75, 10);
        bar.setProgress(c.progress, c.maximum);
        // barWidth is the computed width, not the visible one, which the outline shortens.
        EXPECT_EQ(bar.barWidth(), c.width);
        // The outline covers the bar's first column and the last one of a full bar.
        const QImage row = bar.buffer().copy(0, 5, 75, 1);
        // A bar of 26 fills columns 0 to 25 and shows 25 of them, from x = 1. A full bar of 75
        // also loses column 74 and shows 73. A width of 0 would give -1, which is raised to 0.
        const int covered = std::max(0, std::min(c.width, 74) - 1);
        EXPECT_EQ(boundsOf(row, rgb(AppClass::PROGRESS_BAR)), covered ? QRect(1, 0, covered, 1) : QRect());
        // Black even where the bar begins, so the outline has to be drawn after the bar.
        EXPECT_EQ(bar.buffer().pixel(0, 5), rgb(AppClass::BLACK));
        EXPECT_EQ(bar.buffer().pixel(74, 9), rgb(AppClass::BLACK));
    }
}

TEST_F(QuizCanvasesTest, FixedPicturesSitAtTheirCorner) {
    // One colour serves all three files, because each canvas shows a single picture.
    const QRgb picture = colourOf(3);
    writePicture(QStringLiteral("images/modes/Done.gif"), {30, 20}, picture);
    writePicture(QStringLiteral("images/modes/Mouse.gif"), {30, 20}, picture);
    writePicture(QStringLiteral("images/modes/LearnNotes.gif"), {640, 90}, picture);

    const NameCanvas done(44, 28, QStringLiteral("images/modes/Done.gif"));
    EXPECT_EQ(done.size(), QSize(44, 28));
    EXPECT_EQ(boundsOf(done.buffer(), picture), QRect(0, 0, 30, 20));
    EXPECT_EQ(qAlpha(done.buffer().pixel(40, 25)), 0); // the panel's background shows beside the picture

    const SimpleCanvas mouse(80, 28, QStringLiteral("images/modes/Mouse.gif"), 5, 4);
    EXPECT_EQ(boundsOf(mouse.buffer(), picture), QRect(5, 4, 30, 20));
    // Without coordinates the picture goes to the top left corner.
    const SimpleCanvas cornered(80, 28, QStringLiteral("images/modes/Mouse.gif"));
    EXPECT_EQ(boundsOf(cornered.buffer(), picture), QRect(0, 0, 30, 20));

    NoteQuizModeCanvas banner(640, 90, QStringLiteral("images/modes/LearnNotes.gif"));
    EXPECT_EQ(boundsOf(banner.buffer(), picture), QRect(0, 0, 640, 90));
    banner.setDim(640, 0); // "More Info" off hides the banner
    EXPECT_EQ(banner.size(), QSize(640, 0));
    // The size hint has to shrink with the banner, or a layout would keep the space reserved.
    EXPECT_EQ(banner.sizeHint(), QSize(640, 0));
    // An image without height is a null image in Qt, so nothing may be painted into it.
    EXPECT_TRUE(banner.buffer().isNull());
    // Only the size is given, so the canvas must still know its picture and draw it again.
    banner.setDim(640, 90);
    EXPECT_EQ(boundsOf(banner.buffer(), picture), QRect(0, 0, 640, 90));
}

TEST_F(QuizCanvasesTest, MissingPicturesDrawNothingAndKeepTheSizes) {
    // The folder holds no pictures at all.
    NoteCanvas note(60, 28);
    // Neither the letter, the sharp nor the digit can be loaded, yet the background and the
    // outline must be drawn as usual.
    note.setMouseNoteOcc(Note(Note::Cs, 4));
    EXPECT_EQ(note.size(), QSize(60, 28));
    expectWhiteWithOutline(note.buffer());

    IntervalCanvas interval(111, 40);
    interval.setInterval(Interval::sM10);
    EXPECT_EQ(interval.size(), QSize(111, 40));
    expectWhiteWithOutline(interval.buffer());

    const NameCanvas name(80, 22, QStringLiteral("images/modes/HighNote.gif"));
    const SimpleCanvas simple(80, 28, QStringLiteral("images/modes/Mouse.gif"), 5, 4);
    const NoteQuizModeCanvas banner(640, 90, QStringLiteral("images/modes/Intervals.gif"));
    // The list type is spelled out because the three pointers have different types, from which no
    // common one could be deduced.
    for (const PictureCanvas* canvas : std::initializer_list<const PictureCanvas*>{&name, &simple, &banner}) {
        // The size comes from the constructor and not from the picture, so it holds even when
        // there is none to measure.
        EXPECT_EQ(canvas->buffer().size(), canvas->size());
        EXPECT_EQ(canvas->minimumSizeHint(), canvas->size());
        EXPECT_EQ(boundsOf(canvas->buffer(), 0), canvas->buffer().rect()); // fully transparent
    }
}

} // namespace

// The notation drawing: glyph choice, measurements against the glyph boxes, and what lands on which pixel of
// the back buffer (staff lines, clef, key signature, heads and accidentals over their fills, ledger lines).
#include "global/AppClass.h"
#include "instruments/common/NotationNoteOcc.h"
#include "instruments/staff/GifDrawingImp.h"
#include "instruments/staff/NoteGroup.h"
#include "support/Locator.h"
#include "support/ProgramFolder.h"
#include "theory/Clef.h"
#include "theory/KeySignature.h"
#include "theory/Staff.h"
#include "theory/TimeSignature.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr QRgb CANVAS = 0xffc0c0c0; // neither white nor any colour the drawing uses, so every fill shows
constexpr QRgb WHITE = 0xffffffff;
constexpr QRgb BLACK = 0xff000000;
constexpr QRgb CUSTOM = 0xff2040e0;
const QRgb MOUSE = AppClass::MOUSE_NOTE.rgb();
const QRgb SELECTED = AppClass::SELECTED_NOTE.rgb();

// xoff and yoff lead from the drawing point to the top left corner of the box, so a negative yoff
// puts the box above the point. Pictures are made at exactly width by height, which is why sizes
// and positions in the tests can be worked out from this table alone.
struct Glyph {
    int code;
    int width, height, xoff, yoff;
    const char* picture;
};

// The boxes of the staff's font, which the drawing measures with.
constexpr Glyph GLYPHS[] = {
    {35, 8, 28, 0, -14, "S32a35.gif"},    {38, 22, 62, 0, -48, "S32a38.gif"},     {98, 7, 24, 0, -18, "S32a98.gif"},
    {110, 6, 26, 0, -14, "S32a110.gif"},  {119, 14, 9, 0, -4, "S32a119Spec.gif"}, {186, 13, 24, 0, -18, "S32a186.gif"},
    {220, 11, 11, -1, -6, "S32a220.gif"}, {225, 11, 12, 0, -6, "S32a225.gif"},    {240, 9, 12, 6, 15, "S32a240.gif"},
};

// Throwing on an unlisted code ends the test at once, where a made-up empty box would let the
// pixel checks pass without looking at anything.
const Glyph& glyph(int code) {
    for (const Glyph& g : GLYPHS)
        if (g.code == code)
            return g;
    throw std::out_of_range("no glyph");
}

// Each glyph's ink has its own colour, so a pixel tells which glyph was painted there.
QRgb inkOf(int code) {
    // The code is the red channel, so codes must stay within 0 to 255 and differ from each other.
    // With green 64 and blue 128 fixed, no ink can equal the canvas, white, black or the custom
    // colour.
    return qRgb(code, 64, 128);
}

// Where glyph `code` drawn at (x, y) lies.
QRect boxAt(int code, int x, int y) {
    // For example, code 35 at (40, 40) gives left 40, top 40 - 14 = 26 and size 8 by 28, so the
    // box covers x 40 to 47 and y 26 to 53.
    const Glyph& g = glyph(code);
    return {x + g.xoff, y + g.yoff, g.width, g.height};
}

// A fixture picture of a glyph box: a one-pixel frame of ink around a transparent inside.
QByteArray framePicture(const Glyph& g) {
    QImage picture(g.width, g.height, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so the inside must be cleared explicitly. Being
    // transparent, it lets a test see what fill, if any, was painted under the glyph.
    picture.fill(Qt::transparent);
    for (int col = 0; col < g.width; ++col) {
        picture.setPixel(col, 0, inkOf(g.code));
        picture.setPixel(col, g.height - 1, inkOf(g.code));
    }
    for (int row = 0; row < g.height; ++row) {
        picture.setPixel(0, row, inkOf(g.code));
        picture.setPixel(g.width - 1, row, inkOf(g.code));
    }
    // Qt writes no GIF; its reader recognises PNG bytes under a .gif name.
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the encoded picture is ready to return once
    // save() has run.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The pixels of `area` that are not `rgb`, as text (at most a few), so a failure shows where it went wrong.
std::string offPixels(const QImage& image, const QRect& area, QRgb rgb) {
    std::string off;
    // Mismatches are counted in full but only the first four are spelled out: the colour test
    // comes first in the condition, so `count` rises only for wrong pixels. Six wrong pixels give
    // four entries and "and 2 more". An empty result means the whole area matches, and so does an
    // area without pixels.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != rgb && count++ < 4)
                off += "(" + std::to_string(x) + "," + std::to_string(y) +
                       ")=" + QColor(image.pixel(x, y)).name().toStdString() + " ";
    return count > 4 ? off + "and " + std::to_string(count - 4) + " more" : off;
}

// The one-pixel ring around `area`'s inside: its frame.
std::string offFrame(const QImage& image, const QRect& area, QRgb rgb) {
    // Four strips, each one pixel thick: top, bottom, left, right. Each corner lies in two strips,
    // so a wrong corner is reported twice.
    return offPixels(image, QRect(area.topLeft(), QSize(area.width(), 1)), rgb) +
           offPixels(image, QRect(area.bottomLeft(), QSize(area.width(), 1)), rgb) +
           offPixels(image, QRect(area.topLeft(), QSize(1, area.height())), rgb) +
           offPixels(image, QRect(area.topRight(), QSize(1, area.height())), rgb);
}

// The pixels of `area`'s frame that do not show `colour`'s hue: the colour itself or a lighter shade of it.
std::string offInkOf(const QImage& image, const QRect& area, const QColor& colour) {
    std::string off;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only the border is judged. What lies inside is left to offPixels, because the inside
            // shows the fill and not the ink.
            const bool onFrame = y == area.top() || y == area.bottom() || x == area.left() || x == area.right();
            const QColor pixel(image.pixel(x, y));
            // The saturation limit rejects greys and white, which have no usable hue. The
            // tolerance of 3 degrees absorbs the rounding that comes with lighter shades of the
            // same colour.
            if (onFrame && (pixel.hsvSaturation() < 64 || std::abs(pixel.hsvHue() - colour.hsvHue()) > 3))
                off += "(" + std::to_string(x) + "," + std::to_string(y) + ")=" + pixel.name().toStdString() + " ";
        }
    return off;
}

// A glyph painted at its box over a fill of `fill`: its ink frame, the fill inside, the canvas just outside.
void expectGlyphOverFill(const QImage& image, const QRect& box, QRgb ink, QRgb fill) {
    // The three checks look at nested rings: the box's own border, everything within it, and the
    // ring one pixel outside. The last one needs bare canvas there, so a test must keep other
    // drawings at least one pixel away from the box. EXPECT rather than ASSERT lets all three
    // report.
    EXPECT_EQ(offFrame(image, box, ink), "") << "frame";
    EXPECT_EQ(offPixels(image, box.adjusted(1, 1, -1, -1), fill), "") << "inside";
    EXPECT_EQ(offFrame(image, box.adjusted(-1, -1, 1, 1), CANVAS), "") << "around";
}

// GoogleTest builds a new fixture object for each test, so every test begins with its own picture
// folder, drawing and blank image. Only the application set-up is shared by the suite.
class NotationDrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureAppClass(); }

    void SetUp() override {
        // All pictures have to be on disk before the drawing is made in the step after the loop.
        for (const Glyph& g : GLYPHS)
            folder.write(QStringLiteral("images/s32a/") + QLatin1String(g.picture), framePicture(g));
        imp = std::make_unique<GifDrawingImp>(nullptr);
        imp->setWidth(staff, 280);
        image.fill(CANVAS);
    }

    // The painter lives only for this call. Its destructor ends the painting, so the image can be
    // read, refilled or replaced afterwards, and a following paint() can open a new painter on it.
    // Tests that care about state left in a painter must put their calls into one paint().
    template <typename Paint> void paint(Paint&& drawing) {
        QPainter g(&image);
        drawing(g);
    }

    // The staff position is taken from the note itself, so it always agrees with the letter and
    // octave given.
    static NotationNoteOcc noteOf(int fn, int octave, InputType type = NoteOcc::REGULAR) {
        const Note note(fn, octave);
        return NotationNoteOcc(NoteOcc(note, 0, type, false), note.getSP());
    }

    ProgramFolder folder; // before the drawing: its font looks its pictures up when it is made
    // Held by pointer because construction has to wait until SetUp has written the pictures.
    std::unique_ptr<GifDrawingImp> imp;
    const Staff staff{Staff::STANDARD};
    // RGB32 has no transparency, so pixel() returns values with alpha 0xff that compare directly
    // with the constants above.
    QImage image{200, 160, QImage::Format_RGB32};
};

TEST_F(NotationDrawingTest, AccidentalsReachAboveAndBelowTheirNoteAsTheirGlyphBoxesSay) {
    struct Case {
        int accidentals, hi, lo;
    };
    // The reaches count staff positions and agree with the boxes at 4 pixels a position, whole
    // positions plus one. Code 98 begins 18 pixels above its point, 18 / 4 = 4, plus one is 5; it
    // ends 24 - 18 = 6 below, 6 / 4 = 1, plus one is 2. Counts beyond two accidentals either way
    // give 8 in both directions.
    const Case cases[] = {{-2, 5, 2}, {-1, 5, 2}, {0, 4, 4}, {1, 4, 4}, {2, 2, 2}, {3, 8, 8}, {-3, 8, 8}, {99, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accidentals);
        EXPECT_EQ(imp->getHiSP(c.accidentals), c.hi);
        EXPECT_EQ(imp->getLoSP(c.accidentals), c.lo);
    }
}

TEST_F(NotationDrawingTest, WidthsComeFromTheGlyphBoxes) {
    EXPECT_EQ(imp->getWidth(Clef(Clef::TREBLE8)), 22);
    EXPECT_EQ(imp->getWidth(Clef(Clef::TREBLE)), 22);
    EXPECT_EQ(imp->getWidth(Clef(Clef::BASS)), 0); // the font has no bass clef
    EXPECT_EQ(imp->getWidth(staff), 280);
    // A staff's width is a stored setting and not a glyph measurement, so a second setWidth
    // replaces the first.
    imp->setWidth(staff, 540);
    EXPECT_EQ(imp->getWidth(staff), 540);
    EXPECT_EQ(imp->getWidth(TimeSignature(4, 4)), 0);

    struct KeyCase {
        NotePtr key;
        int width;
    };
    // A signature is as wide as its number of accidentals times the width of one sign: three flats
    // are 3 * 7 = 21, four sharps 4 * 8 = 32, seven flats 49 and seven sharps 56.
    const KeyCase keys[] = {{KeySignature::keyC, 0},  {KeySignature::keyF, 7},   {KeySignature::keyEf, 21},
                            {KeySignature::keyE, 32}, {KeySignature::keyCf, 49}, {KeySignature::keyCs, 56}};
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(k.key->toString());
        EXPECT_EQ(imp->getWidth(KeySignature(k.key)), k.width);
    }

    struct NoteCase {
        int fn;
        InputType type;
        bool countNote, countAcc;
        int width;
    };
    // The two flags add up independently: a regular head is 14 and a sharp 8, so both make 22. The
    // harmonic with a double sharp also makes 22, but as 11 + 11. With neither flag the width is
    // 0.
    const NoteCase notes[] = {
        {Note::C, NoteOcc::REGULAR, true, false, 14},   {Note::C, NoteOcc::HARMONIC, true, false, 11},
        {Note::Cff, NoteOcc::REGULAR, false, true, 13}, {Note::Cf, NoteOcc::REGULAR, false, true, 7},
        {Note::C, NoteOcc::REGULAR, false, true, 6},    {Note::Cs, NoteOcc::REGULAR, false, true, 8},
        {Note::Css, NoteOcc::REGULAR, false, true, 11}, {Note::Cs, NoteOcc::REGULAR, true, true, 22},
        {Note::Css, NoteOcc::HARMONIC, true, true, 22}, {Note::Cs, NoteOcc::REGULAR, false, false, 0},
    };
    for (const NoteCase& n : notes) {
        SCOPED_TRACE(Note(n.fn).toString() + " type " + std::to_string(indexOf(n.type)));
        EXPECT_EQ(imp->getWidth(noteOf(n.fn, 4, n.type), n.countNote, n.countAcc), n.width);
    }
    // The duration alone switches the head to another glyph code, so a note that measured 14 above
    // now measures 0.
    NotationNoteOcc half = noteOf(Note::C, 4);
    half.setDuration(0.5f);
    EXPECT_EQ(imp->getWidth(half, true, false), 0); // the font has no half note
}

// The choices are static functions of the note, clef or key, so this test needs neither pictures
// nor a drawing object.
TEST(NotationGlyphChoiceTest, HeadsFollowTypeAndExactDurationAndSignsFollowTheAccidentals) {
    struct HeadCase {
        InputType type;
        float duration;
        int code;
    };
    // Durations are compared exactly: 0.2500001f is a different float from 0.25f and falls back to
    // the whole note, as 0 does. A harmonic takes the quarter head for 0.5. The last two rows use
    // type values other than the two named ones, which get the regular whole note whatever the
    // duration.
    const HeadCase heads[] = {
        {NoteOcc::REGULAR, 1.0f, GifDrawingImp::WHOLE_NOTE},
        {NoteOcc::REGULAR, 0.5f, GifDrawingImp::HALF_NOTE},
        {NoteOcc::REGULAR, 0.25f, GifDrawingImp::QUARTER_NOTE},
        {NoteOcc::REGULAR, 0.0f, GifDrawingImp::WHOLE_NOTE},
        {NoteOcc::REGULAR, 0.2500001f, GifDrawingImp::WHOLE_NOTE},
        {NoteOcc::HARMONIC, 1.0f, GifDrawingImp::HARMONIC_WHOLE_NOTE},
        {NoteOcc::HARMONIC, 0.0f, GifDrawingImp::HARMONIC_WHOLE_NOTE},
        {NoteOcc::HARMONIC, 0.5f, GifDrawingImp::HARMONIC_QUARTER_NOTE},
        {static_cast<InputType>(2), 0.5f, GifDrawingImp::WHOLE_NOTE},
        {static_cast<InputType>(-1), 0.0f, GifDrawingImp::WHOLE_NOTE},
    };
    for (const HeadCase& h : heads) {
        SCOPED_TRACE("type " + std::to_string(indexOf(h.type)) + " duration " + std::to_string(h.duration));
        NoteOcc note(Note(Note::E, 3), 0, h.type, false);
        note.setDuration(h.duration);
        EXPECT_EQ(GifDrawingImp::getNoteNum(note), h.code);
    }

    const int signs[][2] = {{Note::Dff, 186}, {Note::Df, 98}, {Note::D, 110}, {Note::Ds, 35}, {Note::Dss, 220}};
    for (const auto& [fn, code] : signs) {
        SCOPED_TRACE(Note(fn).toString());
        EXPECT_EQ(GifDrawingImp::getAccNum(Note(fn, 4)), code);
    }

    // The loop relies on the clef constants being consecutive integers. Code 63 has no entry in
    // the box table, which fits the zero width expected for the bass clef.
    for (int type = Clef::TREBLE8; type <= Clef::BASS; ++type)
        EXPECT_EQ(GifDrawingImp::getClefNum(Clef(type)), type == Clef::BASS ? 63 : 38) << type;
    // C major still answers with the sharp's code although it has no accidentals, so the code
    // alone does not tell whether anything is to be drawn.
    EXPECT_EQ(GifDrawingImp::getKeySigNum(KeySignature(KeySignature::keyC)), 35);
    EXPECT_EQ(GifDrawingImp::getKeySigNum(KeySignature(KeySignature::keyB)), 35);
    EXPECT_EQ(GifDrawingImp::getKeySigNum(KeySignature(KeySignature::keyF)), 98);
}

TEST_F(NotationDrawingTest, StaffLinesRiseEightPixelsApartFromTheBottomLeftWithABarLineAtTheRight) {
    const QPoint origin(100, 80);
    const QRect around(90, 40, 300, 50);
    // The fixture's image is only 200 pixels wide, while a staff of width 280 starting at x 100
    // ends at x 380, so a wider one takes its place.
    image = QImage(400, 100, QImage::Format_RGB32);
    image.fill(CANVAS);
    auto expectStaff = [&](QRgb ink) {
        // Counting mismatches yields one assertion for the 300 by 50 area instead of 15000. The
        // area extends beyond the staff on every side, so strokes that run too far are counted
        // too.
        int wrong = 0;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const bool line = y <= 80 && y >= 48 && (80 - y) % 8 == 0 && x >= 100 && x <= 380;
                const bool bar = x == 380 && y >= 48 && y <= 80;
                wrong += image.pixel(x, y) != (line || bar ? ink : CANVAS);
            }
        EXPECT_EQ(wrong, 0);
    };

    // The three passes paint over one another without refilling the canvas. Each must therefore
    // cover exactly the pixels of the one before, and erasing leaves white, not the canvas colour.
    paint([&](QPainter& g) { imp->draw(g, staff, origin); });
    expectStaff(BLACK);
    paint([&](QPainter& g) { imp->draw(g, staff, origin, QColor(CUSTOM)); });
    expectStaff(CUSTOM);
    paint([&](QPainter& g) { imp->erase(g, staff, origin); });
    expectStaff(WHITE);
}

TEST_F(NotationDrawingTest, ClefAndKeySignatureLandAtTheirPointsAndEraseToWhite) {
    const QPoint clefPoint(10, 100);
    std::vector<QPoint> points;
    // The x step of 8 equals the sharp's width, so neighbouring boxes touch without overlapping
    // and each frame stays whole. The varying y shows that each sign follows its own point.
    for (int i = 0; i < 7; ++i)
        points.emplace_back(40 + 8 * i, 60 + 4 * (i % 3));
    const KeySignature sevenSharps(KeySignature::keyCs);
    const KeySignature sevenFlats(KeySignature::keyCf);
    const Clef clef(Clef::TREBLE8);

    paint([&](QPainter& g) {
        imp->draw(g, clef, clefPoint);
        imp->draw(g, sevenSharps, points);
    });
    EXPECT_EQ(boxAt(38, clefPoint.x(), clefPoint.y()), QRect(10, 52, 22, 62));
    // The expected inside is the canvas: a clef is drawn without any fill, unlike heads and note
    // accidentals.
    expectGlyphOverFill(image, boxAt(38, clefPoint.x(), clefPoint.y()), inkOf(38), CANVAS);
    // The octave-lower clef's 8 hangs just below the clef's box, outside what the layout measures.
    EXPECT_EQ(boxAt(240, clefPoint.x(), clefPoint.y()), QRect(16, 115, 9, 12));
    expectGlyphOverFill(image, boxAt(240, clefPoint.x(), clefPoint.y()), inkOf(240), CANVAS);
    for (const QPoint& p : points) {
        SCOPED_TRACE(p.x());
        EXPECT_EQ(offFrame(image, boxAt(35, p.x(), p.y()), inkOf(35)), "");
    }

    paint([&](QPainter& g) {
        // Erasing has to whiten the full box, including the transparent inside that drawing left
        // as canvas.
        imp->erase(g, sevenSharps, points);
        imp->erase(g, clef, clefPoint);
    });
    EXPECT_EQ(offPixels(image, boxAt(38, clefPoint.x(), clefPoint.y()), WHITE), "");
    EXPECT_EQ(offPixels(image, boxAt(240, clefPoint.x(), clefPoint.y()), WHITE), "");
    for (const QPoint& p : points)
        EXPECT_EQ(offPixels(image, boxAt(35, p.x(), p.y()), WHITE), "") << p.x();
    // The plain treble clef has no 8.
    image.fill(CANVAS);
    paint([&](QPainter& g) { imp->draw(g, Clef(Clef::TREBLE), clefPoint); });
    EXPECT_EQ(offPixels(image, boxAt(240, clefPoint.x(), clefPoint.y()).adjusted(-1, -1, 1, 1), CANVAS), "");

    // Flats, and no more accidentals than there are points to put them at.
    image.fill(CANVAS);
    // The key has seven flats but gets three points. The fourth place, at (64, 60), must stay
    // bare.
    paint([&](QPainter& g) { imp->draw(g, sevenFlats, std::span(points).first(3)); });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(offFrame(image, boxAt(98, points[i].x(), points[i].y()), inkOf(98)), "") << i;
    EXPECT_EQ(offPixels(image, boxAt(98, points[3].x(), points[3].y()), CANVAS), "");
}

TEST_F(NotationDrawingTest, CMajorAndTheTimeSignatureDrawAndEraseNothing) {
    // Seven points are enough for any signature, so an empty result can only come from the key
    // having no accidentals.
    const std::vector<QPoint> points(7, QPoint(50, 60));
    // QImage shares its data until one copy is changed. Painting detaches `image`, so `before`
    // keeps the old pixels.
    const QImage before = image;
    paint([&](QPainter& g) {
        imp->draw(g, KeySignature(KeySignature::keyC), points);
        imp->draw(g, TimeSignature(4, 4), QPoint(50, 60));
        imp->erase(g, KeySignature(KeySignature::keyC), points);
        imp->erase(g, TimeSignature(4, 4), QPoint(50, 60));
    });
    EXPECT_EQ(image, before);
}

// The head's fill and the accidental's ink take the note's colour: custom, else mouse, else selected, else
// none. The colours set through ColoredSettings are kept but never drawn with.
TEST_F(NotationDrawingTest, TheNoteColourShowsThroughTheHeadsTransparentPixelsInPrecedenceOrder) {
    // Magenta is expected nowhere below, so any use of these three settings would show up as a
    // wrong pixel.
    imp->setSetNoteColor(Qt::magenta);
    imp->setSelectedNoteColor(Qt::magenta);
    imp->setMouseNoteColor(Qt::magenta);
    struct Case {
        const char* name;
        bool custom, mouse, selected;
        QRgb fill;
    };
    const Case cases[] = {
        {"plain", false, false, false, WHITE},       {"selected", false, false, true, SELECTED},
        {"mouse", false, true, false, MOUSE},        {"selected mouse", false, true, true, MOUSE},
        {"custom", true, false, false, CUSTOM},      {"custom selected mouse", true, true, true, CUSTOM},
        {"custom mouse", true, true, false, CUSTOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fill(CANVAS);
        // A fresh note for each case keeps flags and colour from carrying over. The head box spans
        // x 60 to 73 and the sign box x 40 to 47, far enough apart for both outer rings to be bare
        // canvas.
        NotationNoteOcc note = noteOf(Note::Ds, 4);
        note.x = 60;
        note.y = 40;
        note.accX = 40;
        note.accY = 40;
        // Without this call the custom colour stays invalid, which is what lets the mouse and
        // selected colours take effect.
        if (c.custom)
            note.setCustomColor(QColor(CUSTOM));
        note.setItsAMouse(c.mouse);
        note.setSelected(c.selected);
        paint([&](QPainter& g) { imp->draw(g, note, true, true); });

        // The fill lies one pixel inside the head box at each side and 3 pixels above and below the head point,
        // which with this picture is the whole of its transparent inside.
        expectGlyphOverFill(image, boxAt(119, 60, 40), inkOf(119), c.fill);
        EXPECT_EQ(boxAt(119, 60, 40).adjusted(1, 1, -1, -1), QRect(61, 37, 12, 7));
        // The sign stays readable: its box is white as a plain sign's, and its ink takes the colour.
        const QRect sign = boxAt(35, 40, 40);
        EXPECT_EQ(offPixels(image, sign.adjusted(1, 1, -1, -1), WHITE), "") << "inside the sign";
        EXPECT_EQ(offFrame(image, sign.adjusted(-1, -1, 1, 1), CANVAS), "") << "around the sign";
        // An uncoloured sign must keep the picture's exact ink. A coloured one may be a lighter
        // shade, so only its hue is compared.
        if (c.fill == WHITE)
            EXPECT_EQ(offFrame(image, sign, inkOf(35)), "") << "plain ink";
        else
            EXPECT_EQ(offInkOf(image, sign, QColor(c.fill)), "") << "coloured ink";
    }
}

TEST_F(NotationDrawingTest, HeadsAndAccidentalsLandAtTheirOwnPointsAndEachCanBeLeftOut) {
    struct Case {
        int fn;
        InputType type;
        int head, sign;
    };
    // The five rows go through each accidental from double flat to double sharp and use both kinds
    // of head.
    const Case cases[] = {
        {Note::Gff, NoteOcc::REGULAR, 119, 186},  {Note::Gf, NoteOcc::REGULAR, 119, 98},
        {Note::G, NoteOcc::HARMONIC, 225, 110},   {Note::Gs, NoteOcc::REGULAR, 119, 35},
        {Note::Gss, NoteOcc::HARMONIC, 225, 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Note(c.fn).toString());
        NotationNoteOcc note = noteOf(c.fn, 3, c.type);
        // Head and sign points differ in both x and y, so mixing up the two pairs would move a
        // glyph out of its expected box.
        note.x = 120;
        note.y = 70;
        note.accX = 60;
        note.accY = 90;

        image.fill(CANVAS);
        // The first flag stands for the head and the second for the accidental, in draw, erase and
        // getWidth alike.
        paint([&](QPainter& g) { imp->draw(g, note, false, true); });
        expectGlyphOverFill(image, boxAt(c.sign, 60, 90), inkOf(c.sign), WHITE);
        EXPECT_EQ(offPixels(image, boxAt(c.head, 120, 70).adjusted(-1, -1, 1, 1), CANVAS), "") << "no head";

        image.fill(CANVAS);
        paint([&](QPainter& g) { imp->draw(g, note, true, false); });
        EXPECT_EQ(offFrame(image, boxAt(c.head, 120, 70), inkOf(c.head)), "");
        // The fill covers y 67 to 73, three pixels either side of the head point. The harmonic
        // head's inside runs from y 65 to 74, so the fill does not reach all of it and
        // expectGlyphOverFill cannot be used here.
        EXPECT_EQ(offPixels(image, QRect(121, 67, glyph(c.head).width - 2, 7), WHITE), "") << "head fill";
        EXPECT_EQ(offPixels(image, boxAt(c.sign, 60, 90).adjusted(-1, -1, 1, 1), CANVAS), "") << "no sign";

        // The head from the previous step is still on the image, so adding the sign gives a
        // complete note whose parts can then be erased one at a time.
        paint([&](QPainter& g) { imp->draw(g, note, false, true); });
        paint([&](QPainter& g) { imp->erase(g, note, true, false); });
        EXPECT_EQ(offPixels(image, boxAt(c.head, 120, 70), WHITE), "") << "head erased";
        EXPECT_EQ(offFrame(image, boxAt(c.sign, 60, 90), inkOf(c.sign)), "") << "sign kept";
        paint([&](QPainter& g) { imp->erase(g, note, false, true); });
        EXPECT_EQ(offPixels(image, boxAt(c.sign, 60, 90), WHITE), "") << "sign erased";
    }
}

TEST_F(NotationDrawingTest, ANoteRedrawsItsGroupsLedgerLinesOverItsFillAndErasingLeavesThem) {
    NoteGroup group(6);
    group.numHiLeg = 2;
    group.hiLegX = 40;
    group.hiLegY = 30;
    group.hiLegWidth = 20;
    group.numLoLeg = 3;
    group.loLegX = 100;
    group.loLegY = 100;
    group.loLegWidth = 17;
    // The ledger lines as the note should leave them: pixel rows with their first and last x.
    struct Line {
        int y, left, right;
    };
    // Lines above step up by 8 from hiLegY and lines below step down by 8 from loLegY: 30 and 22,
    // then 100, 108 and 116. A width of 20 from x 40 ends at x 60, both ends included.
    const Line lines[] = {{30, 40, 60}, {22, 40, 60}, {100, 100, 117}, {108, 100, 117}, {116, 100, 117}};
    auto expectLedgerLines = [&] {
        for (const Line& line : lines) {
            SCOPED_TRACE(line.y);
            EXPECT_EQ(offPixels(image, QRect(QPoint(line.left, line.y), QPoint(line.right, line.y)), BLACK), "");
            // The neighbours on both sides must not be black, which pins the length as well as the
            // position.
            EXPECT_NE(image.pixel(line.left - 1, line.y), BLACK);
            EXPECT_NE(image.pixel(line.right + 1, line.y), BLACK);
        }
        // Rows 14 and 124 are where one line more would fall on either side: 22 - 8 and 116 + 8.
        EXPECT_EQ(offPixels(image, QRect(40, 14, 21, 1), CANVAS), "") << "no third line above";
        EXPECT_EQ(offPixels(image, QRect(100, 124, 18, 1), CANVAS), "") << "no fourth line below";
    };

    NotationNoteOcc note = noteOf(Note::C, 5);
    note.x = 43;
    note.y = 30; // the head sits on the first upper ledger line
    note.setItsAMouse(true);
    paint([&](QPainter& g) { imp->draw(g, note, true, false); });
    // At x 41 the pixel lies left of the head box, which starts at 43, but within the span a
    // ledger line would have.
    EXPECT_EQ(image.pixel(41, 30), CANVAS) << "no group: no ledger lines";
    EXPECT_EQ(image.pixel(50, 30), MOUSE) << "no group: the fill covers the line's place";

    // The note only points to the group, which must therefore outlive every draw and erase of the
    // note. With the pointer set, drawing the head also draws all of the group's lines, even those
    // far from this note.
    note.ng = &group;
    paint([&](QPainter& g) { imp->draw(g, note, true, false); });
    expectLedgerLines();
    // The fill spans y 27 to 33, so row 29 shows that only the line's own row was painted over.
    EXPECT_EQ(image.pixel(50, 29), MOUSE) << "the fill stays beside the line";

    paint([&](QPainter& g) { imp->erase(g, note, true, false); });
    // The erased box is x 43 to 56 and y 26 to 34. That cuts the middle out of the line at y 30,
    // leaves its end at x 60, and does not touch the line at y 22. A caller that wants the gap
    // closed has to draw again.
    EXPECT_EQ(image.pixel(50, 30), WHITE) << "the head's box is erased";
    EXPECT_EQ(image.pixel(60, 30), BLACK) << "the line outside it stays";
    EXPECT_EQ(offPixels(image, QRect(40, 22, 21, 1), BLACK), "");

    // Erasing leaves the background colour as the painter's colour; the next drawing must not inherit it.
    image.fill(CANVAS);
    // Both calls must share one painter, because a second paint() would start with fresh painter
    // state and the check would prove nothing.
    paint([&](QPainter& g) {
        imp->erase(g, Clef(Clef::TREBLE8), QPoint(150, 150));
        imp->draw(g, note, true, false);
    });
    expectLedgerLines();
}

TEST(NotationNoteOccTest, ACopyKeepsTheLayoutButNotTheDrawingPointColourOrGroup) {
    NoteOcc mouse(Note(Note::Ef, 4), 2, NoteOcc::HARMONIC, true);
    mouse.setItsAMouse(true);
    mouse.setPlaying(true);
    const NotationNoteOcc fresh(mouse, 37);
    // equals() holds although the mouse and playing flags are dropped, so it does not compare
    // those two.
    EXPECT_TRUE(fresh.equals(mouse));
    EXPECT_TRUE(fresh.getSelected());
    EXPECT_FALSE(fresh.getItsAMouse());
    EXPECT_FALSE(fresh.getPlaying());
    // The position is the one passed in, independent of the note's own.
    EXPECT_EQ(fresh.sp, 37);
    EXPECT_EQ(fresh.xoff, 0);
    EXPECT_EQ(fresh.accX, 0);
    EXPECT_FALSE(fresh.showingAcc);
    EXPECT_FALSE(fresh.getCustomColor().isValid());
    EXPECT_EQ(fresh.ng, nullptr);

    NoteGroup group(6);
    // Every layout field gets a value other than its default, so a field that is wrongly dropped
    // or wrongly carried over shows up in the copy.
    NotationNoteOcc laidOut(mouse, 37);
    laidOut.x = 11;
    laidOut.y = 12;
    laidOut.xoff = -14;
    laidOut.yoff = 65;
    laidOut.showingAcc = true;
    laidOut.positioned = true;
    laidOut.accCol = 2;
    laidOut.accX = 3;
    laidOut.accY = 65;
    laidOut.flipper = true;
    laidOut.setCustomColor(Qt::blue);
    laidOut.ng = &group;
    const NotationNoteOcc copy(laidOut);
    EXPECT_TRUE(copy.equals(laidOut));
    EXPECT_EQ(std::tuple(copy.xoff, copy.yoff, copy.sp, copy.showingAcc, copy.accX, copy.accY),
              std::tuple(-14, 65, 37, true, 3, 65));
    // These fall back to their defaults, so a copy has to be placed again before it is drawn.
    EXPECT_EQ(std::tuple(copy.x, copy.y, copy.positioned, copy.accCol, copy.flipper),
              std::tuple(0, 0, false, 0, false));
    EXPECT_FALSE(copy.getCustomColor().isValid());
    // A copy belongs to no group until one is assigned, so drawing it adds no ledger lines.
    EXPECT_EQ(copy.ng, nullptr);
}

} // namespace

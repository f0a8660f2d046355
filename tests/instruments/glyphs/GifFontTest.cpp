// The glyph-image font: boxes, font identity, and painting and erasing on a back buffer.
#include "global/AppClass.h"
#include "instruments/glyphs/GifGraphics.h"
#include "instruments/glyphs/StaffFont.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

constexpr QRgb CANVAS = 0xff3050a0;
constexpr QRgb INK = 0xff000000;
constexpr QRgb BACK = 0xfff8f0c8; // the erasing colour: anything but the white a careless erase would use

QImage canvas() {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(CANVAS);
    return image;
}

// A glyph picture with a checkerboard of ink and holes, so both kinds of pixel sit all over the box.
QImage checkerPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            if ((row + col) % 2 == 0)
                picture.setPixel(col, row, INK);
    return picture;
}

// Qt writes no GIF; its reader recognises PNG bytes under a .gif name, which is enough for a fixture.
QByteArray pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The same checkerboard, 11 x 11, as a real GIF: two colours, the second the transparent index, the way
// the program's own glyph pictures are stored.
QByteArray checkerGif11() {
    static const unsigned char bytes[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x0b, 0x00, 0x0b, 0x00, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x0b, 0x00, 0x0b, 0x00,
        0x00, 0x02, 0x0d, 0x44, 0x8c, 0xa7, 0xc9, 0xeb, 0x0d, 0x9f, 0x8c, 0x74, 0xda, 0x8a, 0x6f, 0x01, 0x00, 0x3b};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QString pictureName(int code) {
    return QStringLiteral("images/s32a/S32a%1.gif").arg(code);
}

class GifFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!AppClass::hostComponent)
            appClass = std::make_unique<AppClass>(nullptr, false); // process-wide, like the program's own
    }
    static inline std::unique_ptr<AppClass> appClass;

    // Builds the staff's font over whatever pictures the test has written into its own folder; each test
    // has a fresh folder, so the process-wide picture cache never hands one test another's pictures.
    void makeFont() {
        font = std::make_unique<StaffFont>(QStringLiteral("Sonava"), GifFont::ANTIALIASED, 32);
        gg.setFont(font.get());
        gg.setBackground(QColor::fromRgb(BACK));
    }

    ProgramFolder folder;
    std::unique_ptr<StaffFont> font;
    GifGraphics gg;
};

struct Box {
    int code;
    int width, height, xoff, yoff;
};

// The staff's layout is built on these boxes; a code with no glyph measures 0 and 0.
constexpr Box BOXES[] = {
    {35, 8, 28, 0, -14},   {38, 22, 62, 0, -48},  {98, 7, 24, 0, -18},  {110, 6, 26, 0, -14}, {119, 14, 9, 0, -4},
    {186, 13, 24, 0, -18}, {220, 11, 11, -1, -6}, {225, 11, 12, 0, -6}, {240, 9, 12, 6, 15},  {63, 0, 0, 0, 0},
    {250, 0, 0, 0, 0},     {0, 0, 0, 0, 0},       {255, 0, 0, 0, 0},    {-1, 0, 0, 0, 0},     {256, 0, 0, 0, 0},
};

TEST_F(GifFontTest, MeasurementsComeFromTheGlyphBoxesWithOrWithoutPictures) {
    makeFont(); // no pictures in this folder
    for (const Box& box : BOXES) {
        SCOPED_TRACE(box.code);
        EXPECT_EQ(gg.getWidth(box.code), box.width);
        EXPECT_EQ(gg.getHeight(box.code), box.height);
        EXPECT_EQ(gg.getXoff(box.code), box.xoff);
        EXPECT_EQ(gg.getYoff(box.code), box.yoff);
        const GifChar* glyph = font->getChar(box.code);
        EXPECT_EQ(glyph != nullptr, box.width > 0);
        if (glyph) {
            EXPECT_TRUE(glyph->isValid());
            EXPECT_EQ(glyph->getCharnum(), box.code);
        }
    }
    int glyphs = 0;
    for (int code = 0; code < GifFont::NUM_CODES; ++code)
        glyphs += font->getChar(code) != nullptr;
    EXPECT_EQ(glyphs, 9);

    const GifGraphics noFont;
    EXPECT_EQ(noFont.getWidth(38), 0);
}

TEST(GifFontIdentityTest, FontsAreEqualByNameStyleAndSizeAndAllHashAlike) {
    const GifFont sonava(QStringLiteral("Sonava"), GifFont::ANTIALIASED, 32);
    struct Case {
        const char* name;
        int style;
        int size;
        bool equal;
    };
    const Case cases[] = {
        {"Sonava", GifFont::ANTIALIASED, 32, true}, {"sonava", GifFont::ANTIALIASED, 32, false},
        {"Sonava", GifFont::PLAIN, 32, false},      {"Sonava", GifFont::ANTIALIASED, 24, false},
        {"", GifFont::ANTIALIASED, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GifFont other(QString::fromLatin1(c.name), c.style, c.size);
        EXPECT_EQ(sonava.equals(other), c.equal);
        EXPECT_EQ(other == sonava, c.equal);
        EXPECT_EQ(other.hashCode(), 0);
    }
    // The staff's font is a font like any other: its glyphs do not take part.
    const StaffFont staffFont(QStringLiteral("Sonava"), GifFont::ANTIALIASED, 32);
    EXPECT_TRUE(staffFont == sonava);
    EXPECT_EQ(staffFont.toString(), QStringLiteral("Sonava"));
    EXPECT_TRUE(staffFont.getFamily().isNull());
}

TEST(GifFontIdentityTest, EachStyleAnswersOnlyItsOwnQuestion) {
    for (int style : {GifFont::PLAIN, GifFont::BOLD, GifFont::ITALIC, GifFont::ANTIALIASED, 7}) {
        SCOPED_TRACE(style);
        const GifFont font(QStringLiteral("Sonava"), style, 32);
        EXPECT_EQ(font.getStyle(), style);
        EXPECT_EQ(font.isPlain(), style == 0);
        EXPECT_EQ(font.isBold(), style == 1);
        EXPECT_EQ(font.isItalic(), style == 2);
        EXPECT_EQ(font.isAntiAliased(), style == 3);
    }
}

// Every pixel of `image` is `inside` within `box` and CANVAS elsewhere.
void expectFilled(const QImage& image, const QRect& box, QRgb inside) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            wrong += image.pixel(x, y) != (box.contains(x, y) ? inside : CANVAS);
    EXPECT_EQ(wrong, 0);
}

TEST_F(GifFontTest, ErasingFillsExactlyTheGlyphBoxWithTheBackground) {
    folder.write(pictureName(35), pngBytes(checkerPicture(8, 28)));
    makeFont();
    struct Case {
        int code, x, y;
        QRect box;
    };
    const Case cases[] = {
        {35, 100, 50, QRect(100, 36, 8, 28)},  // sharp, picture present
        {220, 100, 50, QRect(99, 44, 11, 11)}, // double sharp reaches one pixel left of its point
        {38, 10, 60, QRect(10, 12, 22, 62)},   // treble clef
        {63, 10, 60, QRect()},                 // bass clef: no glyph, nothing to erase
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QImage image = canvas();
        QPainter g(&image);
        g.setPen(Qt::red); // whatever the caller drew with last, the erase uses the background
        gg.eraseByte(g, c.code, c.x, c.y);
        EXPECT_EQ(g.pen().color().rgb(), BACK);
        g.end();
        expectFilled(image, c.box, BACK);
    }
}

TEST_F(GifFontTest, GlyphWithoutAPictureDrawsNothingButStillErasesItsBox) {
    folder.write(pictureName(98), QByteArray("GIF89a, or so it claims")); // broken; every other one missing
    makeFont();
    for (const Box& box : BOXES) {
        SCOPED_TRACE(box.code);
        QImage image = canvas();
        QPainter g(&image);
        gg.drawByte(g, box.code, 100, 70);
        g.end();
        expectFilled(image, QRect(), 0);
    }
    QImage image = canvas();
    QPainter g(&image);
    gg.eraseByte(g, 98, 100, 70);
    g.end();
    expectFilled(image, QRect(100, 52, 7, 24), BACK);
}

TEST_F(GifFontTest, GlyphPaintsItsInkAtTheOffsetAndLeavesItsHolesAlone) {
    folder.write(pictureName(35), pngBytes(checkerPicture(8, 28)));
    folder.write(pictureName(220), checkerGif11());
    makeFont();
    struct Case {
        int code, x, y;
        QPoint topLeft;
        QSize size;
    };
    const Case cases[] = {
        {35, 100, 50, {100, 36}, {8, 28}},
        {220, 100, 50, {99, 44}, {11, 11}},
        {35, 0, 10, {0, -4}, {8, 28}}, // partly above the canvas: clipped, not shifted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QImage image = canvas();
        QPainter g(&image);
        gg.drawByte(g, c.code, c.x, c.y);
        g.end();
        const QRect box(c.topLeft, c.size);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool ink = box.contains(x, y) && (x - box.left() + y - box.top()) % 2 == 0;
                wrong += image.pixel(x, y) != (ink ? INK : CANVAS);
            }
        EXPECT_EQ(wrong, 0);
    }
}

// A coloured sign (the mouse's, a selection's) is its picture with the ink in that colour: black takes the
// colour, white stays white, an antialiased grey lies between, and holes stay holes.
TEST_F(GifFontTest, GlyphInkTakesAColourAndKeepsItsShadingAndHoles) {
    QImage picture(8, 28, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    picture.setPixel(1, 1, INK);
    picture.setPixel(2, 1, qRgb(128, 128, 128));
    picture.setPixel(3, 1, qRgb(255, 255, 255));
    folder.write(pictureName(35), pngBytes(picture));
    makeFont();

    const QColor red(240, 0, 0);
    QImage image = canvas();
    QPainter g(&image);
    gg.drawByte(g, 35, 100, 50, red); // the box's top-left corner at (100, 36)
    g.end();
    EXPECT_EQ(image.pixel(101, 37), red.rgb());
    EXPECT_EQ(image.pixel(102, 37), qRgb(247, 128, 128));
    EXPECT_EQ(image.pixel(103, 37), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(104, 37), CANVAS);
    EXPECT_EQ(image.pixel(100, 36), CANVAS);
}

} // namespace

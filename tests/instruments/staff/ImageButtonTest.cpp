// The picture button: commands on press and release for each kind, toggling, disabling, the bevel, the set
// face and the centred picture, all read from the button's back buffer.
#include "instruments/staff/ImageButton.h"
#include "global/AppClass.h"
#include "global/DoActionIF.h"
#include "instruments/staff/SheetMusic.h"
#include "support/ImageBounds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QStringList>
#include <QTest>

#include <array>

namespace {

// Builds small buttons around generated pictures, drives them with simulated mouse events or
// direct state calls, and compares the commands sent, the state and the painted pixels with fixed
// expectations. Commands end up in a Recorder attached to the button, while the look is read from
// its buffer, mostly as the bounding box of one colour. The geometry rests on a bevel that takes
// one pixel on the light sides and two on the dark ones, so a raised 60 x 28 button has a 57 x 25
// face starting at (1, 1). The last test checks how a row of buttons follows one chosen index.
constexpr QRgb PICTURE = 0xffc03020;

class Recorder : public DoActionIF {
public:
    // Appends in order of arrival and never clears, so a list checked after the release still
    // holds what the press sent.
    void doAction(const QString& command) override { commands << command; }
    QStringList commands;
};

// One opaque colour throughout, so the bounds of that colour in a buffer are the area where the
// picture was painted.
QImage solidPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(PICTURE);
    return picture;
}

// QColor::rgb gives an alpha of 255, as QImage::pixel does for an opaque pixel, so the two compare
// directly.
QRgb rgb(const QColor& colour) {
    return colour.rgb();
}

// The point (5, 5) lies inside even the smallest button here, 20 x 20, and release uses the same
// point, so the pointer never leaves the button in between.
void press(ImageButton& button, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mousePress(&button, which, {}, QPoint(5, 5));
}

void release(ImageButton& button, Qt::MouseButton which = Qt::LeftButton) {
    QTest::mouseRelease(&button, which, {}, QPoint(5, 5));
}

// Plain goes down and stays down, Toggle flips on each press, and ReleaseReporting sends a second
// command and comes back up when the mouse is let go.
enum class Kind { Plain, Toggle, ReleaseReporting };

// The kind is settled by the constructor chosen: a trailing true makes a toggle, and a second
// label is the command for the release. The picture may be null, as the toggle test passes it.
std::unique_ptr<ImageButton> make(Kind kind, const QImage* picture, bool set = false) {
    const QString label = QStringLiteral("Play Again");
    const QSize size(60, 28);
    switch (kind) {
    case Kind::Plain:
        return std::make_unique<ImageButton>(label, picture, set, size);
    case Kind::Toggle:
        return std::make_unique<ImageButton>(label, picture, set, size, true);
    case Kind::ReleaseReporting:
        return std::make_unique<ImageButton>(label, QStringLiteral("Stop That"), picture, set, size);
    }
    // Reached by none of the three kinds; it gives the function a result on the path after the
    // switch.
    return nullptr;
}

TEST(ImageButtonTest, EachKindSendsItsCommandsAndKeepsItsState) {
    const QImage picture = solidPicture(20, 10);
    struct Case {
        const char* name;
        Kind kind;
        bool startsSet;
        Qt::MouseButton mouse;
        QStringList afterPress;
        bool setAfterPress;
        // The whole list so far, including the command from the press: {play, stop} means the
        // release added only stop.
        QStringList afterRelease;
        bool setAfterRelease;
    };
    const QString play = QStringLiteral("Play Again");
    const QString stop = QStringLiteral("Stop That");
    const Case cases[] = {
        {"plain button stays pressed", Kind::Plain, false, Qt::LeftButton, {play}, true, {play}, true},
        {"plain button pressed again", Kind::Plain, true, Qt::LeftButton, {play}, true, {play}, true},
        {"toggle sets", Kind::Toggle, false, Qt::LeftButton, {play}, true, {play}, true},
        {"toggle clears", Kind::Toggle, true, Qt::LeftButton, {play}, false, {play}, false},
        {"release-reporting", Kind::ReleaseReporting, false, Qt::LeftButton, {play}, true, {play, stop}, false},
        {"right button presses too", Kind::ReleaseReporting, false, Qt::RightButton, {play}, true, {play, stop}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new button and recorder for each row, so neither state nor commands carry over from
        // the row before.
        auto button = make(c.kind, &picture, c.startsSet);
        Recorder recorder;
        button->setActionGuy(&recorder);
        button->show();
        press(*button, c.mouse);
        EXPECT_EQ(recorder.commands, c.afterPress);
        EXPECT_EQ(button->getState(), c.setAfterPress);
        release(*button, c.mouse);
        EXPECT_EQ(recorder.commands, c.afterRelease);
        EXPECT_EQ(button->getState(), c.setAfterRelease);
        // The look follows the state: a set button is filled almost white.
        EXPECT_EQ(button->buffer().pixel(30, 25), rgb(c.setAfterRelease ? AppClass::ALMOST_WHITE : AppClass::WHITE));
    }
}

TEST(ImageButtonTest, ToggleFlipsOnEveryPressAndSetStateSendsNothing) {
    auto button = make(Kind::Toggle, nullptr);
    Recorder recorder;
    button->setActionGuy(&recorder);
    button->show();
    // The button starts unset, so three presses give set, clear, set.
    const bool expected[] = {true, false, true};
    for (bool state : expected) {
        press(*button);
        release(*button);
        EXPECT_EQ(button->getState(), state);
    }
    // Three presses and three releases give three commands, so a toggle's releases are silent.
    EXPECT_EQ(recorder.commands.size(), 3);

    // The third press left the button set, so this is a real change of state and the unchanged
    // count shows that it sent nothing.
    button->setState(false);
    EXPECT_FALSE(button->getState());
    EXPECT_EQ(recorder.commands.size(), 3);
    EXPECT_EQ(button->toString(), QStringLiteral("Play Again"));
}

TEST(ImageButtonTest, DisabledButtonsSendNothingAndShowTheirPictureGreyedOut) {
    const QImage picture = solidPicture(57, 25); // fills the face inside the bevel
    for (Kind kind : {Kind::Plain, Kind::Toggle, Kind::ReleaseReporting}) {
        SCOPED_TRACE(int(kind));
        auto button = make(kind, &picture);
        Recorder recorder;
        button->setActionGuy(&recorder);
        button->show();
        button->doDisable();
        press(*button);
        release(*button);
        EXPECT_TRUE(recorder.commands.isEmpty());
        // Even the plain kind, which would otherwise stay down, ignores the press.
        EXPECT_FALSE(button->getState());

        // No stripes: every pixel of the picture is one light grey, lighter than the picture's own grey.
        const QImage& face = button->buffer();
        const QRgb greyed = face.pixel(30, 14);
        EXPECT_EQ(boundsOf(face, greyed), QRect(1, 1, 57, 25));
        EXPECT_TRUE(qRed(greyed) == qGreen(greyed) && qGreen(greyed) == qBlue(greyed))
            << QColor(greyed).name().toStdString();
        // The grey value of PICTURE is 95 by Qt's weighting, (192 * 11 + 48 * 16 + 32 * 5) / 32,
        // so the greyed picture must be lighter than 135.
        EXPECT_GT(qGray(greyed), qGray(PICTURE) + 40);

        button->doEnable();
        EXPECT_EQ(boundsOf(button->buffer(), PICTURE), QRect(1, 1, 57, 25));
        press(*button);
        // Only the press after enabling counts; the one made while disabled is not delivered late.
        EXPECT_EQ(recorder.commands.size(), 1);
    }
}

// The pictures are drawn on light faces of their own: a set button must still look set.
TEST(ImageButtonTest, ASetButtonsFaceShowsThroughThePicturesLightPartsAndItsInkStays) {
    // RGB32 has no transparency, so the white here is real paint and not a hole through which the
    // face would show anyway.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(AppClass::WHITE);
    picture.setPixel(10, 5, qRgb(0, 0, 0));
    ImageButton button(QStringLiteral("More Info"), &picture, false, QSize(60, 28), true);
    // An empty rectangle means that the colour occurs nowhere: an unset button has no trace of the
    // set face.
    EXPECT_EQ(boundsOf(button.buffer(), rgb(AppClass::ALMOST_WHITE)), QRect());
    EXPECT_EQ(button.buffer().pixel(29, 13), qRgb(0, 0, 0)); // the picture centred at (19, 8)

    button.setState(true);
    const QImage& set = button.buffer();
    EXPECT_EQ(boundsOf(set, rgb(AppClass::WHITE)), QRect()) << "no white left on a set face";
    EXPECT_EQ(set.pixel(30, 14), qRgb(0, 0, 0)); // moved one pixel in with the pressed bevel
    EXPECT_EQ(set.pixel(25, 12), rgb(AppClass::ALMOST_WHITE)) << "the picture's white takes the set face";
}

TEST(ImageButtonTest, AToggleShowsItsSetPictureWhileSet) {
    const QImage more = solidPicture(20, 10);
    QImage less(20, 10, QImage::Format_RGB32);
    less.fill(qRgb(20, 40, 160));
    ImageButton button(QStringLiteral("More Info"), &more, false, QSize(60, 28), true);
    // Only the set state uses this second picture; the one given to the constructor must return
    // when the toggle clears.
    button.setSetPicture(&less);
    button.show();
    EXPECT_EQ(boundsOf(button.buffer(), PICTURE), QRect(19, 8, 20, 10));
    press(button);
    EXPECT_EQ(boundsOf(button.buffer(), PICTURE), QRect());
    // Compares the middle of the picture with bare face at (4, 4), so the test asks only that
    // something is painted there and leaves its exact shade open.
    EXPECT_NE(button.buffer().pixel(30, 14), button.buffer().pixel(4, 4)) << "the set picture shows";
    // No release is needed between the two presses, because a toggle changes on the press alone.
    press(button);
    EXPECT_EQ(boundsOf(button.buffer(), PICTURE), QRect(19, 8, 20, 10));
}

TEST(ImageButtonTest, PictureIsCentredInsideTheBevelAndMovesWhenPressed) {
    const QImage picture = solidPicture(8, 28);
    ImageButton button(QStringLiteral("Snap Sharp"), &picture, false, QSize(25, 40));
    EXPECT_EQ(button.size(), QSize(25, 40));
    EXPECT_EQ(button.buffer().size(), QSize(25, 40));
    // The face is 22 x 37, so the picture starts at 1 + (22 - 8) / 2 = 8 across and 1 + (37 - 28)
    // / 2 = 5 down, with the half pixel dropped.
    EXPECT_EQ(boundsOf(button.buffer(), PICTURE), QRect(8, 5, 8, 28));

    // Raised: light top and left edges, dark bottom and right edges two pixels deep.
    const QImage& raised = button.buffer();
    EXPECT_EQ(raised.pixel(12, 0), rgb(AppClass::LIGHT_SHADOW));
    EXPECT_EQ(raised.pixel(0, 20), rgb(AppClass::LIGHT_SHADOW));
    EXPECT_EQ(raised.pixel(12, 39), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(raised.pixel(12, 38), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(raised.pixel(24, 20), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(raised.pixel(23, 20), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(raised.pixel(2, 2), rgb(AppClass::WHITE));

    // The buffer is fetched again after this call, so the pressed checks do not depend on what the
    // earlier reference shows.
    button.setState(true);
    // The colour is sampled from inside the picture instead of being assumed to be PICTURE; its
    // bounds show the same size, one pixel further right and down.
    EXPECT_EQ(boundsOf(button.buffer(), button.buffer().pixel(12, 20)), QRect(9, 6, 8, 28));
    // Pressed in: dark top and left edges two pixels deep, light bottom and right edges.
    const QImage& pressed = button.buffer();
    EXPECT_EQ(pressed.pixel(12, 0), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(pressed.pixel(12, 1), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(pressed.pixel(1, 20), rgb(AppClass::DARK_SHADOW));
    EXPECT_EQ(pressed.pixel(12, 39), rgb(AppClass::LIGHT_SHADOW));
    EXPECT_EQ(pressed.pixel(24, 20), rgb(AppClass::LIGHT_SHADOW));
    // Row 38 was dark while raised. Pressed, the bottom edge is one pixel deep, so this row
    // belongs to the face.
    EXPECT_EQ(pressed.pixel(12, 38), rgb(AppClass::ALMOST_WHITE));
}

TEST(ImageButtonTest, PictureLargerThanTheButtonStartsAtTheBevel) {
    const QImage picture = solidPicture(40, 40);
    ImageButton button(QStringLiteral("Next"), &picture, false, QSize(20, 20));
    // The face left of and above the picture is bevel only; the lower and right edges are drawn over it.
    EXPECT_EQ(boundsOf(button.buffer(), PICTURE), QRect(1, 1, 17, 17));
}

TEST(ImageButtonTest, MissingPictureDrawsOnlyTheBevelAndKeepsTheSize) {
    const QImage missing; // what the resource locator answers for a file that is not there
    // The pointer is valid but the image is null, a different case from passing no picture at all.
    ImageButton fixedButton(QStringLiteral("Next"), &missing, false, QSize(60, 28));
    EXPECT_EQ(fixedButton.size(), QSize(60, 28));
    EXPECT_EQ(boundsOf(fixedButton.buffer(), rgb(AppClass::WHITE)), QRect(1, 1, 57, 25));

    const QImage picture = solidPicture(30, 20);
    // The extra false selects a button that is not fixed in size: 60 x 28 is then only its size
    // hint.
    ImageButton loose(QStringLiteral("Next"), &picture, false, false, QSize(60, 28));
    EXPECT_EQ(loose.sizeHint(), QSize(60, 28));
    EXPECT_EQ(loose.getSize(), QSize(33, 23)); // the picture and its bevel, until a layout sizes it
    // A visible widget gets its resize event at once, while a hidden one gets it only when shown,
    // so showing first lets the buffer be checked straight after resize.
    loose.show();
    loose.resize(50, 30);
    EXPECT_EQ(loose.buffer().size(), QSize(50, 30));
    EXPECT_EQ(boundsOf(loose.buffer(), PICTURE), QRect(1 + 8, 1 + 3, 30, 20));
}

TEST(SheetMusicTest, LeaveOnlyLetsPictureButtonsMirrorTheItems) {
    QAction first(QStringLiteral("a")), second(QStringLiteral("b"));
    // QAction ignores setChecked unless it is checkable.
    first.setCheckable(true);
    second.setCheckable(true);
    const std::array<QAction*, 2> items{&first, &second};
    ImageButton one(QStringLiteral("a"), nullptr, true, QSize(20, 20));
    ImageButton two(QStringLiteral("b"), nullptr, false, QSize(20, 20));
    ImageButton spare(QStringLiteral("c"), nullptr, true, QSize(20, 20));
    const std::array<ImageButton*, 3> buttons{&one, &two, &spare};

    // The buttons start the other way round, first set and second clear, so both have to change.
    // The spare starts set, so clearing it by mistake would show.
    SheetMusic::leaveOnly(items, buttons, 1);
    EXPECT_FALSE(one.getState());
    EXPECT_TRUE(two.getState());
    EXPECT_TRUE(spare.getState()) << "a button without an item is left alone";
    // Relies on the call before: the second button is still set from it, and would be cleared here
    // if it were touched.
    SheetMusic::leaveOnly(items, std::span<ImageButton* const>(buttons).first(1), 0);
    EXPECT_TRUE(one.getState());
    EXPECT_TRUE(two.getState()) << "fewer buttons than items: the rest are left alone";
}

} // namespace

/*
 * Builds the button row of a show-me window and shows the tonic and the form name in it. The
 * constructor adds the parts from left to right, and chordStyle decides the pictures, the tooltips
 * and whether the "Many" arrows exist. Buttons report to the mode given at construction. A button
 * whose picture cannot be loaded is left out, so code that uses a button pointer tests it first.
 */
#include "modes/ShowMeModePanel.h"

#include "global/AppClass.h"
#include "instruments/staff/ImageButton.h"
#include "modes/ModeFrame.h"
#include "modes/NameCanvas.h"
#include "modes/NoteCanvas.h"

#include <QHBoxLayout>

#include <utility>

namespace {

// The row's parts sit 5 pixels apart and 5 below the row's top edge, centred across it.
constexpr int GAP = 5;
// In scale style the eight parts take 484 pixels and their seven gaps 35, together 519. Chord
// style adds two arrows and two gaps, 66 more, for 585. Both fit the 640 of
// ShowMeMode::SMM_FRAME_WIDTH; check the sum again when a size changes or a part is added.
constexpr QSize MORE_INFO_SIZE{134, 28};
constexpr QSize PLAY_SIZE{90, 28};
constexpr QSize LABEL_SIZE{60, 28};
constexpr QSize NAME_SIZE{42, 28};
constexpr QSize ARROW_SIZE{28, 28};

// A picture that is missing and one that is empty both come back as null, so callers need a single
// test.
const QImage* loadedPicture(const QString& pictureFile) {
    const QImage* picture = AppClass::getImage(pictureFile);
    return picture && !picture->isNull() ? picture : nullptr;
}

} // namespace

ShowMeModePanel::ShowMeModePanel(DoActionIF& mode, int width, int height, const QString& moreInfoFile, bool chordStyle)
    : smm(&mode), dim(width, height), imageFile(moreInfoFile) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, GAP, 0, 0);
    row->setSpacing(GAP);
    // This stretch and the one added at the end share the spare width equally, which centres the
    // parts.
    row->addStretch();
    const auto add = [row](QWidget* part) {
        row->addWidget(part, 0, Qt::AlignTop);
        return part;
    };
    // A button that acts on press; its release says nothing.
    const auto onPress = [this, &add](QLatin1String command, const QString& pictureFile, QSize size) {
        // Without a picture nothing is added to the row and the caller's pointer becomes null.
        const QImage* picture = loadedPicture(pictureFile);
        if (!picture)
            return static_cast<ImageButton*>(nullptr);
        auto* button = new ImageButton(QString(command), QString(ModeFrame::DO_NADA), picture, false, size);
        button->setActionGuy(smm);
        add(button);
        return button;
    };

    // Unlike the buttons made by onPress, this one holds a state, which getMoreInfo reads back,
    // and it has a second picture for when it is set.
    if (const QImage* picture = loadedPicture(imageFile)) {
        moreInfo = new ImageButton(QString(ModeFrame::MORE_INFO), picture, true, MORE_INFO_SIZE, true);
        moreInfo->setSetPicture(loadedPicture(QString(ModeFrame::LESS_INFO_PICTURE)));
        moreInfo->setToolTip(QString(ModeFrame::MORE_INFO_TIP));
        moreInfo->setActionGuy(smm);
        add(moreInfo);
    }
    play = onPress(PLAY_NOTES,
                   chordStyle ? QStringLiteral("images/modes/PlayChord.gif")
                              : QStringLiteral("images/modes/PlayScale.gif"),
                   PLAY_SIZE);
    add(new NameCanvas(LABEL_SIZE.width(), LABEL_SIZE.height(),
                       chordStyle ? QStringLiteral("images/modes/Root.gif")
                                  : QStringLiteral("images/modes/Tonic.gif")));
    // Two canvases of the same class stand in the row: tc takes the root or tonic, nc the form
    // name. Each follows its own label picture.
    tc = new NoteCanvas(NAME_SIZE.width(), NAME_SIZE.height());
    tc->setToolTip(chordStyle ? QStringLiteral("The chord's root") : QStringLiteral("The scale's tonic"));
    add(tc);
    add(new NameCanvas(LABEL_SIZE.width(), LABEL_SIZE.height(), QStringLiteral("images/modes/FormName.gif")));
    nc = new NoteCanvas(NAME_SIZE.width(), NAME_SIZE.height());
    nc->setToolTip(chordStyle ? QStringLiteral("The open-position chord whose shape, moved up the neck, gives this one")
                              : QStringLiteral("The scale's form"));
    add(nc);
    if (chordStyle) {
        downMany = onPress(DOWN_MANY, QStringLiteral("images/modes/DownMany.gif"), ARROW_SIZE);
        upMany = onPress(UP_MANY, QStringLiteral("images/modes/UpMany.gif"), ARROW_SIZE);
    }
    downOne = onPress(DOWN_ONE, QStringLiteral("images/modes/DownOne.gif"), ARROW_SIZE);
    upOne = onPress(UP_ONE, QStringLiteral("images/modes/UpOne.gif"), ARROW_SIZE);
    // The array copies the pointers, so it has to come after all the buttons are made. A null
    // entry stands for a button that was not built, such as a "Many" arrow in scale style, and is
    // skipped.
    const std::pair<ImageButton*, const char*> tips[] = {
        {play, chordStyle ? "Play the notes one by one, then together" : "Play the scale"},
        {downMany, "To the previous recommended shape"},
        {upMany, "To the next recommended shape"},
        {downOne, "Move the fret window one step toward the nut"},
        {upOne, "Move the fret window one step toward the body"},
    };
    for (const auto& [button, tip] : tips)
        if (button)
            button->setToolTip(QString::fromLatin1(tip));
    row->addStretch();
}

bool ShowMeModePanel::getMoreInfo() const {
    // With no button to switch it, the information counts as shown.
    return moreInfo ? moreInfo->getState() : true;
}

void ShowMeModePanel::setMoreInfo(bool on) {
    // Without the button the request is dropped, and getMoreInfo goes on returning true.
    if (moreInfo)
        moreInfo->setState(on);
}

void ShowMeModePanel::setMouseNoteOcc(const Note& note) {
    nc->setMouseNoteOcc(note);
}

void ShowMeModePanel::clearMouseNoteOcc(const Note& note) {
    nc->clearMouseNoteOcc(note);
}

void ShowMeModePanel::setTonic(const Note& note) {
    // The canvas call has the same name as the one for the form name; only the target, tc instead
    // of nc, makes this the tonic.
    tc->setMouseNoteOcc(note);
}

void ShowMeModePanel::clearTonic(const Note& note) {
    tc->clearMouseNoteOcc(note);
}

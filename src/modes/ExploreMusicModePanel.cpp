/*
 * Builds the row of controls under the Explore Music banner and switches them on request. Each
 * button is given the mode as its command target, so presses bypass this class. A button exists
 * only if its picture was found, and the methods that use a button test for null first. The note
 * name display is made unconditionally and needs no such test.
 */
#include "modes/ExploreMusicModePanel.h"

#include "global/AppClass.h"
#include "instruments/staff/ImageButton.h"
#include "modes/CommandLabels.h"
#include "modes/ModeFrame.h"
#include "modes/NoteCanvas.h"
#include "modes/SimpleCanvas.h"

#include <QHBoxLayout>

namespace {

// The row's parts sit 5 pixels apart and 5 below the row's top edge, centred across it.
constexpr int GAP = 5;
constexpr QSize MORE_INFO_SIZE{134, 28};
constexpr QSize BUTTON_SIZE{80, 28};
constexpr QSize NOTE_NAME_SIZE{60, 28};

} // namespace

ExploreMusicModePanel::ExploreMusicModePanel(DoActionIF& mode, int width, int height) : cm(&mode), dim(width, height) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, GAP, 0, 0);
    row->setSpacing(GAP);
    row->addStretch();
    auto add = [row](QWidget* part) {
        row->addWidget(part, 0, Qt::AlignTop);
        return part;
    };
    // `cm` comes from the initialiser list, so it is already set when the first button is made
    // here.
    auto button = [this, &add](ImageButton* made) {
        made->setActionGuy(cm);
        add(made);
        return made;
    };

    using namespace CommandLabels;
    if (const QImage* picture = AppClass::getImage(QStringLiteral("images/modes/MoreLess.gif"))) {
        moreInfo = button(new ImageButton(QString(ModeFrame::MORE_INFO), picture, true, MORE_INFO_SIZE, true));
        moreInfo->setSetPicture(AppClass::getImage(QString(ModeFrame::LESS_INFO_PICTURE)));
        moreInfo->setToolTip(QString(ModeFrame::MORE_INFO_TIP));
    }
    if (const QImage* picture = AppClass::getImage(QStringLiteral("images/modes/PlayAll.gif"))) {
        // Two commands make this a hold button: the first goes out on the press, the second on the
        // release.
        playAll = button(new ImageButton(QString(PLAY_ALL), QString(STOP_ALL), picture, false, BUTTON_SIZE));
        playAll->setToolTip(QStringLiteral("Sound the placed notes while held"));
    }
    if (const QImage* picture = AppClass::getImage(QStringLiteral("images/modes/ClearAll.gif"))) {
        // The press sends DO_NADA, which is not among the mode's commands; CLEAR_ALL follows on
        // the release.
        clearAll =
            button(new ImageButton(QString(ModeFrame::DO_NADA), QString(CLEAR_ALL), picture, false, BUTTON_SIZE));
        clearAll->setToolTip(QStringLiteral("Take off every placed note"));
    }
    add(new SimpleCanvas(BUTTON_SIZE.width(), BUTTON_SIZE.height(), QStringLiteral("images/modes/Mouse.gif")));
    nc = new NoteCanvas(NOTE_NAME_SIZE.width(), NOTE_NAME_SIZE.height());
    nc->setToolTip(QStringLiteral("The note under the pointer"));
    add(nc);
    // Balances the stretch added first; without it the parts would sit at the right edge.
    row->addStretch();

    // Has to follow the creation of the buttons, since it passes over null ones.
    disablePlayAndClear();
}

bool ExploreMusicModePanel::getMoreInfo() const {
    return moreInfo ? moreInfo->getState() : true;
}

// Without the button the setting is dropped, and `getMoreInfo` goes on answering true.
void ExploreMusicModePanel::setMoreInfo(bool on) {
    if (moreInfo)
        moreInfo->setState(on);
}

void ExploreMusicModePanel::setMouseNoteOcc(const Note& note) {
    nc->setMouseNoteOcc(note);
}

void ExploreMusicModePanel::clearMouseNoteOcc(const Note& note) {
    nc->clearMouseNoteOcc(note);
}

void ExploreMusicModePanel::disablePlayAndClear() {
    for (ImageButton* button : {playAll, clearAll}) {
        if (button)
            button->doDisable();
    }
}

void ExploreMusicModePanel::enablePlayAndClear() {
    for (ImageButton* button : {playAll, clearAll}) {
        if (button)
            button->doEnable();
    }
}

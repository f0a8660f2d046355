/*
 * Builds one centred row of widgets and passes the mode's display calls on to them. The
 * constructor decides once which parts exist, from the flags and from which pictures load, and
 * leaves the pointers of absent parts null. Later calls test those pointers, so a caller can use
 * them without knowing which kind of quiz is shown. Button presses do not pass through the panel's
 * own methods: each button is given the mode as its action target.
 */
#include "modes/NoteQuizModePanel.h"

#include "global/AppClass.h"
#include "instruments/staff/ImageButton.h"
#include "modes/ModeFrame.h"
#include "modes/NameCanvas.h"
#include "modes/NoteCanvas.h"
#include "modes/ProgressCanvas.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// A centred row with 5-pixel gaps, 5 pixels below the top edge; shorter parts are centred on the buttons.
constexpr int GAP = 5;
constexpr int ROW_HEIGHT = 28;
} // namespace

NoteQuizModePanel::NoteQuizModePanel(DoActionIF& mode, int width, int height, const QString& imageFile, bool showLesson,
                                     bool useIntervals, bool playAgain)
    : dim(width, height) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);

    auto* row = new QHBoxLayout(this);
    // The bottom margin takes up the spare height, so the parts are centred in a 28-pixel band
    // rather than in the whole panel. With a height of 40 it is 40 - 5 - 28 = 7; below 33 the
    // subtraction would go negative, so it stops at 0.
    row->setContentsMargins(0, GAP, 0, qMax(0, height - GAP - ROW_HEIGHT));
    row->setSpacing(GAP);
    // This stretch and the one after the last part share the spare width equally, which centres
    // the row.
    row->addStretch();
    const auto add = [&](QWidget* part) {
        // The layout already belongs to the panel, so adding a part also makes the panel its
        // parent and owner; parts created without a parent need no delete.
        row->addWidget(part, 0, Qt::AlignVCenter);
        return part;
    };
    const auto addButton = [&](ImageButton* button) {
        button->setActionGuy(&mode);
        add(button);
        return button;
    };

    if (const QImage* picture = loadedPicture(imageFile)) {
        moreInfo = addButton(new ImageButton(QString(ModeFrame::MORE_INFO), picture, true, QSize(134, 28), true));
        moreInfo->setSetPicture(loadedPicture(QString(ModeFrame::LESS_INFO_PICTURE)));
        moreInfo->setToolTip(QString(ModeFrame::MORE_INFO_TIP));
    }
    if (const QImage* picture = loadedPicture(QStringLiteral("images/modes/ShowLesson.gif")); picture && showLesson) {
        show = addButton(
            new ImageButton(QString(ModeFrame::DO_NADA), QString(SHOW_LESSON), picture, false, QSize(100, 28)));
        show->setToolTip(QStringLiteral("Play every note of the quiz"));
    }
    if (const QImage* picture = loadedPicture(QStringLiteral("images/modes/Replay.gif")); picture && playAgain) {
        replay = addButton(new ImageButton(QString(PLAY_AGAIN), QString(STOP_THAT), picture, false, QSize(60, 28)));
        replay->setToolTip(QStringLiteral("Hear the question again while held"));
    }
    // The answered note and the "Next" button exclude each other: this one needs useIntervals
    // false, the other needs it true.
    if (!useIntervals) {
        nc = new NoteCanvas(60, 28);
        nc->setToolTip(QStringLiteral("The note asked"));
        add(nc);
    }
    pc = new ProgressCanvas(75, 10);
    add(pc);
    add(new NameCanvas(44, 28, QStringLiteral("images/modes/Done.gif")));
    summary = new QLabel(this);
    summary->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    summary->setFont(font);
    QPalette palette = summary->palette();
    palette.setColor(QPalette::WindowText, AppClass::WHITE);
    summary->setPalette(palette);
    // Room for the longest summary of a run ("20 right, 999 wrong"), kept while hidden so the row never moves.
    summary->setFixedWidth(QFontMetrics(font).horizontalAdvance(QStringLiteral("20 right, 999 wrong")));
    QSizePolicy policy = summary->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    summary->setSizePolicy(policy);
    summary->hide();
    add(summary);
    if (const QImage* picture = loadedPicture(QStringLiteral("images/modes/Next.gif")); picture && useIntervals) {
        next = addButton(new ImageButton(QString(NEXT), QString(ModeFrame::DO_NADA), picture, false, QSize(60, 28)));
        next->setToolTip(QStringLiteral("The next question"));
    }
    row->addStretch();
}

const QImage* NoteQuizModePanel::loadedPicture(const QString& pictureFile) {
    const QImage* picture = AppClass::getImage(pictureFile);
    // A null pointer and an empty image both come back as null, so callers need only one test
    // before they build a button.
    return picture && !picture->isNull() ? picture : nullptr;
}

bool NoteQuizModePanel::getMoreInfo() const {
    return moreInfo && moreInfo->getState();
}

void NoteQuizModePanel::setMoreInfo(bool on) {
    if (moreInfo)
        moreInfo->setState(on);
}

void NoteQuizModePanel::setMouseNoteOcc(const Note& note) {
    if (nc)
        nc->setMouseNoteOcc(note);
}

void NoteQuizModePanel::clearMouseNoteOcc(const Note& note) {
    if (nc)
        nc->clearMouseNoteOcc(note);
}

void NoteQuizModePanel::setProgress(int progress, int maxProgress) {
    // No null test is needed, as the constructor creates the progress bar for every kind of quiz.
    pc->setProgress(progress, maxProgress);
}

void NoteQuizModePanel::showRunSummary(int right, int wrong) {
    summary->setText(QStringLiteral("%1 right, %2 wrong").arg(right).arg(wrong));
    summary->show();
}

void NoteQuizModePanel::clearRunSummary() {
    summary->clear();
    summary->hide();
}

QString NoteQuizModePanel::getRunSummary() const {
    // Tests the label's own hidden flag, not isVisible(), which would also be false while the
    // window round it is hidden.
    return summary->isHidden() ? QString() : summary->text();
}

void NoteQuizModePanel::disableNext() {
    if (next)
        next->doDisable();
}

void NoteQuizModePanel::enableNext() {
    if (!next)
        return;
    next->doEnable();
    next->setState(false);
}

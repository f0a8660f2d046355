/*
 * Lays out the answer side of an interval quiz and turns clicks into answer labels. The
 * constructor puts displays and caption pictures at fixed pixel places, then builds the buttons. A
 * click runs through one handler to the callback given at construction; the panel judges nothing
 * and keeps no record of the answer. The setters and clearers pass straight to the note and
 * interval canvases, which hold what is shown.
 */
#include "modes/IntervalAnswerPanel.h"

#include "global/AppClass.h"
#include "global/Pause.h"
#include "modes/IntervalCanvas.h"
#include "modes/NameCanvas.h"
#include "modes/NoteCanvas.h"

#include <QFont>
#include <QPushButton>

namespace {

constexpr int SPLASH_MS = 250;

// A fixed label picture at (x, y).
void addName(QWidget* panel, const char* picture, QRect bounds) {
    // No pointer is kept here: once parented, the picture is deleted by Qt together with the
    // panel.
    auto* name = new NameCanvas(bounds.width(), bounds.height(), QLatin1String(picture));
    name->setParent(panel);
    name->move(bounds.topLeft());
}

} // namespace

// The given size is fixed, but the children's places are constants, so another size moves nothing
// and may cut off what lies to the right. The canvases are created without a parent and handed to
// the panel below, which then owns them.
IntervalAnswerPanel::IntervalAnswerPanel(IntervalAction action, int width, int height)
    : intervalAction(std::move(action)), dim(width, height), ncHi(new NoteCanvas(60, 28)), ncLo(new NoteCanvas(60, 28)),
      ic(new IntervalCanvas(111, 40)) {
    setFixedSize(dim);
    AppClass::setBackground(*this, AppClass::PURPLE_BACK);

    ncHi->setToolTip(QStringLiteral("The higher note"));
    ncLo->setToolTip(QStringLiteral("The lower note"));
    ic->setToolTip(QStringLiteral("The interval's name: quality and number"));
    ncHi->setParent(this);
    ncHi->move(80, 4);
    ncLo->setParent(this);
    ncLo->move(80, 40);
    ic->setParent(this);
    ic->move(222, 18);
    addName(this, "images/modes/HighNote.gif", QRect(1, 10, 80, 22));
    addName(this, "images/modes/LowNote.gif", QRect(1, 46, 80, 22));
    addName(this, "images/modes/IntervalName.gif", QRect(147, 14, 80, 53));
    addName(this, "images/modes/SpecificName.gif", QRect(340, 10, 91, 23));
    addName(this, "images/modes/GeneralName.gif", QRect(340, 43, 91, 23));
    doGeneratedCrap();
}

// Indexes 0 to 4 are the qualities, 41 pixels apart in the top row; 5 to 19 are the numbers. The
// index is also the slot in `buttons` that getButton reads, so the order here must stay.
void IntervalAnswerPanel::doGeneratedCrap() {
    const char* const qualities[] = {"d", "m", "M", "P", "A"};
    const char* const qualityNames[] = {"Diminished", "Minor", "Major", "Perfect", "Augmented"};
    QFont numberFont(QStringLiteral("DejaVu Sans"));
    numberFont.setPixelSize(10);

    for (int i = 0; i < NUM_BUTTONS; ++i) {
        QRect bounds;
        QString label;
        if (i < 5) {
            label = QLatin1String(qualities[i]);
            bounds = QRect(435 + 41 * i, 5, 35, 25);
        } else {
            const int n = i - 4; // the interval number, 1 to 15
            label = QString::number(n);
            // Numbers 1 to 8 fill one row and 9 to 15 the next, each an octave below its twin on
            // screen: 9 starts at x 460, right under 2, and 15 at 460 + 25 * 6 = 610, under 8.
            bounds = n <= 8 ? QRect(435 + 25 * (n - 1), 35, 22, 18) : QRect(460 + 25 * (n - 9), 57, 22, 18);
        }
        auto* button = new QPushButton(label, this);
        button->setToolTip(i < 5 ? QString::fromLatin1(qualityNames[i]) : QStringLiteral("Number %1").arg(label));
        button->setGeometry(bounds);
        if (i >= 5)
            button->setFont(numberFont);
        // The label is captured by value because the loop's own string is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, label] { buttonActionPerformed(label); });
        buttons[static_cast<size_t>(i)] = button;
    }
}

void IntervalAnswerPanel::buttonActionPerformed(const QString& label) {
    // Calling an empty std::function throws, so without a callback the clicks do nothing.
    if (intervalAction)
        intervalAction(label);
}

void IntervalAnswerPanel::splashColor(const QColor& colour) {
    // Both steps use repaint(), which paints at once; a queued update could be held back past the
    // pause, and the colour might never be seen.
    ic->splashColor(colour);
    ic->repaint();
    Pause::pause(SPLASH_MS);
    ic->clearSplashColor();
    ic->repaint();
}

void IntervalAnswerPanel::setNoteHi(const Note& note) {
    ncHi->setMouseNoteOcc(note);
}

void IntervalAnswerPanel::setNoteLo(const Note& note) {
    ncLo->setMouseNoteOcc(note);
}

void IntervalAnswerPanel::clearNoteHi() {
    ncHi->clearMouseNoteOcc();
}

void IntervalAnswerPanel::clearNoteLo() {
    ncLo->clearMouseNoteOcc();
}

void IntervalAnswerPanel::setInterval(const Interval& interval) {
    ic->setInterval(interval);
}

void IntervalAnswerPanel::clearInterval() {
    ic->clearInterval();
}

void IntervalAnswerPanel::dontUseOctaveNums() {
    ncHi->dontUseOctaveNums();
    ncLo->dontUseOctaveNums();
}

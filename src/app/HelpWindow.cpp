/*
 * Shows the built-in guide as rich text in a scrolling browser above a Close button. The whole
 * guide is one constant string from guideText, so the window needs no file and no network to fill
 * itself.
 */
#include "app/HelpWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow() : text(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Strumvalen Guitar Help"));
    text->setHtml(guideText());
    // Clicking a link would not make the browser load another page in place of the guide. The
    // guide has no links at present, so one added later would need its own handling of the click.
    text->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The window is hidden, not destroyed, so showing it again brings back the same browser with
    // its text already set.
    connect(buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QWidget::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // This is only the starting size: the user may change it, and the browser scrolls whatever
    // does not fit.
    resize(520, 460);
}

// The text is HTML, so a literal "greater than" sign in a menu path is written as an entity and
// quotation marks are escaped for C++. The adjacent pieces join with nothing between them, so a
// piece that ends inside a sentence needs its own trailing space. Names of menus, buttons, modes
// and keys are typed out here, so renaming one in the program means changing it here too.
QString HelpWindow::guideText() {
    return QStringLiteral(
        "<h3>The windows</h3>"
        "<p><b>Strumvalen Guitar</b> (the fretboard): move the pointer over it to see and hear each note; its menus "
        "choose what the marker shows, the size, left- or right-handed and whether notes sound.</p>"
        "<p><b>Sheet Music</b> (the staff): the same notes in the octave-lower treble clef (the small 8 under the "
        "clef: the guitar sounds an octave below the written note). Its buttons and the Snap menu choose how the "
        "pointer is spelled; Key Signature &gt; Choose Key Signature... opens the key picker.</p>"
        "<p><b>The mode window</b>: the banner, the buttons and the name of the note under the pointer; its Mode "
        "menu changes the mode, its File menu has the students' entries, Close and Quit. \"More Info\" / \"Less "
        "Info\" shows or hides the banner.</p>"
        "<h3>The modes</h3>"
        "<p><b>Explore Music</b>: point at a note to see its name, press to hear it; Shift-click (or right-click) "
        "places a note on its string to build a chord; Play All, Clear All.</p>"
        "<p><b>Explore Chords</b>: pick a chord and a root; every place lights up and a fret window shows one "
        "fingering; the arrows move it along the neck.</p>"
        "<p><b>Explore Scales</b>: a scale on the fretboard and the staff.</p>"
        "<p><b>Learn Notes</b>: a note is written and sounded; click where it is played. The menus choose the "
        "position, string and accidentals; QUIZ...on All Strings records the run.</p>"
        "<p><b>Learn Harmonics</b>: the same with the natural harmonics.</p>"
        "<p><b>Perfect Pitch</b>: a note is only heard; click where it is played.</p>"
        "<p><b>Relative Pitch</b>: a tonic is shown and heard, then the question note; click the question "
        "note.</p>"
        "<p><b>Interval Names, Interval Notation, Interval Frets, Interval Ear Training</b>: two notes are given "
        "as names, on the staff, on the fretboard or only by ear; name the interval with a quality and a "
        "number.</p>"
        "<p><b>Play Tunes Anywhere</b>: play a tune from any place on the neck.</p>"
        "<h3>Keys</h3>"
        "<p>F1 opens this help; Ctrl+Q quits.</p>");
}

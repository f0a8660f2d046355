/*
 * Builds a window of fixed size with the splash picture beside the credits and a Close button
 * below. The text comes from aboutText, which needs no window and can be called alone.
 */
#include "app/AboutWindow.h"

#include "global/AppClass.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

AboutWindow::AboutWindow() : text(new QLabel(aboutText(), this)) {
    setWindowTitle(QStringLiteral("About Strumvalen Guitar"));
    auto* picture = new QLabel(this);
    // Both a missing image and an empty one are passed over; the label then stays blank.
    if (const QImage* splash = AppClass::getImage(QStringLiteral("images/nz/KX5_Splash.jpg"));
        splash && !splash->isNull())
        picture->setPixmap(QPixmap::fromImage(*splash));
    // The size is set whether or not there is a picture, so the text column keeps its place. A
    // label does not scale its pixmap, so a larger picture would be cut off.
    picture->setFixedSize(200, 200);
    picture->setAlignment(Qt::AlignTop);

    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    // With the width fixed and word wrap on, a longer text makes the label taller, not wider.
    text->setFixedWidth(330);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons->button(QDialogButtonBox::Close), &QPushButton::clicked, this, &QWidget::hide);

    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The layout holds the window at its size hint, so it follows the text's height and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The version macro must be a string literal, because QStringLiteral is applied to it directly. It
// replaces %1, the only place marker in the text.
QString AboutWindow::aboutText() {
    return QStringLiteral(
               "<h2>Strumvalen Guitar</h2>"
               "<p>Version %1</p>"
               "<p>Learn the guitar's fretboard, the staff, intervals and chords.</p>"
               "<p><b>Music symbols</b>: rendered from the Emmentaler font of the LilyPond project, under the SIL "
               "Open Font License 1.1.</p>"
               "<p><b>Type</b>: the DejaVu fonts, under the Bitstream Vera licence; DejaVu's changes are in the "
               "public domain.</p>"
               "<p><b>Guitar sounds</b>: the nylon-string guitar of the FluidR3_GM soundfont, under the MIT "
               "licence; the harmonics are synthesised by the program's own tools.</p>"
               "<p>Every picture is drawn by the program's own tools; the details are in ASSETS.md.</p>")
        .arg(QStringLiteral(STRUMVALEN_VERSION));
}

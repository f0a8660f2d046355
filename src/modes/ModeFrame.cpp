#include "modes/ModeFrame.h"

#include "global/WindowMenus.h"
#include "modes/CommandLabels.h"
#include "modes/PictureCanvas.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

ModeFrame::ModeFrame(const QString& title, int width, FileCommand controller)
    : frameWidth(width), fileCommand(std::move(controller)), bar(new QMenuBar(this)), layout(new QVBoxLayout(this)) {
    setWindowTitle(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
}

void ModeFrame::setParts(QWidget* bannerCanvas, QWidget* centre, QWidget* buttonRow) {
    banner = bannerCanvas;
    bannerHeight = banner->sizeHint().height();
    layout->addWidget(banner);
    if (centre)
        layout->addWidget(centre);
    layout->addWidget(buttonRow);
    setFixedSize(getPreferredSize());
}

// The window changes by as much as the banner does, so asking twice for the same height changes nothing
// (the mode applies the student's stored choice on top of the state the window already shows).
void ModeFrame::setInfoHeight(int h) {
    if (!banner)
        return;
    const int before = banner->minimumHeight();
    if (auto* canvas = qobject_cast<PictureCanvas*>(banner))
        canvas->setDim(frameWidth, h);
    else
        banner->setFixedSize(frameWidth, h);

    const QSize now = size();
    const QSize after(now.width(), now.height() + h - before);
    dim.setHeight(after.height());
    if (minimumSize() == maximumSize()) {
        setFixedSize(after);
    } else {
        layout->activate();
        setMinimumSize(layout->totalMinimumSize());
        resize(after);
    }
    layout->activate();
}

void ModeFrame::allowResizing(bool allow) {
    if (!allow) {
        setFixedSize(size());
        return;
    }
    layout->activate();
    setMinimumSize(layout->totalMinimumSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

bool ModeFrame::applyMoreInfo() {
    const bool moreInfo = getMoreInfo();
    allowResizing(true);
    setInfoHeight(moreInfo ? bannerHeight : 0);
    allowResizing(false);
    return moreInfo;
}

void ModeFrame::setVisible(bool visible) {
    if (visible && !layoutCorrected) {
        // The mode has added its menus by now: Help goes at their right.
        if (fileCommand)
            WindowMenus::addHelpMenu(bar, fileCommand);
        // The mode fills the menu bar after building the window: its height counts from the first showing.
        setFixedSize(getPreferredSize());
        layoutCorrected = true;
    }
    QWidget::setVisible(visible);
}

QSize ModeFrame::getPreferredSize() {
    layout->activate();
    dim = layout->totalSizeHint();
    return dim;
}

void ModeFrame::closeEvent(QCloseEvent* event) {
    // The program decides whether to end; the window itself never closes.
    event->ignore();
    if (fileCommand)
        fileCommand(QString(CommandLabels::QUIT));
}

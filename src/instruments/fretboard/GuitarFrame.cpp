/*
 * Stacks the model's menu bar over the fretboard's canvas and holds the window at the size the two
 * ask for. setCanvas takes a first measure from the canvas; the first showing installs the menus
 * and measures again, and after that resizeBy works by differences on the remembered size. The
 * Quit shortcut, the help menu and the close control share one controller callback, and the window
 * also works when that callback is empty.
 */
#include "instruments/fretboard/GuitarFrame.h"

#include "global/WindowMenus.h"
#include "instruments/common/ZoneLabels.h"
#include "instruments/fretboard/GuitarCanvas.h"
#include "instruments/fretboard/VirtualGuitar.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

GuitarFrame::GuitarFrame(VirtualGuitar& model, const QString& title, int, int, FileCommand controller)
    : owner(model), mainControl(std::move(controller)), bar(new QMenuBar(this)), layout(new QVBoxLayout(this)) {
    setWindowTitle(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    if (mainControl)
        WindowMenus::addQuitShortcut(this, mainControl);
}

void GuitarFrame::setCanvas(GuitarCanvas* canvas) {
    layout->addWidget(canvas);
    // The model makes its menus after its drawing: the first showing adds their height.
    layout->activate();
    dim = layout->totalSizeHint();
    setFixedSize(dim);
}

void GuitarFrame::setVisible(bool visible) {
    if (visible && !layoutCorrected) {
        // getPreferredSize installs the menus before it measures, so the fixed size has room for
        // the bar.
        setFixedSize(getPreferredSize());
        layoutCorrected = true;
    }
    QWidget::setVisible(visible);
}

QSize GuitarFrame::getPreferredSize() {
    installMenus();
    layout->activate();
    dim = layout->totalSizeHint();
    return dim;
}

void GuitarFrame::resizeBy(QSize delta) {
    dim += delta;
    setFixedSize(dim);
    const QScreen* where = screen();
    const int screenWidth = where ? where->geometry().width() : dim.width();
    move((screenWidth - frameGeometry().width()) / 2, pos().y());
}

void GuitarFrame::closeEvent(QCloseEvent* event) {
    // The program decides whether to end; the window itself never closes.
    event->ignore();
    if (mainControl)
        mainControl(QString(ZoneLabels::QUIT));
}

void GuitarFrame::installMenus() {
    if (menusInstalled)
        return;
    const auto menus = owner.getMenus();
    // Only the first entry is tested. Leaving menusInstalled false here lets the next
    // getPreferredSize try again; once it is set, the menus can't be added twice.
    if (menus[0] == nullptr)
        return; // the model is still being built
    for (QMenu* menu : menus)
        bar->addMenu(menu);
    if (mainControl)
        WindowMenus::addHelpMenu(bar, mainControl);
    menusInstalled = true;
}

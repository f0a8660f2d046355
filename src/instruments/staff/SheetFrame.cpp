#include "instruments/staff/SheetFrame.h"

#include "global/CommandText.h"
#include "global/WindowMenus.h"
#include "instruments/common/ZoneLabels.h"
#include "instruments/staff/AccPanel.h"
#include "instruments/staff/SheetCanvas.h"
#include "instruments/staff/SheetMusic.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

SheetFrame::SheetFrame(SheetMusic& sheet, const QString& title, int, int, FileCommand controller)
    : sm(sheet), mainControl(std::move(controller)), bar(new QMenuBar(this)), layout(new QVBoxLayout(this)) {
    setWindowTitle(title);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    if (mainControl)
        WindowMenus::addQuitShortcut(this, mainControl);
}

QMenu* SheetFrame::addMenu(const QString& title) {
    QMenu* menu = bar->addMenu(title);
    // Only the user's choice is a command (`triggered`, never `toggled`): check marks the program sets stay quiet.
    connect(menu, &QMenu::triggered, this, [this](QAction* item) { sm.doAction(commandText(item)); });
    return menu;
}

void SheetFrame::setContent(SheetCanvas* canvas, AccPanel* panel) {
    layout->addWidget(canvas);
    layout->addWidget(panel);
}

void SheetFrame::setVisible(bool visible) {
    if (visible && !layoutCorrected) {
        // The sheet has added its menus by now: Help goes at their right.
        if (mainControl)
            WindowMenus::addHelpMenu(bar, mainControl);
        pack();
        layoutCorrected = true;
    }
    QWidget::setVisible(visible);
}

QSize SheetFrame::getPreferredSize() {
    layout->activate();
    dim = layout->totalSizeHint();
    return dim;
}

void SheetFrame::closeEvent(QCloseEvent* event) {
    // The program decides whether to end; the window itself never closes.
    event->ignore();
    if (mainControl)
        mainControl(QString(ZoneLabels::QUIT));
}

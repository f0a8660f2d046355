// Strumvalen Guitar - the staff's window.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class AccPanel;
class QMenu;
class QMenuBar;
class QVBoxLayout;
class SheetCanvas;
class SheetMusic;

/// The top-level window "Sheet Music": the staff's menus, its canvas and below it the strip of picture buttons,
/// at the size of its content and not resizable by the user. It holds no logic: every menu choice reaches the
/// sheet as the item's label, and the close control is the controller's Quit.
class SheetFrame : public QWidget {
    Q_OBJECT
public:
    /// The controller's file commands ("Quit" from here).
    using FileCommand = std::function<void(const QString& command)>;

    /// A hidden window; its size comes from its content, so `width` and `height` are not used.
    SheetFrame(SheetMusic& sheet, const QString& title, int width, int height, FileCommand mainControl);

    /// A new menu at the end of the menu bar, listened to: every item the user chooses reaches the sheet as its
    /// label.
    QMenu* addMenu(const QString& title);

    /// Stacks the canvas above the button strip, below the menu bar.
    void setContent(SheetCanvas* canvas, AccPanel* panel);

    /// The first showing gives the window its preferred size; later showings keep it.
    void setVisible(bool visible) override;

    /// The size the content asks for (menu bar, canvas and strip), remembered as the window's size.
    QSize getPreferredSize();
    /// Takes the preferred size, fixed.
    void pack() { setFixedSize(getPreferredSize()); }

    QMenuBar* menuBar() const { return bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SheetMusic& sm;
    FileCommand mainControl;
    QSize dim;
    bool layoutCorrected = false;
    QMenuBar* bar;
    QVBoxLayout* layout;
};

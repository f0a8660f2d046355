// Strumvalen Guitar - the fretboard's window.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class GuitarCanvas;
class QMenuBar;
class QVBoxLayout;
class VirtualGuitar;

/// The top-level window "Strumvalen Guitar": the fretboard's menus above its canvas, at the canvas's size and not
/// resizable by the user. It holds no logic: the menus belong to the model, and the close control is the
/// controller's Quit.
class GuitarFrame : public QWidget {
    Q_OBJECT
public:
    /// The controller's file commands ("Quit" from here).
    using FileCommand = std::function<void(const QString& command)>;

    /// A hidden window; its size comes from its content, so `width` and `height` are not used.
    GuitarFrame(VirtualGuitar& owner, const QString& title, int width, int height, FileCommand mainControl);

    /// Places the canvas below the menu bar.
    void setCanvas(GuitarCanvas* canvas);

    /// The first showing gives the window its preferred size; later showings keep the size it has.
    void setVisible(bool visible) override;

    /// The size the content asks for (menu bar and canvas), remembered as the window's size.
    QSize getPreferredSize();
    /// The remembered size.
    QSize getDim() const { return dim; }

    /// The drawing grew or shrank by `delta`: the window follows and is centred horizontally on its screen,
    /// keeping its vertical position.
    void resizeBy(QSize delta);

    QMenuBar* menuBar() const { return bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Puts the model's menus on the menu bar once the model has made them.
    void installMenus();

    VirtualGuitar& owner;
    FileCommand mainControl;
    QSize dim;
    bool layoutCorrected = false;
    bool menusInstalled = false;
    QMenuBar* bar;
    QVBoxLayout* layout;
};

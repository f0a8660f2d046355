// Strumvalen Guitar - a plain window that holds the place of a window still to be built.
#pragma once

#include <QWidget>

class QMenuBar;
class ModeHost;

/// A titled window with a menu bar above a blank content area of a fixed size. Closing it is the same as
/// Quit, like every main window of the program.
class StandInWindow : public QWidget {
    Q_OBJECT
public:
    StandInWindow(ModeHost& control, const QString& title, QSize contentSize);

    QMenuBar* menuBar() const { return bar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ModeHost& control;
    QMenuBar* bar;
};

// Strumvalen Guitar - the strip of picture buttons below the staff.
#pragma once

#include <QSize>
#include <QWidget>

class QHBoxLayout;

/// The staff's button strip: a fixed-size band on the program's purple that lines its buttons up in one row,
/// centred, 5 pixels apart and vertically centred, as a flow layout would.
class AccPanel : public QWidget {
    Q_OBJECT
public:
    AccPanel(int width, int height);

    /// Adds a button at the end of the row.
    void add(QWidget* button);

    QSize getMinimumSize() const { return dim; }
    QSize getPreferredSize() const { return dim; }
    QSize sizeHint() const override { return dim; }
    QSize minimumSizeHint() const override { return dim; }

private:
    QSize dim;
    QHBoxLayout* row;
};

/*
 * Draws the report's text line by line on a paged device, measuring the font on that device and
 * starting a new page when the next line would not fit.
 */
#include "dialogs/ReportPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

bool ReportPrinter::breakTextAndPrint(const QString& text, QPagedPaintDevice& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSize(10);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.logicalDpiY()).height();
    const int margin = metrics.averageCharWidth(); // a little air at the paintable area's edge

    int y = margin;
    QString pending = text;
    // split() would turn a closing line end into one more empty line, which could cost an extra
    // page.
    if (pending.endsWith(QLatin1Char('\n')))
        pending.chop(1);
    for (const QString& line : pending.split(QLatin1Char('\n'))) {
        if (y + lineHeight > pageHeight) {
            if (!printer.newPage())
                return false;
            y = margin;
        }
        // y moves to the line's bottom first; drawText() wants the baseline, hence the descent
        // taken off.
        y += lineHeight;
        if (!line.isEmpty())
            painter.drawText(margin, y - metrics.descent(), line);
    }
    return painter.end();
}

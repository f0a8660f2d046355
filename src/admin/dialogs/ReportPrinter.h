// Strumvalen Guitar - prints the progress report, a new page whenever the page is full.
#pragma once

#include <QString>

class QPrinter;

/// Writes the report's lines in a plain serif face, one print job with as many pages as the text needs. The
/// page's height comes from the printer, so every paper size and resolution fills its pages.
class ReportPrinter {
public:
    /// Prints `text` on `printer`; false when the printer could not be started or a page could not be added.
    static bool breakTextAndPrint(const QString& text, QPrinter& printer);

    static QString failureMessage() { return QStringLiteral("Progress NOT printed...Check your printer."); }
};

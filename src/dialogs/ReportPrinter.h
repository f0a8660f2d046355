// Strumvalen Guitar - prints the progress report, a new page whenever the page is full.
#pragma once

#include <QString>

class QPagedPaintDevice;

/// Writes the report's lines in a plain serif face, one print job (or document) with as many pages as the text
/// needs. The page's height comes from the device, so every paper size and resolution fills its pages.
class ReportPrinter {
public:
    /// Prints `text` on `device` (a printer, or a PDF writer); false when it could not be started or a page could
    /// not be added.
    static bool breakTextAndPrint(const QString& text, QPagedPaintDevice& device);

    static QString failureMessage() { return QStringLiteral("Progress NOT printed...Check your printer."); }
};

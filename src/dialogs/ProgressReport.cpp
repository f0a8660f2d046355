#include "dialogs/ProgressReport.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "dialogs/ReportPrinter.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"
#include "store/AtomicFile.h"
#include "store/ProfileStore.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

ProgressReport::ProgressReport(StudentSession& studentSession, Mode& mode, QString currUserFile)
    : QDialog(mode.modeWindow), session(studentSession), parent(mode), file(std::move(currUserFile)),
      area(new QPlainTextEdit(this)), status(new QLabel(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Progress Report"));
    area->setReadOnly(true);
    area->setPlainText(QStringLiteral("\n\n...Generating Report..."));
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setPixelSize(12);
    area->setFont(fixed);

    auto* row = new QHBoxLayout;
    const std::pair<const char*, void (ProgressReport::*)()> buttons[] = {
        {"Done", nullptr},
        {"Email", &ProgressReport::email},
        {"Print", &ProgressReport::print},
        {"Mail Program...", &ProgressReport::mailProgram},
        {"Save as PDF...", &ProgressReport::saveAsPdf}};
    for (const auto& [label, action] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(label), this);
        row->addWidget(button);
        if (action)
            connect(button, &QPushButton::clicked, this, action);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
    }
    row->addWidget(status);
    auto* column = new QVBoxLayout(this);
    column->addWidget(area);
    column->addLayout(row);
    setFixedSize(600, 415);
    CentredDialog::centre(this);
    // The dialog shows first; the report follows at once from the event loop (building it is cheap, and on
    // this thread nothing else can change the profile meanwhile).
    QTimer::singleShot(0, this, &ProgressReport::run);
}

QString ProgressReport::shownText() const {
    return area->toPlainText();
}

void ProgressReport::run() {
    progressText = session.progressText(QDateTime::currentDateTime());
    area->setPlainText(progressText);
    area->moveCursor(QTextCursor::Start);
}

void ProgressReport::tell(const QString& message) {
    AttentionDialog::tell(parent.modeWindow, message);
}

void ProgressReport::email() {
    const ProfileStore& en = session.store();
    const MailSettings settings{en.getCachedEmail(), en.getCachedIEmail(), en.getCachedDom(), en.getCachedServer()};
    status->setText(QStringLiteral("Sending..."));
    setEnabled(false);
    const QString outcome = m_mailer.breakTextAndEmail(settings, progressText);
    setEnabled(true);
    status->clear();
    if (!outcome.isEmpty())
        tell(outcome);
}

void ProgressReport::print() {
    QPrinter printer;
    printer.setDocName(QStringLiteral("Progress Report"));
    QPrintDialog dialog(&printer, parent.modeWindow);
    dialog.setWindowTitle(QStringLiteral("Progress Report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!ReportPrinter::breakTextAndPrint(progressText, printer))
        tell(ReportPrinter::failureMessage());
}

void ProgressReport::saveAsPdf() {
    const QString path = m_choosePdf ? m_choosePdf()
                                     : QFileDialog::getSaveFileName(this, QStringLiteral("Save Report as PDF"),
                                                                    QStringLiteral("Progress Report.pdf"),
                                                                    QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // The document is made in memory and put in place whole, so a full disk or a folder that cannot be
    // written never leaves a truncated report behind, or replaces a good one with it.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    const QPrinter paper(QPrinter::HighResolution); // the paper size and resolution a printer would use here
    QPdfWriter writer(&document);
    writer.setPageLayout(paper.pageLayout());
    writer.setResolution(paper.resolution());
    writer.setTitle(QStringLiteral("Progress Report"));
    if (!ReportPrinter::breakTextAndPrint(progressText, writer) || !AtomicFile::replace(path, document.data()))
        tell(QStringLiteral("Progress NOT saved...Check the folder you chose."));
}

void ProgressReport::mailProgram() {
    // Every character of the subject and the report is percent-encoded here: a query item given to the link as
    // it stands would read the report's "(%95)" as an escaped byte.
    const auto item = [](const char* key, const QString& value) -> QByteArray {
        return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
    };
    // Mail programs take CR LF as the line end of a mailto body.
    const QString body = QString(progressText).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(session.store().getCachedIEmail(), QUrl::DecodedMode);
    link.setQuery(
        QString::fromLatin1(item("subject", QString::fromLatin1(ReportMailer::SUBJECT)) + '&' + item("body", body)),
        QUrl::StrictMode);
    if (!QDesktopServices::openUrl(link))
        tell(QStringLiteral("No mail program could be opened on this computer."));
}

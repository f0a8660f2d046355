// Strumvalen Guitar - shows the progress report and sends it on: e-mail, printer, PDF or the desktop's mail program.
#pragma once

#include "dialogs/mail/ReportMailer.h"

#include <QDialog>

#include <functional>

class Mode;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class StudentSession;

/// The report, read-only and from the top, with "Done", "Email", "Print" and two ways for students whose
/// school gives them no mail server: "Mail Program..." and "Save as PDF...". Every failure is said in the
/// attention box; nothing is reported as sent or printed that was not.
class ProgressReport : public QDialog {
public:
    ProgressReport(StudentSession& studentSession, Mode& parent, QString currUserFile);

    /// The text shown (the report once it is built).
    QString shownText() const;

    /// Test seams: where "Save as PDF..." writes (instead of asking), and how long the mail server may take.
    void setPdfChooser(std::function<QString()> chooser) { m_choosePdf = std::move(chooser); }
    ReportMailer& mailer() { return m_mailer; }

    void run();
    void email();
    void print();
    void mailProgram();
    void saveAsPdf();

private:
    void tell(const QString& message);

    StudentSession& session;
    Mode& parent;
    QString file;
    QString progressText;
    QPlainTextEdit* area;
    QLabel* status;
    ReportMailer m_mailer;
    std::function<QString()> m_choosePdf;
};

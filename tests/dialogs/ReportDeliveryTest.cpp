// Sending the report through a loopback server and printing it to a PDF printer.
#include "dialogs/LoopbackMailServer.h"
#include "dialogs/ReportPrinter.h"
#include "dialogs/mail/ReportMailer.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTimer>

namespace {

MailSettings settingsFor(int port, const QString& server = QStringLiteral("127.0.0.1")) {
    return {QStringLiteral("student@school.example"), QStringLiteral("teacher@school.example"),
            QStringLiteral("school.example"), QStringLiteral("%1:%2").arg(server).arg(port)};
}

// Blocks for up to 30 seconds. A program that is not installed gives an empty string rather than
// an error, which the callers then see as no pages or a missing line.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(ReportMailerTest, SendsTheReportAndSaysNothingWhenTheServerTookIt) {
    LoopbackMailServer server(QStringLiteral("accept"));
    ASSERT_GT(server.port(), 0);
    ReportMailer mailer;
    // An empty answer means the mail was taken; any other text is what the student would be told.
    EXPECT_EQ(mailer.breakTextAndEmail(settingsFor(server.port()), QStringLiteral("\nReport\n")), QString());
    const QByteArray content = server.firstBytes(QStringLiteral("content"));
    EXPECT_TRUE(content.contains("Subject: Strumvalen Guitar Progress Report\r\n"));
    EXPECT_TRUE(content.contains("Message-ID: <"));
    EXPECT_TRUE(content.endsWith("\r\n\r\nReport\r\n"));
}

TEST(ReportMailerTest, RefusesIncompleteOrUnsafeSettingsWithoutConnecting) {
    LoopbackMailServer server(QStringLiteral("accept"));
    ASSERT_GT(server.port(), 0);
    ReportMailer mailer;
    MailSettings incomplete = settingsFor(server.port());
    incomplete.domain.clear();
    EXPECT_EQ(mailer.breakTextAndEmail(incomplete, QStringLiteral("x\n")), ReportMailer::setupFirstMessage());

    // The first two addresses carry a line break, which would end the SMTP command they stand in
    // and start another one. The third has a letter outside ASCII.
    const QString injections[] = {QStringLiteral("student@school.example\r\nRCPT TO:<other@else.example>"),
                                  QStringLiteral("student@school.example\nDATA"),
                                  QStringLiteral("st\u00fcdent@school.example")};
    for (const QString& own : injections) {
        SCOPED_TRACE(own.toStdString());
        MailSettings settings = settingsFor(server.port());
        settings.ownAddress = own;
        EXPECT_EQ(mailer.breakTextAndEmail(settings, QStringLiteral("x\n")), ReportMailer::settingsMessage());
    }
    // One server stands behind all four attempts, so this single check covers the missing domain
    // and the three addresses.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(ReportMailerTest, ASilentServerTimesOutWhileTheWindowsKeepPainting) {
    LoopbackMailServer silent(QStringLiteral("silent"));
    ASSERT_GT(silent.port(), 0);
    ReportMailer mailer;
    mailer.setTimeout(800);
    int ticks = 0;
    QTimer painter;
    // A QTimer fires only from a running event loop, so a wait that blocked the thread would leave
    // the count at 0. At 20 ms a tick, the wait has room for about 40; asking for more than 5
    // allows for a slow machine.
    QObject::connect(&painter, &QTimer::timeout, [&ticks] { ++ticks; });
    painter.start(20);
    EXPECT_EQ(mailer.breakTextAndEmail(settingsFor(silent.port()), QStringLiteral("x\n")),
              ReportMailer::settingsMessage());
    EXPECT_GT(ticks, 5) << "the GUI thread went on with its timers while waiting";
}

TEST(ReportMailerTest, AnUnknownServerGetsTheModemMessage) {
    ReportMailer mailer;
    mailer.setTimeout(5000);
    // The top-level name "invalid" is reserved and does not resolve, so the attempt ends at the
    // name lookup and port 25 is not reached.
    EXPECT_EQ(mailer.breakTextAndEmail(settingsFor(25, QStringLiteral("no-such-host.invalid")), QStringLiteral("x\n")),
              ReportMailer::modemMessage());
}

TEST(ReportPrinterTest, ALongReportFillsSeveralPagesOfOneJob) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QString text;
    for (int line = 1; line <= 150; ++line)
        text += QStringLiteral("Line %1 of the report\n").arg(line);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(ReportPrinter::breakTextAndPrint(text, printer));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // Takes the text after "Pages:" up to the line's end: "Pages:   3" followed by another line
    // gives 3. Without that label the result is 0 and the next check fails.
    const int pages = info.section(QStringLiteral("Pages:"), 1).trimmed().section(QLatin1Char('\n'), 0, 0).toInt();
    EXPECT_GE(pages, 2) << info.toStdString();
    const QString printed = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    int from = 0;
    for (int line = 1; line <= 150; ++line) {
        const int at = static_cast<int>(printed.indexOf(QStringLiteral("Line %1 of").arg(line), from));
        ASSERT_GE(at, 0) << "line " << line << " printed, in order";
        from = at;
    }
    // pdftotext ends each page with a form feed, so its count must agree with the one from
    // pdfinfo.
    EXPECT_EQ(printed.count(QLatin1Char('\f')), pages) << "one form feed per page";
}

TEST(ReportPrinterTest, APrinterThatCannotStartIsReported) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF file cannot be created and the job cannot begin.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/report.pdf"));
    EXPECT_FALSE(ReportPrinter::breakTextAndPrint(QStringLiteral("x\n"), printer));
}

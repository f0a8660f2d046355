// The progress report dialog and the e-mail settings as a student uses them: the report shown from the top,
// sent through a real server on loopback, saved as PDF and read back, handed to the desktop's mail program; the
// settings refused field by field until they have the form the server needs.
#include "dialogs/LoopbackMailServer.h"
#include "dialogs/ProgressReport.h"
#include "dialogs/SetupEmail.h"
#include "dialogs/StudentDialogsRig.h"
#include "support/FailingSync.h"
#include "support/FullFileSystem.h"
#include "theory/KeySignature.h"
#include "theory/Note.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrlQuery>

#include <cerrno>
#include <optional>

namespace {

/// Receives the links the program asks the desktop to open.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> links;
public Q_SLOTS:
    // QDesktopServices calls this slot by its name with the link as its argument, so it must stay
    // a slot taking one QUrl.
    void open(const QUrl& link) { links << link; }
};

class ReportDialogTest : public StudentDialogsRig {
protected:
    /// Jörg logged on with one pass of a Learn Notes quiz this session and his e-mail settings stored.
    void SetUp() override {
        // The base fixture comes first: it builds the controller and the store that registering
        // and logging on need.
        StudentDialogsRig::SetUp();
        jorg = registerStudent(QStringLiteral("J\u00f6rg"));
        logOn(QStringLiteral("J\u00f6rg"), jorg);
        main->processModeChange(QStringLiteral("Learn Notes"));
        // 19 right and 1 wrong make 19 of 20, the 95 percent that the report test looks for.
        main->session().recordPass(100, KeySignature(Note(Note::C)), 19, 1);
        // 125 seconds after the log-on is 2 minutes and 5 seconds, which the report gives as 2
        // whole minutes.
        clock.advance(125'000);
    }

    // Needs the student to be registered already. The assertion leaves only this helper when it
    // fails; the calling test goes on.
    void setEmail(const QString& server) {
        ASSERT_TRUE(main->session().store().updateEmail(jorg, QStringLiteral("jorg@school.example"),
                                                        QStringLiteral("school.example"),
                                                        QStringLiteral("teacher@school.example"), server));
    }

    /// The dialog as it opens, then with the report in it.
    std::unique_ptr<ProgressReport> openReport() {
        // The placeholder must be checked before any events are processed, because the report
        // replaces it in the event loop's next turns. The check is an EXPECT since an ASSERT
        // cannot be used in a function that returns a value.
        auto dialog = std::make_unique<ProgressReport>(main->session(), mode(), jorg);
        dialog->show();
        EXPECT_EQ(dialog->shownText(), QStringLiteral("\n\n...Generating Report..."));
        QCoreApplication::processEvents();
        return dialog;
    }

    // The resource name of his profile, by which the store finds it, not the name he logs on with.
    QString jorg;
};

/// The characters of `text` without its white space: a PDF reader gives the blanks and line breaks back as it
/// sees fit (the spaced title as one word, a wide gap as a line break), the characters as they were printed.
QString withoutSpace(const QString& text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

TEST_F(ReportDialogTest, ShowsTheReportReadOnlyFromTheTop) {
    const auto dialog = openReport();
    // Asks the session for the text independently of the dialog, so the comparison shows that the
    // dialog adds and drops nothing.
    const QString report = main->session().progressText(QDateTime::currentDateTime());
    EXPECT_EQ(dialog->shownText(), report);
    EXPECT_TRUE(report.contains(QStringLiteral("   For User: J\u00f6rg       Date: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("(2 minutes logged this session)")));
    EXPECT_TRUE(
        report.contains(QStringLiteral("      Open Position Quiz:  PASSED 1 time...19 Correct, 1 Incorrect (%95)\n"
                                       "      in the Key of ( C )\n")));
    const auto* area = dialog->findChild<QPlainTextEdit*>();
    EXPECT_TRUE(area->isReadOnly());
    // Filling a text area can leave the cursor at the end and scroll there; position 0 keeps the
    // heading in view.
    EXPECT_EQ(area->textCursor().position(), 0);
}

TEST_F(ReportDialogTest, EmailGoesToTheServerAsShownOrSaysWhatToSetUpFirst) {
    LoopbackMailServer server(QStringLiteral("accept"));
    ASSERT_GT(server.port(), 0);
    {
        // No e-mail settings are stored yet, so the press must end in the advice and not in a
        // connection. This dialog is gone before the settings are written.
        const auto dialog = openReport();
        QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Email")), Qt::LeftButton);
        EXPECT_EQ(answers.told,
                  QStringList{QStringLiteral("You must 'Setup Email...' (under File), before using Email.")});
    }
    setEmail(QStringLiteral("127.0.0.1:%1").arg(server.port()));
    // Forgets the advice from the first press, so that an empty list below speaks for the second
    // press alone.
    answers.told.clear();
    const auto dialog = openReport();
    dialog->mailer().setTimeout(10'000);
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Email")), Qt::LeftButton);
    EXPECT_TRUE(answers.told.isEmpty()) << "sent: nothing to say";
    // The dialog must be usable again once the sending is over.
    EXPECT_TRUE(dialog->isEnabled());

    ASSERT_EQ(server.received().size(), 1);
    const QByteArray message = server.firstBytes(QStringLiteral("content"));
    // When the variable names a file, the message is also written there for reading by hand.
    // Unset, it changes nothing, and a file that cannot be opened does not fail the test.
    if (const QByteArray keep = qgetenv("STRUMVALEN_KEEP_MAIL"); !keep.isEmpty()) {
        QFile out(QString::fromLocal8Bit(keep));
        if (out.open(QIODevice::WriteOnly))
            out.write(message);
    }
    // The first blank line ends the headers. Cutting before it also takes the line end off the
    // last header, so after the split at '\n' every header but the last still ends in '\r'.
    const qsizetype split = message.indexOf("\r\n\r\n");
    ASSERT_GT(split, 0);
    const QList<QByteArray> headers = message.left(split).split('\n');
    EXPECT_EQ(headers.value(0), "From: <jorg@school.example>\r");
    EXPECT_EQ(headers.value(1), "To: <teacher@school.example>\r");
    EXPECT_TRUE(headers.value(2).startsWith("Date: "));
    EXPECT_EQ(headers.value(3), "Subject: Strumvalen Guitar Progress Report\r");
    EXPECT_TRUE(headers.value(4).startsWith("Message-ID: <"));
    EXPECT_EQ(headers.mid(5), (QList<QByteArray>{"MIME-Version: 1.0\r", "Content-Type: text/plain; charset=UTF-8\r",
                                                 "Content-Transfer-Encoding: quoted-printable"}));
    // The body, quoted-printable undone, is the report as shown, line for line.
    QByteArray body = message.mid(split + 4);
    // Soft line breaks go first: they only fold long lines, and the loop below would otherwise
    // take the "\r\n" after the '=' for two hex digits.
    body.replace("=\r\n", "");
    QByteArray decoded;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // An escape is three characters long: two are skipped here and one by the loop. The letter
        // ö arrives as "=C3=B6" and becomes the bytes C3 and B6. An '=' with fewer than two
        // characters after it is kept as it is.
        if (body[i] == '=' && i + 2 < body.size()) {
            decoded += QByteArray::fromHex(body.mid(i + 1, 2));
            i += 2;
        } else {
            decoded += body[i];
        }
    }
    // The bytes are read as UTF-8 only when all are decoded, because one letter can span two
    // escapes. Mail lines end in "\r\n", so the shown text is brought to the same form, in a copy
    // because replace() works in place.
    EXPECT_EQ(QString::fromUtf8(decoded),
              QString(dialog->shownText()).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

TEST_F(ReportDialogTest, SaveAsPdfWritesTheReportAsShown) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const auto dialog = openReport();
    // Takes the place of the file dialog. The lambda refers to `pdf`, which is declared before the
    // dialog and so outlives it.
    dialog->setPdfChooser([&] { return pdf; });
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Save as PDF...")), Qt::LeftButton);
    EXPECT_TRUE(answers.told.isEmpty());

    QProcess reader;
    // The "-" makes pdftotext write to its standard output instead of a file beside the PDF.
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(reader.waitForFinished(30'000));
    const QString printed = QString::fromUtf8(reader.readAllStandardOutput());
    if (const QByteArray keep = qgetenv("STRUMVALEN_KEEP_PDF_TEXT"); !keep.isEmpty()) {
        QFile out(QString::fromLocal8Bit(keep));
        if (out.open(QIODevice::WriteOnly))
            out.write(printed.toUtf8());
    }
    EXPECT_EQ(withoutSpace(printed), withoutSpace(dialog->shownText()));

    // A folder that cannot be written is said, not ignored.
    dialog->setPdfChooser([] { return QStringLiteral("/nonexistent-folder/report.pdf"); });
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Save as PDF...")), Qt::LeftButton);
    // The list holds just this one message, since the save that worked added none.
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("Progress NOT saved...Check the folder you chose.")});
}

TEST_F(ReportDialogTest, SaveAsPdfOnAFullDiskSaysSoAndKeepsTheReportSavedBefore) {
    FullFileSystem pdfDisk;
    const QString pdf = pdfDisk.path() + QStringLiteral("report.pdf");
    const auto dialog = openReport();
    dialog->setPdfChooser([&] { return pdf; });
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Save as PDF...")), Qt::LeftButton);
    QFile saved(pdf);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes of a save that worked, to compare with after the one that fails. The check for
    // "%PDF" makes sure that two empty files are not what is compared.
    const QByteArray before = saved.readAll();
    saved.close();
    ASSERT_TRUE(before.startsWith("%PDF"));

    std::optional<FailingSync> failingSync;
    if (pdfDisk.isMounted())
        pdfDisk.fill();
    else
        failingSync.emplace(ENOSPC);
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Save as PDF...")), Qt::LeftButton);
    EXPECT_EQ(answers.told, QStringList{QStringLiteral("Progress NOT saved...Check the folder you chose.")});
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The old file must survive whole, so a failed save may neither truncate it nor leave part of
    // the new report in it.
    EXPECT_EQ(saved.readAll(), before) << "the report saved before, byte for byte";
}

TEST_F(ReportDialogTest, MailProgramGetsTheInstructorTheSubjectAndTheReport) {
    setEmail(QStringLiteral("mail.school.example"));
    LinkCatcher catcher;
    // From here mailto links go to the catcher's slot, and no real mail program is started.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    const auto dialog = openReport();
    QTest::mouseClick(buttonOf(*dialog, QStringLiteral("Mail Program...")), Qt::LeftButton);
    // Undone right after the press and before the first assertion that can leave the test, so the
    // handler does not outlast the catcher it points to.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    ASSERT_EQ(catcher.links.size(), 1);
    const QUrl link = catcher.links.first();
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("teacher@school.example"));
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Strumvalen Guitar Progress Report"));
    // Full decoding turns the percent escapes back into characters, line breaks included. The body
    // of a mailto link separates its lines with "\r\n", as mail does.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QString(dialog->shownText()).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    EXPECT_TRUE(answers.told.isEmpty());
}

TEST_F(ReportDialogTest, SetupEmailStoresOnlyWellFormedSettings) {
    // Each row spoils a single field, so the message must name that field: an address without '@',
    // one with a line break, a domain with a space, and a port that is not a number.
    const struct {
        const char* own;
        const char* instructor;
        const char* domain;
        const char* server;
        const char* message;
    } cases[] = {
        {"jorg", "t@school.example", "school.example", "mail.school.example",
         "Your Email Address is not an address like jsmith@myschool.edu."},
        {"j@school.example", "t@school.example\r\nDATA", "school.example", "mail.school.example",
         "Instructor's Email Address is not an address like mrjones@myschool.edu."},
        {"j@school.example", "t@school.example", "school example", "mail.school.example",
         "Your Domain Name is not a name like myschool.edu."},
        {"j@school.example", "t@school.example", "school.example", "mail.school.example:port",
         "Your Mail Server Name is not a name like mail.myschool.edu or mail.myschool.edu:587."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        answers.told.clear();
        SetupEmail dialog(main->session(), mode(), jorg);
        dialog.show();
        const std::pair<QLineEdit*, const char*> fields[] = {{dialog.ownField(), c.own},
                                                             {dialog.instructorField(), c.instructor},
                                                             {dialog.domainField(), c.domain},
                                                             {dialog.serverField(), c.server}};
        for (const auto& [field, text] : fields)
            field->setText(QString::fromLatin1(text));
        // Return in the last field must act like a press on OK. The attention box this opens is
        // modal and is closed by `answers` from its own event loop, after which the call returns.
        QTest::keyClick(dialog.serverField(), Qt::Key_Return);
        EXPECT_EQ(answers.told, QStringList{QString::fromLatin1(c.message)});
        // Refused settings leave the dialog open, so the student can correct the field without
        // typing the others again.
        EXPECT_TRUE(dialog.isVisible());
    }
    // Three of the four rows had a well-formed own address. None may be stored, since the settings
    // are taken together or not at all.
    EXPECT_TRUE(stored(jorg).zemail.isEmpty());

    SetupEmail dialog(main->session(), mode(), jorg);
    dialog.show();
    dialog.ownField()->setText(QStringLiteral("jorg@school.example"));
    dialog.instructorField()->setText(QStringLiteral("teacher@school.example"));
    dialog.domainField()->setText(QStringLiteral("school.example"));
    // The accepted form with a port; the refused row above differs from it only in having a word
    // after the colon.
    dialog.serverField()->setText(QStringLiteral("mail.school.example:587"));
    QTest::mouseClick(buttonOf(dialog, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Read through a new store on the same folder, so these values come from the file and not from
    // the session's memory.
    const Profile saved = stored(jorg);
    EXPECT_EQ(saved.zemail, QStringLiteral("jorg@school.example"));
    EXPECT_EQ(saved.ziemail, QStringLiteral("teacher@school.example"));
    EXPECT_EQ(saved.zdom, QStringLiteral("school.example"));
    EXPECT_EQ(saved.zserver, QStringLiteral("mail.school.example:587"));
    // Opened again, the fields show what was stored, and every label and example is shown whole.
    SetupEmail again(main->session(), mode(), jorg);
    EXPECT_EQ(again.serverField()->text(), QStringLiteral("mail.school.example:587"));
    // Widths are settled only when the dialog is laid out, so it must be shown before the labels
    // are measured. A label narrower than its size hint would cut its text.
    again.show();
    for (const QLabel* label : again.findChildren<QLabel*>()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), again.width()) << label->text().toStdString();
    }
}

} // namespace

#include "ReportDialogTest.moc"

// The mail client against real servers on loopback, the message's bytes and the settings' checks.
#include "dialogs/mail/MailMan.h"
#include "dialogs/LoopbackMailServer.h"
#include "dialogs/mail/MailMessage.h"
#include "dialogs/mail/MailSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSslCertificate>
#include <QTcpServer>

namespace {

// Runs the mail client against server processes started on loopback, then checks the body encoding
// and the settings rules directly. Each delivery test starts a server in one mode, builds a client
// for its port, sends through `failureOf` and reads back what the server recorded. The delivered
// messages share this one text, whose umlaut, leading dot and line ends each exercise a different
// step on the way to the wire. The encoding and settings tests need no server and go through
// tables of inputs with expected results.
const QString REPORT = QStringLiteral("Report for J\u00f6rg\n.a line that begins with a dot\nlast line\n");

// Date and message id are fixed here so that a test can compare the delivered message byte for
// byte; values taken from the clock or generated per run would differ each time.
QStringList reportLines() {
    MailMessage message(QStringLiteral("student@school.example"), QStringLiteral("teacher@school.example"),
                        QStringLiteral("Strumvalen Guitar Progress Report"), REPORT);
    // Given in UTC, so the header ends in +0000 whatever time zone the test machine is set to.
    message.setDate(QDateTime(QDate(2026, 12, 13), QTime(23, 35, 23), Qt::UTC));
    message.setMessageId(QStringLiteral("<1.2@school.example>"));
    return message.lines();
}

// Only builds the client; nothing is sent until `sendMessage` runs, so a caller can still change
// the timeout or the TLS configuration on the returned object.
std::unique_ptr<MailMan> mailTo(int port, const QString& host = QStringLiteral("127.0.0.1")) {
    auto mail = std::make_unique<MailMan>(host, port, QStringLiteral("school.example"),
                                          QStringLiteral("teacher@school.example"),
                                          QStringLiteral("student@school.example"), reportLines());
    mail->setTimeout(5000);
    return mail;
}

// Adds the test certificate to the default authorities for one client only, leaving the
// process-wide default untouched. An unreadable file is recorded with EXPECT because ASSERT
// returns without a value and cannot be used in a function that returns one.
QSslConfiguration trustingTestCertificate() {
    QFile file(QStringLiteral(STRUMVALEN_TEST_CERT_DIR "/testServer.crt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(QSslCertificate::fromData(file.readAll()));
    return configuration;
}

/// What `sendMessage` throws, or nullopt when it succeeded.
std::optional<MailMan::Failure> failureOf(MailMan& mail) {
    // Only `MailMan::Failure` becomes a result. Any other exception passes through to GoogleTest,
    // which reports the test as failed.
    try {
        mail.sendMessage();
    } catch (const MailMan::Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace

TEST(MailManTest, DeliversTheMessageWithItsHeadersAndUtf8BodyByteForByte) {
    LoopbackMailServer server(QStringLiteral("accept"));
    // The port stays 0 when the server printed no usable first line within its start-up wait, so
    // stop here rather than blame the client for a server that never ran.
    ASSERT_GT(server.port(), 0);
    auto mail = mailTo(server.port());
    ASSERT_FALSE(failureOf(*mail));

    const auto received = server.received();
    // Must be an ASSERT: `first()` below is not allowed on an empty list.
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().value(QStringLiteral("from")).toString(), QStringLiteral("student@school.example"));
    EXPECT_EQ(received.first().value(QStringLiteral("to")).toVariant().toStringList(),
              QStringList{QStringLiteral("teacher@school.example")});
    // The server takes the doubled dot away again, so the line arrives as written.
    const QByteArray expected = "From: <student@school.example>\r\n"
                                "To: <teacher@school.example>\r\n"
                                "Date: 13 Dec 2026 23:35:23 +0000\r\n"
                                "Subject: Strumvalen Guitar Progress Report\r\n"
                                "Message-ID: <1.2@school.example>\r\n"
                                "MIME-Version: 1.0\r\n"
                                "Content-Type: text/plain; charset=UTF-8\r\n"
                                "Content-Transfer-Encoding: quoted-printable\r\n"
                                "\r\n"
                                "Report for J=C3=B6rg\r\n"
                                ".a line that begins with a dot\r\n"
                                "last line\r\n";
    // Compares the whole content, so header order, CRLF line ends and encoding all count. The
    // umlaut U+00F6 is the two UTF-8 bytes C3 B6, hence J=C3=B6rg.
    EXPECT_EQ(server.firstBytes(QStringLiteral("content")), expected);
}

TEST(MailManTest, AnOldServerGetsHeloAfterATwoLineGreetingAndLeadingDotsDoubled) {
    LoopbackMailServer server(QStringLiteral("old"));
    ASSERT_GT(server.port(), 0);
    auto mail = mailTo(server.port());
    ASSERT_FALSE(failureOf(*mail));

    // In this mode the record holds the client's side of the dialogue, so the order of commands
    // and the dots as sent can be checked, which the decoded message no longer shows.
    const QByteArray raw = server.firstBytes(QStringLiteral("raw"));
    EXPECT_TRUE(raw.startsWith("EHLO school.example\r\nHELO school.example\r\n"
                               "MAIL FROM:<student@school.example>\r\nRCPT TO:<teacher@school.example>\r\nDATA\r\n"))
        << raw.toStdString();
    // SMTP ends a message with a line holding a single dot, so a text line that starts with a dot
    // is sent with one more.
    EXPECT_TRUE(raw.contains("\r\n..a line that begins with a dot\r\n"));
    EXPECT_TRUE(raw.endsWith("last line\r\n.\r\nQUIT\r\n"));
}

TEST(MailManTest, StartTlsIsUsedWhenOfferedAndTheCertificateIsVerified) {
    // Both blocks below use this one server, so its count of received messages carries over from
    // the first to the second.
    LoopbackMailServer server(QStringLiteral("tls"));
    ASSERT_GT(server.port(), 0);
    {
        SCOPED_TRACE("trusted certificate");
        auto mail = mailTo(server.port());
        mail->setSslConfiguration(trustingTestCertificate());
        ASSERT_FALSE(failureOf(*mail));
        EXPECT_TRUE(mail->encrypted());
        ASSERT_EQ(server.received().size(), 1);
        EXPECT_TRUE(server.received().first().value(QStringLiteral("tls")).toBool());
    }
    {
        SCOPED_TRACE("certificate the system does not trust: nothing is sent in the clear instead");
        auto mail = mailTo(server.port());
        const auto failure = failureOf(*mail);
        ASSERT_TRUE(failure);
        EXPECT_FALSE(failure->hostNotFound());
        // Still the one message from the trusted block: the failed attempt added nothing, neither
        // encrypted nor in the clear.
        EXPECT_EQ(server.received().size(), 1);
    }
}

TEST(MailManTest, FailuresSayWhyAndOnlyAnUnknownHostCountsAsOne) {
    LoopbackMailServer rejecting(QStringLiteral("reject-rcpt"));
    LoopbackMailServer silent(QStringLiteral("silent"));
    ASSERT_GT(rejecting.port(), 0);
    ASSERT_GT(silent.port(), 0);
    QTcpServer closed;
    // Listening without a port number lets the system choose a free one. Closing the socket again
    // leaves a port number where nothing listens, so a connection there is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const int closedPort = closed.serverPort();
    closed.close();

    // `reasonHas` is a fragment the failure text must contain. The .invalid domain is reserved and
    // never resolves, so that case fails at name lookup, before its port matters.
    struct Case {
        const char* name;
        QString host;
        int port;
        bool hostNotFound;
        const char* reasonHas;
    } cases[] = {
        {"recipient refused", QStringLiteral("127.0.0.1"), rejecting.port(), false, "550"},
        {"server that never answers", QStringLiteral("127.0.0.1"), silent.port(), false, "in time"},
        {"connection refused", QStringLiteral("127.0.0.1"), closedPort, false, "Cannot connect"},
        {"unknown host", QStringLiteral("no-such-host.invalid"), 25, true, "Cannot connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mail = mailTo(c.port, c.host);
        // Replaces the 5000 set by `mailTo`, so the server that never answers does not hold up the
        // test for the full wait.
        mail->setTimeout(700);
        const auto failure = failureOf(*mail);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->hostNotFound(), c.hostNotFound);
        EXPECT_NE(std::string(failure->what()).find(c.reasonHas), std::string::npos) << failure->what();
    }
    EXPECT_TRUE(rejecting.received().isEmpty());
}

// An encoded line may have 76 characters, including the '=' of a soft break. So 100 letters split
// into 75 plus '=' and a remaining 25, while exactly 76 need no break. A newline starts a new
// entry in the result, but a lone carriage return is encoded as =0D.
TEST(MailMessageTest, QuotedPrintableKeepsLinesShortAndSevenBit) {
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"plain ASCII", QStringLiteral("abc def"), {QStringLiteral("abc def")}},
        {"equals sign", QStringLiteral("a=b"), {QStringLiteral("a=3Db")}},
        {"blank at the end of a line",
         QStringLiteral("end \nnext"),
         {QStringLiteral("end=20"), QStringLiteral("next")}},
        {"UTF-8 letters", QStringLiteral("J\u00f6rg \u266f"), {QStringLiteral("J=C3=B6rg =E2=99=AF")}},
        {"control character", QStringLiteral("a\rb"), {QStringLiteral("a=0Db")}},
        {"long line: soft break at 75 plus '='",
         QString(100, u'x'),
         {QString(75, u'x') + QLatin1Char('='), QString(25, u'x')}},
        {"exactly 76 stays one line", QString(76, u'x'), {QString(76, u'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MailMessage::quotedPrintable(c.text), c.lines);
    }
}

// A server is a host name with an optional port from 1 to 65535, so 0 and 65536 test both edges,
// and a colon needs a number after it. The address with CR LF inside must fail, since it would
// otherwise put a second command into the SMTP dialogue.
TEST(MailSettingsTest, OnlyWellFormedAsciiReachesTheServer) {
    const struct {
        const char* text;
        bool address;
        bool host;
        bool server;
    } cases[] = {
        {"teacher@school.example", true, false, false},
        {"first.last+tag@mail.school.example", true, false, false},
        {"school.example", false, true, true},
        {"mail.school.example:587", false, false, true},
        {"localhost", false, true, true},
        {"127.0.0.1:2525", false, false, true},
        {"", false, false, false},
        {"a@b@c", false, false, false},
        {".lead@school.example", false, false, false},
        {"two..dots@school.example", false, false, false},
        {"teacher@school.example\r\nRCPT TO:<x@y.z>", false, false, false},
        {"teacher@school.example>", false, false, false},
        {"j\xc3\xb6rg@school.example", false, false, false},
        {"mail.school.example:0", false, false, false},
        {"mail.school.example:65536", false, false, false},
        {"mail.school.example:", false, false, false},
        {"mail.school.example:25x", false, false, false},
        {"-bad.example", false, false, false},
        {"bad-.example", false, false, false},
        {"has space.example", false, false, false},
        {"a..b.example", false, false, false},
    };
    for (const auto& c : cases) {
        // Decoded as UTF-8 so that the bytes C3 B6 become one non-ASCII letter, which the address
        // check has to refuse.
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MailSettings::isAddress(text), c.address);
        EXPECT_EQ(MailSettings::isHostName(text), c.host);
        EXPECT_EQ(MailSettings::isServer(text), c.server);
    }
    EXPECT_FALSE(MailSettings::isHostName(QString(254, u'a')));
    // At 64 + 8 = 72 characters the whole name is well within the DNS limit, so it is the
    // 63-character limit for a single label that rules it out.
    EXPECT_FALSE(MailSettings::isHostName(QString(64, u'a') + QStringLiteral(".example")));
}

TEST(MailSettingsTest, NamesTheFirstWrongFieldAndSplitsTheServersPort) {
    MailSettings settings{QStringLiteral("me@school.example"), QStringLiteral("teacher@school.example"),
                          QStringLiteral("school.example"), QStringLiteral("mail.school.example:2525")};
    EXPECT_EQ(settings.firstProblem(), MailSettings::Problem::None);
    EXPECT_EQ(settings.serverHost(), QStringLiteral("mail.school.example"));
    EXPECT_EQ(settings.serverPort(), 2525);
    // Without a port in the text, the default one applies.
    settings.server = QStringLiteral("mail.school.example");
    EXPECT_EQ(settings.serverPort(), MailSettings::DEFAULT_PORT);

    // Two fields are wrong at once: the instructor's address is reported first, and the domain
    // only once that address is valid again.
    settings.domain = QStringLiteral("bad domain");
    settings.instructorAddress = QStringLiteral("teacher");
    EXPECT_EQ(settings.firstProblem(), MailSettings::Problem::InstructorAddress);
    settings.instructorAddress = QStringLiteral("teacher@school.example");
    EXPECT_EQ(settings.firstProblem(), MailSettings::Problem::Domain);
    // Incomplete is about empty fields, not malformed ones: the domain is still invalid here, yet
    // the settings count as complete until an address is cleared.
    EXPECT_FALSE(settings.incomplete());
    settings.ownAddress.clear();
    EXPECT_TRUE(settings.incomplete());
}

// Strumvalen Guitar - a student's e-mail settings and the checks that keep them from steering the mail dialogue.
#pragma once

#include <QString>

/// The four texts of "Setup Email..." and the syntax each must have before it is stored or used.
/// Everything that reaches the mail server's command lines passes through here first, so nothing a student
/// types (or writes into a profile by hand) can end one command early and start another.
struct MailSettings {
    QString ownAddress;        ///< the student's address, "MAIL FROM"
    QString instructorAddress; ///< the instructor's address, "RCPT TO"
    QString domain;            ///< the name given with EHLO/HELO
    QString server;            ///< the mail server's host, optionally ":port"

    /// Which field is wrong, in the dialog's order.
    enum class Problem { None, OwnAddress, InstructorAddress, Domain, Server };

    static constexpr int DEFAULT_PORT = 25;

    /// The first field, in the dialog's order, that is not acceptable; None when all four are.
    Problem firstProblem() const;

    /// True when any of the four texts is empty.
    bool incomplete() const;

    /// The server's host name without its port.
    QString serverHost() const;

    /// The port after "host:", or DEFAULT_PORT when none is given.
    int serverPort() const;

    /// An address "local@host": printable ASCII, a dot-atom local part of at most 64 characters, a host name.
    static bool isAddress(const QString& text);

    /// A host name: dot-separated labels of letters, digits and inner hyphens, each 1 to 63 long, 253 in all.
    static bool isHostName(const QString& text);

    /// A host name, optionally followed by ":port" with a port of 1 to 65535.
    static bool isServer(const QString& text);
};

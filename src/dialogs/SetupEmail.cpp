/*
 * Builds the form for the student's four mail settings and writes them to the profile when they
 * pass. The constructor fills the fields from the values the session's store holds cached and ties
 * the two buttons to okPressed() and reject(). okPressed() gathers the fields into a MailSettings,
 * lets that name the first problem, and puts it into words through problemMessage(). Only a
 * successful updateEmail() closes the form as accepted.
 */
#include "dialogs/SetupEmail.h"

#include "dialogs/AttentionDialog.h"
#include "dialogs/CentredDialog.h"
#include "modes/Mode.h"
#include "session/StudentSession.h"
#include "store/ProfileStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The fields are created with the dialog as their parent, so Qt deletes them with it.
SetupEmail::SetupEmail(StudentSession& studentSession, Mode& mode, QString currUserFile)
    : QDialog(mode.modeWindow), session(studentSession), parent(mode), file(std::move(currUserFile)),
      own(new QLineEdit(this)), instructor(new QLineEdit(this)), domain(new QLineEdit(this)),
      server(new QLineEdit(this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Setup Email"));
    const ProfileStore& en = session.store();
    own->setText(en.getCachedEmail());
    instructor->setText(en.getCachedIEmail());
    domain->setText(en.getCachedDom());
    server->setText(en.getCachedServer());

    auto* grid = new QGridLayout(this);
    const std::pair<const char*, QLineEdit*> rows[] = {{"Your Email Address:", own},
                                                       {"Instructor's Email Address:", instructor},
                                                       {"Your Domain Name:", domain},
                                                       {"Your Mail Server Name:", server}};
    // One row counter serves the whole grid: the four fields take rows 0 to 3, the heading and the
    // first example share row 4, the five examples run to row 8, and the buttons land in row 9.
    int line = 0;
    for (const auto& [label, field] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), line, 0);
        grid->addWidget(field, line++, 1); // Enter in a field presses the default "OK"
    }
    // The heading stands beside the first example; the server's example takes two lines, as the field takes a
    // host name alone or with its port, and one line would not fit beside the labels.
    grid->addWidget(new QLabel(QStringLiteral("Example Inputs:"), this), line, 0);
    const char* examples[] = {"jsmith@myschool.edu", "mrjones@myschool.edu", "myschool.edu", "mail.myschool.edu",
                              "(or mail.myschool.edu:587)"};
    for (const char* example : examples)
        grid->addWidget(new QLabel(QString::fromLatin1(example), this), line++, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    grid->addWidget(ok, line, 0);
    grid->addWidget(cancel, line, 1);
    connect(ok, &QPushButton::clicked, this, &SetupEmail::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint().expandedTo(QSize(457, 305))); // larger only when the fonts need more room
    CentredDialog::centre(this);
}

QString SetupEmail::problemMessage(MailSettings::Problem problem) {
    switch (problem) {
    case MailSettings::Problem::OwnAddress:
        return QStringLiteral("Your Email Address is not an address like jsmith@myschool.edu.");
    case MailSettings::Problem::InstructorAddress:
        return QStringLiteral("Instructor's Email Address is not an address like mrjones@myschool.edu.");
    case MailSettings::Problem::Domain:
        return QStringLiteral("Your Domain Name is not a name like myschool.edu.");
    case MailSettings::Problem::Server:
        return QStringLiteral("Your Mail Server Name is not a name like mail.myschool.edu or mail.myschool.edu:587.");
    // Listed instead of a default label, so a compiler that checks switches can point out a
    // Problem added later without a message.
    case MailSettings::Problem::None:
        break;
    }
    return {};
}

void SetupEmail::okPressed() {
    const MailSettings settings{own->text(), instructor->text(), domain->text(), server->text()};
    // This failure and the one below return before accept(), so the form stays open with what was
    // typed.
    if (const auto problem = settings.firstProblem(); problem != MailSettings::Problem::None) {
        AttentionDialog::tell(parent.modeWindow, problemMessage(problem));
        return;
    }
    // updateEmail() takes the domain before the instructor's address, unlike the order of the
    // form; all are text, so a swap would compile unnoticed.
    if (!session.store().updateEmail(file, settings.ownAddress, settings.domain, settings.instructorAddress,
                                     settings.server)) {
        AttentionDialog::tell(parent.modeWindow, QStringLiteral("Unable to write user registration file."));
        return;
    }
    accept();
}

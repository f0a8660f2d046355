// Strumvalen Guitar - what a mode asks of the program around it.
#pragma once

#include <functional>

class Mode;
class QString;
class StudentSession;

/// The program that runs the modes: it carries out the File menu's commands, switches modes and opens the dialogs
/// about students. The modes know it only through this, so they build without the windows and dialogs above them.
class ModeHost {
public:
    /// The dialogs about students the File menu opens.
    enum class StudentDialog { NewUser, Logon, ChangePassword, StartupPreferences, SetupEmail, ProgressReport };

    virtual ~ModeHost() = default;

    /// "Close" hides everything behind the icon window; "Quit" saves, says goodbye and ends the process.
    virtual void processFile(const QString& command) = 0;
    /// `processFile` as the windows take it: their close control sends "Quit" through it.
    virtual std::function<void(const QString& command)> fileCommands() = 0;
    /// Switches to the mode whose Mode-menu label is `label`.
    virtual void processModeChange(const QString& label) = 0;

    /// Whether the dialogs about students can be opened; their menu entries are greyed while not.
    virtual bool userDialogsAvailable() const = 0;
    /// Opens a dialog about students for the window of `mode`.
    virtual void openUserDialog(StudentDialog dialog, Mode& mode) = 0;
    virtual bool isUserLoggedOn() const = 0;
    /// The student's session, which records the quizzes passed.
    virtual StudentSession& session() = 0;

    /// The mode window has changed its height: the windows are placed again if it now covers another's menus.
    virtual void keepModeWindowClear() = 0;
    /// Shows the luthier's picture in the middle of the screen, with its sound.
    virtual void showLuthier() = 0;

protected:
    ModeHost() = default;
    ModeHost(const ModeHost&) = default;
    ModeHost& operator=(const ModeHost&) = default;
};

// Strumvalen Guitar - how the program starts.
#pragma once

class AppClass;
class QWidget;
class StrumvalenMain;

/// The entry point: builds the resource locator and the controller, then starts the controller. Standalone
/// through `main`; embedded in a host window through `init` and `destroy`.
class MainClass {
public:
    /// Standalone start; the command-line arguments are only for the toolkit. Returns the exit status.
    static int main(int argc, char** argv);

    /// Embedded start: `host` is the component the program is hosted in. Needs a running QApplication. A
    /// failure is printed and returned: the host's process goes on.
    static bool init(QWidget* host);

    /// Embedded shut-down: saves the logged-on student's progress.
    static void destroy();

    static inline AppClass* ac = nullptr;
    static inline StrumvalenMain* mainControl = nullptr;

private:
    static bool startController();
};

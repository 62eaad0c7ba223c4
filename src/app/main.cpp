// orvant: the world clock's entry point.

#include "app/command_line.h"
#include "app/headless_print.h"
#include "app/session_end.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "app/translation.h"
#include "core/system_clock.h"
#include "mainwin/main_window.h"
#include "platform/desktop_platform.h"
#include "program/program.h"
#include "widgets/indicator_marks.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Window placement and stay-on-top need X11; under Wayland take the X server when there is
// one, unless the user chose a platform.
void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// A second's repaint is a few small areas. Through shared memory each costs a completion event
// from the X server and a wake-up more; over the connection the same pixels are a few hundred
// bytes. Set for Qt's own connection only, and taken back once it is made, so that the
// programs ORVANT starts see the environment as it was.
bool sendImagesOverTheConnection() {
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        return false;
    }
    qputenv("QT_XCB_NO_MITSHM", "1");
    return true;
}

// Plain stdio: a translation unit with <iostream> initialises every standard stream and the
// classic locale at start-up, a few hundred kilobytes of pages that the window never needs.
// All of the text: a NUL byte in it must not end the output there.
void say(std::FILE* to, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), to);
}

int printHeadless(const std::string& dataDir, const orvant::Clock& clock) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = orvant::runHeadlessPrint(
        dataDir, clock, orvant::databaseLawSource(orvant::systemZoneDir()), out, err);
    say(stdout, out.str());
    say(stderr, err.str());
    return status;
}

bool graphicalSessionVisible(const orvant::CommandLine& line) {
    return line.displayChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Until the windows exist, a display that cannot be reached ends the program with a word and
// status 1, not with Qt's abort and a core dump.
QtMessageHandler previousHandler = nullptr;

void startUpMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "orvant: cannot open a window: %s\n", qPrintable(text));
        std::fprintf(stderr, "orvant: ORVANT needs a graphical session (X11 or Wayland)\n");
        std::_Exit(1);
    }
    previousHandler(type, context, text);
}

void bringForward(orvant::Program& program) {
    if (orvant::MainWindow* mainWindow = program.windows.main) {
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
        mainWindow->show();
        mainWindow->raise();
        mainWindow->activateWindow();
    }
}

} // namespace

int main(int argc, char** argv) {
    using orvant::CommandLine;
    CommandLine line = orvant::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.dataDir.empty()) {
        line.dataDir = orvant::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    }
    switch (line.action) {
    case CommandLine::Action::Error:
        say(stderr, "orvant: " + line.error + "\nTry 'orvant --help' for more.\n");
        return 2;
    case CommandLine::Action::Help:
        say(stdout, orvant::usageText());
        return 0;
    case CommandLine::Action::Version:
        say(stdout, std::string("orvant ") + ORVANT_VERSION + "\n");
        return 0;
    case CommandLine::Action::Print: {
        if (line.at) {
            return printHeadless(line.dataDir, orvant::FixedClock(*line.at));
        }
        return printHeadless(line.dataDir, orvant::SystemClock());
    }
    case CommandLine::Action::Run:
        break;
    }

    const QString dataDir = QString::fromStdString(line.dataDir);
    if (!QDir().mkpath(dataDir)) {
        say(stderr, "orvant: cannot create the directory \"" + line.dataDir + "\"\n");
        return 1;
    }
    if (!graphicalSessionVisible(line)) {
        say(stderr, "orvant: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set);\n"
                    "orvant: ORVANT is a desktop program and needs one. --print works without.\n");
        return 1;
    }
    preferX11();
    previousHandler = qInstallMessageHandler(startUpMessages);
    const bool imagesSet = sendImagesOverTheConnection();
    QApplication app(argc, argv);
    if (imagesSet) {
        qunsetenv("QT_XCB_NO_MITSHM");
    }
    qInstallMessageHandler(previousHandler);
    QApplication::setApplicationName(QStringLiteral("orvant"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANT_VERSION));
    // The launcher's entry by name: the Wayland app id, and with the WM_CLASS that the
    // application name gives and the entry's StartupWMClass names, what lets a taskbar group
    // every window under its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVANT_DESKTOP_ID));
    // The program ends through its own quitting, not when some last window closes: an alarm
    // window may outlive the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    orvant::installTranslation(app, QLocale::system());
    orvant::fitIndicatorsToPalette();

    // Before the data folder is held: a signal from now on ends the program as Exit Orvant does,
    // once it has started.
    orvant::SessionEnd::catchEarly();
    orvant::DesktopPlatform platform;
    orvant::Program program(platform, dataDir);
    orvant::SingleInstance instance(dataDir);
    switch (instance.acquire([&program] { bringForward(program); })) {
    case orvant::SingleInstance::Outcome::AlreadyHeld:
        say(stderr, "orvant: ORVANT is already running on \"" + line.dataDir +
                        "\"; it was brought forward\n");
        return 0;
    case orvant::SingleInstance::Outcome::Unlockable:
        say(stderr, "orvant: cannot make sure that no ORVANT of another computer runs on \"" +
                        line.dataDir + "\": " + instance.lockProblem().toStdString() + "\n");
        break;
    case orvant::SingleInstance::Outcome::First:
        break;
    }
    if (!orvant::startUp(program)) {
        return 0; // the user refused the default settings
    }
    const orvant::SessionEnd sessionEnd(program, [&instance] { instance.release(); });
    return app.exec();
}

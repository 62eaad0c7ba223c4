// orvant: the world clock's entry point.

#include "app/command_line.h"
#include "app/headless_print.h"
#include "app/startup.h"
#include "core/system_clock.h"
#include "platform/desktop_platform.h"
#include "program/program.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <iostream>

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

} // namespace

int main(int argc, char** argv) {
    using orvant::CommandLine;
    const CommandLine line =
        orvant::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Error:
        std::cerr << "orvant: " << line.error << "\nTry 'orvant --help' for more.\n";
        return 2;
    case CommandLine::Action::Help:
        std::cout << orvant::usageText();
        return 0;
    case CommandLine::Action::Version:
        std::cout << "orvant " << ORVANT_VERSION << '\n';
        return 0;
    case CommandLine::Action::Print: {
        if (line.at) {
            return orvant::runHeadlessPrint(line.dataDir, orvant::FixedClock(*line.at), std::cout,
                                            std::cerr);
        }
        return orvant::runHeadlessPrint(line.dataDir, orvant::SystemClock(), std::cout, std::cerr);
    }
    case CommandLine::Action::Run:
        break;
    }

    QString dataDir = QStringLiteral(".");
    if (!line.dataDir.empty()) {
        dataDir = QString::fromStdString(line.dataDir);
        if (!QDir().mkpath(dataDir)) {
            std::cerr << "orvant: cannot create the directory \"" << line.dataDir << "\"\n";
            return 1;
        }
    }
    preferX11();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvant"));
    QApplication::setApplicationVersion(QStringLiteral(ORVANT_VERSION));

    orvant::DesktopPlatform platform;
    orvant::Program program(platform, dataDir);
    if (!orvant::startUp(program)) {
        return 0; // the user refused the default settings
    }
    // The program ends through its own quitting, not when some last window closes: an alarm
    // window may outlive the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}

#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QString>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <unistd.h>

#include "base/Random.h"
#include "platform/Window.h"
#include "platform/qt/ApplicationImpl.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

Application* g_app = nullptr;
bool g_windowless = false;
Window* g_mainWindow = nullptr;
QEventLoop* g_runLoop = nullptr;

}  // namespace


Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    g_app = this;
    if (QCoreApplication::instance()) {
        impl_->qapp = qobject_cast<QApplication*>(QCoreApplication::instance());
    } else {
        impl_->qapp = new QApplication(argc, argv);
        impl_->ownsQApp = true;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (!g_windowless) qt::PresentToDesktop();
    // Numbers are read and written the "C" way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    for (int i = 1; i < argc; ++i) impl_->args.emplace_back(qt::FromQ(QString::fromLocal8Bit(argv[i])));
    auto now = std::chrono::system_clock::now().time_since_epoch();
    ProcessRandom().Seed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

Application::~Application() {
    delete impl_->server;  // stops listening
    impl_->server = nullptr;
    impl_->relay.reset();
    if (impl_->ownsQApp) delete impl_->qapp;
    if (g_app == this) g_app = nullptr;
}

Application* Application::Instance() { return g_app; }

std::string Application::JoinedArguments() const {
    std::string joined;
    for (const std::string& a : impl_->args) {
        if (!joined.empty()) joined += ' ';
        joined += a;
    }
    return joined;
}

int Application::Run(Window* mainWindow) {
    g_mainWindow = mainWindow;
    if (mainWindow) {
        mainWindow->Create();
        mainWindow->Show();
    }
    // Our own loop rather than the application's: ending it leaves no "quit
    // now" mark behind that would end every later loop at once (tests run
    // several programs' worth of loops in one process).
    QEventLoop loop;
    QEventLoop* outer = g_runLoop;
    g_runLoop = &loop;
    int code = loop.exec();
    g_runLoop = outer;
    return code;
}

void Application::Quit(int exitCode) {
    if (g_runLoop) g_runLoop->exit(exitCode);
}

void Application::ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

Application& EnsureApplication() {
    if (g_app) return *g_app;
    static int argc = 1;
    static char name[] = "zentavo";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: the toolkit must outlive every static.
    static Application* app = new Application(argc, argv);
    return *app;
}

Application& EnsureWindowlessApplication() {
    g_windowless = true;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The toolkit's own event loop starts several times faster than the
    // desktop's shared one, and a run that shows nothing needs no other.
    ::setenv("QT_NO_GLIB", "1", 0);
    return EnsureApplication();
}

bool IsWindowless() { return g_windowless; }

namespace qt {
void MainWindowDestroyed(Window* window) {
    if (g_app && window && g_mainWindow == window) {
        g_mainWindow = nullptr;
        g_app->Quit(0);
    }
}
}  // namespace qt

}  // namespace zv::platform

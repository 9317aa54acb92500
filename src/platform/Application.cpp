#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <unistd.h>

#include "base/Random.h"
#include "platform/Window.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

Application* g_app = nullptr;
Window* g_mainWindow = nullptr;
QEventLoop* g_runLoop = nullptr;

// A hand-over on the wire: 4-byte little-endian length, then the path bytes.
// The receiver answers one byte once the path has been handled.
constexpr char kAck = 'k';

}  // namespace

struct Application::Impl {
    QApplication* qapp = nullptr;
    std::vector<std::string> args;
    QLocalServer* server = nullptr;
    std::function<void(const std::string&)> handler;
    std::deque<std::string> waiting;  // received before a handler existed
    // Context of the queued hand-overs: gone with the Application, so nothing
    // queued runs after it.
    std::unique_ptr<QObject> relay = std::make_unique<QObject>();
    bool ownsQApp = false;

    void Serve(QLocalSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() < 4) return;
            uint32_t length = 0;
            for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<uint8_t>((*buffer)[i])) << (8 * i);
            if (static_cast<uint32_t>(buffer->size()) < 4 + length) return;
            std::string path(buffer->constData() + 4, length);
            buffer->clear();
            // The sender is released before the path is handled: handling may
            // show a modal box, and the sender may end meanwhile, taking the
            // socket with it. Nothing touches the socket after this.
            socket->write(&kAck, 1);
            socket->flush();
            QueueHandling(path);
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Handled on a later turn of the event loop, outside the socket's signal.
    void QueueHandling(const std::string& path) {
        QMetaObject::invokeMethod(relay.get(), [this, path] { Deliver(path); }, Qt::QueuedConnection);
    }

    void Deliver(const std::string& path) {
        if (!handler) {
            waiting.push_back(path);
            return;
        }
        handler(path);
    }
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    g_app = this;
    if (QCoreApplication::instance()) {
        impl_->qapp = qobject_cast<QApplication*>(QCoreApplication::instance());
    } else {
        impl_->qapp = new QApplication(argc, argv);
        impl_->ownsQApp = true;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    qt::PresentToDesktop();
    // Numbers are read and written the "C" way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    for (int i = 1; i < argc; ++i) impl_->args.emplace_back(qt::FromQ(QString::fromLocal8Bit(argv[i])));
    auto now = std::chrono::system_clock::now().time_since_epoch();
    ProcessRandom().Seed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

Application::~Application() {
    StopInstanceChannel();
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

std::string Application::InstanceChannelPath(const std::string& messageName) {
    QString dir = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::tempPath();
    return qt::FromQ(dir) + "/" + messageName + "-" + std::to_string(::getuid());
}

bool Application::HandOverToRunningInstance(const std::string& path, const std::string& messageName) {
    QString channel = qt::ToQ(InstanceChannelPath(messageName));
    {
        QLocalSocket socket;
        socket.connectToServer(channel);
        if (socket.waitForConnected(5000)) {
            QByteArray message;
            auto length = static_cast<uint32_t>(path.size());
            for (int i = 0; i < 4; ++i) message.append(static_cast<char>((length >> (8 * i)) & 0xff));
            message.append(path.data(), static_cast<qsizetype>(path.size()));
            socket.write(message);
            socket.flush();
            // Wait until the running instance has taken it (or has gone).
            while (socket.state() == QLocalSocket::ConnectedState && socket.bytesAvailable() == 0) {
                if (!socket.waitForReadyRead(-1)) break;
            }
            return true;
        }
    }
    // Nobody listens: a leftover channel is removed and this process takes the name.
    StopInstanceChannel();
    QLocalServer::removeServer(channel);
    impl_->server = new QLocalServer();
    impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!impl_->server->listen(channel)) {
        delete impl_->server;
        impl_->server = nullptr;
        return false;
    }
    QObject::connect(impl_->server, &QLocalServer::newConnection, impl_->server, [this] {
        while (QLocalSocket* s = impl_->server->nextPendingConnection()) impl_->Serve(s);
    });
    return false;
}

void Application::SetHandOverHandler(std::function<void(const std::string&)> handler) {
    impl_->handler = std::move(handler);
    while (impl_->handler && !impl_->waiting.empty()) {
        std::string path = impl_->waiting.front();
        impl_->waiting.pop_front();
        impl_->Deliver(path);
    }
}

void Application::StopInstanceChannel() {
    if (!impl_->server) return;
    impl_->server->close();
    delete impl_->server;
    impl_->server = nullptr;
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

namespace qt {
void MainWindowDestroyed(Window* window) {
    if (g_app && window && g_mainWindow == window) {
        g_mainWindow = nullptr;
        g_app->Quit(0);
    }
}
}  // namespace qt

}  // namespace zv::platform

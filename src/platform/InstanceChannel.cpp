// The single-instance hand-over over a local channel (see Application.h).
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QString>

#include <unistd.h>

#include "platform/Application.h"
#include "platform/qt/ApplicationImpl.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

// A hand-over on the wire: 4-byte little-endian length, then the path bytes.
// The receiver answers one byte once the path has been handled.
constexpr char kAck = 'k';

void Serve(Application::Impl& impl, QLocalSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [&impl, socket, buffer] {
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
        impl.QueueHandling(path);
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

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
    auto* server = new QLocalServer();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(channel)) {
        delete server;
        return false;
    }
    impl_->server = server;
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* s = server->nextPendingConnection()) Serve(*impl_, s);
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
    delete impl_->server;  // closes the listener
    impl_->server = nullptr;
}

}  // namespace zv::platform

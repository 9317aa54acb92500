#pragma once
// The application's private state, shared by the application object and the
// single-instance channel (which lives in a file of its own so that programs
// that never hand over, like the command-line tool, do not load the network
// library).
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"

class QApplication;

namespace zv::platform {

struct Application::Impl {
    QApplication* qapp = nullptr;
    std::vector<std::string> args;
    // The single-instance channel's listener (a local server), when this
    // process is the running instance. Held as a plain object so that only
    // the channel code needs the network library.
    QObject* server = nullptr;
    std::function<void(const std::string&)> handler;
    std::deque<std::string> waiting;  // received before a handler existed
    // Context of the queued hand-overs: gone with the Application, so nothing
    // queued runs after it.
    std::unique_ptr<QObject> relay = std::make_unique<QObject>();
    bool ownsQApp = false;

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

}  // namespace zv::platform

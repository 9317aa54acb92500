// The single-instance hand-over between two processes: this test process is
// the running instance, the helper program is the second start.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTimer>

#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "platform/Application.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs the helper while this process keeps handling its events; the timer only
// turns a hang into a failure.
Outcome RunHelper(const std::string& name, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZV_INSTANCE_NAME", QString::fromStdString(name));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.start(ZV_INSTANCE_HELPER, args);
    guard.start(60000);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput().trimmed().toStdString()};
}

std::string UniqueName(const char* what) { return std::string("zvtest-") + what + "-" + std::to_string(::getpid()); }

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override { test::App(); }
    void TearDown() override { test::App().StopInstanceChannel(); }
};

struct HandOverRow {
    const char* name;
    QStringList args;
    std::string received;
};

TEST_F(SingleInstance, SecondStartHandsItsPathToTheFirstAndEnds) {
    Application& app = test::App();
    std::string name = UniqueName("handover");
    ASSERT_FALSE(app.HandOverToRunningInstance("", name)) << "nobody runs yet: this process becomes the instance";
    std::vector<std::string> received;
    app.SetHandOverHandler([&](const std::string& path) { received.push_back(path); });
    const HandOverRow rows[] = {
        {"one path", {"C:\\datos\\curva.zv2"}, "C:\\datos\\curva.zv2"},
        {"path split at a blank", {"C:\\mis", "datos\\curva.zv2"}, "C:\\mis datos\\curva.zv2"},
        {"no path", {}, ""},
    };
    for (const HandOverRow& r : rows) {
        received.clear();
        Outcome out = RunHelper(name, r.args);
        EXPECT_EQ(out.exitCode, 0) << r.name;
        app.ProcessEvents();
        ASSERT_EQ(received.size(), 1u) << r.name << ": handled once";
        EXPECT_EQ(received[0], r.received) << r.name;
    }
}

// Turns the event loop the way a modal box does until `done` holds (or a
// guard time passes): what the running instance does while its error box is up.
template <class Done>
void TurnLoopUntil(Done done, int guardMs = 10000) {
    QEventLoop box;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        if (done()) box.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &box, &QEventLoop::quit);
    poll.start(10);
    guard.start(guardMs);
    box.exec();
}

// A second start with a damaged document: the running instance shows an error
// box for it. The second start must be released before the box, and ending it
// while the box is up (a launcher's timeout, Ctrl+C) must leave the running
// instance unharmed and still answering later starts.
TEST_F(SingleInstance, SecondStartIsReleasedBeforeTheRunningInstanceShowsItsBox) {
    Application& app = test::App();
    std::string name = UniqueName("box");
    ASSERT_FALSE(app.HandOverToRunningInstance("", name));
    struct Row {
        const char* name;
        bool endSecondStartWhileBoxIsUp;
    };
    const Row rows[] = {{"second start waits", false}, {"second start ended meanwhile", true}};
    for (const Row& r : rows) {
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZV_INSTANCE_NAME", QString::fromStdString(name));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        bool boxShown = false;
        bool secondEndedWhileBoxWasUp = false;
        app.SetHandOverHandler([&](const std::string& path) {
            EXPECT_EQ(path, "C:\\datos\\roto.zv2") << r.name;
            boxShown = true;
            if (r.endSecondStartWhileBoxIsUp) second.kill();
            TurnLoopUntil([&] { return second.state() == QProcess::NotRunning; });
            secondEndedWhileBoxWasUp = second.state() == QProcess::NotRunning;
            // The box stays up a little longer: the ended connection is noticed meanwhile.
            TurnLoopUntil([] { return false; }, 200);
        });
        second.start(ZV_INSTANCE_HELPER, {"C:\\datos\\roto.zv2"});
        ASSERT_TRUE(second.waitForStarted()) << r.name;
        TurnLoopUntil([&] { return boxShown && second.state() == QProcess::NotRunning; }, 30000);
        EXPECT_TRUE(boxShown) << r.name;
        EXPECT_TRUE(secondEndedWhileBoxWasUp) << r.name << ": the second start was held by the box";
        if (!r.endSecondStartWhileBoxIsUp) {
            EXPECT_EQ(second.exitCode(), 0) << r.name;
        }
        app.ProcessEvents();
    }
    // The running instance still serves the next start.
    std::vector<std::string> received;
    app.SetHandOverHandler([&](const std::string& path) { received.push_back(path); });
    Outcome out = RunHelper(name, {"C:\\datos\\curva.zv2"});
    EXPECT_EQ(out.exitCode, 0);
    app.ProcessEvents();
    EXPECT_EQ(received, std::vector<std::string>{"C:\\datos\\curva.zv2"});
}

TEST_F(SingleInstance, StaleChannelLetsTheSecondStartRunNormally) {
    std::string name = UniqueName("stale");
    std::string path = Application::InstanceChannelPath(name);
    ::unlink(path.c_str());
    // A socket file that nobody listens on, as a crashed instance leaves it.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(addr.sun_path));
    std::copy(path.begin(), path.end(), addr.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ::close(fd);
    ASSERT_EQ(::access(path.c_str(), F_OK), 0);

    Outcome out = RunHelper(name, {"C:\\datos\\curva.zv2"});
    EXPECT_EQ(out.exitCode, 3);
    EXPECT_EQ(out.output, "first");
    ::unlink(path.c_str());
}

TEST_F(SingleInstance, NoInstanceMeansTheFirstStartRunsNormally) {
    std::string name = UniqueName("alone");
    Outcome out = RunHelper(name, {});
    EXPECT_EQ(out.exitCode, 3);
}

}  // namespace
}  // namespace zv::platform

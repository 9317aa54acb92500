/*
 * TestGraphWin makes TVekWin testable by overriding its document hooks to read and write the
 * contents string as a file. It also wraps the font, colour-role and slot hooks so that each call
 * is counted or recorded alongside the base version. LayerWindowTest supplies the launch values,
 * window creation, file helpers and event pumping that the tests combine, with a ScopedHome whose
 * lifetime matches one test.
 */
#pragma once
// A graph window made of the four lowest layers, with a document that is one
// line of text, and a fixture that keeps the settings directory in a
// temporary place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/WindowKinds.h"
#include "layers/windows/TVekWin.h"
#include "platform/Application.h"
#include "platform/TestScript.h"
#include "support/ScopedHome.h"

namespace zv::lwtest {

class TestGraphWin final : public TVekWin {
public:
    explicit TestGraphWin(const LaunchValues& launch, platform::Window* parent = nullptr, bool documents = true)
        : TVekWin(launch, WindowKind::Plot2, parent), documents_(documents) {
        // Registers the document filter the save dialog shows, which ends in "*.zv2|" as the
        // document tests expect.
        UseDocumentFilter(267, "zv2");
    }

    std::string contents = "vacío";
    int writes = 0;
    int clears = 0;
    int fontChanges = 0;
    int roleChanges = 0;
    // Starts at -99 so a test can tell whether ColourRoleChanged has run.
    int lastNotification = -99;
    int32_t slotValue = 0;  // kept in B[20] of the defaults file

    using TVekWin::OpenDocumentPath;

protected:
    bool SupportsDocuments() const override { return documents_; }
    ErrorCode ReadDocument(const std::string& path) override {
        std::ifstream in(std::filesystem::u8path(path));
        // An unreadable path maps to kNoSePuedeAbrir and leaves contents untouched.
        if (!in) return err::kNoSePuedeAbrir;
        contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return err::kOk;
    }
    bool WriteDocument(const std::string& path) override {
        std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
        out << contents;
        // The counter rises even when the write fails. The return value is the stream state after
        // writing, so a path in a missing directory gives false.
        ++writes;
        return static_cast<bool>(out);
    }
    void ClearDocument() override {
        contents.clear();
        ++clears;
    }
    void FontChanged(int role) override {
        ++fontChanges;
        TVekWin::FontChanged(role);
    }
    void ColourRoleChanged(int role, int notification) override {
        ++roleChanges;
        lastNotification = notification;
        TVekWin::ColourRoleChanged(role, notification);
    }
    void PackSlots(SlotArrays& slots) const override {
        TVekWin::PackSlots(slots);
        // Slot B[20] is set after the base has packed its own slots, and it is read back after the
        // base unpacks.
        slots.B[20] = slotValue;
    }
    void UnpackSlots(const SlotArrays& slots) override {
        TVekWin::UnpackSlots(slots);
        slotValue = slots.B[20];
    }

private:
    bool documents_;
};

// Every test gets its own settings and document directories.
class LayerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::EnsureApplication();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Naming the home after the test gives each test separate directories, so a defaults file
        // written by one test is never read by another.
        home_.emplace("zv-layerwindows-" + name);
        root_ = home_->Config();
        std::filesystem::create_directories(root_ / "docs");
    }
    // Resetting home_ ends the ScopedHome after the test's windows have been settled.
    void TearDown() override { home_.reset(); }

    static LaunchValues Launch(bool useDefaults = true) {
        LaunchValues v;
        // The title every test's window takes as its unnamed path and caption.
        v.title = "sinnombre1.zv2";
        v.useDefaultsFile = useDefaults;
        return v;
    }
    // A created window; the platform owns it from then on.
    static TestGraphWin* Make(const LaunchValues& launch, platform::Window* parent = nullptr, bool documents = true) {
        auto* w = new TestGraphWin(launch, parent, documents);
        EXPECT_TRUE(w->Create());
        return w;
    }
    std::filesystem::path Defaults() const { return root_ / "zentavo" / "zv2.ini"; }
    std::string Doc(const std::string& name) const { return (root_ / "docs" / name).string(); }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Lets the platform finish deleting closed windows.
    static void Settle() {
        if (auto* app = platform::Application::Instance()) app->ProcessEvents();
    }

    std::optional<testsupport::ScopedHome> home_;
    std::filesystem::path root_;
};

}  // namespace zv::lwtest

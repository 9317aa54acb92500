/*
 * Checks three platform services: turning bar-separated file filters into the double-semicolon
 * form, scripted file dialogs that answer from a TestScript queue and record each request, and
 * choosing the settings directory from XDG_CONFIG_HOME or HOME. Each test first calls test::App()
 * so the shared application object exists. ScopedEnv changes an environment variable for one test
 * only, then restores or removes it, so tests that rewrite HOME or XDG_CONFIG_HOME leave the
 * process as they found it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/FileDialog.h"
#include "platform/Settings.h"
#include "platform/TestScript.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

// One conversion case: a label shown on failure, the filter as the program writes it, and the
// result expected.
struct FilterRow {
    const char* name;
    const char* program;
    const char* platform;
};

TEST(FileFilter, ConvertsTheProgramsFormToThePlatformsForm) {
    // Each description|pattern pair becomes "description (patterns)", and pairs are joined by
    // ";;". A semicolon list of patterns becomes space-separated, a missing trailing bar is
    // tolerated, a description alone gets (*), and empty input stays empty.
    const FilterRow rows[] = {
        {"one pair", "Archivos Plot2D (*.ZV2)|*.zv2|", "Archivos Plot2D (*.ZV2) (*.zv2)"},
        {"two pairs", "Archivos Plot3D (*.ZV3)|*.zv3|Todos (*.*)|*.*|",
         "Archivos Plot3D (*.ZV3) (*.zv3);;Todos (*.*) (*.*)"},
        {"several patterns", "Bitmaps|*.bmp;*.dib|", "Bitmaps (*.bmp *.dib)"},
        {"no closing bar", "Texto (*.txt)|*.txt", "Texto (*.txt) (*.txt)"},
        {"description only", "Todo|", "Todo (*)"},
        {"code page text kept", "Gr\xE1" "ficas|*.emf|", "Gr\xE1" "ficas (*.emf)"},
        {"empty", "", ""},
    };
    for (const FilterRow& r : rows) EXPECT_EQ(ConvertFileFilter(r.program), r.platform) << r.name;
}

TEST(FileDialogScript, AnswersInOrderAndRecordsTheRequest) {
    test::App();
    TestScript script;
    // There are two queued answers for three dialogs, so the third finds the script used up,
    // returns empty and is listed under Unexpected.
    script.AnswerFileDialog("/tmp/x.zv2").AnswerFileDialog("");
    FileDialogRequest request;
    request.title = "Abrir";
    request.filter = "Archivos Plot2D (*.ZV2)|*.zv2|";
    request.fileName = "curva.zv2";
    EXPECT_EQ(OpenFileDialog(nullptr, request), "/tmp/x.zv2");
    EXPECT_EQ(SaveFileDialog(nullptr, request), "") << "an empty answer cancels";
    EXPECT_EQ(OpenFileDialog(nullptr, request), "") << "no step left";
    ASSERT_EQ(script.FileDialogs().size(), 3u);
    EXPECT_FALSE(script.FileDialogs()[0].save);
    EXPECT_TRUE(script.FileDialogs()[1].save);
    EXPECT_EQ(script.FileDialogs()[0].filter, request.filter);
    EXPECT_EQ(script.FileDialogs()[0].fileName, "curva.zv2");
    EXPECT_EQ(script.Unexpected(), std::vector<std::string>({"OpenFileDialog"}));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Remembers whether the variable existed so the destructor can choose between restoring
        // and unsetting; the comma operator performs both assignments.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(SettingsDirectory, HonoursXdgConfigHomeAndIsCreated) {
    test::App();
    // The name carries the process id so concurrent runs don't share the directory, and it is
    // removed first so that creating the directory is really exercised.
    auto base = std::filesystem::temp_directory_path() / ("zv_settings_" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    ScopedEnv xdg("XDG_CONFIG_HOME", base.string());
    std::string dir = SettingsDirectory();
    EXPECT_EQ(dir, (base / "zentavo").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(base / "zentavo"));
    EXPECT_EQ(SettingsDirectory(), dir) << "an existing directory is kept";
    std::filesystem::remove_all(base);
}

TEST(SettingsDirectory, FallsBackToDotConfigInHome) {
    test::App();
    auto home = std::filesystem::temp_directory_path() / ("zv_home_" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ScopedEnv homeVar("HOME", home.string());
    // An empty XDG_CONFIG_HOME must count as unset, which sends the lookup to HOME/.config.
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    EXPECT_EQ(SettingsDirectory(), (home / ".config" / "zentavo").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".config" / "zentavo"));
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace zv::platform

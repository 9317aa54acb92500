#pragma once
// A home of the test's own: HOME and XDG_CONFIG_HOME point into a fresh
// temporary directory while the object lives, so that neither this process
// nor a program it starts reads or writes the user's settings. The old
// values come back afterwards and the directory is removed.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace zv::testsupport {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ScopedHome {
public:
    explicit ScopedHome(const std::string& prefix)
        : dir_(prefix), config_(Make(dir_.Path() / "config")), home_("HOME", dir_.Path().string()),
          xdg_("XDG_CONFIG_HOME", config_.string()) {}

    // The home directory itself and the settings root inside it. No dot in
    // either: the window launcher reads a document's kind after the path's
    // first dot, and tests keep their documents here.
    const std::filesystem::path& Home() const { return dir_.Path(); }
    const std::filesystem::path& Config() const { return config_; }

private:
    static std::filesystem::path Make(const std::filesystem::path& p) {
        std::filesystem::create_directories(p);
        return p;
    }
    TempDir dir_;
    std::filesystem::path config_;
    ScopedEnv home_;
    ScopedEnv xdg_;
};

}  // namespace zv::testsupport

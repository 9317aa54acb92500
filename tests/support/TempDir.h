#pragma once
// A directory of a test's own under the temporary directory, with a name no
// other run can share (mkdtemp), removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zv::testsupport {

class TempDir {
public:
    // A parameterised test's name ("Case/3") makes a prefix too.
    explicit TempDir(std::string prefix) {
        for (char& c : prefix)
            if (c == '/') c = '_';
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        // A test may leave a folder without write permission behind.
        for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
            if (e.is_directory(ec)) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                                                 std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool Ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

}  // namespace zv::testsupport

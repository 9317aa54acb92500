#pragma once
// The resource files as they were at build time, byte for byte (UTF-8).
#include <span>
#include <string_view>

namespace zv::res {

struct EmbeddedFile {
    std::string_view path;   // relative to the resource folder: "strings.txt", "menus/PLOTMENU.txt" ...
    std::string_view bytes;
};

std::span<const EmbeddedFile> EmbeddedFiles();

}  // namespace zv::res

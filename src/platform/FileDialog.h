#pragma once
// The file open and save dialogs. Filters are written the program's way:
// description and pattern pairs, each followed by '|'
// ("Archivos Plot2D (*.ZV2)|*.zv2|Todos (*.*)|*.*|").
#include <string>

#include "platform/TopLevel.h"

namespace zv::platform {

struct FileDialogRequest {
    std::string title;
    std::string filter;          // program form
    int filterIndex = 1;         // 1-based, as the program counts
    std::string initialDir;
    std::string fileName;        // proposed name (may hold a directory)
    std::string defaultExt;      // without the dot, added when the user types none (save)
};

// The chosen path (Windows-1252), or empty when cancelled.
std::string OpenFileDialog(TopLevel* owner, const FileDialogRequest& request);
std::string SaveFileDialog(TopLevel* owner, const FileDialogRequest& request);

// The program's filter in the form of the platform's dialog:
// "Archivos Plot2D (*.ZV2)|*.zv2|" -> "Archivos Plot2D (*.ZV2) (*.zv2)",
// pairs joined by ";;", several patterns "*.a;*.b" -> "(*.a *.b)".
std::string ConvertFileFilter(const std::string& programFilter);

}  // namespace zv::platform

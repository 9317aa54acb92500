#include "cli/ImageOptions.h"

#include <cstdio>

#ifdef ZV_CLI_PLOT
#include "platform/Window.h"
#endif

namespace zv::cli {

bool ReadSizeOption(const std::string& s, int& w, int& h) {
    char extra = 0;
    return std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &extra) == 2 && w >= kSmallestPicture && h >= kSmallestPicture &&
           w <= kLargestPicture && h <= kLargestPicture;
}

#ifdef ZV_CLI_PLOT
bool SizeClientArea(platform::Window& window, int width, int height) {
    window.MoveWindow(0, 0, width, height);
    const platform::Size first = window.ClientSize();
    window.MoveWindow(0, 0, 2 * width - first.width, 2 * height - first.height);
    const platform::Size client = window.ClientSize();
    return client.width == width && client.height == height;
}
#else
bool SizeClientArea(platform::Window&, int, int) { return false; }
#endif

}  // namespace zv::cli

#pragma once
// What the drawing sub-commands share: reading "--size WxH" and giving a
// window the client area a picture is to have.
#include <string>

namespace zv::platform {
class Window;
}

namespace zv::cli {

inline constexpr int kSmallestPicture = 32;
inline constexpr int kLargestPicture = 8000;

// "WxH" with both sides between 32 and 8000 pixels.
bool ReadSizeOption(const std::string& text, int& width, int& height);

// Moves the window so that its client area is width x height (the frame
// takes its share first); false when the platform would not give that size.
bool SizeClientArea(platform::Window& window, int width, int height);

}  // namespace zv::cli

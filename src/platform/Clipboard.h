#pragma once
// The clipboard: text (Windows-1252, CR LF line ends) and pictures. While a
// TestScript is installed the clipboard is the script's own, so tests never
// touch the desktop's.
#include <optional>
#include <string>

#include "platform/Image.h"

namespace zv::platform {

bool ClipboardHasText();
std::string ClipboardText();                   // empty when it holds none
void SetClipboardText(const std::string& text);

bool ClipboardHasImage();
std::optional<Image> ClipboardImage();
void SetClipboardImage(const Image& image);

}  // namespace zv::platform

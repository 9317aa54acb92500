#pragma once
// The clipboard: text (Windows-1252, CR LF line ends) and pictures. While a
// TestScript is installed the clipboard is the script's own, so tests never
// touch the desktop's.
#include <optional>
#include <string>

#include "platform/Image.h"
#include "platform/Picture.h"

namespace zv::platform {

bool ClipboardHasText();
std::string ClipboardText();                   // empty when it holds none
void SetClipboardText(const std::string& text);

bool ClipboardHasImage();
std::optional<Image> ClipboardImage();
void SetClipboardImage(const Image& image);

// An enhanced metafile, offered also as a picture for programs that take no metafiles.
bool ClipboardHasPicture();
std::optional<Picture> ClipboardPicture();
void SetClipboardPicture(const Picture& picture, const Rect& frame, const std::string& description);

}  // namespace zv::platform

#pragma once
// Plain text files of the text windows: read up to the control's limit,
// written byte for byte with one terminating zero; and the hyphen
// replacement of the "Signo menos" command.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"

namespace zv {

// What a text window's control holds at most.
inline constexpr std::size_t kTextLimit = 64000;

// The file's text up to its first zero byte. 11 when it cannot be read; a
// file with more than kTextLimit characters gives its first kTextLimit
// characters and 20 ("demasiado grande"), so the caller can say so.
ErrorCode ReadTextFile(const std::string& path, std::string& text);

// The text (at most kTextLimit characters) followed by one zero byte; 12
// when the file cannot be written.
ErrorCode WriteTextFile(const std::string& path, std::string_view text);

// Every '-' becomes the character `code`. Codes below 2 or above 255 give 1
// ("no entiendo") and leave the text alone.
ErrorCode ReplaceHyphens(std::string& text, int32_t code);

}  // namespace zv

#pragma once
// What the error box says for an error code: every failure of the program is
// a number, and the box turns it into a caption and a line of the string table.
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"

namespace zv {

// The caption used when the caller gives none.
inline constexpr std::string_view kErrorCaption = "hmm ...";

struct ErrorBoxText {
    std::string caption;
    std::string message;
};

// The caption and message for `code`. A code carrying a field number
// (1000 x field + n) shows message n. `caption` null means the usual one.
ErrorBoxText ErrorBoxContent(ErrorCode code, const char* caption = nullptr);

}  // namespace zv

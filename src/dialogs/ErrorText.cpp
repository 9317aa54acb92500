/*
 * Builds the error box's caption, or kErrorCaption when none is given, and takes its message from
 * the code's string number.
 */
#include "dialogs/ErrorText.h"

#include "resources/Resources.h"

namespace zv {

ErrorBoxText ErrorBoxContent(ErrorCode code, const char* caption) {
    ErrorBoxText text;
    text.caption = caption ? std::string(caption) : std::string(kErrorCaption);
    text.message = res::String(ErrorStringNumber(code));
    return text;
}

}  // namespace zv

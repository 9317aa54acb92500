/*
 * Turns error codes into the tool's "error N: MESSAGE" lines, taking the text from the string
 * resources and passing it through Cp1252ToUtf8.
 */
#include "cli/ErrorMessage.h"

#include <ostream>

#include "base/Cp1252.h"
#include "resources/Resources.h"

namespace zv::cli {

std::string ErrorMessage(ErrorCode code) { return Cp1252ToUtf8(res::String(ErrorStringNumber(code))); }

int ReportError(std::ostream& err, ErrorCode code) {
    err << "error " << code << ": " << ErrorMessage(code) << "\n";
    return 2;
}

int ReportError(std::ostream& err, ErrorCode code, const std::string& path) {
    err << "error " << code << ": " << ErrorMessage(code) << ": " << path << "\n";
    return 2;
}

int ReportDocumentError(std::ostream& err, ErrorCode code, const std::string& path) {
    // Only kNoSePuedeAbrir adds the path; every other document error prints the bare message.
    return code == err::kNoSePuedeAbrir ? ReportError(err, code, path) : ReportError(err, code);
}

}  // namespace zv::cli

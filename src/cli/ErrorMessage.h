#pragma once
// How the tool reports an error code: "error N: MESSAGE" with the message of
// the program's string table, in UTF-8.
#include <iosfwd>
#include <string>

#include "base/ErrorCodes.h"

namespace zv::cli {

std::string ErrorMessage(ErrorCode code);

// Writes "error N: MESSAGE" and a line end; returns the user-error exit code 2.
int ReportError(std::ostream& err, ErrorCode code);
// The same with the file it is about: "error N: MESSAGE: PATH".
int ReportError(std::ostream& err, ErrorCode code, const std::string& path);
// A document's error: error 11 (missing, a directory, damaged) names the path.
int ReportDocumentError(std::ostream& err, ErrorCode code, const std::string& path);

}  // namespace zv::cli

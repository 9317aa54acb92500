#pragma once
// zentavo-cli: the program's core for scripts. Each sub-command prints plain
// text, returns 0 on success and 2 on a user error ("error N: MESSAGE" on the
// error stream).
#include <iosfwd>
#include <string>
#include <vector>

namespace zv::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zv::cli

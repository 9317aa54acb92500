#include "cli/Cli.h"

#include <functional>
#include <map>
#include <ostream>

namespace zv::cli {

namespace {

const char* const kUsage =
    "usage: zentavo-cli COMMAND [ARGUMENTS]\n"
    "  --version            print the version\n"
    "  --help               print this text\n";

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        out << kUsage;
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        out << "zentavo-cli " << ZV_VERSION << "\n";
        return 0;
    }
    err << "unknown command: " << args[0] << "\n" << kUsage;
    return 2;
}

}  // namespace zv::cli

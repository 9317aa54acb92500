/*
 * Checks the top-level dispatch of cli::Run: --version prints a line that begins "zentavo-cli ",
 * --help mentions "usage", both exit 0, and an unknown command exits 2.
 */
#include "cli/Cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

int RunCli(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int rc = zv::cli::Run(args, o, e);
    if (out) *out = o.str();
    if (err) *err = e.str();
    return rc;
}

TEST(Cli, VersionAndHelp) {
    std::string out;
    EXPECT_EQ(RunCli({"--version"}, &out), 0);
    EXPECT_EQ(out.rfind("zentavo-cli ", 0), 0u);
    EXPECT_EQ(RunCli({"--help"}, &out), 0);
    EXPECT_NE(out.find("usage"), std::string::npos);
    EXPECT_EQ(RunCli({"no-such-command"}), 2);
}

}  // namespace

#pragma once
// How the drawing sub-commands read their words: a word that starts with
// "--" is an option, as is each short option the command names ("-o"); "--"
// ends the options, so that every later word is an operand. Any other word is
// an operand, also one that starts with a single "-" (a formula such as
// "-x^2"). Options and operands may come in any order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Commands.h"

namespace zv::cli {

struct OptionSpec {
    std::string_view name;
    bool takesValue = false;
};

struct ReadOption {
    std::string_view name;  // as in the command's table
    std::string value;      // empty for an option without a value
};

struct ReadWords {
    std::vector<ReadOption> options;  // in the order given
    std::vector<std::string> operands;
};

// Splits args by the command's table; on an unknown option or a missing
// value, returns why (for the usage message) and leaves `words` partial.
std::string ReadCommandWords(const Args& args, std::span<const OptionSpec> table, ReadWords& words);

}  // namespace zv::cli

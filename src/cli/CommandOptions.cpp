/*
 * Splits a sub-command's words in one left-to-right pass into options, with their values, and
 * operands, following the rules in the header.
 */
#include "cli/CommandOptions.h"

namespace zv::cli {

std::string ReadCommandWords(const Args& args, std::span<const OptionSpec> table, ReadWords& words) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (optionsEnded) {
            words.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* spec = nullptr;
        // The loop keeps the last matching entry, so a name listed twice in a table resolves to
        // the later spec.
        for (const OptionSpec& s : table)
            if (word == s.name) spec = &s;
        if (!spec) {
            if (word.rfind("--", 0) == 0) return "unknown option " + word;
            words.operands.push_back(word);
            continue;
        }
        if (!spec->takesValue) {
            words.options.push_back({spec->name, {}});
            continue;
        }
        // An option that takes a value consumes the next word as it stands, even "--" or another
        // option name: "--from --to" sets --from to "--to".
        if (i + 1 >= args.size()) return word + " needs a value";
        words.options.push_back({spec->name, args[++i]});
    }
    return {};
}

}  // namespace zv::cli

#pragma once
// What eval and diff share: the options [--complex] [--set LETTER=VALUE]...
// [--var LETTER] before a formula that is always the last argument, the
// translator they set up, and the way a value is printed.
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "formula/FormulaTranslator.h"

namespace zv::cli {

struct FormulaRun {
    FormulaTranslator translator;
    std::string formula;
    op::Code variable = op::kLetterX;  // --var, diff only
};

// Reads the options into `run` (complex mode set, letters assigned). Returns
// the exit code to end with when the arguments are wrong (after reporting
// them on err), or nothing when the command can go on.
std::optional<int> ReadFormulaOptions(const Args& args, bool acceptVar, FormulaRun& run, std::ostream& err);

// One line: the real part with %.18Lg, or "RE IM" in complex mode, or
// "undefined".
void PrintValue(std::ostream& out, bool complexMode, bool defined, const Complex& value);

}  // namespace zv::cli

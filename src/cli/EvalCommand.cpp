/*
 * Reads the shared options, parses the last argument as a formula, evaluates it with the assigned
 * letters and prints its value or "undefined"; a parse error exits 2.
 */
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/FormulaOptions.h"

namespace zv::cli {

int EvalCommand(const Args& args, std::ostream& out, std::ostream& err) {
    FormulaRun run;
    if (auto exitCode = ReadFormulaOptions(args, false, run, err)) return *exitCode;
    Tree tree;
    if (ErrorCode code = run.translator.ParseFormula(run.formula, tree)) return ReportError(err, code);
    const bool defined = run.translator.EvaluateTree(tree.get());
    PrintValue(out, run.translator.complexMode, defined, tree->value);
    return 0;
}

}  // namespace zv::cli

/*
 * Parses the formula that follows the shared options, builds its derivative tree with respect to
 * the chosen letter, evaluates that tree at the assigned letter values and prints the result or
 * "undefined".
 */
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "cli/FormulaOptions.h"

namespace zv::cli {

int DiffCommand(const Args& args, std::ostream& out, std::ostream& err) {
    FormulaRun run;
    if (auto exitCode = ReadFormulaOptions(args, true, run, err)) return *exitCode;
    Tree tree;
    if (ErrorCode code = run.translator.ParseFormula(run.formula, tree)) return ReportError(err, code);
    Tree derivative = run.translator.Differentiate(tree.get(), run.variable);
    const bool defined = run.translator.EvaluateTree(derivative.get());
    PrintValue(out, run.translator.complexMode, defined, derivative->value);
    return 0;
}

}  // namespace zv::cli

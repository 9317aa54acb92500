/*
 * Reads the options shared by eval and diff and prints their result. Options are read in two
 * passes: the first only looks for --complex, so that the second assigns --set values with complex
 * mode already settled. The formula is always the last word and is never read as an option.
 */
#include "cli/FormulaOptions.h"

#include <cctype>
#include <cstdio>
#include <ostream>

#include "cli/ErrorMessage.h"

namespace zv::cli {

namespace {

// '@' or a letter A-Z in either case, as its op code.
std::optional<op::Code> ReadLetter(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    // The cast through unsigned char keeps toupper defined for bytes above 127; lower-case letters
    // are accepted by upper-casing them.
    const auto c = static_cast<op::Code>(std::toupper(static_cast<unsigned char>(text[0])));
    if (!op::IsLetter(c)) return std::nullopt;
    return c;
}

ErrorCode Assign(FormulaRun& run, std::string_view assignment) {
    const auto equals = assignment.find('=');
    // Each value is a constant formula evaluated once, so --set A=pi/2 stores the number, not the
    // expression.
    if (equals == std::string_view::npos) return err::kFaltaIgual;
    const auto letter = ReadLetter(assignment.substr(0, equals));
    if (!letter) return err::kSoloAZ;
    Real value = 0;
    if (ErrorCode code = run.translator.EvaluateConstantText(assignment.substr(equals + 1), value)) return code;
    // The slot is the letter's distance from @, so @ is slot 0 and A slot 1.
    run.translator.SetVariable(*letter - op::kAt, value);
    return err::kOk;
}

}  // namespace

std::optional<int> ReadFormulaOptions(const Args& args, bool acceptVar, FormulaRun& run, std::ostream& err) {
    if (args.empty()) {
        err << "missing FORMULA\n";
        return 2;
    }
    const size_t optionCount = args.size() - 1;
    // Complex mode first: it decides where --set X and --set Y go.
    for (size_t i = 0; i < optionCount; ++i)
        if (args[i] == "--complex") run.translator.complexMode = true;
    for (size_t i = 0; i < optionCount; ++i) {
        const std::string& option = args[i];
        if (option == "--complex") continue;
        const bool isSet = option == "--set";
        if (!isSet && !(acceptVar && option == "--var")) {
            err << "unknown option: " << option << "\n";
            return 2;
        }
        // optionCount excludes the formula, so a value is never taken from it: the words "--set"
        // and "A=1" alone report a missing value.
        if (i + 1 >= optionCount) {
            err << "missing value after " << option << "\n";
            return 2;
        }
        const std::string& value = args[++i];
        if (isSet) {
            if (ErrorCode code = Assign(run, value)) return ReportError(err, code);
        } else {
            const auto letter = ReadLetter(value);
            if (!letter) return ReportError(err, err::kSoloAZ);
            // A repeated --var replaces the earlier letter.
            run.variable = *letter;
        }
    }
    run.formula = args.back();
    return std::nullopt;
}

void PrintValue(std::ostream& out, bool complexMode, bool defined, const Complex& value) {
    if (!defined) {
        out << "undefined\n";
        return;
    }
    char text[128];
    if (complexMode)
        std::snprintf(text, sizeof text, "%.18Lg %.18Lg\n", value.re, value.im);
    else
        std::snprintf(text, sizeof text, "%.18Lg\n", value.re);
    out << text;
}

}  // namespace zv::cli

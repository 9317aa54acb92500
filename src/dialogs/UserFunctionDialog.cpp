// The buttons of the user-function dialog.
#include "dialogs/UserFunctionDialog.h"

namespace zv {

std::vector<std::string> FunctionListLines(const UserFunctionList& functions) {
    std::vector<std::string> lines;
    lines.reserve(functions.size());
    // Kind 2 is listed as a function of X and Y; every other kind as one of X.
    for (const UserFunction& f : functions) lines.push_back(f.name + (f.kind == 2 ? "(X,Y) = " : "(X) = ") + f.formula);
    return lines;
}

ErrorCode SelectedFunction(const UserFunctionList& functions, int selection, int& index) {
    const int count = static_cast<int>(functions.size());
    if (selection >= 0 && selection < count) {
        index = selection;
        return err::kOk;
    }
    // A single entry is taken whatever the selection; for example, selection -1 on a one-entry
    // list gives index 0.
    if (count == 1) {
        index = 0;
        return err::kOk;
    }
    return err::kSeleccioneAlgo;
}

FuncDialogResult FuncDialogEnter(FormulaTranslator& ft, FuncDialogState& state) {
    FuncDialogResult r;
    // Name and formula are upper-cased before the translator sees them; only the formula field
    // matching the radio choice is used.
    const std::string name = UpperAscii(state.name);
    const std::string formula = UpperAscii(state.ofXOnly ? state.formulaX : state.formulaXY);
    r.code = ft.AddUserFunction(name, formula, state.ofXOnly, true, state.marked, &r.warning);
    if (r.code != err::kOk) {
        r.warning = err::kOk;
        // Codes from 1000 to 1999 focus the name field, and other errors focus the formula field
        // in use; a warning is dropped on failure.
        r.focus = r.code / 1000 == 1 ? fnctl::kName : (state.ofXOnly ? fnctl::kFormulaX : fnctl::kFormulaXY);
        return r;
    }
    // Success empties all fields and forgets the selection and marked entry, so the next enter
    // adds rather than replaces.
    state.name.clear();
    state.formulaX.clear();
    state.formulaXY.clear();
    state.marked = -1;
    state.selection = -1;
    r.refillList = true;
    r.documentChanged = true;
    r.focus = fnctl::kName;
    return r;
}

FuncDialogResult FuncDialogLoad(const FormulaTranslator& ft, FuncDialogState& state, bool mark) {
    FuncDialogResult r;
    int index = -1;
    r.code = SelectedFunction(ft.UserFunctions(), state.selection, index);
    if (r.code != err::kOk) return r;
    const UserFunction& f = ft.UserFunctions()[static_cast<std::size_t>(index)];
    state.name = f.name;
    // Any kind other than 2 loads into the X formula field.
    state.ofXOnly = f.kind != 2;
    (state.ofXOnly ? state.formulaX : state.formulaXY) = f.formula;
    // "copiar" makes a template for a new entry: nothing will be replaced.
    state.marked = mark ? index : -1;
    r.focus = fnctl::kName;
    return r;
}

FuncDialogResult FuncDialogDelete(FormulaTranslator& ft, FuncDialogState& state) {
    FuncDialogResult r;
    int index = -1;
    r.code = SelectedFunction(ft.UserFunctions(), state.selection, index);
    if (r.code != err::kOk) return r;
    UserFunctionList& list = ft.UserFunctions();
    // Erasing shifts later entries down; for example, with index 2, marked 4 becomes 3 and marked
    // 2 becomes -1.
    list.erase(list.begin() + index);
    // The entry "editar" loaded moves with the list, or is gone.
    if (state.marked == index)
        state.marked = -1;
    else if (state.marked > index)
        --state.marked;
    state.selection = -1;
    r.refillList = true;
    r.documentChanged = true;
    return r;
}

std::string_view FormulaHelpTextName(bool complexMode) {
    return complexMode ? kComplexFormulaHelpText : kFormulaHelpText;
}

}  // namespace zv

#pragma once
// The logic of the user-function dialog ("FNLIB", `TFuncDlg`): what its
// buttons do to the translator's function list and to the fields, as plain
// functions the dialog layer calls with the fields' texts.
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"

namespace zv {

namespace fnctl {
inline constexpr int kName = 211;
inline constexpr int kFormulaX = 212;
inline constexpr int kFormulaXY = 213;
inline constexpr int kRadioX = 251;
inline constexpr int kRadioXY = 252;
inline constexpr int kList = 293;
inline constexpr int kEnter = 91;
inline constexpr int kEdit = 51;
inline constexpr int kCopy = 95;
inline constexpr int kDelete = 52;
inline constexpr int kClose = 2;
}  // namespace fnctl

inline constexpr int kDefineFunctionCommand = 506;  // "Definir Función ..."
inline constexpr int kLibraryHelpCommand = 505;     // "Biblioteca ..."

// What the dialog shows and remembers between button presses.
struct FuncDialogState {
    std::string name;        // 211
    std::string formulaX;    // 212
    std::string formulaXY;   // 213
    bool ofXOnly = true;     // radio 251 checked, else 252
    int selection = -1;      // the list's selected line, -1 none
    int marked = -1;         // the entry "editar" loaded, replaced by the next "enter"
};

// What a button asks the dialog layer to do.
struct FuncDialogResult {
    ErrorCode code = err::kOk;      // shown as an error when not 0
    ErrorCode warning = err::kOk;   // 140/141 shown, the function was added anyway
    int focus = 0;                  // the control to focus (and select all of), 0 none
    bool refillList = false;        // the list shows FunctionListLines again
    bool documentChanged = false;   // the window's document is changed and its items recompiled
};

// The list's lines: name, "(X) = " or "(X,Y) = ", formula.
std::vector<std::string> FunctionListLines(const UserFunctionList& functions);
// The entry a button works on: the selected one, or the only one. 15
// ("seleccione algo") on an empty list or without a selection among several.
ErrorCode SelectedFunction(const UserFunctionList& functions, int selection, int& index);

// "enter": adds or, after "editar", replaces.
FuncDialogResult FuncDialogEnter(FormulaTranslator& ft, FuncDialogState& state);
// "editar" (`mark`) and "copiar": loads the entry into the fields.
FuncDialogResult FuncDialogLoad(const FormulaTranslator& ft, FuncDialogState& state, bool mark);
// "borrar": removes the entry.
FuncDialogResult FuncDialogDelete(FormulaTranslator& ft, FuncDialogState& state);

// The text resource of the formula-language help that command 505 shows.
inline constexpr std::string_view kFormulaHelpText = "FNLIBH";
inline constexpr std::string_view kComplexFormulaHelpText = "FNLIBCH";
std::string_view FormulaHelpTextName(bool complexMode);

}  // namespace zv

#pragma once
// What the equation dialog of a 2D item shows and what its OK button does,
// without any window: the dialog copies the control texts and check marks
// into an EquationForm, asks AcceptEquationForm, focuses the failing control
// on an error and closes on success. The item is only written once every
// field has been read without error. Each kind's dialog is a row of the
// layout table, with the binding rows of its controls in the order OK reads
// them; what differs between kinds is in those rows, not in the code.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "dialogs/ControlValues.h"
#include "formula/FormulaTranslator.h"
#include "layers/NumberFormat.h"
#include "plot/PlotItem.h"

namespace zv {

// Bits of the change flags the caller acts on.
inline constexpr int kChangedFormulas = 1;    // recompile the item
inline constexpr int kChangedAttributes = 2;  // redraw the item only
inline constexpr int kChangedGeometry = 4;    // redraw everything
inline constexpr int kSegmentEndPoints = 8;   // a segment wants its endpoint markers

struct EquationForm;
struct EquationContext;
struct EquationRows;
struct ParsedTexts;

// The controls of a kind's template that the OK logic reads.
struct EquationLayout {
    int16_t kind = 0;
    bool polynomial = false;
    std::string_view templateName;
    std::vector<int> edits;
    std::vector<int> checks;
    std::vector<int> radios;
    std::vector<int> colourButtons;
    bool help = true;
    // The binding rows of the controls, in the order OK reads them.
    std::shared_ptr<const EquationRows> rows;
    // Colour slot 9 is the item's field colour (offset 24).
    bool fieldColour = false;
    // Text slot 4 is the typed implicit equation: it counts as a formula,
    // and every confirmed edit traces the curve again.
    bool implicitEquation = false;
    // "puntos" (275) asks for the segment's endpoint markers.
    bool endPoints = false;
    // A complex variant reads only its first formula (complex points and recursions).
    bool (*oneFormula)(const ItemRecord&) = nullptr;
    // Captions, prompts, hidden and disabled controls the kind adds.
    void (*dress)(const PlotItem&, const EquationContext&, EquationForm&) = nullptr;
};

// The layout of a 2D item's dialog; nullptr for a kind without one (3D kinds,
// the orbital system).
const EquationLayout* FindEquationLayout(const ItemRecord& item);
const std::vector<EquationLayout>& EquationLayouts();

// The dialog's state as texts and marks, keyed by control number.
struct EquationForm : ControlValues {
    std::array<int16_t, 4> colours{};   // the window's colour slots 6..9
    bool fieldColour = false;           // slot 9 carries the trajectory colour
    std::string caption;                // empty: the template's own
    std::map<int, std::string> labels;  // prompts (static controls) to replace
    std::vector<int> hidden;            // controls to hide
    std::vector<int> disabled;          // controls to grey out
    std::vector<int> readOnly;          // fields shown but not read
};

// What the dialog needs from its window.
struct EquationContext {
    NumberFormat format;  // how reals appear in the fields
    Real viewXMin = -5;   // an unlocked explicit item spans the view
    Real viewXMax = 5;
    bool roomForTwoItems = true;  // a segment's endpoint markers need two entries
};

EquationForm MakeEquationForm(const PlotItem& item, const EquationContext& context);

struct EquationOutcome {
    ErrorCode error = err::kOk;
    int focus = 0;             // the control of the failing field
    int changes = 0;           // kChanged... bits, 0 when nothing changed
    int defaultPenWidth = 0;   // not 0: the window's new default pen width
    int defaultPointSize = 0;  // not 0: the window's new default point size
    // The formulas OK parsed, for compiling the item without parsing them again.
    std::shared_ptr<ParsedTexts> parsed;
};

// The OK button: reads the fields in the dialog's order; on the first error
// the item is untouched and the outcome names the error and the control.
EquationOutcome AcceptEquationForm(PlotItem& item, const EquationForm& form, FormulaTranslator& ft,
                                   const EquationContext& context);

// A parametric item's caption follows its "polar" check box.
std::string EquationCaption(const ItemRecord& item, bool polar);
// The word the help button looks up in the equation help text; empty for
// kinds without a topic.
std::string_view EquationHelpTopic(const ItemRecord& item);
// The title of the colour chooser behind button 208.
std::string_view CurveColourTitle(int16_t kind);

// A real as the dialogs show it: the window's format without padding.
std::string FieldText(Real value, const NumberFormat& format);

}  // namespace zv

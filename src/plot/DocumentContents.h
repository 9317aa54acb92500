#pragma once
// What a 2D window takes over from a plot document and gives back to one,
// as plain values: the settings the layers own (number format, axes, view,
// item defaults), the items with their names and labels, the parameters,
// the user functions and the protection. Whatever the window has no use for
// yet (3D and tool settings, reserved words, free texts, pictures, shaded
// regions, the notebook) rides along in `kept`, so that a document opened
// and saved again comes out byte for byte as it went in.
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "formula/FormulaTranslator.h"
#include "layers/AxesSettings.h"
#include "layers/NumberFormat.h"
#include "layers/WorldMap.h"
#include "plot/DocumentState.h"
#include "plot/ItemArray.h"
#include "plot/ParameterStore.h"

namespace zv {

// The settings of the lower layers that blocks A, B and C carry.
struct DocumentSettings {
    NumberFormat format;
    AxesSettings axes;  // the axis pen widths included
    ViewRect view;
    Real zoomFactor = 1.01L;
    bool blackGraphics = false;  // "Gráfico negro"
    int16_t tableRows = 50;
};

struct PlotWindowContents {
    WindowState header;
    DocumentSettings settings;
    ItemArray items;
    ParameterStore parameters = MakeDefaultParameters();
    UserFunctionList userFunctions;
    DocumentProtection protection;
    DocumentState kept = MakeDefaultDocument(kPlot2Kind);
};

// The same, as the window holds it: each part where its layer keeps it.
struct PlotWindowParts {
    const WindowState& header;
    const DocumentSettings& settings;
    const ItemArray& items;
    const ParameterStore& parameters;
    const UserFunctionList& userFunctions;
    const DocumentProtection& protection;
    const DocumentState& kept;
};

// The document the window's parts make: `kept` with every owned value
// written over it.
DocumentState ContentsToDocument(const PlotWindowParts& parts);
DocumentState ContentsToDocument(const PlotWindowContents& contents);

// The contents a document gives a window. Values a dialog would refuse take
// the built-in defaults; the items are not compiled yet (CompileLoadedItems,
// once the user functions are in the translator).
PlotWindowContents ContentsFromDocument(DocumentState doc);

// Blocks A, B and C from and to the settings alone.
void SettingsToDocument(const DocumentSettings& settings, DocumentState& doc);
DocumentSettings SettingsFromDocument(const DocumentState& doc);

// The items of a freshly read document are made ready to draw: the trees of
// every item built from its texts and the polynomials fitted through their
// stored points. A text that does not parse leaves its item without trees
// (it draws nothing) rather than refusing the document; the count of such
// items is returned.
int CompileLoadedItems(ItemArray& items, FormulaTranslator& ft);

// "Nuevo" empties what the document holds beyond the window's settings:
// free and evaluated texts, pictures, shaded regions, the notebook and the
// background bitmap path.
void ClearKeptContent(DocumentState& kept);

// The kept texts, pictures and shaded regions name items by index; they
// follow the array. After RemoveItems a region on a removed curve goes, a
// text anchored to a removed item becomes -2 and a picture -1.
void RepointKeptAfterRemoval(DocumentState& kept, const IndexMap& map);
// After SwapItems(i, j).
void RepointKeptAfterSwap(DocumentState& kept, int i, int j);

}  // namespace zv

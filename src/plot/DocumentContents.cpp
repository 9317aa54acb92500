/*
 * Moves data between the window's working contents and the DocumentState that the document reader
 * and writer use. Settings go into and out of the blocks through tables of pointers to members,
 * one row per setting, and both directions loop over the same rows. ContentsToDocument starts from
 * the kept state, so sections the window does not own pass through unchanged. ContentsFromDocument
 * moves items, names and labels into the ItemArray, then clears what the window now owns and
 * stores the rest as kept. The Repoint functions keep the item references in kept sections in step
 * when items are removed or swapped.
 */
#include "plot/DocumentContents.h"

#include <utility>

#include "plot/CompileItem.h"
#include "plot/PolynomialFit.h"

namespace zv {

namespace {

// Where each owned setting sits in the blocks: one row per field, so that
// the way in and the way out cannot drift apart.
struct WordField {
    AWord word;
    int16_t AxesSettings::*field;
};

struct AxisWordField {
    AWord word;
    AxisTicks AxesSettings::*axis;
    int16_t AxisTicks::*field;
};

// Each row joins a block A word to an AxesSettings field. SettingsToDocument and
// SettingsFromDocument loop over the same rows in opposite directions.
constexpr WordField kAxesWords[] = {
    {AWord::TickSize, &AxesSettings::tickSize},
    {AWord::AxisPenPrinter, &AxesSettings::axisPenPrinter},
    {AWord::GridFlags, &AxesSettings::gridFlags},
    {AWord::LabelFlags, &AxesSettings::labelFlags},
    {AWord::AxisPenScreen, &AxesSettings::axisPenScreen},
    {AWord::PolarSectors, &AxesSettings::polarSectors},
};

// Two-level members: first the axis inside AxesSettings, then the field inside that AxisTicks.
constexpr AxisWordField kAxisWords[] = {
    {AWord::LabelFrequencyX, &AxesSettings::x, &AxisTicks::frequency},
    {AWord::LabelFrequencyY, &AxesSettings::y, &AxisTicks::frequency},
    {AWord::DecimalsX, &AxesSettings::x, &AxisTicks::decimals},
    {AWord::DecimalsY, &AxesSettings::y, &AxisTicks::decimals},
};

struct FlagField {
    BFlag flag;
    bool AxesSettings::*field;
};

constexpr FlagField kAxesFlags[] = {
    {BFlag::GridDots, &AxesSettings::gridDots},         {BFlag::AxesShown, &AxesSettings::axesShown},
    {BFlag::TicksShown, &AxesSettings::ticksShown},     {BFlag::OriginMark, &AxesSettings::originMark},
    {BFlag::AxisNamesShown, &AxesSettings::axisNamesShown}, {BFlag::AxisArrows, &AxesSettings::arrows},
};

struct AxisFlagField {
    BFlag flag;
    AxisTicks AxesSettings::*axis;
};

constexpr AxisFlagField kPiFlags[] = {{BFlag::PiLabelsX, &AxesSettings::x}, {BFlag::PiLabelsY, &AxesSettings::y}};

struct ViewReal {
    CReal real;
    Real ViewRect::*field;
};

// ScaleRatio carries the view's aspect; RepairBlocks replaces a stored value below kTiny when
// reading.
constexpr ViewReal kViewReals[] = {
    {CReal::CentreX, &ViewRect::centreX}, {CReal::CentreY, &ViewRect::centreY}, {CReal::HalfWidth, &ViewRect::halfWidth},
    {CReal::XMin, &ViewRect::xMin},       {CReal::XMax, &ViewRect::xMax},       {CReal::YMin, &ViewRect::yMin},
    {CReal::YMax, &ViewRect::yMax},       {CReal::ScaleRatio, &ViewRect::aspect},
};

struct TickReal {
    CReal real;
    AxisTicks AxesSettings::*axis;
};

constexpr TickReal kTickReals[] = {{CReal::TickX, &AxesSettings::x}, {CReal::TickY, &AxesSettings::y}};

// The widest number width accepted from a file.
constexpr int kWidestNumber = 100;

}  // namespace

void SettingsToDocument(const DocumentSettings& s, DocumentState& doc) {
    doc.a[AWord::Decimals] = static_cast<int16_t>(s.format.decimals);
    doc.a[AWord::Decimals2] = static_cast<int16_t>(s.format.width);
    // Block words not listed in the tables keep whatever doc already holds.
    for (const auto& f : kAxesWords) doc.a[f.word] = s.axes.*f.field;
    for (const auto& f : kAxisWords) doc.a[f.word] = s.axes.*f.axis.*f.field;
    doc.a[AWord::AxesKind] = static_cast<int16_t>(s.axes.kind);
    doc.a[AWord::PiCharacter] = s.axes.piChar;
    doc.a[AWord::AxisLabelSuffix] = s.axes.suffixChar;
    doc.a[AWord::TableRows] = s.tableRows;

    doc.b[BFlag::ViewMode] = s.view.cornersMode ? 1 : 0;
    for (const auto& f : kAxesFlags) doc.b[f.flag] = s.axes.*f.field ? 1 : 0;
    for (const auto& f : kPiFlags) doc.b[f.flag] = (s.axes.*f.axis).piLabels ? 1 : 0;
    // Stored inverted: 0 means black graphics.
    doc.b[BFlag::NotBlackGraphics] = s.blackGraphics ? 0 : 1;

    for (const auto& f : kViewReals) doc.c[f.real] = s.view.*f.field;
    for (const auto& f : kTickReals) doc.c[f.real] = (s.axes.*f.axis).interval;
    doc.c[CReal::ZoomFactor] = s.zoomFactor;
    for (std::size_t i = 0; i < doc.axisNames.size(); ++i) doc.axisNames[i] = s.axes.axisNames[i];
}

DocumentSettings SettingsFromDocument(const DocumentState& doc) {
    DocumentSettings s;
    NumberFormat& format = s.format;
    format.decimals = doc.a[AWord::Decimals];
    format.width = doc.a[AWord::Decimals2];
    // Decimals outside 0..kMaxDecimals take a default NumberFormat's value. A width below decimals
    // + 2 or above 100 becomes decimals + 2, so decimals 4 with width 3 gives width 6.
    if (format.decimals < 0 || format.decimals > kMaxDecimals) format.decimals = NumberFormat{}.decimals;
    if (format.width < format.decimals + 2 || format.width > kWidestNumber) format.width = format.decimals + 2;

    for (const auto& f : kAxesWords) s.axes.*f.field = doc.a[f.word];
    for (const auto& f : kAxisWords) s.axes.*f.axis.*f.field = doc.a[f.word];
    s.axes.kind = static_cast<AxesKind>(doc.a[AWord::AxesKind]);
    // Out-of-range characters go to the repair below as they are.
    auto character = [](int16_t v) { return static_cast<uint8_t>(v >= 0 && v <= 255 ? v : 0); };
    s.axes.piChar = character(doc.a[AWord::PiCharacter]);
    s.axes.suffixChar = character(doc.a[AWord::AxisLabelSuffix]);
    s.tableRows = doc.a[AWord::TableRows];

    s.view.cornersMode = doc.b[BFlag::ViewMode] != 0;
    for (const auto& f : kAxesFlags) s.axes.*f.field = doc.b[f.flag] != 0;
    for (const auto& f : kPiFlags) (s.axes.*f.axis).piLabels = doc.b[f.flag] != 0;
    s.blackGraphics = doc.b[BFlag::NotBlackGraphics] == 0;

    for (const auto& f : kViewReals) s.view.*f.field = doc.c[f.real];
    for (const auto& f : kTickReals) (s.axes.*f.axis).interval = doc.c[f.real];
    s.zoomFactor = doc.c[CReal::ZoomFactor];
    for (std::size_t i = 0; i < doc.axisNames.size(); ++i)
        s.axes.axisNames[i] = doc.axisNames[i].substr(0, kAxisNameBuffer - 1);
    RepairAxesSettings(s.axes);
    return s;
}

DocumentState ContentsToDocument(const PlotWindowParts& p) {
    // Starting from kept carries over the annotations, pictures, regions, notebook and block words
    // the window does not set here.
    DocumentState doc = p.kept;
    doc.window = p.header;
    SettingsToDocument(p.settings, doc);
    doc.items.clear();
    doc.items.reserve(static_cast<std::size_t>(p.items.Count()));
    // Each item is cloned with CloneItem and paired with its name at the same index.
    for (int i = 0; i < p.items.Count(); ++i) doc.items.push_back({CloneItem(p.items.Item(i)), p.items.Name(i)});
    doc.labels = p.items.Labels();
    ParametersToDocument(p.parameters, doc);
    // Stored inverted: 1 means real parameters.
    doc.b[BFlag::RealParameters] = p.parameters.complexMode ? 0 : 1;
    doc.userFunctions = p.userFunctions;
    doc.protection = p.protection;
    // Protection without a password is reset as a whole, matching what ReadBody does with a mask
    // that has no password.
    if (doc.protection.password.empty()) doc.protection = {};
    return doc;
}

DocumentState ContentsToDocument(const PlotWindowContents& c) {
    return ContentsToDocument(
        PlotWindowParts{c.header, c.settings, c.items, c.parameters, c.userFunctions, c.protection, c.kept});
}

// doc is taken by value so its items, names and labels can be moved out of it.
PlotWindowContents ContentsFromDocument(DocumentState doc) {
    PlotWindowContents c;
    c.header = doc.window;
    c.settings = SettingsFromDocument(doc);
    c.parameters = ParametersFromDocument(doc);
    c.userFunctions = doc.userFunctions;
    c.protection = doc.protection;

    std::vector<PlotItem> items;
    std::vector<std::string> names;
    items.reserve(doc.items.size());
    names.reserve(doc.items.size());
    for (DocumentItem& d : doc.items) {
        items.push_back(std::move(d.item));
        names.push_back(std::move(d.name));
    }
    // Items and names are parallel vectors, matched by index.
    c.items.TakeOver(std::move(items), std::move(names), std::move(doc.labels));
    c.items.blackGraphics = c.settings.blackGraphics;
    c.items.defaultTableRows = c.settings.tableRows;

    // What the window now owns is kept only once, in its owner.
    doc.items.clear();
    doc.labels.clear();
    doc.userFunctions.clear();
    doc.protection = {};
    c.kept = std::move(doc);
    return c;
}

// Returns how many items failed to compile; a failure does not stop the remaining items from being
// compiled.
int CompileLoadedItems(ItemArray& items, FormulaTranslator& ft) {
    int failed = 0;
    for (int i = 0; i < items.Count(); ++i) {
        PlotItem& item = items.Item(i);
        // A polynomial's tree is built from its coefficients, so they come first.
        if (item.IsPolynomial()) FitPolynomial(item);
        if (CompileItem(item, ft) != err::kOk) ++failed;
    }
    return failed;
}

// Empties the annotations, evaluated texts, pictures, regions, notebook and bitmap path, and
// clears their presence flags. The blocks and other fields of kept stay as they are.
void ClearKeptContent(DocumentState& kept) {
    kept.annotations.clear();
    kept.hasEvaluatedTexts = false;
    kept.evaluatedTexts.clear();
    kept.pictures.clear();
    kept.regions.clear();
    kept.hasNotebook = false;
    kept.notebook.clear();
    kept.hasBitmapPath = false;
    kept.bitmapPath.clear();
}

void RepointKeptAfterRemoval(DocumentState& kept, const IndexMap& map) {
    // A reference is gone only when it indexes the map and the map entry is negative. Negative
    // references and references beyond the map are never gone.
    const auto gone = [&](int16_t ref) {
        return ref >= 0 && static_cast<std::size_t>(ref) < map.size() && map[static_cast<std::size_t>(ref)] < 0;
    };
    // Regions tied to a removed item are erased while their references still use the old indices,
    // before any repointing.
    std::erase_if(kept.regions, [&](const ShadedRegion& r) { return gone(r.first) || gone(r.relation); });
    for (ShadedRegion& r : kept.regions) {
        r.first = RepointAfterRemoval(map, r.first, -1);
        r.relation = RepointAfterRemoval(map, r.relation, r.relation);
    }
    for (TextAnnotation& a : kept.annotations) a.anchor = RepointAfterRemoval(map, a.anchor, -2);
    for (EvaluatedText& e : kept.evaluatedTexts)
        e.annotation.anchor = RepointAfterRemoval(map, e.annotation.anchor, -2);
    // Picture anchors are held in a wider type, so only values in 0..INT16_MAX are repointed;
    // others stay as they are.
    for (PastedPicture& p : kept.pictures)
        if (p.anchor >= 0 && p.anchor <= INT16_MAX)
            p.anchor = RepointAfterRemoval(map, static_cast<int16_t>(p.anchor), -1);
}

void RepointKeptAfterSwap(DocumentState& kept, int i, int j) {
    for (ShadedRegion& r : kept.regions) {
        r.first = RepointAfterSwap(i, j, r.first);
        // A negative relation is left as it is, while a region's first item is always passed to
        // RepointAfterSwap.
        if (r.relation >= 0) r.relation = RepointAfterSwap(i, j, r.relation);
    }
    for (TextAnnotation& a : kept.annotations) a.anchor = RepointAfterSwap(i, j, a.anchor);
    for (EvaluatedText& e : kept.evaluatedTexts) e.annotation.anchor = RepointAfterSwap(i, j, e.annotation.anchor);
    for (PastedPicture& p : kept.pictures)
        if (p.anchor >= 0 && p.anchor <= INT16_MAX) p.anchor = RepointAfterSwap(i, j, static_cast<int16_t>(p.anchor));
}

}  // namespace zv

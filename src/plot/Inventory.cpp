/*
 * Decides what the inventory dialog lists and which buttons a selection enables, and carries out
 * the button actions on an ItemArray. Each button's enabling is one predicate in the kRules table,
 * evaluated over a Selection that views the item array and the chosen indexes.
 * InventoryButtonEnabled checks the indexes, finds the row by id and runs it; InventoryButtons
 * walks the whole table in order. Delete, graph, equation and rename go through Check, which
 * refuses while an edit is open and then applies the same rule the button uses. The list lines and
 * the plain-text listing come from each item's fifth text.
 */
#include "plot/Inventory.h"

#include <algorithm>

#include "layers/NumberFormat.h"
#include "plot/CompileItem.h"

namespace zv {
namespace {

constexpr int16_t kOrbital = KindCode(ItemKind::OrbitalSystem);
constexpr int16_t kOrbital3D = 319;

// Both orbital kind codes count as orbital systems.
bool IsOrbital(const PlotItem& p) { return p.kind == kOrbital || p.kind == kOrbital3D; }

bool Derivable(const PlotItem& p) {
    // Only kind 201 (when not a polynomial) and kinds 202 to 204 qualify, and then only when no
    // tree contains op::kArg2.
    const bool kindOk = (p.kind == 201 && !p.IsPolynomial()) || p.kind == 202 || p.kind == 203 || p.kind == 204;
    if (!kindOk) return false;
    for (const Tree& t : p.trees)
        if (TreeContains(t.get(), op::kArg2)) return false;
    return true;
}

// Borrows the item array and the index span, so it must not outlive either. One() reads the first
// index and must only be called after a count check.
struct Selection {
    const ItemArray& items;
    std::span<const int> sel;
    bool window3D;

    std::size_t Count() const { return sel.size(); }
    const PlotItem& One() const { return items.Item(sel.front()); }
    // True only when exactly one item is selected and it fails the test; the short-circuit keeps
    // One() off an empty selection.
    bool OneNot(bool (*bad)(const PlotItem&)) const { return Count() == 1 && !bad(One()); }
    // True for an empty selection, whereas AnyNot below is false for one.
    bool NoneIs(bool (*bad)(const PlotItem&)) const {
        return std::none_of(sel.begin(), sel.end(), [&](int i) { return bad(items.Item(i)); });
    }
    bool AnyNot(bool (*bad)(const PlotItem&)) const {
        return std::any_of(sel.begin(), sel.end(), [&](int i) { return !bad(items.Item(i)); });
    }
};

// An empty selection passes.
bool Valid(const ItemArray& items, std::span<const int> sel) {
    return std::all_of(sel.begin(), sel.end(), [&](int i) { return i >= 0 && i < items.Count(); });
}

// One row per button: its number and when it is enabled.
struct ButtonRule {
    int id;
    bool (*enabled)(const Selection&);
};

// InventoryButtons reports buttons in the order of these rows; an id with no row is never enabled.
const ButtonRule kRules[] = {
    {inventory::kEdit, [](const Selection& s) { return s.Count() == 1; }},
    {inventory::kDelete, [](const Selection& s) { return s.Count() >= 1 && s.NoneIs(IsOrbital); }},
    {inventory::kDuplicate, [](const Selection& s) { return s.OneNot(IsOrbital); }},
    {inventory::kCopy, [](const Selection& s) { return s.OneNot(IsOrbital); }},
    {inventory::kTable, [](const Selection& s) { return s.Count() == 1 && ItemHasTable(s.One(), s.window3D); }},
    {inventory::kFamily,
     [](const Selection& s) {
         if (s.Count() != 1) return false;
         const PlotItem& p = s.One();
         if (p.IsPolynomial() || IsOrbital(p)) return false;
         // In a 3D window only kinds 304, 308 and 309 take a family; in 2D any single item that is
         // neither a polynomial nor orbital does.
         return !s.window3D || p.kind == 304 || p.kind == 308 || p.kind == 309;
     }},
    {inventory::kGraph, [](const Selection& s) { return s.AnyNot(IsOrbital); }},
    {inventory::kEquation, [](const Selection& s) { return s.Count() >= 1; }},
    {inventory::kName, [](const Selection& s) { return s.OneNot(IsOrbital); }},
    {inventory::kDeriveOrSwap,
     [](const Selection& s) { return s.Count() == 2 || (s.Count() == 1 && !s.window3D && Derivable(s.One())); }},
    {inventory::kWebOrBox,
     [](const Selection& s) {
         if (s.Count() != 1) return false;
         const PlotItem& p = s.One();
         // In a 3D window any single item enables the button; in 2D only an explicit item that is
         // neither a polynomial nor a family does.
         if (s.window3D) return true;
         return p.kind == KindCode(ItemKind::Explicit) && !p.IsPolynomial() && !p.isFamily;
     }},
    {inventory::kClose, [](const Selection&) { return true; }},
};

ErrorCode Check(const ItemArray& items, std::span<const int> sel, bool editing, int id) {
    // Editing is checked first, so an open edit gives that error even for an empty selection.
    if (editing) return err::kSeEstaEditando;
    // window3D is passed as false; none of the rules the actions use (delete, graph, equation,
    // name) reads it.
    if (!InventoryButtonEnabled(items, sel, false, id)) return err::kSeleccioneAlgo;
    return err::kOk;
}

}  // namespace

std::string InventoryLine(const PlotItem& p, const std::string& name) {
    // Example: a hidden item named "f" with description "y=x" gives "oculto: f: y=x".
    std::string line = p.visible ? "" : "oculto: ";
    if (!name.empty()) line += name + ": ";
    line += p.texts[4];
    if (p.isFamily) {
        // familyParameter 1 gives 'a', 2 gives 'b', and so on.
        const char letter = static_cast<char>('a' + p.familyParameter - 1);
        line += std::string(" familia[") + letter + " = " + FormatFixed(p.familyMin, 5, 3) + " to " +
                FormatFixed(p.familyMax, 5, 3) + "; " + std::to_string(std::abs(p.familySteps)) + " pasos]";
    }
    return line;
}

std::vector<std::string> InventoryLines(const ItemArray& items) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i) lines.push_back(InventoryLine(items.Item(i), items.Name(i)));
    return lines;
}

std::string InventoryCaption(const std::string& documentName) { return "inventario de " + documentName; }

bool ItemHasTable(const PlotItem& p, bool window3D) {
    const int k = p.kind;
    // Orbital items always have a table, ahead of any kind test.
    if (IsOrbital(p)) return true;
    // These kinds have a table only once they carry attachments, in either window; they are tested
    // before the window check.
    if (k == 210 || k == 211 || k == 212 || k == 310 || k == 312 || k == 317) return !p.attachments.empty();
    if (window3D) return k == 301 || k == 302 || k == 304 || k == 308;
    // In a 2D window, kinds 201 to 203 have a table.
    return k >= 201 && k <= 203;
}

bool InventoryButtonEnabled(const ItemArray& items, std::span<const int> selected, bool window3D, int id) {
    // An out-of-range index disables every button, Close included.
    if (!Valid(items, selected)) return false;
    const Selection s{items, selected, window3D};
    // A linear search by id; an unknown id gives false.
    const auto* rule = std::find_if(std::begin(kRules), std::end(kRules), [id](const ButtonRule& r) { return r.id == id; });
    return rule != std::end(kRules) && rule->enabled(s);
}

std::vector<InventoryButton> InventoryButtons(const ItemArray& items, std::span<const int> selected, bool window3D) {
    std::vector<InventoryButton> out;
    for (const ButtonRule& r : kRules) {
        InventoryButton b{r.id, InventoryButtonEnabled(items, selected, window3D, r.id), ""};
        // This button and the next change their text with the window and the selection size; every
        // other button leaves its text empty.
        if (r.id == inventory::kDeriveOrSwap)
            b.text = window3D ? "niveles" : (selected.size() == 2 ? "intercambio" : "derivar");
        if (r.id == inventory::kWebOrBox) b.text = window3D ? "caja" : "red";
        out.push_back(std::move(b));
    }
    return out;
}

ErrorCode InventoryDelete(ItemArray& items, std::span<const int> selected, bool editing, IndexMap& map) {
    // A non-zero error code converts to true and is returned at once.
    if (ErrorCode e = Check(items, selected, editing, inventory::kDelete)) return e;
    // map is written only on success, and the caller re-points outside references from it.
    map = items.RemoveItems(selected);
    return err::kOk;
}

ErrorCode InventoryToggleGraph(ItemArray& items, std::span<const int> selected, bool editing) {
    if (ErrorCode e = Check(items, selected, editing, inventory::kGraph)) return e;
    for (int i : selected)
        if (!IsOrbital(items.Item(i))) items.ToggleVisible(i);
    return err::kOk;
}

ErrorCode InventoryToggleEquation(ItemArray& items, std::span<const int> selected, bool editing) {
    if (ErrorCode e = Check(items, selected, editing, inventory::kEquation)) return e;
    for (int i : selected)
        for (EquationLabel& l : items.Labels())
            if (l.item == i) l.shown = l.shown ? 0 : 1;
    return err::kOk;
}

ErrorCode InventorySwap(ItemArray& items, std::span<const int> selected, bool editing) {
    // Swap does not go through Check, so validity and count are tested here, and either failure
    // gives the select-two error. SwapItems can still refuse.
    if (editing) return err::kSeEstaEditando;
    if (selected.size() != 2 || !Valid(items, selected)) return err::kSeleccioneDos;
    return items.SwapItems(selected[0], selected[1]);
}

ErrorCode InventoryRename(ItemArray& items, std::span<const int> selected, bool editing, std::string_view name) {
    if (ErrorCode e = Check(items, selected, editing, inventory::kName)) return e;
    // Only the first selected item is renamed.
    items.SetName(selected.front(), name);
    return err::kOk;
}

std::string InventoryListing(const ItemArray& items) {
    constexpr std::size_t kMax = 64000;
    std::string out;
    for (int i = 0; i < items.Count(); ++i) {
        const PlotItem& p = items.Item(i);
        // Items whose kind is not 2D are left out.
        if (!Is2DKind(p.kind)) continue;
        const std::string line = p.texts[4] + "\r\n";
        // The listing stops at the first line that would pass 64000 characters, so later lines are
        // dropped even if shorter, and no line is cut partway.
        if (out.size() + line.size() > kMax) break;
        out += line;
    }
    return out;
}

}  // namespace zv

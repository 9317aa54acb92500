#include "analysis/windows/TConstructionDlg.h"

#include "analysis/CurveTools.h"
#include "analysis/Roulette.h"
#include "analysis/Transformations.h"
#include "plot/Inventory.h"
#include "plot/windows/TPlot11Win.h"

namespace zv {
namespace {

// Kinds accepted by reflection and rotation; translation, evolute and roulette list their own.
const std::vector<int16_t> kMappable{201, 202, 203, 204, 205, 208, 209, 210, 211, 212};

ErrorCode Reflect(TConstructionDlg& d, int source, int& built) {
    // The radio choice: 252 Y axis, 253 diagonal, 254 a line given by fields 211..213; otherwise,
    // including the default 251, the X axis.
    const Mirror mirror = d.Checked(252) ? Mirror::YAxis : d.Checked(253) ? Mirror::Diagonal
                          : d.Checked(254) ? Mirror::Line : Mirror::XAxis;
    TPlot11Win& w = d.Host();
    return ReflectItem(w.Items(), source, mirror, d.Text(211), d.Text(212), d.Text(213), d.Checked(271),
                       w.Translator(), built);
}

ErrorCode Rotate(TConstructionDlg& d, int source, int& built) {
    TPlot11Win& w = d.Host();
    return RotateItem(w.Items(), source, !d.Checked(252), d.Text(211), d.Text(212), d.Text(213), w.Translator(),
                      built);
}

ErrorCode Translate(TConstructionDlg& d, int source, int& built) {
    TPlot11Win& w = d.Host();
    return TranslateItem(w.Items(), source, d.Text(211), d.Text(212), w.Translator(), built);
}

ErrorCode Evolute(TConstructionDlg& d, int source, int& built) {
    TPlot11Win& w = d.Host();
    return AddEvolute(w.Items(), source, w.Translator(), built);
}

ErrorCode Roulette(TConstructionDlg& d, int source, int& built) {
    TPlot11Win& w = d.Host();
    RouletteFields f;
    // The roulette fields are read and checked first, so a bad field returns its error before any
    // item is added.
    if (ErrorCode e = ReadRouletteFields(w.Translator(), d.Text(211), d.Text(212), d.Text(213), d.Text(214),
                                         d.Text(215), !d.Checked(252), f))
        return e;
    return AddRoulette(w.Items(), source, f, w.Translator(), built);
}

}  // namespace

const std::vector<ConstructionTool>& ConstructionTools() {
    // Each row: command, template, kinds, field defaults, builder, and the derivation codes
    // "borrar" may remove. EVOL and ROUL keep 0..-1, an empty range, so LastBuilt is always -1 for
    // them and their remove button is never enabled.
    static const std::vector<ConstructionTool> tools{
        {704, "REFLECT", kMappable, {{251, ""}, {211, "1.0"}, {212, "2.0"}, {213, "3.0"}}, Reflect, 100, 104},
        {705, "ROTATE", kMappable, {{251, ""}, {211, "pi/3"}, {212, "0.0"}, {213, "0.0"}}, Rotate, 105, 106},
        {706, "TRANSLATE", {201, 203, 204, 205, 208, 209}, {{211, "1.0"}, {212, "2.0"}, {213, "3.0"}}, Translate,
         110, 110},
        {792, "EVOL", {201, 202, 203}, {}, Evolute},
        {789, "ROUL", {201, 202, 203},
         {{211, "0.0"}, {212, "0.0"}, {213, "2pi"}, {251, ""}, {214, "1.0"}, {215, "1.0"}}, Roulette},
    };
    return tools;
}

// Gives nullptr for a command with no row.
const ConstructionTool* FindConstructionTool(int command) {
    for (const ConstructionTool& t : ConstructionTools())
        if (t.command == command) return &t;
    return nullptr;
}

TConstructionDlg::TConstructionDlg(TPlot11Win& window, const ConstructionTool& tool)
    : TComboDlg(window, tool.resource, tool.kinds), tool_(tool) {}

void TConstructionDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    for (const auto& [control, text] : tool_.defaults) {
        // Defaults for 251..259 are radios or check boxes: they are checked and their text is not
        // used; other controls get the text.
        if (control >= 251 && control <= 259)
            Check(control, true);
        else
            SetText(control, text);
    }
    ShowRemoveButton();
}

int TConstructionDlg::LastBuilt() const {
    const ItemArray& items = Window().Items();
    // Items may have been deleted or reordered since the build, so the index is checked against
    // the count and the derivation code. With reflection's 100..104, an item there with code 105
    // gives -1.
    if (lastBuilt_ < 0 || lastBuilt_ >= items.Count()) return -1;
    const int16_t code = items.Item(lastBuilt_).derivation;
    return code >= tool_.firstCode && code <= tool_.lastCode ? lastBuilt_ : -1;
}

void TConstructionDlg::ShowRemoveButton() {
    if (HasControl(kRemove)) EnableControl(kRemove, LastBuilt() >= 0);
}

void TConstructionDlg::Build() {
    TPlot11Win& w = Window();
    const int source = Chosen(kFirstList);
    if (source < 0) {
        w.ReportError(err::kSeleccioneAlgo);
        return;
    }
    // The count before the build marks where new items start, so every item it adds gets confirmed
    // and labelled.
    const int before = w.Items().Count();
    int built = -1;
    if (ErrorCode e = tool_.build(*this, source, built)) {
        w.ReportError(e);
        return;
    }
    // A reflection may add its mirror line after the image.
    for (int i = before; i < w.Items().Count(); ++i) {
        // ConfirmCreated is called once per added item.
        w.Items().ConfirmCreated();
        w.AppendItemLabel(i);
    }
    lastBuilt_ = built;
    w.MarkChanged();
    w.InvalidateBase();
    w.Invalidate();
    w.ItemListChanged();
    ShowRemoveButton();
}

bool TConstructionDlg::OnButton(int id) {
    switch (id) {
        case kBuild: Build(); return false;
        case kRemove:
            if (const int last = LastBuilt(); last >= 0) {
                // As the inventory deletes: what refers to items follows.
                lastBuilt_ = -1;
                Window().InventoryAction(inventory::kDelete, {last});
            }
            ShowRemoveButton();
            return false;
        case 2: HideDialog(); return false;
        default: return false;
    }
}

}  // namespace zv

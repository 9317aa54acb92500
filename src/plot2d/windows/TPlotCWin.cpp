#include "plot2d/windows/TPlotCWin.h"

#include "plot2d/CompileItem.h"
#include "plot2d/EquationForm.h"
#include "plot2d/ItemKind.h"
#include "plot2d/windows/TEditExmpDlg.h"

namespace zv {
namespace {

struct EquationCommand {
    int id;
    ItemKind kind;
    bool polarForm;
};

constexpr EquationCommand kEquationCommands[] = {
    {TPlotCWin::kCmdExplicit, ItemKind::Explicit, false},   {TPlotCWin::kCmdPolar, ItemKind::Polar, false},
    {TPlotCWin::kCmdParametric, ItemKind::Parametric, false}, {TPlotCWin::kCmdSegment, ItemKind::Segment, false},
    {TPlotCWin::kCmdLine, ItemKind::Line, false},           {TPlotCWin::kCmdPolarSegment, ItemKind::Segment, true},
};

const EquationCommand* FindEquationCommand(int id) {
    for (const EquationCommand& c : kEquationCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

ErrorCode TPlotCWin::AddFormulaItem(int16_t kind, std::span<const std::string_view> texts, int& index) {
    const ViewRect& view = Map().View();
    ErrorCode e = Items().AddDefaultItem(kind, view.xMin, view.xMax, index);
    if (e != err::kOk) return e;
    PlotItem& item = Items().Item(index);
    for (std::size_t s = 0; s < texts.size() && s < 5; ++s)
        if (!texts[s].empty()) item.texts[s] = std::string(texts[s].substr(0, kItemTextCapacity - 1));
    e = CompileItem(item, Translator());
    if (e != err::kOk) {
        Items().DiscardLast();
        return e;
    }
    Items().ConfirmCreated();
    DrawNewItem(index);
    return err::kOk;
}

bool TPlotCWin::HandlesCommand(int id) const {
    return FindEquationCommand(id) != nullptr || TPlotBWin::HandlesCommand(id);
}

void TPlotCWin::OnCommand(int id) {
    if (const EquationCommand* c = FindEquationCommand(id)) {
        NewItemDialog(zv::KindCode(c->kind), c->polarForm);
        return;
    }
    TPlotBWin::OnCommand(id);
}

void TPlotCWin::NewItemDialog(int16_t kind, bool polarForm) {
    ItemArray& items = Items();
    if (!items.EquationCommandsEnabled()) {
        ReportError(err::kNoHayEspacio);
        return;
    }
    const ViewRect& view = Map().View();
    int index = -1;
    if (items.AddDefaultItem(kind, view.xMin, view.xMax, index) != err::kOk) return;
    if (polarForm) items.Item(index).flag58 = 1;
    const EquationLayout* layout = FindEquationLayout(items.Item(index));
    if (!layout) {
        items.DiscardLast();
        return;
    }
    EquationContext context;
    context.format = Format();
    context.viewXMin = view.xMin;
    context.viewXMax = view.xMax;
    context.roomForTwoItems = items.HasRoom(2);
    TEditExmpDlg dlg(*this, items.Item(index), *layout, context);
    if (dlg.Execute() != TEditExmpDlg::kOk || CompileItem(items.Item(index), Translator()) != err::kOk) {
        items.DiscardLast();
        return;
    }
    items.ConfirmCreated();
    MarkChanged();
    DrawNewItem(index);
}

}  // namespace zv

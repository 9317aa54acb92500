/*
 * Shows the results collected for one item of the host's item array at a time. The window keeps
 * only the index of the shown item and reads the item and the number format from the host each
 * time. Deleting asks first, clears that item's results, marks the document changed and shows the
 * item again.
 */
#include "text/windows/TDataWin.h"

#include "dialogs/MessageDialogs.h"
#include "platform/CommandTable.h"
#include "resources/Resources.h"
#include "text/DataText.h"
#include "text/windows/TextWindowHost.h"

namespace zv {

namespace {
constexpr int kCaution = 2;         // "cuidado!"
constexpr int kDataTitle = 170;     // "datos de zentavo"
constexpr int kNoDataYet = 171;     // "no hay datos todavía"
constexpr int kDataFile = 209;      // "plotdata.txt"
constexpr int kDeleteQuestion = 174;  // "borrar datos de este ejemplo?"
}  // namespace

TDataWin::TDataWin(platform::Window* parent, TextWindowHost& host)
    : TTextWin(parent, res::String(kDataTitle), res::String(kDataFile), "", kDataFontRole, "DATAMENU"), host_(host) {}

void TDataWin::SetupWindow() {
    TTextWin::SetupWindow();
    ShowItem(0);
}

void TDataWin::ShowItem(int k) {
    ItemArray& items = host_.HostItems();
    // Any index outside the array falls back to item 0, so the next-item command after the last
    // item starts over. With no items the placeholder text is shown.
    if (k < 0 || k >= items.Count()) k = 0;
    item_ = k;
    if (items.Count() == 0) {
        SetTitleText(res::String(kDataTitle));
        SetText(res::String(kNoDataYet));
        return;
    }
    const PlotItem& item = items.Item(k);
    SetTitleText(DataTitle(item));
    SetText(DataText(item, host_.HostNumberFormat()));
}

void TDataWin::DeleteDataCommand() {
    ItemArray& items = host_.HostItems();
    // An index no longer inside the array, for instance after items were removed, deletes nothing.
    if (item_ < 0 || item_ >= items.Count()) return;
    if (MessageDialog(this, res::String(kCaution), res::String(kDeleteQuestion), MsgButtons::YesNo) != kIdYes) return;
    items.Item(item_).results.clear();
    host_.HostDocumentChanged();
    Refresh();
}

const platform::CommandTable& TDataWin::ClassCommands() {
    using W = TDataWin;
    // Commands not listed here are looked up in the text window's table, passed as the parent.
    static const platform::LayerCommands<W> table("TDataWin", &TTextWin::ClassCommands(), {
        {kCmdDeleteData, platform::Call<&W::DeleteDataCommand>},
        {kCmdNextItem, [](W& w, int) { w.ShowItem(w.item_ + 1); }},
    });
    return table;
}

}  // namespace zv

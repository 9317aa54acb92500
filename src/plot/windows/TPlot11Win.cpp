// The inventory part of the inventory and document layer.
#include "plot/windows/TPlot11Win.h"

#include <cstdint>

#include "dialogs/HelpWindow.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/IntegerInputDialog.h"
#include "dialogs/MessageDialogs.h"
#include "formula/FormulaTranslator.h"
#include "platform/Clipboard.h"
#include "platform/CommandTable.h"
#include "plot/DerivedItems.h"
#include "plot/DocumentContents.h"
#include "plot/EquationLabel.h"
#include "plot/Inventory.h"
#include "plot/ItemKind.h"
#include "plot/ParameterDependency.h"
#include "plot/windows/TFnListDlg.h"
#include "text/windows/TNoteWin.h"
#include "resources/Resources.h"

namespace zv {
namespace {

constexpr int kCautionString = 2;        // "cuidado!"
constexpr int kInputString = 5;          // "input"
constexpr int kCaptionString = 1700;     // "inventario de "
constexpr int kDeleteOriginalString = 1701;
constexpr int kNameCaptionString = 1702;
constexpr int kNamePromptString = 1703;
constexpr int kSizePromptString = 1704;
// The input box keeps two characters less than its length, and a name of
// the full 20 characters is to be accepted whole.
constexpr int kNameLength = static_cast<int>(kItemNameChars) + 2;

}  // namespace

TPlot11Win::TPlot11Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent)
    : TPlot1Win(launch, kind, parent) {}

TPlot11Win::~TPlot11Win() = default;

platform::Window* TPlot11Win::ListingWindow() const { return listingWindow_; }

// The caption is the resource string followed by the current file name, rebuilt on each call.
std::string TPlot11Win::InventoryCaption() const { return res::String(kCaptionString) + FileName(); }

// Every button is built here; a subclass may turn some off.
bool TPlot11Win::InventoryButtonBuilt(int) const { return true; }

// The dialog is created once and kept; later calls only refill its list and show it again.
void TPlot11Win::ShowInventory() {
    if (!inventoryDialog_) {
        inventoryDialog_ = std::make_unique<TFnListDlg>(*this, &inventoryPosition_);
        inventoryDialog_->Create();
    }
    inventoryDialog_->ShowItems();
    inventoryDialog_->ShowDialog();
}

void TPlot11Win::ItemListChanged() {
    TPlot1Win::ItemListChanged();
    // Without a dialog there is no list to refresh.
    if (inventoryDialog_) inventoryDialog_->ShowItems();
}

void TPlot11Win::SetTitle(bool saving) {
    TPlot1Win::SetTitle(saving);
    // The notebook names the document it belongs to.
    if (TNoteWin* notebook = Notebook(); notebook && !saving) notebook->RefreshTitle();
    // Runs after the base title, so the dialog sees the new file name.
    if (inventoryDialog_) inventoryDialog_->SetCaption(InventoryCaption());
}

void TPlot11Win::AfterItemsChanged(bool redrawBase) {
    // A graph change needs the base picture redrawn, while a change that only touches equation
    // labels needs just the overlays.
    MarkChanged();
    if (redrawBase)
        InvalidateBase();
    else
        InvalidateOverlays();
    ItemListChanged();
}

// ---------------------------------------------------------------- the buttons

void TPlot11Win::InventoryAction(int id, const std::vector<int>& selection) {
    // Close does nothing here, before any editing or permission check.
    if (id == inventory::kClose) return;
    // The flag is set while EditItem runs from the inventory, so a button pressed during that edit
    // is refused too.
    if (Editing() || editingFromInventory_) {
        ReportError(err::kSeEstaEditando);
        return;
    }
    // Refuses silently when the button does not fit the selection (its count, the window kind) or
    // is not built.
    if (!InventoryButtonEnabled(Items(), selection, IsInventory3D(), id) || !InventoryButtonBuilt(id)) return;
    if (!Permitted(perm::kInventory)) return;
    ErrorCode e = err::kOk;
    switch (id) {
        // Single-item buttons use the first index of the ascending selection.
        case inventory::kEdit: EditFromInventory(selection.front()); return;
        case inventory::kDelete: DeleteFromInventory(selection); return;
        case inventory::kDuplicate: DuplicateFromInventory(selection.front()); return;
        case inventory::kCopy: platform::SetClipboardText(Items().Item(selection.front()).texts[4]); return;
        case inventory::kTable: OpenTableWindow(selection.front()); return;
        // Family and web dialogs mark the document changed themselves, so only the list is
        // refreshed here.
        case inventory::kFamily:
            DefineFamily(selection.front());
            ItemListChanged();
            return;
        case inventory::kWebOrBox:
            DefineWeb(selection.front());
            ItemListChanged();
            return;
        case inventory::kGraph:
            e = InventoryToggleGraph(Items(), selection, false);
            // Showing or hiding graphs changes the base picture, hence true; equations change only
            // overlays, hence false below.
            if (e == err::kOk) AfterItemsChanged(true);
            break;
        case inventory::kEquation:
            e = InventoryToggleEquation(Items(), selection, false);
            if (e == err::kOk) AfterItemsChanged(false);
            break;
        case inventory::kName: RenameFromInventory(selection); return;
        case inventory::kDeriveOrSwap:
            // One selected item derives; two items swap.
            if (selection.size() == 1) {
                DeriveFromInventory(selection.front());
                return;
            }
            e = InventorySwap(Items(), selection, false);
            if (e == err::kOk) {
                // Anchored texts and pictures follow the swapped items to their new indexes.
                RepointAfterSwap(selection[0], selection[1]);
                AfterItemsChanged(true);
            }
            break;
        default: return;
    }
    // Reached only by the toggle and swap cases that break, to report their result.
    ReportError(e);
}

void TPlot11Win::EditFromInventory(int index) {
    editingFromInventory_ = true;
    const bool confirmed = EditItem(index);
    // Cleared before the early return, so a cancelled edit does not block the inventory.
    editingFromInventory_ = false;
    if (!confirmed) return;
    RefreshItemLabel(index);
    MarkChanged();
    ItemListChanged();
}

void TPlot11Win::DeleteFromInventory(const std::vector<int>& selection) {
    IndexMap map;
    // Anchors are made absolute before the items go; if the delete fails they are turned back to
    // relative and nothing moves.
    AnchoredAbsolute();
    if (const ErrorCode e = InventoryDelete(Items(), selection, false, map); e != err::kOk) {
        AnchoredRelative();
        ReportError(e);
        return;
    }
    RepointAfterRemoval(map);
    // The old selection indexes no longer match the items after removal.
    if (inventoryDialog_) inventoryDialog_->Select({});
    AfterItemsChanged(true);
}

void TPlot11Win::DuplicateFromInventory(int index) {
    ItemArray& items = Items();
    const int parameter = EvaluationParameter();
    int copy = -1;
    // An item that uses the evaluation parameter is copied with that parameter replaced by its
    // current value, with no dialog and no editing.
    if (parameter >= 0 && ItemUsesParameter(items.Item(index), Translator(), parameter)) {
        const ErrorCode e = items.EvaluatedCopy(index, ParameterLetter(parameter), Parameters().Value(parameter), copy);
        if (e != err::kOk) {
            ReportError(e);
            return;
        }
        MarkChanged();
        DrawNewItem(copy);
        return;
    }
    // Room and the polynomial refusal come before the question, so that a
    // copy that cannot be made asks nothing.
    if (!items.HasRoom()) {
        ReportError(err::kNoHayEspacio);
        return;
    }
    if (items.Item(index).IsPolynomial()) {
        ReportError(err::kNoPuedoCopiar);
        return;
    }
    const int answer = MessageDialog(this, res::String(kCautionString), res::String(kDeleteOriginalString),
                                     MsgButtons::YesNoCancel);
    // Yes and No both make the copy; Yes also removes the original after a confirmed edit, and any
    // other answer ends here.
    if (answer != kIdYes && answer != kIdNo) return;
    if (const ErrorCode e = items.DuplicateItem(index, copy); e != err::kOk) {
        ReportError(e);
        return;
    }
    AppendItemLabel(copy);
    editingFromInventory_ = true;
    const bool confirmed = EditItem(copy);
    editingFromInventory_ = false;
    // A cancelled edit discards the new copy, repointing anchors as any removal does.
    if (!confirmed) {
        const int discard[] = {copy};
        AnchoredAbsolute();
        RepointAfterRemoval(items.RemoveItems(discard));
        ItemListChanged();
        return;
    }
    RefreshItemLabel(copy);
    if (answer == kIdYes) {
        const int original[] = {index};
        AnchoredAbsolute();
        RepointAfterRemoval(items.RemoveItems(original));
        if (inventoryDialog_) inventoryDialog_->Select({});
    }
    AfterItemsChanged(true);
}

void TPlot11Win::RenameFromInventory(const std::vector<int>& selection) {
    // The dialog starts from the first selected item's name.
    std::string name = Items().Name(selection.front());
    const std::string prompt = res::String(kNamePromptString) + ": " + std::to_string(kItemNameChars);
    TInpDlg dlg(this, res::String(kNameCaptionString), prompt, &name, kNameLength);
    if (dlg.Execute() != kIdOk) return;
    if (const ErrorCode e = InventoryRename(Items(), selection, false, name); e != err::kOk) {
        ReportError(e);
        return;
    }
    MarkChanged();
    ItemListChanged();
}

void TPlot11Win::DeriveFromInventory(int index) {
    int derived = -1;
    if (const ErrorCode e = AddDerivative(Items(), index, Translator(), derived); e != err::kOk) {
        ReportError(e);
        return;
    }
    MarkChanged();
    DrawNewItem(derived);
}

// ---------------------------------------------------------------- the commands

void TPlot11Win::InventorySizeCommand() {
    // The current capacity is the starting value of the input.
    int32_t n = Items().Capacity();
    ErrorCode e = InputInteger(this, res::String(kInputString), res::String(kSizePromptString), INT32_MIN, INT32_MAX,
                               n, &Translator());
    // This error ends the command without a report; any other failure of the input or the resize
    // is reported.
    if (e == err::kNoSePuedeGuardar) return;
    if (e == err::kOk) e = Items().ResizeInventory(n);
    if (e != err::kOk) {
        ReportError(e);
        return;
    }
    MarkChanged();
    ItemListChanged();
}

void TPlot11Win::InventoryListingCommand() {
    // The listing window is created once; it gets the member's address, and a failed Create
    // deletes it and leaves the member null.
    if (!listingWindow_) {
        auto* window = new HelpTextWindow(this, &listingWindow_);
        if (!window->Create()) {
            delete window;
            return;
        }
        const platform::Rect r = WindowRect();
        // Placed 40 pixels right and below the plot window's corner, 560 by 420.
        window->MoveWindow(r.left + 40, r.top + 40, 560, 420);
        listingWindow_ = window;
    }
    // Caption and text are refreshed on every command, so the listing matches the current items.
    listingWindow_->SetCaption(res::String(kCaptionString) + FileName());
    listingWindow_->SetClientText(InventoryListing(Items()));
    listingWindow_->Show();
    listingWindow_->BringToFront();
    listingWindow_->ScrollClientToTop();
}

void TPlot11Win::LabelOriginCommand() {
    // Without labels nothing is laid out or marked changed.
    if (Items().Labels().empty()) return;
    LayOutLabels(Items().Labels(), Map(), EquationLineHeight());
    MarkChanged();
    InvalidateOverlays();
}

const platform::CommandTable& TPlot11Win::ClassCommands() {
    using W = TPlot11Win;
    using platform::Call;
    static const platform::LayerCommands<W> table("TPlot11Win", &TPlot1Win::ClassCommands(), {
        {kCmdInventory, Call<&W::ShowInventory>},
        {kCmdInventorySize, Call<&W::InventorySizeCommand>},
        {kCmdInventoryListing, Call<&W::InventoryListingCommand>},
        {kCmdLabelOrigin, Call<&W::LabelOriginCommand>, [](const W& w, int) { return !w.Items().Labels().empty(); }},
        {kCmdAllPoints,
         [](W& w, int) {
             // The toggle reports whether anything changed; only then is the document marked and
             // redrawn.
             if (w.Items().ToggleAllPoints()) w.AfterItemsChanged(true);
         }},
        {kCmdAllEquations,
         [](W& w, int) {
             if (w.Items().ToggleAllEquations()) w.AfterItemsChanged(false);
         }},
    });
    return table;
}

// Texts and pictures follow their items. Those anchored to an item that goes
// stay where they are: made absolute while the item was there, they keep
// that place on the window frame (texts) or the plot (pictures).
void TPlot11Win::AnchoredAbsolute() {
    AnchorsAbsolute();
    PictureAnchorsAbsolute();
}

void TPlot11Win::AnchoredRelative() {
    AnchorsRelative();
    PictureAnchorsRelative();
}

// Text anchors whose item was removed fall back to the frame; picture anchors fall back to −1.
void TPlot11Win::RepointAfterRemoval(const IndexMap& map) {
    RepointKeptAfterRemoval(keptDocument_, map);
    RepointTextAnchors([&map](int16_t a) { return zv::RepointAfterRemoval(map, a, kAnchorFrame); });
    RepointPictureAnchors([&map](int32_t a) -> int32_t {
        // Only picture anchors in 0..INT16_MAX are item indexes; any other value passes through
        // unchanged.
        return a >= 0 && a <= INT16_MAX ? zv::RepointAfterRemoval(map, static_cast<int16_t>(a), -1) : a;
    });
    // Relative again once every anchor points at the item's new index.
    AnchoredRelative();
    InvalidateOverlays();
    ItemsRemoved(map);
}

void TPlot11Win::RepointAfterSwap(int i, int j) {
    // A swap keeps every item, so anchors are only exchanged and never made absolute.
    RepointKeptAfterSwap(keptDocument_, i, j);
    ItemsSwapped(i, j);
    RepointTextAnchors([i, j](int16_t a) { return zv::RepointAfterSwap(i, j, a); });
    RepointPictureAnchors([i, j](int32_t a) -> int32_t {
        return a >= 0 && a <= INT16_MAX ? zv::RepointAfterSwap(i, j, static_cast<int16_t>(a)) : a;
    });
}

}  // namespace zv

#pragma once
// The inventory and document layer: the inventory dialog, reading and
// writing plot documents, lists and time windows.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogPlacement.h"
#include "plot/DocumentState.h"
#include "plot/windows/TPlot1Win.h"

namespace zv {

class HelpTextWindow;
class TFnListDlg;

class TPlot11Win : public TPlot1Win {
public:
    TPlot11Win(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TPlot11Win() override;

    // What the inventory asks of the equation layer above. EditItem opens the
    // item's equation dialog (a polynomial enters polynomial editing instead)
    // and returns true on OK, the item then recompiled and redrawn as its
    // changes ask; the family and web dialogs define or remove those
    // constructions, redraw and mark the document changed.
    virtual bool EditItem(int /*index*/) { return false; }
    virtual void DefineFamily(int /*index*/) {}
    virtual void DefineWeb(int /*index*/) {}
    // True while an edit holds the items (polynomial editing mode, an open
    // equation dialog): the inventory then answers "se está editando".
    virtual bool Editing() const { return false; }

    // ================================================================
    // The inventory: its dialog, the actions of its buttons, and the
    // window-wide item commands (size, listing, labels, show/hide all).
    // ================================================================
    static constexpr int kCmdInventory = 504;
    static constexpr int kCmdInventorySize = 628;
    static constexpr int kCmdInventoryListing = 762;
    static constexpr int kCmdLabelOrigin = 819;
    static constexpr int kCmdAllPoints = 820;
    static constexpr int kCmdAllEquations = 821;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // Shows the inventory dialog, made on first use.
    void ShowInventory();
    TFnListDlg* InventoryDialog() const { return inventoryDialog_.get(); }
    // The read-only window of command 762 while it is open.
    platform::Window* ListingWindow() const;
    // "inventario de " and the document name.
    std::string InventoryCaption() const;
    // The inventory of a 3D window names two buttons differently.
    virtual bool IsInventory3D() const { return false; }
    // Buttons whose target exists in this program.
    virtual bool InventoryButtonBuilt(int id) const;
    // A 3D inventory belongs to a window that shows space.
    bool ShowsSpace() const override { return IsInventory3D(); }
    // The button `id` of the inventory pressed on the selected items (ascending).
    void InventoryAction(int id, const std::vector<int>& selection);
    void ItemListChanged() override;
    // A new document name shows in the inventory's caption too.
    void SetTitle(bool saving = false) override;

protected:

private:
    // After a change of the items: document changed, picture and list redrawn.
    void AfterItemsChanged(bool redrawBase);
    void EditFromInventory(int index);
    void DeleteFromInventory(const std::vector<int>& selection);
    void DuplicateFromInventory(int index);
    void RenameFromInventory(const std::vector<int>& selection);
    void DeriveFromInventory(int index);
    void InventorySizeCommand();
    void InventoryListingCommand();
    void LabelOriginCommand();
    // Texts and pictures anchored to items follow them through removals and swaps.
    void AnchoredAbsolute();
    void AnchoredRelative();
    void RepointAfterRemoval(const IndexMap& map);
    void RepointAfterSwap(int i, int j);

    std::unique_ptr<TFnListDlg> inventoryDialog_;
    DialogPosition inventoryPosition_;
    HelpTextWindow* listingWindow_ = nullptr;
    bool editingFromInventory_ = false;
    // ================================================================

    // ---- plot documents (TPlot11WinDocument.cpp) ----
public:
    // The document the window would save now.
    DocumentState MakeDocument() const;
    // Takes over a document that was read completely: settings, items,
    // parameters, user functions and protection; then compiles the items
    // and redraws. The placement is checked against the screen first.
    void TakeDocument(DocumentState document);
    // What the window keeps of its document without using it.
    const DocumentState& KeptDocument() const { return keptDocument_; }
    // The layers that draw and edit a kept part (the shaded regions) change it here.
    DocumentState& KeptDocumentRef() { return keptDocument_; }

protected:
    // Reads into a fresh state; the window changes only when all was read.
    ErrorCode ReadDocument(const std::string& path) override;
    // Through a temporary file that replaces the old one only when complete.
    bool WriteDocument(const std::string& path) override;
    // "Nuevo": no items, labels, user functions or kept lists; the view of
    // a new window.
    void ClearDocument() override;
    // An unsaved edit of the notebook counts as a change of the document.
    bool MayClose() override;
    // After a document was taken over and its items compiled: the place
    // where the parameter windows it recorded as open are reopened.
    virtual void AfterDocumentLoaded() { ReopenParameterWindows(); }
    // What a window kind keeps in the document's blocks beyond the shared
    // settings (the 3D view): written over the document being saved, and
    // taken from a document read completely, before its items are compiled.
    virtual void StoreKindSettings(DocumentState& /*doc*/) const {}
    virtual void TakeKindSettings(const DocumentState& /*doc*/) {}

private:
    // Loads the document's background bitmap; error 2 when it cannot be
    // loaded (its path is then kept for the next save).
    ErrorCode TakeDocumentBackground();

    DocumentState keptDocument_ = MakeDefaultDocument(kPlot2Kind);
    // ---- end of plot documents ----
};

}  // namespace zv

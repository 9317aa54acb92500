#pragma once
// A dialog built from a dialog template of the resources, its controls
// addressed by their numbers. Modal use: Execute() returns the command that
// ended it (1 ok, 2 cancel or Escape, or the number of another button).
// Modeless use: Create(), then Show() and Hide().
//
// Life cycle: construct, then Execute() or Create(); both build the controls
// and then call the virtual SetupWindow() (fill the fields, place the dialog).
// A button press calls OnButton(id): returning true ends the dialog with id
// (or with the code given to EndDialog() inside OnButton), false keeps it
// open. A modeless dialog that ends is hidden. Check boxes, radio buttons,
// list boxes, combo boxes, edits and scroll bars report to OnControl.
//
// While a TestScript is installed, Execute() shows nothing: the script's
// queued step for this dialog fills fields and names the button to press.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/LogFont.h"
#include "platform/TopLevel.h"

namespace zv::res {
struct DialogTemplate;
}

namespace zv::platform {

enum class ControlEvent {
    Clicked,         // check box or radio button toggled by the user
    SelChange,       // list or combo selection changed
    DoubleClick,     // list item double-clicked
    EditChange,      // edit text changed by the user
    Scroll,          // scroll bar moved
};

class Dialog : public TopLevel {
public:
    // The template of that name from the resources (a missing one gives an empty dialog).
    Dialog(TopLevel* owner, std::string_view templateName);
    Dialog(TopLevel* owner, const res::DialogTemplate& dialogTemplate);
    ~Dialog() override;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const std::string& TemplateName() const;
    TopLevel* Owner() const;

    // ---- modal and modeless use ----
    int Execute();
    bool Create();
    // Ends a created dialog: OnDestroy(), then the controls go (Execute does this itself).
    void Destroy();
    bool IsCreated() const;
    void Show();
    void Hide();
    bool IsVisible() const;
    bool IsModal() const;
    // Ends the dialog with that code (inside OnButton, or at any time while it runs).
    void EndDialog(int code);
    // Presses a button as a click would (OnButton decides).
    void PressButton(int id);
    // Queues a press; it happens from the event loop (a running Execute included).
    void PostButton(int id);
    // A key press on the dialog as the keyboard gives it (Escape, Enter ...).
    void SendKey(int key, unsigned modifiers = 0);

    // ---- caption, place and size ----
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void MoveTo(int x, int y);
    Rect WindowRect() const override;   // frame included
    Size GetSize() const;               // of the window rectangle
    Rect OwnerRect() const;             // the owner's window rectangle; the screen when there is none
    Native* NativeHandle() const override;

    // ---- controls ----
    bool HasControl(int id) const;
    std::string Text(int id) const;            // edits, statics, buttons; list/combo: the selected text
    void SetText(int id, const std::string& text);
    bool Checked(int id) const;                // check boxes and radio buttons
    void Check(int id, bool checked);
    void EnableControl(int id, bool enabled);
    bool IsControlEnabled(int id) const;
    void ShowControl(int id, bool shown);
    bool IsControlShown(int id) const;
    void SetFocus(int id);
    int FocusedControl() const;                // 0 when none
    void SelectAll(int id);                    // edits: select the whole text
    std::string SelectedText(int id) const;    // edits: the selected part, "" when none
    void SetControlFont(int id, const LogFont& font);
    void SetTextLimit(int id, int maxChars);   // edits

    // list boxes and combo boxes
    void ClearList(int id);
    int AddString(int id, const std::string& text);     // returns the new index
    int Count(int id) const;
    int SelectedIndex(int id) const;                    // -1 when none
    void SetSelectedIndex(int id, int index);           // -1 clears
    std::string ItemText(int id, int index) const;
    // list boxes with multiple selection
    void SetMultiSelect(int id, bool multiple);
    std::vector<int> SelectedIndices(int id) const;    // ascending
    void SetItemSelected(int id, int index, bool selected);

    // scroll bars
    void SetScrollRange(int id, int minimum, int maximum);
    void SetScrollPos(int id, int position);
    int ScrollPos(int id) const;
    // Positions moved by a click beside the thumb.
    void SetScrollPage(int id, int page);

    struct Impl;

protected:
    virtual void SetupWindow() {}
    virtual bool OnButton(int /*id*/) { return true; }
    virtual void OnControl(int /*id*/, ControlEvent /*event*/) {}
    virtual void OnDestroy() {}

private:
    friend struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The platform's own message box with one OK button; returns 1.
int MessageBox(TopLevel* owner, const std::string& caption, const std::string& text);

}  // namespace zv::platform

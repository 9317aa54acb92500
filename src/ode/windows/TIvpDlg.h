#pragma once
// The base of the initial-value dialogs: the drop-down list of the items
// the dialog works on, the list of the chosen item's records (newest
// first), the colour of new records, and the buttons every one of them has
// ("dibujar", "mirar", "borrar", "borrar todos", "tabla", "cerrar"). A
// derived dialog reads its own fields and says how its records are made.
#include <optional>
#include <string>
#include <vector>

#include "analysis/windows/TComboDlg.h"
#include "dialogs/ControlValues.h"
#include "dialogs/DialogBinding.h"

namespace zv {

class IvpTools;

// A number with every digit that matters, for fields a computation fills
// (a clicked point, the end of a trajectory to continue from).
std::string ExactText(Real v);

class TIvpDlg : public TComboDlg {
public:
    // `space`: the window shows space, and "z =" is shown.
    TIvpDlg(TPlot11Win& window, IvpTools& tools, std::string_view resource, std::vector<int16_t> kinds, bool space);

    void ItemsChanged() override;
    // Starts a record from the fields ("dibujar", "mirar"), or from a
    // clicked point that takes the place of "x =" and "y =" (and in space
    // of "z =").
    void Start(std::optional<Vec3> at, bool watch);
    // The record chosen in the list (its place in the item's list), -1 none.
    int ChosenRecord() const;
    void ChooseRecord(int record);
    // Called each time the dialog is opened by its command.
    virtual void Opened() {}

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;
    void OnControl(int id, platform::ControlEvent event) override;
    void ChoiceChanged(int list) override;

    // Reads the fields and computes a record on item `item`; false when a
    // field was refused (the dialog has said so).
    virtual bool Compute(int item, const ControlValues& fields, bool watch) = 0;
    // The record chosen in the list was chosen (its fields may show it).
    virtual void RecordChosen(const ItemAttachment& /*record*/) {}
    // The line of a record in the list.
    virtual std::string RecordLine(const ItemAttachment& record) const;
    // Whether the dialog has "z =" (shown only in space).
    virtual bool HasZField() const { return true; }
    // Extra buttons of a dialog; false when the id is not one.
    virtual bool OwnButton(int /*id*/) { return false; }

    IvpTools& Tools() { return tools_; }
    bool Space() const { return space_; }
    // The chosen item and record, or false with "seleccione algo" said.
    bool ChosenItemRecord(int& item, int& record);
    // Reports a refused field and puts the focus on it.
    void Refused(const BindingOutcome& outcome);
    // "retraso": the window's delay, replaced by a positive whole number typed in the field.
    int32_t TypedDelay();

private:
    void FillRecords(int keep);
    void FillRecordList(int keep);
    void FillColours(int16_t colour);
    void DeleteRecords(bool all);
    void OpenTable();

    IvpTools& tools_;
    bool space_;
    bool filling_ = false;
};

}  // namespace zv

#pragma once
// The base of the tool dialogs: one (TComboDlg) or two (T2ComboDlg) drop-down
// lists of the window's items of the kinds the tool accepts, that are shown
// and not built from other items. The lists are filled again whenever the
// dialog is shown or the items change, and the chosen item is checked again
// before each use: a tool never works on an item that has gone.
#include <optional>
#include <string>
#include <vector>

#include "dialogs/TDlg.h"
#include "layers/WorldMap.h"
#include "plot/PlotItem.h"

namespace zv {

class TPlot11Win;

class TComboDlg : public TDlg {
public:
    static constexpr int kFirstList = 295;
    static constexpr int kSecondList = 296;
    static constexpr int kLetterList = 298;
    static constexpr int kResult = 231;

    TComboDlg(TPlot11Win& window, std::string_view resource, std::vector<int16_t> kinds);

    // The items changed: the lists show them as they are now, keeping the
    // chosen items where they are still there.
    virtual void ItemsChanged();
    // The point the tool shows on the graph while it is open.
    const std::optional<WorldPoint>& Mark() const { return mark_; }

    // The chosen item of a list, or -1 when none qualifies now.
    int Chosen(int list) const;
    // Chooses an item in a list (for the window's commands and tests).
    void Choose(int list, int item);
    // The chosen items of the first and the second list; when either has
    // none, "seleccione algo" is shown in the result field (and the mark
    // goes) or, with `report`, told by the window; false then.
    bool ChosenPair(int& first, int& second, bool report);
    // The same for the first list alone (shown in the result field).
    bool ChosenOne(int& item);
    // A value in the window's number format.
    std::string FormatValue(Real v) const;

protected:
    void SetupWindow() override;
    void OnControl(int id, platform::ControlEvent event) override;
    // A list's choice changed.
    virtual void ChoiceChanged(int /*list*/) {}

    // Another list with its own kinds (the second item of T2ComboDlg).
    void AddList(int list, std::vector<int16_t> kinds);
    TPlot11Win& Window() { return window_; }
    const TPlot11Win& Window() const { return window_; }
    // The letters A..Z in list 298, A chosen.
    void FillLetters();
    // Stores v into the letter chosen in list 298.
    void StoreInLetter(Real v);
    // Adds a point item at (x, y), drawn at once.
    void MarkPoint(Real x, Real y);
    // Records a result in the item and shows it.
    void Record(int item, int16_t key, std::initializer_list<Real> values, const std::string& label);
    void SetMark(std::optional<WorldPoint> mark);

private:
    struct ListState {
        int list;
        std::vector<int16_t> kinds;
        std::vector<int> items;  // item index of each line
    };
    bool Qualifies(const ListState& s, int item) const;
    void NothingChosen(bool report);
    void Fill(ListState& s, int keep);

    TPlot11Win& window_;
    std::vector<ListState> lists_;
    std::optional<WorldPoint> mark_;
};

class T2ComboDlg : public TComboDlg {
public:
    T2ComboDlg(TPlot11Win& window, std::string_view resource, std::vector<int16_t> kinds,
               std::vector<int16_t> secondKinds);
};

}  // namespace zv

/*
 * Lists one description per item and selects the current data item, or the first line. It checks
 * whichever of the two boxes matches. On OK it writes the chosen index, or -1, back into the
 * caller's int.
 */
#include "plot2d/windows/TLBDatDlg.h"

#include <utility>

namespace zv {
namespace {
constexpr int kNoData = 251;
constexpr int kData = 252;
constexpr int kItems = 295;
}  // namespace

TLBDatDlg::TLBDatDlg(platform::TopLevel* owner, std::vector<std::string> descriptions, int& item)
    : TDlg(owner, "LBDATA"), descriptions_(std::move(descriptions)), item_(item) {}

void TLBDatDlg::SetupWindow() {
    TDlg::SetupWindow();
    for (const std::string& d : descriptions_) AddString(kItems, d);
    const bool chosen = item_ >= 0 && item_ < static_cast<int>(descriptions_.size());
    SetSelectedIndex(kItems, chosen ? item_ : (descriptions_.empty() ? -1 : 0));
    Check(kNoData, !chosen);
    Check(kData, chosen);
}

bool TLBDatDlg::OnButton(int id) {
    // Any button but OK closes the dialog without touching the caller's index.
    if (id != 1) return true;
    const int selected = SelectedIndex(kItems);
    // The no-data box wins: when it is checked, or nothing is selected (as with an empty list),
    // the result is -1 whatever line is highlighted.
    item_ = Checked(kNoData) || selected < 0 ? -1 : selected;
    return true;
}

}  // namespace zv

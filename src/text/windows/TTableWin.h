#pragma once
// The table of values of one plot item, shown in sections the control can
// hold; its interval, rows and number format can be changed, and it steps
// through the item's trajectories and the window's items.
#include <string>
#include <vector>

#include "text/TableText.h"
#include "text/windows/TTextWin.h"

namespace zv {

class TextWindowHost;

class TTableWin final : public TTextWin {
public:
    static constexpr int kCmdFormat = 105;
    static constexpr int kCmdNextSection = 743;
    static constexpr int kCmdNextItem = 745;
    static constexpr int kCmdParams = 758;
    static constexpr int kCmdPreviousSection = 843;
    static constexpr int kCmdJump = 845;
    static constexpr int kTableFontRole = 6;

    // For a trajectory kind, the table of the item's trajectory `trajectory` (0 the newest).
    TTableWin(platform::Window* parent, TextWindowHost& host, int item, int trajectory = 0);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // The table made again from the item as it is now.
    void Rebuild();
    int ItemIndex() const { return item_; }
    // The item moved to another index of the array (the table stays as it is).
    void FollowItem(int index) { item_ = index; }
    int Trajectory() const { return trajectory_; }
    const std::string& TableText() const { return table_; }
    int Section() const { return section_; }
    int SectionCount() const { return static_cast<int>(sections_.size()); }
    // Shows section k (from 0); false when there is no such section.
    bool SelectSection(int k);
    const TableFormat& Format() const { return format_; }

protected:
    void SetupWindow() override;

private:
    void NextItemCommand();
    void ParamsCommand();
    void FormatCommand();
    void JumpCommand();
    void ShowSection();

    TextWindowHost& host_;
    int item_;
    int trajectory_;
    TableFormat format_;
    std::string table_ = "table";
    std::vector<std::size_t> sections_{0};
    int section_ = 0;
};

}  // namespace zv

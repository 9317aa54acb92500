#pragma once
// The values the tools collected for each item of a graph window, one item
// at a time.
#include "text/windows/TTextWin.h"

namespace zv {

class TextWindowHost;

class TDataWin final : public TTextWin {
public:
    static constexpr int kCmdDeleteData = 52;
    static constexpr int kCmdNextItem = 745;
    static constexpr int kDataFontRole = 6;

    TDataWin(platform::Window* parent, TextWindowHost& host);

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // Shows item k (item 0 when there is no item k).
    void ShowItem(int k);
    // Shows the current item again: its results changed.
    void Refresh() { ShowItem(item_); }
    int ItemIndex() const { return item_; }

protected:
    void SetupWindow() override;

private:
    void DeleteDataCommand();

    TextWindowHost& host_;
    int item_ = 0;
};

}  // namespace zv

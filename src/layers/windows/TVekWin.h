#pragma once
// The colours-and-printing layer: the number format every number shown
// goes through, the pen widths of axes and grid, the print format, and the
// window kind's defaults file — read at set-up, written when the window is
// closed by itself.
#include <cstdint>
#include <string>

#include "base/BinaryIO.h"
#include "base/Real.h"
#include "layers/DefaultsFile.h"
#include "layers/NumberFormat.h"
#include "layers/PrintFormat.h"
#include "layers/SlotArrays.h"
#include "layers/windows/TPreWin.h"

namespace zv {

// Pen widths in pixels of the axes and the grid on the screen and on paper.
struct LinePenWidths {
    int32_t axisScreen = 1;
    int32_t axisPrinter = 2;
    int32_t gridScreen = 1;
    int32_t gridPrinter = 2;
    friend bool operator==(const LinePenWidths&, const LinePenWidths&) = default;
};

// A stored placement as a window may take it: one that starts left of or
// above the screen, is smaller than 120 x 72 or reaches past the screen's
// edges gives way to the built-in placement.
WindowPlacement CheckedPlacement(const WindowPlacement& stored, int screenWidth, int screenHeight,
                                 int captionPlusMenuHeight, RandomSource& random);

class TVekWin : public TPreWin {
public:
    static constexpr int kCmdAxisPenScreen = 100;
    static constexpr int kCmdAxisPenPrinter = 101;
    static constexpr int kCmdDecimals = 105;
    static constexpr int kCmdGridPenScreen = 150;
    static constexpr int kCmdGridPenPrinter = 151;
    static constexpr int kCmdChildDefaults = 49;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    TVekWin(const LaunchValues& launch, WindowKind kind, platform::Window* parent = nullptr);
    ~TVekWin() override;

    WindowKind Kind() const { return kind_; }
    int32_t KindCode() const;

    // ---- number format ----
    const NumberFormat& Format() const { return format_; }
    NumberFormat& FormatRef() { return format_; }
    std::string FormatNumber(Real value) const;

    // ---- pens, print format, item colours ----
    const LinePenWidths& PenWidths() const { return penWidths_; }
    LinePenWidths& PenWidthsRef() { return penWidths_; }
    PrintFormat& Print() { return print_; }
    const PrintFormat& Print() const { return print_; }
    ItemColourSlots& ItemColours() { return itemColours_; }
    const ItemColourSlots& ItemColours() const { return itemColours_; }

    // ---- defaults file ----
    DefaultsFileFlags& DefaultsFlags() { return defaults_; }
    const DefaultsFileFlags& DefaultsFlags() const { return defaults_; }
    bool DefaultsRead() const { return defaults_.read; }
    // Windows this one opens itself start with built-in settings (command 49).
    bool DefaultsForChildren() const { return defaults_.defaultsForChildren; }
    // The placement the defaults file or a document stored, as applied.
    const WindowPlacement& StoredPlacement() const { return placement_; }
    // Writes the defaults file now (what an own close does).
    void WriteDefaultsFile();

    // ---- window-state header of documents ----
    // Writes the 1 102 bytes; a kind code below 1 means the window's own.
    void WriteStateHeader(BinaryWriter& out, int32_t kindCode = 0) const;
    // Reads and applies a header; the stored version, or 0 (nothing changed).
    int32_t ReadStateHeader(BinaryReader& in);
    // Moves the window to a stored placement checked against the screen: one
    // off the screen or too small gets a random one.
    void PlaceChecked(const WindowPlacement& placement);

    void GatherState(WindowState& state) const override;
    void ApplyState(const WindowState& state) override;

protected:
    // Each layer copies its settings into its own slots before the defaults
    // file is written, and back after it was read (calling the base first).
    virtual void PackSlots(SlotArrays& slots) const;
    virtual void UnpackSlots(const SlotArrays& slots);
    // Everything that shows numbers is refreshed.
    virtual void NumberFormatChanged();
    virtual void PenWidthsChanged();

    void SetupWindow() override;
    void OnDestroy() override;

private:
    bool ClosedByItself() const;
    void DecimalsCommand();
    void PenWidthCommand(int id);
    void ReadDefaultsFile();

    WindowKind kind_;
    NumberFormat format_;
    LinePenWidths penWidths_;
    PrintFormat print_;
    ItemColourSlots itemColours_;
    DefaultsFileFlags defaults_;
    WindowPlacement placement_;
};

}  // namespace zv

#pragma once
// The output paths of a graph window: printing one or several documents on
// a page, the print format, the printer, copies to the clipboard as a
// metafile or a bitmap, picture files (EMF, SVG, PDF, PNG), the picture
// size, the background bitmap and TeX pictures. The export layer owns one
// and routes its commands here; every path draws through the window's own
// recorded picture, so each window kind gets them all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "layers/TeXPicture.h"
#include "layers/windows/PictureFiles.h"
#include "layers/windows/PictureTeX.h"
#include "platform/Image.h"
#include "platform/Picture.h"
#include "platform/Printer.h"

namespace zv {

class TVekWinm;

class PictureOutput {
public:
    static constexpr int kCmdPrint = 303;
    static constexpr int kCmdPrintFormat = 304;
    static constexpr int kCmdSelectPrinter = 93;
    static constexpr int kCmdCopy = 311;
    static constexpr int kCmdWithBackground = 221;
    static constexpr int kCmdMaxResolution = 371;
    static constexpr int kCmdSaveGraphic = 370;
    static constexpr int kCmdPictureSize = 90;
    static constexpr int kCmdCopyBitmap = 310;
    static constexpr int kCmdSimultaneousPrint = 307;
    static constexpr int kCmdOpenBitmap = 372;
    static constexpr int kCmdPasteBitmap = 373;
    static constexpr int kCmdCutBitmap = 356;
    static constexpr int kCmdPrintThickening = 814;
    static constexpr int kCmdTeX = 70;

    static constexpr int kMaxResolutionFactor = 9;
    static constexpr int kMaxPrintList = 12;

    explicit PictureOutput(TVekWinm& window);
    ~PictureOutput();
    PictureOutput(const PictureOutput&) = delete;
    PictureOutput& operator=(const PictureOutput&) = delete;

    // ---- settings ----
    bool withBackground = false;   // "C&on fondo"
    bool maxResolution = false;    // "Máxima &resolución"
    int ResolutionFactor() const { return maxResolution ? kMaxResolutionFactor : 1; }
    TeXPictureOptions tex;

    // ---- background bitmap ----
    const platform::Image* Background() const { return background_ ? &*background_ : nullptr; }
    bool BackgroundFromFile() const { return backgroundFromFile_; }
    const std::string& BackgroundPath() const { return backgroundPath_; }
    // Loads a bitmap file: 2 when it does not exist, 11 when it is no
    // picture; 20 when it is larger than the screen (kept all the same).
    ErrorCode LoadBackground(const std::string& path);
    void SetBackground(const platform::Image& image, bool fromFile, const std::string& path = {});
    void CutBackground();
    // The file proposed for a pasted background after the document was saved
    // there: everything from the last "." replaced by "1.bmp".
    static std::string ProposedBackgroundPath(const std::string& documentPath);
    void OfferBackgroundSave();
    // Paints the background colour (unless a copy is made without it) and
    // the bitmap over it at the top left.
    void PaintBackground(platform::DC& dc, platform::ColorRef colour) const;

    // ---- pictures ----
    // The picture a copy holds: the background only "con fondo", the border
    // when framed, every size times the resolution factor.
    platform::Picture CopyPicture();
    platform::Rect CopyFrame() const;
    std::string CopyDescription() const;
    // Writes the picture to a file in the format its name asks for.
    ErrorCode SavePicture(const std::string& path);
    // Writes the TeX picture; unitsCode tells of a too coarse number format.
    ErrorCode SaveTeX(const std::string& path, TeXDialect dialect, ErrorCode& unitsCode);

    // ---- printing ----
    platform::Printer& Printer();
    // Prints the window's document, or each listed document in turn on one
    // page; the job is aborted when a listed document cannot be read.
    ErrorCode Print(const std::vector<std::string>& list = {});

    // ---- commands ----
    void Run(int id);
    bool Enabled(int id) const;
    bool Checked(int id) const;

private:
    void PrintFormatCommand();
    void SimultaneousPrintCommand();
    void CopyCommand();
    void SaveGraphicCommand();
    void PictureSizeCommand();
    void CopyBitmapCommand();
    void OpenBitmapCommand();
    void PasteBitmapCommand();
    void PrintThickeningCommand();
    void TeXCommand();
    bool AskSavePath(const std::string& filter, const std::string& ext, const std::string& name, std::string& path);
    void DrawBorder(platform::DC& dc, const platform::Rect& box, int resolutionFactor) const;
    ErrorCode PrintPage(platform::DC& page, const platform::PrinterCaps& caps);

    TVekWinm& window_;
    std::unique_ptr<platform::Printer> printer_;
    std::optional<platform::Image> background_;
    bool backgroundFromFile_ = false;
    std::string backgroundPath_;
    bool copying_ = false;   // a copy is being recorded
};

}  // namespace zv

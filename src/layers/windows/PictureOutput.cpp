/*
 * Handles a graph window's picture commands: printing, copying, saving to picture or TeX files,
 * setting the picture size, and a background image. It holds the optional background image,
 * whether that image came from a file, and the file's path, and reaches the window through the
 * TVekWinm reference for recording, paths, the map, messages and redraws. Copies and saved
 * pictures come from RecordPicture while copying_ is set, which PaintBackground reads; they are
 * then scaled by the resolution factor and get a border when the print settings ask for a frame.
 * Run dispatches menu ids, and Enabled and Checked report each command's state.
 */
#include "layers/windows/PictureOutput.h"

#include <filesystem>

#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "layers/ColourTable.h"
#include "layers/NumberFormat.h"
#include "layers/PrintPage.h"
#include "layers/windows/TTeXDlg.h"
#include "layers/windows/TVekWinm.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/FontDialog.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"

namespace zv {

namespace {

// Ids of resource strings, used only through res::String.
constexpr int kCautionString = 2;
constexpr int kInputCaption = 5;
constexpr int kOverwriteString = 13;
constexpr int kBitmapFilter = 19;
constexpr int kSaveBitmapAs = 20;
constexpr int kSizeCaption = 26;
constexpr int kSizeWidth = 27;
constexpr int kSizeHeight = 28;
constexpr int kUntitled = 29;
constexpr int kSuccessCaption = 88;
constexpr int kTeXSaved = 89;
constexpr int kTeXFilter = 98;
constexpr int kMetafileFilter = 99;
constexpr int kThickeningPrompt = 331;
constexpr int kOtherPictureFilters = 3700;
constexpr int kTikzFilter = 3701;

// Limits, in centimetres and inclusive, on each side typed into the picture size dialog.
constexpr Real kSmallestSizeCm = 0.5L;
constexpr Real kLargestSizeCm = 27;

// The document's name with its extension replaced (or the extension
// appended when it has none).
std::string WithExtension(const std::string& path, const std::string& ext) {
    // Only the file name is kept, so "dir/plot.zv" with "emf" gives "plot.emf"; an empty path
    // gives ".emf".
    std::filesystem::path p = std::filesystem::path(path).filename();
    if (p.empty()) return "." + ext;
    p.replace_extension(ext);
    return p.string();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    return std::filesystem::exists(path, ec);
}

}  // namespace

PictureOutput::PictureOutput(TVekWinm& window) : window_(window) {}
PictureOutput::~PictureOutput() = default;

// ---------------------------------------------------------------- background

ErrorCode PictureOutput::LoadBackground(const std::string& path) {
    // A missing file is reported before any load is tried; a file that exists but cannot be loaded
    // gives kNoSePuedeAbrir.
    if (!FileExists(path)) return err::kNoSeEncontro;
    platform::Image image;
    if (!image.Load(path)) return err::kNoSePuedeAbrir;
    // An image larger than the screen is still installed; kDemasiadoGrande only reports its size
    // afterwards.
    SetBackground(image, true, path);
    const platform::Size screen = platform::ScreenSize();
    return image.Width() > screen.width || image.Height() > screen.height ? err::kDemasiadoGrande : err::kOk;
}

void PictureOutput::SetBackground(const platform::Image& image, bool fromFile, const std::string& path) {
    background_ = image;
    backgroundFromFile_ = fromFile;
    backgroundPath_ = path;
    // A changed background needs a full redraw, not just the overlays.
    window_.InvalidateBase();
}

void PictureOutput::CutBackground() {
    background_.reset();
    backgroundFromFile_ = false;
    backgroundPath_.clear();
    window_.InvalidateBase();
}

std::string PictureOutput::ProposedBackgroundPath(const std::string& documentPath) {
    const std::size_t dot = documentPath.rfind('.');
    const std::size_t slash = documentPath.find_last_of("/\\");
    // A dot counts only after the last slash or backslash, so "dir.v/plot" gives "dir.v/plot1.bmp"
    // and "dir/plot.zv" gives "dir/plot1.bmp".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasDot ? documentPath.substr(0, dot) : documentPath) + "1.bmp";
}

void PictureOutput::OfferBackgroundSave() {
    // Only a background with no file of its own, such as a pasted one, is offered for saving.
    if (!background_ || backgroundFromFile_) return;
    const std::string proposed = ProposedBackgroundPath(window_.Path());
    const int answer = MessageDialog(&window_, res::String(kCautionString),
                                     res::String(kSaveBitmapAs) + " " + proposed, MsgButtons::YesNo);
    if (answer != kIdYes) return;
    if (!background_->Save(proposed, platform::ImageFormat::Bmp)) {
        window_.ShowErrorCode(err::kNoSePuedeGuardar);
        return;
    }
    // Once saved, the background counts as coming from that file and is not offered again.
    backgroundFromFile_ = true;
    backgroundPath_ = proposed;
}

void PictureOutput::PaintBackground(platform::DC& dc, platform::ColorRef colour) const {
    // While copying, the colour fill is skipped unless withBackground is on; a background image is
    // blitted at the origin at its own size in either case.
    if (!copying_ || withBackground) dc.FillRect({0, 0, dc.Width(), dc.Height()}, colour);
    if (background_) dc.BitBlt(0, 0, background_->Width(), background_->Height(), *background_, 0, 0);
}

// ---------------------------------------------------------------- pictures

void PictureOutput::DrawBorder(platform::DC& dc, const platform::Rect& box, int resolutionFactor) const {
    dc.SetPen(platform::PenStyle::Solid, BorderPenWidth(0, resolutionFactor), platform::Rgb(0, 0, 0));
    dc.SetBrush(platform::BrushStyle::Hollow);
    dc.Rectangle(box.left, box.top, box.right, box.bottom);
}

platform::Picture PictureOutput::CopyPicture() {
    // copying_ is on only for the duration of the recording.
    copying_ = true;
    platform::Picture picture = window_.RecordPicture();
    copying_ = false;
    const int f = ResolutionFactor();
    // The border is drawn after scaling, on the scaled size, with a pen width taken from the same
    // factor.
    if (f > 1) picture = picture.Scaled(f);
    if (window_.Print().frame) {
        const platform::Size s = picture.GetSize();
        platform::DC dc(picture);
        DrawBorder(dc, {0, 0, s.width, s.height}, f);
    }
    return picture;
}

platform::Rect PictureOutput::CopyFrame() const {
    const platform::Size client = window_.ClientSize();
    // The frame uses the client size times the factor, matching the pixel size of the scaled
    // picture.
    return MetafileFrame({client.width * ResolutionFactor(), client.height * ResolutionFactor()});
}

std::string PictureOutput::CopyDescription() const { return MetafileDescription(window_.Kind(), window_.Path()); }

ErrorCode PictureOutput::SavePicture(const std::string& path) {
    const PictureFileFormat format = PictureFileFormatOf(path);
    const platform::Picture picture = CopyPicture();
    // For PNG the vector picture is played into an image of its size, at least 1x1, antialiased
    // when the window draws smooth; the DC goes out of scope before Save, so drawing is finished
    // first.
    if (format == PictureFileFormat::Png) {
        const platform::Size s = picture.GetSize();
        platform::Image image(std::max(1, s.width), std::max(1, s.height));
        {
            platform::DC dc(image);
            dc.SetAntialias(window_.Smooth());
            picture.Play(dc);
        }
        return image.Save(path, platform::ImageFormat::Png) ? err::kOk : err::kNoSePuedeGuardar;
    }
    // Every other format, Unknown included, goes to WriteVectorPicture, which answers kVersiones
    // for formats that are not vector ones.
    return WriteVectorPicture(picture, path, format, CopyFrame(), CopyDescription());
}

ErrorCode PictureOutput::SaveTeX(const std::string& path, TeXDialect dialect, ErrorCode& unitsCode) {
    // TeX output uses the unscaled recording with no border; the conversion's units code is handed
    // back separately from the write result.
    const platform::Picture picture = window_.RecordPicture();
    const TeXPictureText tex = PictureAsTeX(picture, window_.Map(), window_.Format(), this->tex, dialect);
    unitsCode = tex.unitsCode;
    return ReplaceFileWith(path, tex.text);
}

// ---------------------------------------------------------------- commands

void PictureOutput::Run(int id) {
    switch (id) {
        case kCmdPrint:
            if (const ErrorCode code = Print(); code != err::kOk) window_.ShowErrorCode(code);
            break;
        case kCmdPrintFormat: PrintFormatCommand(); break;
        case kCmdSelectPrinter: Printer().SetupDialog(&window_); break;
        case kCmdSimultaneousPrint: SimultaneousPrintCommand(); break;
        case kCmdCopy: CopyCommand(); break;
        // The two toggles only flip their flag; they take effect at the next copy or save.
        case kCmdWithBackground: withBackground = !withBackground; break;
        case kCmdMaxResolution: maxResolution = !maxResolution; break;
        case kCmdSaveGraphic: SaveGraphicCommand(); break;
        case kCmdPictureSize: PictureSizeCommand(); break;
        case kCmdCopyBitmap: CopyBitmapCommand(); break;
        case kCmdOpenBitmap: OpenBitmapCommand(); break;
        case kCmdPasteBitmap: PasteBitmapCommand(); break;
        case kCmdCutBitmap: CutBackground(); break;
        case kCmdPrintThickening: PrintThickeningCommand(); break;
        case kCmdTeX: TeXCommand(); break;
        default: break;
    }
}

bool PictureOutput::Enabled(int id) const {
    // Paste needs an image on the clipboard and cut needs a background; every other id is always
    // enabled.
    if (id == kCmdPasteBitmap) return platform::ClipboardHasImage();
    if (id == kCmdCutBitmap) return background_.has_value();
    return true;
}

bool PictureOutput::Checked(int id) const {
    return id == kCmdWithBackground ? withBackground : id == kCmdMaxResolution ? maxResolution : false;
}

bool PictureOutput::AskSavePath(const std::string& filter, const std::string& ext, const std::string& name,
                                std::string& path) {
    platform::FileDialogRequest request;
    request.filter = filter;
    request.defaultExt = ext;
    request.fileName = name;
    path = platform::SaveFileDialog(&window_, request);
    // False when the dialog was cancelled, or when the file exists and the answer to the overwrite
    // question is anything but yes.
    if (path.empty()) return false;
    return !FileExists(path) ||
           window_.AskYesNoCancel(res::String(kCautionString), res::String(kOverwriteString)) == kIdYes;
}

void PictureOutput::CopyCommand() {
    platform::SetClipboardPicture(CopyPicture(), CopyFrame(), CopyDescription());
}

void PictureOutput::SaveGraphicCommand() {
    const std::string filter = res::String(kMetafileFilter) + "|" + res::String(kOtherPictureFilters) + "|";
    std::string path;
    if (!AskSavePath(filter, "emf", WithExtension(window_.Path(), "emf"), path)) return;
    // A name of another kind is written as a metafile under that name.
    if (PictureFileFormatOf(path) == PictureFileFormat::Unknown ||
        PictureFileFormatOf(path) == PictureFileFormat::Tex || PictureFileFormatOf(path) == PictureFileFormat::Tikz) {
        const platform::Picture picture = CopyPicture();
        if (WriteVectorPicture(picture, path, PictureFileFormat::Emf, CopyFrame(), CopyDescription()) != err::kOk)
            window_.ShowErrorCode(err::kNoSePuedeGuardar);
        return;
    }
    if (SavePicture(path) != err::kOk) window_.ShowErrorCode(err::kNoSePuedeGuardar);
}

void PictureOutput::PictureSizeCommand() {
    const int dpi = platform::ScreenDpi();
    const platform::Size client = window_.ClientSize();
    // Client pixels become centimetres as pixels * 2.54 / dpi; 960 pixels at 96 dpi give 25.4.
    std::string width = FormatFixed(client.width * 2.54L / dpi, 4, 1);
    std::string height = FormatFixed(client.height * 2.54L / dpi, 4, 1);
    TInp2Dlg dialog(&window_, res::String(kSizeCaption), "TWOINPUT",
                    {res::String(kSizeWidth), res::String(kSizeHeight)}, {&width, &height}, 10);
    if (dialog.Execute() != kIdOk) return;
    Real w = 0, h = 0;
    // Both entries must read as numbers within 0.5 to 27 cm, else kNoEntiendo and nothing moves.
    if (window_.ReadNumber(width, w) != err::kOk || window_.ReadNumber(height, h) != err::kOk || w < kSmallestSizeCm ||
        w > kLargestSizeCm || h < kSmallestSizeCm || h > kLargestSizeCm) {
        window_.ShowErrorCode(err::kNoEntiendo);
        return;
    }
    // Back to pixels: 10 cm at 96 dpi gives RoundToInt(377.95) = 378.
    const int cw = RoundToInt(dpi * w / 2.54L), ch = RoundToInt(dpi * h / 2.54L);
    // The width first, then the height: the menu bar may wrap at the new width.
    window_.MoveWindow(10, 10, cw, ch);
    platform::Size now = window_.ClientSize();
    // The outer width is widened by the frame's shortfall: with cw 378 and a client width of 362
    // the window is moved to width 394.
    window_.MoveWindow(10, 10, 2 * cw - now.width, ch);
    now = window_.ClientSize();
    const platform::Rect outer = window_.WindowRect();
    // The outer width is kept and the outer height grows by whatever the client height still
    // lacks.
    window_.MoveWindow(10, 10, outer.Width(), outer.Height() + ch - now.height);
}

void PictureOutput::CopyBitmapCommand() {
    // The bitmap is the client area as shown, at factor 1, not the recorded picture.
    platform::Image image = window_.ClientImage();
    if (window_.Print().frame) {
        platform::DC dc(image);
        DrawBorder(dc, {0, 0, image.Width(), image.Height()}, 1);
    }
    platform::SetClipboardImage(image);
    // kImagenPerdida is shown after every bitmap copy.
    window_.ShowErrorCode(err::kImagenPerdida);
}

void PictureOutput::OpenBitmapCommand() {
    platform::FileDialogRequest request;
    request.filter = res::String(kBitmapFilter) + "|";
    request.defaultExt = "bmp";
    // The open dialog starts at the previous background file.
    request.fileName = backgroundPath_;
    const std::string path = platform::OpenFileDialog(&window_, request);
    if (path.empty()) return;
    if (const ErrorCode code = LoadBackground(path); code != err::kOk) window_.ShowErrorCode(code);
}

void PictureOutput::PasteBitmapCommand() {
    const std::optional<platform::Image> image = platform::ClipboardImage();
    if (!image) return;
    // A pasted background counts as not from a file, so OfferBackgroundSave will offer to save it;
    // an oversized one is kept and only reported.
    SetBackground(*image, false);
    const platform::Size screen = platform::ScreenSize();
    if (image->Width() > screen.width || image->Height() > screen.height) window_.ShowErrorCode(err::kDemasiadoGrande);
}

void PictureOutput::PrintThickeningCommand() {
    std::string text = std::to_string(window_.DrawContext().printThickening);
    TInpDlg dialog(&window_, res::String(kInputCaption), res::String(kThickeningPrompt), &text, 10);
    if (dialog.Execute() != kIdOk) return;
    Real value = 0;
    // The current thickening is shown as an integer; a typed value is rounded, and negatives are
    // rejected with kValorPositivo.
    if (const ErrorCode code = window_.ReadNumber(text, value); code != err::kOk) {
        window_.ShowErrorCode(code);
        return;
    }
    if (value < 0) {
        window_.ShowErrorCode(err::kValorPositivo);
        return;
    }
    window_.DrawContext().printThickening = RoundToInt(value);
}

void PictureOutput::TeXCommand() {
    const std::string filter = res::String(kTeXFilter) + "|" + res::String(kTikzFilter) + "|";
    std::string path;
    // Cancelling either the save dialog or the TeX settings dialog that follows writes nothing.
    if (!AskSavePath(filter, "TEX", res::String(kUntitled) + ".tex", path)) return;
    TTeXDlg dialog(&window_, tex);
    if (dialog.Execute() != kIdOk) return;
    const TeXDialect dialect =
        PictureFileFormatOf(path) == PictureFileFormat::Tikz ? TeXDialect::Tikz : TeXDialect::Pictex;
    ErrorCode units = err::kOk;
    if (SaveTeX(path, dialect, units) != err::kOk) {
        window_.ShowErrorCode(err::kNoSePuedeGuardar);
        return;
    }
    // A units problem is reported, and the success message still follows because the file was
    // written.
    if (units != err::kOk) window_.ShowErrorCode(units);
    window_.ShowMessage(res::String(kSuccessCaption), res::String(kTeXSaved));
}

}  // namespace zv

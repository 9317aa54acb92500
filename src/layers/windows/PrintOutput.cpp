// The printing side of the output paths: the print job, its page, the
// print format and the simultaneous print of several documents.
#include <algorithm>

#include "dialogs/IntegerInputDialog.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "layers/ColourTable.h"
#include "layers/PrintPage.h"
#include "layers/windows/PictureOutput.h"
#include "layers/windows/TPrintFormatDlg.h"
#include "layers/windows/TVekWinm.h"
#include "platform/FileDialog.h"
#include "resources/Resources.h"

namespace zv {

namespace {

// The colour index put into the background role for the duration of printing.
constexpr int kWhiteIndex = 1;
// Job titles longer than this are cut to this many characters.
constexpr int kMaxTitle = 31;
constexpr int kCountPrompt = 22;
constexpr int kCountCaption = 23;

// Sets the window up for a printer for as long as it lives: a white
// background that marks nothing changed, printer colours and pens; the
// window's own settings come back afterwards.
class PrintingScope {
public:
    // The marks flag is cleared around the role change and then restored to its saved value. The
    // constructor and destructor both keep this order.
    explicit PrintingScope(TVekWinm& window) : window_(window), context_(window.DrawContext()),
          background_(window.RoleIndex(kBackgroundRole)), marks_(window.ColourEditMarksChanged()) {
        window_.SetColourEditMarksChanged(false);
        window_.SetRoleIndex(kBackgroundRole, kWhiteIndex);
        window_.SetColourEditMarksChanged(marks_);
    }
    ~PrintingScope() {
        // Restores in reverse: the draw context first, then the saved background role under the
        // same flag guard. InvalidateBase repaints the window in its own colours.
        window_.DrawContext() = context_;
        window_.SetColourEditMarksChanged(false);
        window_.SetRoleIndex(kBackgroundRole, background_);
        window_.SetColourEditMarksChanged(marks_);
        window_.InvalidateBase();
    }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;

    // Each document may bring its own colour flag.
    void ForDocument() {
        // Called after each document is opened, so the colour-printer flag follows the print
        // format of the document just read.
        PenContext& ctx = window_.DrawContext();
        ctx.colour.printing = true;
        ctx.colour.colourPrinter = window_.Print().colourPrinter;
    }

private:
    TVekWinm& window_;
    PenContext context_;
    int background_;
    bool marks_;
};

}  // namespace

// The printer is created on first use and kept for later jobs.
platform::Printer& PictureOutput::Printer() {
    if (!printer_) printer_ = std::make_unique<platform::Printer>();
    return *printer_;
}

ErrorCode PictureOutput::PrintPage(platform::DC& page, const platform::PrinterCaps& caps) {
    // The page box comes from the print format, the view's half width, the printer's resolution
    // and offset, and the client size. A newly recorded picture is played clipped to it. The frame
    // is drawn after the clip is removed, at factor 1. This always returns kOk.
    const PrintDevice device{caps.dpiX, caps.dpiY, caps.physicalOffset.x, caps.physicalOffset.y};
    const platform::Size client = window_.ClientSize();
    const ImageRect r = PrintImageRect(window_.Print(), window_.Map().View().halfWidth, device, client.width,
                                       client.height);
    const platform::Picture picture = window_.RecordPicture();
    const platform::Rect box{r.left, r.top, r.left + r.width, r.top + r.height};
    page.SetClipRect(box);
    picture.Play(page, box);
    page.ClearClip();
    if (window_.Print().frame) DrawBorder(page, box, 1);
    return err::kOk;
}

ErrorCode PictureOutput::Print(const std::vector<std::string>& list) {
    platform::Printer& printer = Printer();
    // Cancelling the print dialog is not an error: it returns kOk with nothing printed. The title
    // is the file name, else the launch title.
    if (!printer.PrintDialog(&window_)) return err::kOk;
    std::string title = window_.FileName();
    if (title.empty()) title = window_.LaunchTitle();
    if (title.size() > kMaxTitle) title.resize(kMaxTitle);
    // The scope is made before BeginDocument, so every return below restores the window through
    // its destructor.
    PrintingScope scope(window_);
    if (!printer.BeginDocument(title)) return err::kNoSePuedeGuardar;
    // An empty list means one pass with an empty name, which prints the current document without
    // opening anything.
    const std::vector<std::string> documents = list.empty() ? std::vector<std::string>{std::string()} : list;
    for (const std::string& document : documents) {
        if (!document.empty()) {
            // A document that fails to open aborts the whole job, pages already drawn included,
            // and its error is returned. Errors from PrintPage are not checked.
            if (const ErrorCode code = window_.OpenDocumentPath(document); code != err::kOk) {
                printer.AbortDocument();
                return code;
            }
        }
        scope.ForDocument();
        PrintPage(printer.PageDC(), printer.Caps());
    }
    // An EndDocument failure is reported with the same code as a BeginDocument failure.
    return printer.EndDocument() ? err::kOk : err::kNoSePuedeGuardar;
}

void PictureOutput::PrintFormatCommand() {
    // The dialog edits a copy, reading its numbers through the window's ReadNumber. Only OK writes
    // it back and marks the document changed.
    PrintFormat edited = window_.Print();
    TPrintFormatDlg dialog(&window_, edited, edited.dialogVariant,
                           [this](const std::string& text, Real& value) { return window_.ReadNumber(text, value); });
    if (dialog.Execute() != kIdOk) return;
    window_.Print() = edited;
    window_.MarkChanged();
}

void PictureOutput::SimultaneousPrintCommand() {
    // The listed documents are opened in this window, so the window must agree to close first.
    if (!window_.MayClose()) return;
    int32_t count = 1;
    const ErrorCode code = InputInteger(&window_, res::String(kCountCaption), res::String(kCountPrompt), 1,
                                        kMaxPrintList, count);
    // The count is limited to 1 through kMaxPrintList.
    if (code == err::kNoSePuedeGuardar) return;  // cancelled
    if (code != err::kOk) {
        window_.ShowErrorCode(code);
        return;
    }
    std::vector<std::string> paths;
    const FileDialogData& files = window_.FileData();
    // Cancelling a file dialog stops the asking early; the files chosen so far are still printed,
    // and none chosen prints nothing.
    for (int i = 0; i < count; ++i) {
        platform::FileDialogRequest request;
        request.filter = files.filter;
        request.defaultExt = files.defaultExt;
        const std::string path = platform::OpenFileDialog(&window_, request);
        if (path.empty()) break;
        paths.push_back(path);
    }
    if (paths.empty()) return;
    window_.Hide();
    const ErrorCode printed = Print(paths);
    // Hiding keeps the window's place: it comes back where it was.
    window_.Show();
    if (printed != err::kOk) window_.ShowErrorCode(printed);
}

}  // namespace zv

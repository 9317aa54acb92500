/*
 * Implements the plain-text window. It keeps a buffer cut to kTextLimit, mirrors it into the
 * platform text control, and serves the document, search, editing and print commands through a
 * command table chained to the font layer's. Two calls keep buffer and control in step:
 * TakeControlText pulls the control's text into text_ before any step that reads the buffer, and
 * ShowText pushes text_ back. ShowText also clears the modified flag, scrolls to the top and sets
 * searchRestart_. Both do nothing until SetupWindow has created the text client.
 */
#include "text/windows/TTextWin.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/Random.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "layers/FontRoles.h"
#include "layers/windows/LaunchValues.h"
#include "platform/Clipboard.h"
#include "platform/CommandTable.h"
#include "platform/Printer.h"
#include "platform/TopLevel.h"
#include "resources/Resources.h"
#include "text/TextFile.h"
#include "text/TextPages.h"
#include "text/TextSearch.h"
#include "text/windows/TextOffsetsDialog.h"

namespace zv {

namespace {

constexpr int kTextFilter = 64;     // "Archivos de Texto (*.TXT)|*.txt"
constexpr int kHyphenCaption = 3;   // "guiones largos"
constexpr int kHyphenPrompt = 4;    // "valor ASCII del nuevo signo menos"
constexpr int kInputCaption = 5;    // "input"
constexpr int kSearchPrompt = 6;    // "buscar"
constexpr int kSearchHelpFirst = 8;  // 8 .. 11: the lines of the search help
constexpr int kSearchHelpCaption = 12;  // "buscando"
// Print jobs are named after at most this many leading characters of the file name.
constexpr std::size_t kPrintTitleLength = 31;

// Only the owner and the title are filled in; every other launch value keeps its default.
LaunchValues TextLaunch(platform::Window* parent, const std::string& title) {
    LaunchValues v;
    v.owner = parent;
    v.title = title;
    return v;
}

}  // namespace

// The font role is clamped into 0..kFontRoleCount-1, so -3 becomes role 0. The file name goes into
// the document layer's data for saving, while the caption comes from title_.
TTextWin::TTextWin(platform::Window* parent, const std::string& title, const std::string& fileName,
                   const std::string& text, int fontRole, const std::string& menu)
    : TFontWin(TextLaunch(parent, title), parent),
      title_(title),
      menu_(menu),
      text_(text.substr(0, kTextLimit)),
      fontRole_(std::clamp(fontRole, 0, kFontRoleCount - 1)) {
    UseDocumentFilter(kTextFilter, "TXT");
    FileData().path = fileName;
}

TTextWin::~TTextWin() = default;

// Order matters: the text client must exist before its limit, font and text are set, and SetTitle
// runs last so the caption shown is title_.
void TTextWin::SetupWindow() {
    TFontWin::SetupWindow();
    SetMenu(menu_);
    UseTextClient();
    SetClientTextLimit(static_cast<int>(kTextLimit));
    SetClientTextFont(PlatformFont(fontRole_));
    Place();
    ShowText();
    SetTitle();
}

// A quarter of the screen from the left, half its width, a little lower
// and taller each time so that several text windows do not hide each other.
void TTextWin::Place() {
    const platform::Size screen = platform::ScreenSize();
    RandomSource& random = ProcessRandom();
    const int width = screen.width / 2;
    // Example on a 1280-pixel screen: width 640 and left 320, with top somewhere from caption plus
    // menu height up to 49 pixels lower. Height is 640*(75..94)/100, that is 480 to 601.
    const int top = platform::CaptionHeight() + platform::MenuHeight() + random.Next() % 50;
    const int height = width * (75 + random.Next() % 20) / 100;
    MoveWindow(screen.width / 4, top, width, height);
}

void TTextWin::OnDestroy() {
    // The callback is moved out before it is called, so it runs at most once and onGone_ is empty
    // afterwards.
    if (onGone_) std::exchange(onGone_, nullptr)();
    TFontWin::OnDestroy();
}

// ---------------------------------------------------------------- the buffer

void TTextWin::SetText(const std::string& text) {
    text_ = text.substr(0, kTextLimit);
    ShowText();
}

void TTextWin::TakeControlText() {
    // Text from the control is cut to the same limit as every other way into text_.
    if (HasTextClient()) text_ = ClientText().substr(0, kTextLimit);
}

void TTextWin::ShowText() {
    if (!HasTextClient()) return;
    SetClientText(text_);
    // With the flag cleared, HasContentsToSave and MayClose see nothing to save until the user
    // edits again.
    SetClientTextModified(false);
    ScrollClientToTop();
    SetClientSelection(0, 0);
    searchRestart_ = true;
}

void TTextWin::SetTitleText(const std::string& title) {
    title_ = title;
    SetTitle();
}

// When saving, the document layer builds the caption; otherwise title_ is shown unchanged.
void TTextWin::SetTitle(bool saving) {
    if (saving) TFontWin::SetTitle(true);
    else SetCaption(title_);
}

// ---------------------------------------------------------------- documents

ErrorCode TTextWin::ReadDocument(const std::string& path) {
    std::string read;
    const ErrorCode code = ReadTextFile(path, read);
    // Any other failure returns with the old buffer kept. A too-large file still fills text_ with
    // what was read.
    if (code != err::kOk && code != err::kDemasiadoGrande) return code;
    text_ = std::move(read);
    // A text cut to the limit is shown all the same; the user hears why it ends early.
    if (code == err::kDemasiadoGrande) ShowErrorCode(code);
    // Reported as success after the warning, so OpenDocument goes on to show the cut text.
    return err::kOk;
}

bool TTextWin::WriteDocument(const std::string& path) {
    // The control's text is written when there is one, so unsaved edits are what goes to disk. The
    // modified flag is cleared only after the write succeeds.
    const std::string text = TextToSave();
    if (WriteTextFile(path, text) != err::kOk) return false;
    if (HasTextClient()) SetClientTextModified(false);
    return true;
}

std::string TTextWin::TextToSave() const { return HasTextClient() ? ClientText() : text_; }

// Without a control there is never anything to save, whatever text_ holds.
bool TTextWin::HasContentsToSave() const { return HasTextClient() && ClientTextModified(); }

ErrorCode TTextWin::OpenDocument(const std::string& path) {
    // On failure the control and the last-document record are left untouched, so the window keeps
    // showing what it had.
    if (const ErrorCode code = ReadDocument(path); code != err::kOk) return code;
    ShowText();
    SetLastDocument(path);
    return err::kOk;
}

bool TTextWin::MayClose() {
    // The layer's close question depends on the changed mark, refreshed from the control just
    // before asking.
    MarkChanged(HasContentsToSave());
    return TFontWin::MayClose();
}

void TTextWin::FontChanged(int role) {
    TFontWin::FontChanged(role);
    // Only a change to this window's own role matters here. The control's edits are pulled in
    // first so ShowText keeps them, though the caret and scroll return to the top.
    if (role != fontRole_) return;
    SetClientTextFont(PlatformFont(fontRole_));
    TakeControlText();
    ShowText();
}

void TTextWin::CloseCommand() { CloseAndKeep(); }

// ---------------------------------------------------------------- searching

void TTextWin::SetSearchText(const std::string& text) { searchText_ = text.substr(0, kSearchTextLength - 1); }

bool TTextWin::SearchAgain() {
    // Match offsets must index the same text the control shows, so current edits are pulled in
    // first.
    TakeControlText();
    // The search starts from the selection start. searchRestart_, set by ShowText and
    // PageTopCommand, is handed to FindNext as well.
    const int at = FindNext(text_, searchText_, ClientSelectionStart(), searchRestart_);
    if (at < 0) {
        // A miss puts the caret at 0, so the next search starts at the beginning.
        SetClientSelection(0, 0);
        return false;
    }
    const int line = FirstVisibleLineFor(text_, at);
    // A match at 10 for a two-character search text selects 10..12. A negative line from
    // FirstVisibleLineFor skips the scroll but keeps the selection.
    SetClientSelection(at, at + static_cast<int>(searchText_.size()));
    if (line >= 0) ScrollClientToLine(line);
    return true;
}

bool TTextWin::AskText(const std::string& caption, const std::string& prompt, std::string& value, int length) {
    TInpDlg dialog(this, caption, prompt, &value, length);
    return dialog.Execute() == kIdOk;
}

void TTextWin::SearchCommand() {
    // The dialog opens on the last search text. An empty answer is refused rather than clearing
    // the search.
    std::string typed = searchText_;
    if (!AskText(res::String(kInputCaption), res::String(kSearchPrompt), typed, kSearchTextLength)) return;
    if (typed.empty()) {
        ShowErrorCode(err::kNadaQueHacer);
        return;
    }
    SetSearchText(typed);
    if (!SearchAgain()) ShowErrorCode(err::kNoSeEncontro);
}

void TTextWin::SearchHelpCommand() {
    std::string text;
    // Four resource strings, ids 8 to 11, are joined with CRLF between them and none after the
    // last.
    for (int k = kSearchHelpFirst; k < kSearchHelpFirst + 4; ++k) {
        if (!text.empty()) text += "\r\n";
        text += res::String(k);
    }
    ShowMessage(res::String(kSearchHelpCaption), text);
}

void TTextWin::PageTopCommand() {
    ScrollClientToTop();
    SetClientSelection(0, 0);
    searchRestart_ = true;
}

// ---------------------------------------------------------------- editing

void TTextWin::FontCommand() { ChooseFont(fontRole_); }

void TTextWin::HyphenCommand() {
    // The dialog opens with 150 already typed and accepts at most 10 characters.
    std::string typed = "150";
    if (!AskText(res::String(kHyphenCaption), res::String(kHyphenPrompt), typed, 10)) return;
    char* end = nullptr;
    const long code = std::strtol(typed.c_str(), &end, 10);
    TakeControlText();
    // A text with no leading number leaves end at the start and is passed as -1. A number is
    // clamped to -1..256, so 300 becomes 256 and -7 becomes -1.
    const bool number = end != typed.c_str();
    if (const ErrorCode e = ReplaceHyphens(text_, number ? static_cast<int32_t>(std::clamp(code, -1L, 256L)) : -1);
        e != err::kOk) {
        ShowErrorCode(e);
        return;
    }
    // The control is refreshed only when the replacement reports success.
    ShowText();
}

void TTextWin::CopyCommand() { ClientCopy(); }

void TTextWin::CutCommand() {
    // The control edits its own text, so the buffer is refreshed afterwards to match what is
    // shown.
    ClientCut();
    TakeControlText();
}

void TTextWin::PasteCommand() {
    ClientPaste();
    TakeControlText();
}

void TTextWin::SelectAllCommand() {
    // The selection length comes from the buffer, so current edits are pulled in first.
    TakeControlText();
    SetClientSelection(0, static_cast<int>(text_.size()));
}

// ---------------------------------------------------------------- printing

platform::Printer& TTextWin::Printer() {
    // The printer is made on first use and kept for the window's life, so PrinterSetupCommand and
    // PrintText work on the same object.
    if (!printer_) printer_ = std::make_unique<platform::Printer>();
    return *printer_;
}

void TTextWin::SetOffsets(Real left, Real top) {
    leftOffset_ = left;
    topOffset_ = top;
}

bool TTextWin::PrintText() {
    TakeControlText();
    platform::Printer& printer = Printer();
    const platform::PrinterCaps caps = printer.Caps();
    platform::LogFont font = PlatformFont(fontRole_);
    // The font height is worked out again for the printer's vertical dpi from the role's point
    // size, taking the absolute value of the points.
    font.height = FontHeightForPoints(std::abs(Font(fontRole_).points), caps.dpiY);
    const Real left = PrintedOffset(leftOffset_);
    const Real top = PrintedOffset(topOffset_);
    // Offsets times dpi give device pixels, less the printer's unprintable margin. Example: an
    // offset of 1 at 600 dpi with a physical offset of 50 gives x = 550.
    const int x = RoundToInt(caps.dpiX * left) - caps.physicalOffset.x;
    const int firstTop = RoundToInt(caps.dpiY * top) - caps.physicalOffset.y;

    // A refused start returns false, which PrintCommand reports as an error.
    if (!printer.BeginDocument(FileName().substr(0, kPrintTitleLength))) return false;
    platform::DC& dc = printer.PageDC();
    dc.SetFont(font);
    // The height of "M" in the printer font, at least 1, so each line moves y down.
    const int lineHeight = std::max(1, dc.TextExtent("M").height);
    const auto pages = PaginateText(text_, LinesPerPage(caps.dpiY, caps.paperWidthMm, top, lineHeight));
    // An empty page list cancels the started job yet counts as success, so nothing prints and no
    // error is shown.
    if (pages.empty()) {
        printer.AbortDocument();
        return true;
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // For each page the DC is fetched again and given the font afresh.
        platform::DC& page = printer.PageDC();
        page.SetFont(font);
        int y = firstTop;
        for (const std::string& line : pages[p]) {
            page.TextOut(x, y, line);
            y += lineHeight;
        }
        // EndPage is called only between pages; EndDocument closes the last page and gives the
        // result.
        if (p + 1 < pages.size()) printer.EndPage();
    }
    return printer.EndDocument();
}

void TTextWin::PrintCommand() {
    if (!PrintText()) ShowErrorCode(err::kNoSePuedeGuardar);
}

void TTextWin::PrinterSetupCommand() { Printer().SetupDialog(this); }

void TTextWin::OffsetsCommand() {
    // The dialog works on copies, so cancelling leaves the offsets unchanged.
    Real left = leftOffset_, top = topOffset_;
    if (RunTextOffsetsDialog(this, left, top)) SetOffsets(left, top);
}

// ---------------------------------------------------------------- commands

const platform::CommandTable& TTextWin::ClassCommands() {
    using W = TTextWin;
    using platform::Call;
    // Copy and Cut are enabled only while the selection is not empty.
    auto selection = [](const W& w, int) { return w.ClientSelectionStart() != w.ClientSelectionEnd(); };
    // Built once, on the first call. It is chained to TFontWin's table for the commands not listed
    // here.
    static const platform::LayerCommands<W> table("TTextWin", &TFontWin::ClassCommands(), {
        {kCmdPageTop, Call<&W::PageTopCommand>},
        {kCmdFont, Call<&W::FontCommand>},
        {kCmdHyphens, Call<&W::HyphenCommand>},
        {kCmdPrinterSetup, Call<&W::PrinterSetupCommand>},
        {kCmdCopy, Call<&W::CopyCommand>, selection},
        {kCmdCut, Call<&W::CutCommand>, selection},
        {kCmdPrint, Call<&W::PrintCommand>},
        {kCmdPaste, Call<&W::PasteCommand>, [](const W&, int) { return platform::ClipboardHasText(); }},
        {kCmdSelectAll, Call<&W::SelectAllCommand>},
        {kCmdOffsets, Call<&W::OffsetsCommand>, [](const W&, int) { return TextOffsetsDialogExists(); }},
        {kCmdSearchHelp, Call<&W::SearchHelpCommand>},
        {kCmdSearchNext, [](W& w, int) { w.SearchAgain(); }, [](const W& w, int) { return !w.searchText_.empty(); }},
        {kCmdSearch, Call<&W::SearchCommand>},
        {kCmdClose, Call<&W::CloseCommand>},
    });
    return table;
}

}  // namespace zv

/*
 * Keeps the document side of a window: its path, whether it was named and changed, its title,
 * password protection and help topics. The save, open, new and close flows share the named_,
 * changed_ and authorised_ flags and call the virtual read, write, clear and after-save hooks that
 * layers above override. Protected commands pass through Permitted, which asks for the password at
 * most until one correct answer. The command table offers the document commands only when a layer
 * reports SupportsDocuments, and each help command only when its topic is set.
 */
#include "layers/windows/TFileMsgWin.h"

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <system_error>

#include "layers/windows/LaunchValues.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/InputDialogs.h"
#include "dialogs/MessageDialogs.h"
#include "layers/windows/ProtectionDialogs.h"
#include "platform/CommandTable.h"
#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "resources/Resources.h"

namespace zv {

namespace {

constexpr int kSaveChangesText = 1;  // "guardar cambios en "
constexpr int kCaution = 2;          // "cuidado!"
constexpr int kOverwrite = 13;       // "sobreescribir este archivo?"
constexpr int kAuthorCaption = 95;

// An explicit parent wins; otherwise the launch owner is used.
platform::Window* ParentOf(const LaunchValues& launch, platform::Window* parent) {
    if (parent) return parent;
    return launch.owner;
}

// Cuts after the last forward or back slash, for example "a/b\\c.zv2" gives "c.zv2"; a path with
// no separator is returned whole.
std::string FilePart(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a failing check yield false instead of throwing.
    return std::filesystem::exists(std::filesystem::u8path(path), ec);
}

}  // namespace

// The base window and parent_ both use the same resolved parent.
TFileMsgWin::TFileMsgWin(const LaunchValues& launch, platform::Window* parent)
    : platform::Window(ParentOf(launch, parent), launch.title),
      parent_(ParentOf(launch, parent)),
      launchTitle_(launch.title),
      startupDocument_(launch.startupDocument),
      openLast_(launch.openLast) {
    // An unnamed window takes the launch title as its path, so the title shows it until a save or
    // open.
    files_.path = launch.title;
}

TFileMsgWin::~TFileMsgWin() = default;

std::string TFileMsgWin::FileName() const { return FilePart(files_.path); }

void TFileMsgWin::UseDocumentFilter(int filterString, const std::string& defaultExt) {
    // The resource string gets a closing "|" to end the program-form filter.
    files_.filter = res::String(filterString) + "|";
    files_.defaultExt = defaultExt;
}

void TFileMsgWin::SetHelpTopics(const std::vector<std::string>& names) {
    // Names past the thirteenth topic are dropped by SetHelpTopic.
    for (std::size_t k = 0; k < names.size(); ++k) SetHelpTopic(static_cast<int>(k), names[k]);
}

void TFileMsgWin::SetHelpTopic(int k, const std::string& name) {
    // Indices outside 0 to 12 are ignored.
    if (k >= 0 && k < kHelpTopicCount) helpTopics_[static_cast<std::size_t>(k)] = name;
}

const std::string& TFileMsgWin::HelpTopic(int k) const {
    static const std::string none;
    // Out-of-range indices get a shared empty string, which also disables the matching command.
    return k >= 0 && k < kHelpTopicCount ? helpTopics_[static_cast<std::size_t>(k)] : none;
}

platform::Window* TFileMsgWin::HelpWindow() const { return helpWindow_; }

// ---------------------------------------------------------------- protection

void TFileMsgWin::SetProtection(const WindowProtection& protection) {
    protection_ = protection;
    // A newly set protection always asks for the password again.
    authorised_ = false;
    SetTitle();
}

bool TFileMsgWin::Permitted(uint16_t bits) {
    // No question is asked when already authorised, when the document has no protection, or when
    // none of the requested bits are guarded.
    if (authorised_ || protection_.mask == 0 || (protection_.mask & bits) == 0) return true;
    std::string typed;
    // The answer field holds up to the protection text length plus one for the terminator.
    TGenDlg ask(this, "ASKPW", static_cast<int>(kProtectionTextLength) + 1, {&typed});
    if (ask.Execute() != kIdOk) return false;
    // An empty answer never authorises, even against an empty stored password.
    if (!typed.empty() && typed == protection_.password) {
        authorised_ = true;
        return true;
    }
    // A wrong answer, like a cancelled dialog, refuses the action, but only a wrong answer reports
    // the error.
    ShowErrorCode(err::kSinAutorizacion);
    return false;
}

void TFileMsgWin::ProtectionCommand() {
    if (!Permitted(perm::kAnyProtection)) return;
    WindowProtection edited = protection_;
    TSetPwDlg dialog(this, edited);
    const int answer = dialog.Execute();
    // Both OK and the dialog's remove answer take the edited protection; anything else keeps the
    // old one.
    if (answer != kIdOk && answer != TSetPwDlg::kRemove) return;
    protection_ = edited;
    ShowErrorCode(protection_.mask != 0 ? err::kProtegido : err::kSinProteccion);
    // The user who set the protection counts as authorised, and the document must be saved again.
    authorised_ = true;
    changed_ = true;
    SetTitle();
}

void TFileMsgWin::AuthorCommand() {
    const auto& lines = protection_.authorLines;
    // The four author lines are joined with CRLF breaks into one message.
    platform::MessageBox(this, res::String(kAuthorCaption),
                         lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3]);
}

// ---------------------------------------------------------------- title

void TFileMsgWin::SetTitle(bool saving) {
    if (saving) {
        // While saving, the target is shown, falling back to the current path when none was
        // recorded.
        SetCaption(res::String(kSaveChangesText) + " " + FilePart(savingPath_.empty() ? files_.path : savingPath_));
        return;
    }
    // A trailing "+" marks a protected document.
    SetCaption(FileName() + titleSuffix_ + (protection_.mask != 0 ? "+" : ""));
}

// ---------------------------------------------------------------- questions

int TFileMsgWin::AskYesNoCancel(const std::string& caption, const std::string& text) {
    return MessageDialog(this, caption, text, MsgButtons::YesNoCancel);
}

void TFileMsgWin::ShowErrorCode(ErrorCode code) { ShowError(this, code); }

void TFileMsgWin::ShowMessage(const std::string& caption, const std::string& text) {
    MessageDialog(this, caption, text, MsgButtons::Ok);
}

bool TFileMsgWin::MayClose() {
    if (!changed_) return true;
    // Yes saves, which needs save permission and a successful write; No discards the changes;
    // Cancel keeps the window.
    const int answer = AskYesNoCancel(res::String(kCaution), res::String(kSaveChangesText) + FileName() + "?");
    if (answer == kIdYes) return Permitted(perm::kSave) && Save();
    if (answer == kIdNo) {
        changed_ = false;
        return true;
    }
    return false;
}

bool TFileMsgWin::CanClose() {
    // The document question comes before the platform's own close check, so a refusal stops there.
    if (!MayClose()) return false;
    return platform::Window::CanClose();
}

// ---------------------------------------------------------------- save

bool TFileMsgWin::ChooseSavePath(std::string& chosen) {
    platform::FileDialogRequest request;
    request.filter = files_.filter;
    request.defaultExt = files_.defaultExt;
    request.fileName = files_.path;
    chosen = platform::SaveFileDialog(this, request);
    // An empty result means the dialog was cancelled.
    if (chosen.empty()) return false;
    // Only a Yes to the overwrite question lets an existing file be replaced.
    if (FileExists(chosen) && AskYesNoCancel(res::String(kCaution), res::String(kOverwrite)) != kIdYes) return false;
    return true;
}

bool TFileMsgWin::Save() {
    std::string target = files_.path;
    // A named document is written to its path without asking; an unnamed one needs a chosen path
    // first.
    if (!named_ && !ChooseSavePath(target)) return false;
    savingPath_ = target;
    SetTitle(true);
    // Repaints now so the saving caption is visible while the write runs.
    UpdateWindow();
    const bool written = WriteDocument(target);
    // Cleared before the title is rebuilt, so the caption returns to normal in both outcomes.
    savingPath_.clear();
    if (!written) {
        SetTitle();
        ShowErrorCode(err::kNoSePuedeGuardar);
        return false;
    }
    // Path, last document and named state change only after a successful write.
    files_.path = target;
    lastDocument_ = target;
    named_ = true;
    MarkSaved();
    SetTitle();
    AfterSave();
    return true;
}

void TFileMsgWin::SaveCommand() {
    if (HasContentsToSave()) {
        // Without save permission, only an unnamed document is still saved.
        if (Permitted(perm::kSave) || !named_) Save();
        return;
    }
    // With nothing to save, only an unnamed document goes through the save flow.
    if (!named_) Save();
}

void TFileMsgWin::SaveAsCommand() {
    if (!Permitted(perm::kSave)) return;
    // Unnamed for the save dialog; a cancelled or failed save keeps the name.
    const bool wasNamed = named_;
    // Clearing the named flag makes Save ask for a path.
    named_ = false;
    if (!Save()) named_ = wasNamed;
}

// ---------------------------------------------------------------- open and new

ErrorCode TFileMsgWin::ReadDocument(const std::string&) { return err::kOk; }
// The base has no writer, so Save reports an error until a layer overrides this.
bool TFileMsgWin::WriteDocument(const std::string&) { return false; }
ErrorCode TFileMsgWin::OpenDocument(const std::string& path) { return ReadDocument(path); }

ErrorCode TFileMsgWin::OpenDocumentPath(const std::string& path) {
    // A failing read returns its code before any state changes.
    if (const ErrorCode code = OpenDocument(path); code != err::kOk) return code;
    files_.path = path;
    lastDocument_ = path;
    named_ = true;
    changed_ = false;
    // The opened document's protection has to be answered afresh.
    authorised_ = false;
    SetTitle();
    return err::kOk;
}

void TFileMsgWin::OpenCommand() {
    if (!MayClose()) return;
    platform::FileDialogRequest request;
    request.filter = files_.filter;
    request.defaultExt = files_.defaultExt;
    // An unnamed window starts the open dialog with no file name instead of the launch title.
    request.fileName = named_ ? files_.path : std::string();
    const std::string chosen = platform::OpenFileDialog(this, request);
    if (!chosen.empty()) {
        // Only positive codes are reported to the user.
        if (const ErrorCode code = OpenDocumentPath(chosen); code > 0) ShowErrorCode(code);
    }
    // Rebuilt even when the dialog was cancelled or the open failed.
    SetTitle();
}

ErrorCode TFileMsgWin::OpenStartupDocument() {
    if (!startupDocument_.empty()) {
        const ErrorCode code = OpenDocumentPath(startupDocument_);
        if (code == err::kOk) return code;
        // A failing start-up document is reported before falling back to the last document.
        ShowErrorCode(code);
    }
    // A failure to open the last document is not reported; the caller gets the can't-open code.
    if (openLast_ && !lastDocument_.empty() && OpenDocumentPath(lastDocument_) == err::kOk) return err::kOk;
    return err::kNoSePuedeAbrir;
}

void TFileMsgWin::NewCommand() {
    if (!MayClose()) return;
    ClearDocument();
    files_.path = launchTitle_;
    named_ = false;
    changed_ = false;
    // A new document starts unprotected.
    protection_ = {};
    authorised_ = false;
    SetTitle();
}

// ---------------------------------------------------------------- hiding

bool TFileMsgWin::CloseAndKeep() {
    if (!MayClose()) return false;
    // The window is hidden unchanged, so it is not asked about again.
    changed_ = false;
    HideWindow();
    return true;
}

void TFileMsgWin::HideWindow() {
    Hide();
    hidden_ = true;
}

void TFileMsgWin::ShowWindow() {
    Show();
    hidden_ = false;
}

// ---------------------------------------------------------------- help

void TFileMsgWin::ShowHelpTopic(int k) { ShowHelpText(HelpTopic(k)); }

std::size_t FindTopicWord(std::string_view text, std::string_view word) {
    if (word.empty()) return std::string_view::npos;
    // Case is folded through unsigned char so that bytes above 127 are valid arguments to tolower.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto it = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                [&](char a, char b) { return lower(a) == lower(b); });
    // The match is returned as an offset, for example "Ecuacion Polar" with "POLAR" gives 9.
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

void TFileMsgWin::ShowHelpTopicAt(int k, std::string_view word) {
    ShowHelpTopic(k);
    // Nothing is selected when no help window exists after showing the topic.
    if (!helpWindow_) return;
    const std::string text = helpWindow_->ClientText();
    const std::size_t at = FindTopicWord(text, word);
    if (at == std::string::npos) return;
    // The selection spans the matched word, for example 9 to 14 for "polar".
    helpWindow_->SetClientSelection(static_cast<int>(at), static_cast<int>(at + word.size()));
}

void TFileMsgWin::ShowHelpText(std::string_view name) {
    if (const ErrorCode code = ShowHelpResource(this, helpWindow_, name); code != err::kOk) ShowErrorCode(code);
}

// ---------------------------------------------------------------- commands

void TFileMsgWin::SetupWindow() {
    platform::Window::SetupWindow();
    // The first title is set once the platform window exists.
    SetTitle();
}

const platform::CommandTable& TFileMsgWin::ClassCommands() {
    using W = TFileMsgWin;
    using platform::Call;
    // Enablers get the window and the command id; this one ties document commands to
    // SupportsDocuments.
    auto documents = [](const W& w, int) { return w.SupportsDocuments(); };
    auto authorShown = [](const W& w, int) { return (w.protection_.mask & perm::kShowAuthor) != 0; };
    // Chained to the platform window's table, so its commands stay available alongside these.
    static const platform::LayerCommands<W> table("TFileMsgWin", &platform::Window::ClassCommands(), {
        {kCmdSave, Call<&W::SaveCommand>, documents},
        {kCmdSaveAs, Call<&W::SaveAsCommand>, [](const W& w, int) { return w.SupportsDocuments() && w.CanSaveAs(); }},
        {kCmdOpen, Call<&W::OpenCommand>, documents},
        {kCmdNew, Call<&W::NewCommand>, documents},
        {kCmdProtection, Call<&W::ProtectionCommand>, documents},
        {kCmdAuthor, Call<&W::AuthorCommand>, authorShown},
        {{kCmdFirstHelp, kCmdFirstHelp + kHelpTopicCount - 1}, [](W& w, int id) { w.ShowHelpTopic(id - kCmdFirstHelp); },
         [](const W& w, int id) { return !w.HelpTopic(id - kCmdFirstHelp).empty(); }},
    });
    // Built once and shared by every window of this class.
    return table;
}

// The platform hands the activation back to the owner by itself.
void TFileMsgWin::OnDestroy() { platform::Window::OnDestroy(); }

}  // namespace zv

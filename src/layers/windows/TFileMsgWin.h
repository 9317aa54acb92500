#pragma once
// The document layer, lowest of every graph window and of the text windows:
// the file a window is tied to, whether it was named by the user and whether
// it changed since, the title, the open/new/save/save-as flows with their
// questions, help topics, and a document's protection by password and
// author lines. Reading and writing the contents are hooks the layers above
// supply; until one does, the commands that need them are not offered.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "platform/Window.h"

namespace zv {

struct LaunchValues;

// What protection guards against, bit by bit.
namespace perm {
inline constexpr uint16_t kSave = 1;        // saving and renaming
inline constexpr uint16_t kInventory = 2;
inline constexpr uint16_t kNotebook = 4;
inline constexpr uint16_t kAnyProtection = 1023;
inline constexpr uint16_t kShowAuthor = 1024;
}  // namespace perm

inline constexpr std::size_t kProtectionTextLength = 100;

// A document's protection as the window holds it. The password stays plain
// in memory; only the stored copy in a document is scrambled (the document
// writer's business).
struct WindowProtection {
    uint16_t mask = 0;  // 0: unprotected
    std::string password;
    std::array<std::string, 4> authorLines;  // author, date, e-mail, web page
    friend bool operator==(const WindowProtection&, const WindowProtection&) = default;
};

// What the file dialogs of a window kind offer, and the current path.
struct FileDialogData {
    std::string filter;      // program form, "...|*.zv2|"
    std::string defaultExt;  // without the dot
    std::string path;
};

// Where `word` first occurs in `text`, letters compared without their case;
// npos when it does not (or the word is empty).
std::size_t FindTopicWord(std::string_view text, std::string_view word);

class TFileMsgWin : public platform::Window {
public:
    static constexpr int kCmdSave = 57;
    static constexpr int kCmdSaveAs = 58;
    static constexpr int kCmdOpen = 59;
    static constexpr int kCmdProtection = 76;
    static constexpr int kCmdAuthor = 77;
    static constexpr int kCmdNew = 78;
    static constexpr int kCmdFirstHelp = 330;
    static constexpr int kHelpTopicCount = 13;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // `parent` is the window that made this one; null means the launch
    // values' owner (the main frame).
    explicit TFileMsgWin(const LaunchValues& launch, platform::Window* parent = nullptr);
    ~TFileMsgWin() override;

    // ---- document state ----
    const std::string& Path() const { return files_.path; }
    std::string FileName() const;  // the file part of the path
    bool IsNamed() const { return named_; }
    bool IsChanged() const { return changed_; }
    void MarkChanged(bool changed = true) { changed_ = changed; }
    const std::string& LaunchTitle() const { return launchTitle_; }
    const std::string& StartupDocument() const { return startupDocument_; }
    bool OpenLastRequested() const { return openLast_; }
    const std::string& LastDocument() const { return lastDocument_; }
    void SetLastDocument(const std::string& path) { lastDocument_ = path; }
    FileDialogData& FileData() { return files_; }
    const FileDialogData& FileData() const { return files_; }
    platform::Window* Parent() const { return parent_; }

    // The window kind's documents: the filter's string number (267 for 2D
    // windows, 269 3D, 268 and 273 mappings, 64 text) and the extension.
    void UseDocumentFilter(int filterString, const std::string& defaultExt);

    // Help topic k (0 to 12) is the text resource shown by command 330 + k.
    void SetHelpTopic(int k, const std::string& resourceName);
    // Topics 0, 1, ... in order ("ZV2FILEH", "ZV2EQUAH", ...).
    void SetHelpTopics(const std::vector<std::string>& resourceNames);
    const std::string& HelpTopic(int k) const;
    // The window showing help texts, while it is open.
    platform::Window* HelpWindow() const;
    // Help topic k shown with the first occurrence of `word` (any case)
    // selected: an equation dialog's "ayuda" at its kind's word.
    void ShowHelpTopicAt(int k, std::string_view word);

    // ---- protection ----
    const WindowProtection& Protection() const { return protection_; }
    // What a document brought: protection as stored, not authorised.
    void SetProtection(const WindowProtection& protection);
    bool IsAuthorised() const { return authorised_; }
    // Allowed when authorised, unprotected or the bits are not guarded;
    // otherwise asks for the password ("ASKPW").
    bool Permitted(uint16_t bits);

    // ---- flows, also for the layers above and the tests ----
    // Saves (asking for a name when unnamed); true on success.
    bool Save();
    // Opens `path` through the open-document hook: on success named, not
    // changed, last document set; an error is returned and nothing changes.
    ErrorCode OpenDocumentPath(const std::string& path);
    // The end of a graph window's set-up: the start-up document, else the
    // last document when "open last" is set; 11 when nothing was opened.
    ErrorCode OpenStartupDocument();
    // The title: the file name, the suffix, "+" when protected; while
    // saving, "guardar cambios en " and the file name.
    virtual void SetTitle(bool saving = false);
    // The suffix the plot layers add to the title (state words).
    void SetTitleSuffix(const std::string& suffix) { titleSuffix_ = suffix; }

    // Windows that are hidden rather than closed (the text windows): the
    // save-changes question, then unchanged and hidden; false when the
    // question kept the window as it was.
    virtual bool CloseAndKeep();
    virtual void HideWindow();
    bool IsHidden() const { return hidden_; }
    void ShowWindow();

protected:
    // ---- hooks of the layers above ----
    // Whether a layer above reads and writes documents; the document
    // commands are offered only then.
    virtual bool SupportsDocuments() const { return false; }
    // A reader hands the protection it found (empty when none) to
    // SetProtection; a writer stores Protection() (scrambling the password).
    virtual ErrorCode ReadDocument(const std::string& path);
    virtual bool WriteDocument(const std::string& path);
    // The save-changes question when changed; true lets the document go.
    virtual bool MayClose();
    virtual void MarkSaved() { changed_ = false; }
    virtual bool HasContentsToSave() const { return true; }
    virtual bool CanSaveAs() const { return true; }
    // Reads a document and applies it; the base only reads.
    virtual ErrorCode OpenDocument(const std::string& path);
    // "Nuevo": the layers above empty the window.
    virtual void ClearDocument() {}
    // After a successful save (the background bitmap offer of the printing layer).
    virtual void AfterSave() {}

    // ---- platform hooks ----
    void SetupWindow() override;
    bool CanClose() override;
    void OnDestroy() override;

    // The question dialogs and the error box of the dialogs kit.
    int AskYesNoCancel(const std::string& caption, const std::string& text);
    void ShowErrorCode(ErrorCode code);
    void ShowMessage(const std::string& caption, const std::string& text);
    // A help text resource in the window's help text window; a missing one is reported.
    void ShowHelpText(std::string_view name);

private:
    void OpenCommand();
    void NewCommand();
    void SaveCommand();
    void SaveAsCommand();
    void ProtectionCommand();
    void AuthorCommand();
    void ShowHelpTopic(int k);
    bool ChooseSavePath(std::string& chosen);

    platform::Window* parent_ = nullptr;
    std::string launchTitle_;
    std::string startupDocument_;
    bool openLast_ = false;
    FileDialogData files_;
    bool named_ = false;
    bool changed_ = false;
    std::string lastDocument_;
    std::string titleSuffix_;
    std::string savingPath_;  // the target shown while saving
    std::array<std::string, kHelpTopicCount> helpTopics_;
    WindowProtection protection_;
    bool authorised_ = false;
    bool hidden_ = false;
    platform::Window* helpWindow_ = nullptr;
};

}  // namespace zv

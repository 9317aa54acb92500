#pragma once
// A window of plain text over the document and font layers: it reads and
// writes text files, searches, changes the hyphen character, prints its
// text in pages and chooses its font. The notebook, table and data windows
// are made of it.
#include <functional>
#include <memory>
#include <string>

#include "base/Real.h"
#include "layers/windows/TFontWin.h"

namespace zv {

namespace platform {
class Printer;
}

class TTextWin : public TFontWin {
public:
    static constexpr int kCmdPageTop = 53;
    static constexpr int kCmdFont = 61;
    static constexpr int kCmdHyphens = 92;
    static constexpr int kCmdPrinterSetup = 93;
    static constexpr int kCmdCopy = 95;
    static constexpr int kCmdCut = 96;
    static constexpr int kCmdPrint = 97;
    static constexpr int kCmdPaste = 99;
    static constexpr int kCmdSelectAll = 119;
    static constexpr int kCmdOffsets = 304;
    static constexpr int kCmdSearchHelp = 351;
    static constexpr int kCmdSearchNext = 352;
    static constexpr int kCmdSearch = 353;
    static constexpr int kCmdClose = 357;

    // `parent` owns the window; `text` is cut to the control's limit. The
    // menu is "TEXTMENU" unless a derived window names its own.
    TTextWin(platform::Window* parent, const std::string& title, const std::string& fileName,
             const std::string& text, int fontRole, const std::string& menu = "TEXTMENU");
    ~TTextWin() override;

    const platform::CommandTable& Commands() const override { return ClassCommands(); }
    static const platform::CommandTable& ClassCommands();

    // ---- the text buffer ----
    const std::string& Text() const { return text_; }
    // Copies the text (cut to the limit) and shows it.
    void SetText(const std::string& text);
    // The control's text becomes the buffer.
    void TakeControlText();
    // Empties the control, puts the buffer in, unmodified, at the top; the
    // next search starts at the first character.
    virtual void ShowText();

    // ---- searching ----
    const std::string& SearchText() const { return searchText_; }
    void SetSearchText(const std::string& text);
    // One search for the search text after the caret; false (caret at the
    // start) when there is no further match.
    bool SearchAgain();

    // ---- caption and font ----
    // The window's own title; the document layer's file name does not replace it.
    void SetTitleText(const std::string& title);
    const std::string& TitleText() const { return title_; }
    void SetTitle(bool saving = false) override;
    int FontRole() const { return fontRole_; }

    // ---- printing ----
    Real LeftOffset() const { return leftOffset_; }
    Real TopOffset() const { return topOffset_; }
    void SetOffsets(Real left, Real top);
    // Prints the control's text without the print dialog; false when the
    // printer refused the job.
    bool PrintText();
    platform::Printer& Printer();

    // Called once when the window goes, so that whoever keeps a pointer to it lets go.
    void SetOnGone(std::function<void()> onGone) { onGone_ = std::move(onGone); }

protected:
    void SetupWindow() override;
    void OnDestroy() override;

    bool SupportsDocuments() const override { return true; }
    ErrorCode ReadDocument(const std::string& path) override;
    bool WriteDocument(const std::string& path) override;
    bool HasContentsToSave() const override;
    ErrorCode OpenDocument(const std::string& path) override;
    // The text windows' "may close text": unmodified text may go; else the
    // save-changes question.
    bool MayClose() override;
    void FontChanged(int role) override;

    // What "Guardar" writes; the table window writes its current section.
    virtual std::string TextToSave() const;
    // "&Cerrar": hidden after the save-changes question.
    virtual void CloseCommand();

    // The one-field input dialog with the window's caption "input".
    bool AskText(const std::string& caption, const std::string& prompt, std::string& value, int length);

private:
    void SearchCommand();
    void SearchHelpCommand();
    void PageTopCommand();
    void FontCommand();
    void HyphenCommand();
    void PrintCommand();
    void PrinterSetupCommand();
    void OffsetsCommand();
    void CopyCommand();
    void CutCommand();
    void PasteCommand();
    void SelectAllCommand();
    void Place();

    std::string title_;
    std::string menu_;
    std::string text_;
    int fontRole_;
    std::string searchText_;
    bool searchRestart_ = true;
    Real leftOffset_ = 1;
    Real topOffset_ = 1;
    std::unique_ptr<platform::Printer> printer_;
    std::function<void()> onGone_;
};

}  // namespace zv

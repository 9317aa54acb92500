// The notebook of a graph window: shown by its command, saved with the
// document and read back byte for byte.
#include <gtest/gtest.h>

#include "TextWindowFixture.h"

#include "layers/windows/TFileMsgWin.h"
#include "plot/Document.h"
#include "text/windows/TNoteWin.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class Notebook : public twtest::TextWindowTest {
protected:
    bool SaveAs(TPlot2Win& w, const fs::path& path) {
        script_.AnswerFileDialog(path.string());
        if (fs::exists(path)) script_.AnswerMessageBox(6);
        w.Command(TFileMsgWin::kCmdSaveAs);
        return w.Path() == path.string() && !w.IsChanged();
    }
};

TEST_F(Notebook, MadeHiddenAndShownByItsCommand) {
    TPlot2Win& w = Make(true);
    ASSERT_NE(w.Notebook(), nullptr);
    EXPECT_TRUE(w.Notebook()->IsHidden());
    EXPECT_EQ(w.Notebook()->Caption(), "cuaderno [sinnombre1.zv2]");
    EXPECT_TRUE(w.Command(TPlotWin::kCmdNotebook));
    EXPECT_FALSE(w.Notebook()->IsHidden());
    EXPECT_TRUE(w.IsChanged());
    // A window kind without one does not offer the command.
    EXPECT_FALSE(Make(false).Command(TPlotWin::kCmdNotebook));
}

TEST_F(Notebook, RoundTripInADocumentIsByteForByte) {
    TPlot2Win& first = Make(true);
    Add(first, 201, {"", "sin(x)"}, "y = sin(x)");
    // Longer than a signed length word holds, with line ends and accents.
    std::string note = "Apuntes de la clase:\r\n";
    while (note.size() < 40000) note += "la funci\xF3n seno es peri\xF3" "dica\r\n";
    first.Notebook()->SetNoteText(note);
    const fs::path a = home_ / "a.zv2";
    ASSERT_TRUE(SaveAs(first, a));
    EXPECT_EQ(first.Notebook()->Caption(), "cuaderno [a.zv2]");

    TPlot2Win& second = Make(true);
    ASSERT_EQ(second.OpenDocumentPath(a.string()), err::kOk);
    EXPECT_EQ(second.Notebook()->NoteText(), note);
    EXPECT_EQ(second.Notebook()->Caption(), "cuaderno [a.zv2]");
    const fs::path b = home_ / "b.zv2";
    ASSERT_TRUE(SaveAs(second, b));
    EXPECT_EQ(FileBytes(b), FileBytes(a));

    DocumentState doc = MakeDefaultDocument(kPlot2Kind);
    ASSERT_EQ(LoadDocumentFile(b, kPlot2Kind, doc), err::kOk);
    EXPECT_EQ(doc.notebook, note);
}

TEST_F(Notebook, UnsavedEditCountsAsAChangeAndNewEmptiesIt) {
    TPlot2Win& w = Make(true);
    TNoteWin& note = *w.Notebook();
    note.SetNoteText("algo");
    note.SetClientText("algo escrito");
    note.SetClientTextModified(true);
    EXPECT_FALSE(w.IsChanged());
    script_.AnswerMessageBox(2);  // "guardar cambios?": cancel keeps the window
    EXPECT_FALSE(w.CloseWindow());
    EXPECT_EQ(script_.Messages().size(), 1u);

    script_.AnswerMessageBox(7);  // the question again: no
    w.Command(TFileMsgWin::kCmdNew);
    EXPECT_EQ(note.NoteText(), "");
}

TEST_F(Notebook, ClosingItHidesItAndMarksTheDocument) {
    TPlot2Win& w = Make(true);
    w.Command(TPlotWin::kCmdNotebook);
    w.MarkChanged(false);
    w.Notebook()->Command(TTextWin::kCmdClose);
    EXPECT_TRUE(w.Notebook()->IsHidden());
    EXPECT_TRUE(w.IsChanged());
}

}  // namespace
}  // namespace zv

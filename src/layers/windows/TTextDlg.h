#pragma once
// The text dialog ("NEWTEXT", and "NEWTEXT1" for evaluated texts): the
// wording, anchor, background box, hyphen replacement, angle and font of a
// text, and for an evaluated text its components, label and decimals. It
// works on copies the caller keeps; OK leaves them as the user set them.
#include "dialogs/TDlg.h"
#include "layers/EvaluatedText.h"
#include "layers/TextAnnotation.h"

namespace zv {

class TVekWint;

class TTextDlg final : public TDlg {
public:
    static constexpr int kText = 211;         // the text; component 1 in "NEWTEXT1"
    static constexpr int kDashCode = 213;
    static constexpr int kAngle = 214;
    static constexpr int kComponent2 = 220;
    static constexpr int kComponent3 = 221;
    static constexpr int kLabel = 222;
    static constexpr int kDecimals1 = 223;    // 223..225
    static constexpr int kFrame = 251;
    static constexpr int kFigure = 252;
    static constexpr int kOther = 253;
    static constexpr int kOpaque = 271;       // "fondo oscuro"
    static constexpr int kDashes = 272;
    static constexpr int kComponentOn1 = 273; // 273..277: components 1-3, label, "expresión"
    static constexpr int kAnchorList = 299;
    static constexpr int kFont = 60;
    static constexpr int kClear = 52;

    // `definition` is null for a plain text.
    TTextDlg(TVekWint& window, TextAnnotation& record, EvaluatedDefinition* definition);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    bool Confirm();
    // The evaluated text's fields; false (the dialog stays open) on an error.
    bool ReadDefinition(int32_t dashCode);
    void ChooseFont();

    TVekWint& window_;
    TextAnnotation& record_;
    EvaluatedDefinition* definition_;
};

}  // namespace zv

#pragma once
// The TeX picture dialog ("PICTEX"): the picture's width in centimetres,
// the box register, the kind of document and the white space round texts
// (shown, never set here). "ok" with a value out of range shows error 17
// and keeps the dialog open.
#include "dialogs/TDlg.h"
#include "layers/TeXPicture.h"

namespace zv {

class TVekWin;

class TTeXDlg final : public TDlg {
public:
    TTeXDlg(TVekWin* window, TeXPictureOptions& options);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    TVekWin* window_;
    TeXPictureOptions& options_;
};

}  // namespace zv

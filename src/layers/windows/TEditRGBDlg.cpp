#include "layers/windows/TEditRGBDlg.h"

#include "layers/windows/TColWin.h"

namespace zv {

TEditRGBDlg::TEditRGBDlg(TColWin* colourWindow) : TDlg(colourWindow, "RGB"), colourWindow_(colourWindow) {}
void TEditRGBDlg::ShowColour(int index) { index_ = index; }
void TEditRGBDlg::SetupWindow() { TDlg::SetupWindow(); }
bool TEditRGBDlg::OnButton(int) { return true; }

}  // namespace zv

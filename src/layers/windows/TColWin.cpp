#include "layers/windows/TColWin.h"

#include "layers/windows/TEditRGBDlg.h"
#include "layers/windows/TPreWin.h"

namespace zv {

TColWin::TColWin(TPreWin* owner) : platform::Window(owner), owner_(owner) {}
TColWin::~TColWin() = default;
void TColWin::OpenForRole(int role, const std::string&) { role_ = role; }
void TColWin::Pick(int) {}
void TColWin::EditCurrent() {}
void TColWin::Refresh() { table_ = owner_->Colours(); }
ErrorCode TColWin::ApplyRgb(int, int, int) { return err::kOk; }
void TColWin::SetupWindow() {}
bool TColWin::HandlesCommand(int id) const { return id == kCmdClose || platform::Window::HandlesCommand(id); }
void TColWin::OnCommand(int id) { platform::Window::OnCommand(id); }
void TColWin::OnPaint(platform::DC&) {}
void TColWin::OnMouseDown(const platform::MouseEvent&) {}
void TColWin::OnDestroy() {}
int TColWin::CurrentIndex() const { return owner_->RoleIndex(role_); }

}  // namespace zv

#pragma once
// The print format dialog in its three variants: "PRNSPX0" (the offsets,
// for text windows), "PRNSPX1" (width, offsets, border and colour) and
// "PRNSPX2" (as 1, with the choice between width and horizontal scale).
// Fields show centimetres; each is read through the caller's number reader,
// so formulas are taken. "ok" with a length out of range shows error 17 and
// keeps the dialog open; "cancelar" leaves the format as it was.
#include <functional>
#include <string>

#include "base/ErrorCodes.h"
#include "base/Real.h"
#include "dialogs/TDlg.h"
#include "layers/PrintFormat.h"

namespace zv {

class TPrintFormatDlg final : public TDlg {
public:
    using NumberReader = std::function<ErrorCode(const std::string& text, Real& value)>;

    TPrintFormatDlg(platform::TopLevel* owner, PrintFormat& format, int variant, NumberReader reader);

protected:
    void SetupWindow() override;
    bool OnButton(int id) override;

private:
    bool Read(int field, Real& value);

    PrintFormat& format_;
    int variant_;
    NumberReader reader_;
};

}  // namespace zv

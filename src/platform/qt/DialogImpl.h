#pragma once
// The Qt side of a Dialog. Private to the platform layer.
#include <QDialog>
#include <QPointer>

#include <map>
#include <optional>
#include <string>

#include "platform/Dialog.h"
#include "platform/qt/Native.h"
#include "resources/Resources.h"

class QButtonGroup;

namespace zv::platform {

namespace qt {

class DialogWidget : public QDialog {
public:
    DialogWidget(Dialog::Impl* owner, QWidget* parent);
    Dialog::Impl* impl;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

}  // namespace qt

struct Dialog::Impl {
    Dialog* self = nullptr;
    TopLevel* owner = nullptr;
    res::DialogTemplate tmpl;
    QPointer<qt::DialogWidget> widget;
    Native native;
    std::map<int, QWidget*> controls;
    std::map<int, res::ControlTemplate::Kind> kinds;
    bool modal = false;
    bool scripted = false;
    bool ended = false;
    int endCode = 2;
    int buttonDepth = 0;               // inside OnButton
    std::optional<int> requestedEnd;   // EndDialog called inside OnButton
    int lastFocus = 0;

    bool Build();                       // makes the widget and its controls
    void Finish(int code);              // ends a modal run or hides a modeless dialog
    void Press(int id);
    int DefaultButton() const;
    int RunScripted();
    QWidget* Control(int id) const;
    void FocusOpeningControl();         // after SetupWindow: the control the dialog opens on
};

}  // namespace zv::platform

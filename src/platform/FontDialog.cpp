/*
 * Gives the screen resolution and runs the font choice dialog. Under an active test script, the
 * next font step edits a copy of the choice and decides the result. Otherwise Qt's font dialog
 * starts from the stored logical font and size, and a colour dialog follows when effects are
 * offered. The chosen face, weight, italic and size are written back, with the height given as
 * negative pixels at the screen's DPI.
 */
#include "platform/FontDialog.h"

#include <QColor>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/Application.h"
#include "platform/TestScript.h"
#include "platform/qt/FontMap.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/Native.h"
#include "platform/qt/Text.h"

namespace zv::platform {

int ScreenDpi() {
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, or with a rounded value that is not positive, 96 is used.
    int dpi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
    return dpi > 0 ? dpi : 96;
}

bool ChooseFontDialog(TopLevel* owner, FontChoice& choice) {
    if (TestScript* script = TestScript::Current()) {
        TestScript::Step step;
        if (!script->TakeFontStep(step)) {
            script->RecordUnexpected("FontDialog");
            return false;
        }
        FontChoice changed = choice;
        // The step works on a copy, so a step that returns false leaves choice unchanged.
        if (!step.fontStep(changed)) return false;
        choice = changed;
        return true;
    }
    EnsureApplication();
    QFont start = qt::ToQFont(choice.font);
    start.setStyleStrategy(QFont::PreferDefault);
    start.setPointSizeF(choice.pointSizeTenths / 10.0);
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, start, qt::WidgetOf(owner), qt::ToQ(choice.caption));
    if (!ok) return false;
    LogFont f = choice.font;
    f.SetFaceName(qt::FromQ(chosen.family()));
    f.weight = chosen.weight();
    f.italic = chosen.italic() ? 1 : 0;
    if (choice.showEffects) {
        f.underline = chosen.underline() ? 1 : 0;
        f.strikeOut = chosen.strikeOut() ? 1 : 0;
        // A cancelled colour dialog gives an invalid colour, which keeps the old one; the font
        // choice is still accepted.
        QColor color = QColorDialog::getColor(qt::ToQColor(choice.color), qt::WidgetOf(owner), qt::ToQ(choice.caption));
        if (color.isValid()) choice.color = Rgb(color.red(), color.green(), color.blue());
    }
    // A font sized in pixels reports a point size of -1, so QFontInfo supplies the resolved point
    // size instead.
    double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : QFontInfo(chosen).pointSizeF();
    choice.pointSizeTenths = static_cast<int>(std::lround(points * 10));
    // Example: 12 points at 96 DPI give 12*96/72 = 16, stored as height -16, the character-height
    // form.
    f.height = -static_cast<int32_t>(std::lround(points * ScreenDpi() / 72.0));
    choice.font = f;
    return true;
}

}  // namespace zv::platform

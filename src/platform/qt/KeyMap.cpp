/*
 * Translates key codes and modifier flags between Qt and the program, in both directions. Letters
 * and digits keep their codes, function keys map by offset from F1, and every other key goes
 * through one table searched from the front. The modifier functions carry Shift, Control and Alt
 * only.
 */
#include "platform/qt/KeyMap.h"

#include <array>
#include <utility>

#include "platform/Geometry.h"

namespace zv::platform::qt {
namespace {

struct KeyPair {
    int qt;
    int program;
};

// Keys whose codes are not their character (letters and digits are).
constexpr std::array<KeyPair, 33> kKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36},
    {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 187}, {Qt::Key_Minus, 189}, {Qt::Key_Slash, 111}, {Qt::Key_Comma, 188},
    {Qt::Key_Period, 190}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Equal, 187},
    {Qt::Key_Menu, 93},
}};

constexpr int kF1 = 112;

}  // namespace

int ProgramKey(int qtKey) {
    // Qt's letter and digit key values equal their ASCII codes, as do the program's.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 65..90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // 48..57
    // F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return kF1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys) {
        if (k.qt == qtKey) return k.program;
    }
    // Unlisted keys, such as Meta or media keys, give 0, which the widgets pass on to Qt's own
    // handling.
    return 0;
}

int QtKey(int programKey) {
    if ((programKey >= 'A' && programKey <= 'Z') || (programKey >= '0' && programKey <= '9')) return programKey;
    // Codes 112..135 map back to F1..F24.
    if (programKey >= kF1 && programKey < kF1 + 24) return Qt::Key_F1 + (programKey - kF1);
    // Some program codes appear twice in the table, and the first entry wins. So 9 gives Key_Tab,
    // 13 gives Key_Return and 187 gives Key_Plus, never Key_Backtab, Key_Enter or Key_Equal.
    for (const KeyPair& k : kKeys) {
        if (k.program == programKey) return k.qt;
    }
    return Qt::Key_unknown;
}

// Meta and keypad flags are dropped.
unsigned ProgramModifiers(Qt::KeyboardModifiers m) {
    unsigned bits = 0;
    if (m & Qt::ShiftModifier) bits |= kShift;
    if (m & Qt::ControlModifier) bits |= kCtrl;
    if (m & Qt::AltModifier) bits |= kAlt;
    return bits;
}

Qt::KeyboardModifiers QtModifiers(unsigned bits) {
    Qt::KeyboardModifiers m;
    if (bits & kShift) m |= Qt::ShiftModifier;
    if (bits & kCtrl) m |= Qt::ControlModifier;
    if (bits & kAlt) m |= Qt::AltModifier;
    return m;
}

}  // namespace zv::platform::qt

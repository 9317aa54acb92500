#pragma once
// The program's resources: the numbered string table, the menu bars and
// accelerator tables of every window kind, the dialog templates and the help
// texts. They are written as readable text files in this folder, embedded at
// build time and parsed once on first use. Texts are held in the program's
// single-byte code page (Windows-1252); the platform converts them for display.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::res {

// ---- menus ----
struct MenuEntry {
    enum class Kind { Item, Popup, Separator };
    Kind kind = Kind::Item;
    int command = 0;                  // items only
    std::string text;                 // with '&' before the mnemonic letter
    std::string rightText;            // shown right-aligned (accelerator label, mouse action); may be empty
    std::vector<MenuEntry> children;  // pop-ups only
};

struct MenuResource {
    std::string name;                 // "PLOTMENU", "PLOT2MENU" ...
    std::vector<MenuEntry> bar;       // the top-level entries of the menu bar (pop-ups)
};

// ---- accelerators ----
// Keys are the program's key codes: the virtual-key numbers of the original
// platform ('A'..'Z' = 65..90, F1 = 112 .. F12 = 123, PageUp 33, PageDown 34,
// End 35, Home 36, Left 37, Up 38, Right 39, Down 40, Insert 45, Delete 46).
namespace key {
inline constexpr int kPageUp = 33, kPageDown = 34, kEnd = 35, kHome = 36;
inline constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
inline constexpr int kInsert = 45, kDelete = 46, kF1 = 112;
inline constexpr int kEscape = 27, kReturn = 13, kBack = 8, kTab = 9, kSpace = 32;
}  // namespace key

struct Accelerator {
    int key = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    int command = 0;
};

struct AcceleratorTable {
    std::string name;                 // same name as its menu
    std::vector<Accelerator> keys;
};

// ---- dialog templates ----
struct ControlTemplate {
    enum class Kind { Static, Edit, Button, DefaultButton, CheckBox, Radio, ListBox, ComboBox, ScrollBar, GroupBox };
    Kind kind = Kind::Static;
    int id = -1;                      // -1 for unnumbered statics and group boxes
    std::string text;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units: 1/4 of the average character width, 1/8 of its height
    bool hidden = false;              // present but not shown (the hidden buttons of the message boxes)
    bool centred = false;             // statics: centred text
    bool password = false;            // edits: masked entry
    bool multiline = false;           // edits and statics
    bool readOnly = false;            // edits
    bool groupStart = false;          // radios: first of a group
};

struct DialogTemplate {
    std::string name;                 // "OKMBOX", "EQUA201" ...
    std::string caption;
    int width = 0, height = 0;        // dialog units
    std::vector<ControlTemplate> controls;
    const ControlTemplate* Control(int id) const;
};

// ---- lookups (parsed once, on first use) ----
// The string of that number, or an empty string when the table has none.
const std::string& String(int number);
const MenuResource* FindMenu(std::string_view name);
const AcceleratorTable* FindAccelerators(std::string_view name);
const DialogTemplate* FindDialog(std::string_view name);
// A raw text resource ("PROGHELP" ...), or nullptr.
const std::string* FindText(std::string_view name);

// Every menu and dialog name known, for tests and tools.
std::vector<std::string> MenuNames();
std::vector<std::string> DialogNames();

// Problems found while parsing the embedded files (empty when all is well).
const std::vector<std::string>& LoadProblems();

}  // namespace zv::res

#pragma once
// Reads the resource files into the model of Resources.h.
//
// Files under texts/ are raw text resources named after the file ("PROGHELP"
// from texts/PROGHELP.txt). Every other file is a list of blocks, one statement
// a line, '#' starting a comment:
//
//   strings                          menu PLOTMENU
//     25 "ayuda.txt"                   popup "&Ventana"
//   end                                  item 402 "&2-dim" "F2"
//                                        separator
//   accelerators PLOTMENU                popup "&Mapping"
//     F2 402                               item 405 "Plano &xy"
//     Ctrl+Shift+S 58                    end
//   end                                end
//                                    end
//   dialog OKMBOX "caption" 180 66
//     static 231 "" 8 8 164 30 centred multiline
//     defbutton 1 "ok" 65 46 50 14
//   end
//
// An item's second quoted text is its right-aligned part. A control is
// kind, number ('-' for none), text, x, y, width, height in dialog units, then
// flags: hidden centred password multiline readonly group.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/Resources.h"

namespace zv::res {

struct ResourceSet {
    std::map<int, std::string> strings;
    std::vector<MenuResource> menus;
    std::vector<AcceleratorTable> accelerators;
    std::vector<DialogTemplate> dialogs;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> problems;   // "path:line: what is wrong"
};

// Adds what `utf8` holds to `into`; problems are appended, never thrown.
void ParseResourceFile(std::string_view path, std::string_view utf8, ResourceSet& into);

}  // namespace zv::res

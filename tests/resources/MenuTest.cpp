/*
 * Checks the parsed menus and accelerator tables of the fifteen window kinds. It spot-checks
 * single items reached by a path of texts, the order of items, separators and pop-ups in chosen
 * pop-ups, the shape of each bar, repeated commands, and agreement between accelerator tables and
 * the key labels that items show. Helpers walk the MenuEntry tree recursively. Texts in the tables
 * are UTF-8 and are converted to or from the code page the resources hold before they are
 * compared.
 */
#include "resources/KeyNames.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Cp1252.h"

namespace {

using zv::res::MenuEntry;
using zv::res::MenuResource;

const char* const kMenuNames[] = {"PLOTMENU", "PLOT2MENU", "PLOT3MENU", "DOM2MENU", "RAN2MENU",
                                  "GUESSMENU", "LAGMENU", "LEVELMENU", "RDSMENU", "TXMENU",
                                  "TEXTMENU", "NOTEMENU", "TABLEMENU", "DATAMENU", "COLWMENU"};

// Follows a path of entry texts (UTF-8, as the menus show them) from the bar.
const MenuEntry* FindEntry(const MenuResource& menu, const std::vector<std::string>& path) {
    // Starts at the bar; each step searches the current list and then descends into the children
    // of the entry it matched.
    const std::vector<MenuEntry>* list = &menu.bar;
    const MenuEntry* found = nullptr;
    for (const auto& text : path) {
        found = nullptr;
        // The scan does not stop at the first match, so if two entries share a text the last one
        // is taken; separators are never matched.
        for (const auto& entry : *list)
            if (entry.kind != MenuEntry::Kind::Separator && entry.text == zv::Utf8ToCp1252(text)) found = &entry;
        // A step with no match ends the search; an empty path also returns null, since found stays
        // null.
        if (found == nullptr) return nullptr;
        list = &found->children;
    }
    return found;
}

// Gathers the commands of Item entries at every depth into a multiset so that repeats can be
// counted; pop-ups and separators add nothing themselves, but their children are still visited.
void CollectCommands(const std::vector<MenuEntry>& list, std::multiset<int>& commands) {
    for (const auto& entry : list) {
        if (entry.kind == MenuEntry::Kind::Item) commands.insert(entry.command);
        CollectCommands(entry.children, commands);
    }
}

// Same walk as CollectCommands, but keeps pointers into the menu's own entry vectors instead of
// command numbers.
void CollectItems(const std::vector<MenuEntry>& list, std::vector<const MenuEntry*>& items) {
    for (const auto& entry : list) {
        if (entry.kind == MenuEntry::Kind::Item) items.push_back(&entry);
        CollectItems(entry.children, items);
    }
}

struct ItemRow {
    const char* name;
    const char* menu;
    std::vector<std::string> path;
    int command;
    // The label expected at the item's right, in UTF-8; it is empty for items without one and need
    // not be a key, as "BD Zoom recentrar" shows.
    const char* right;
};

// Paths give the texts exactly as shown, & marks included, so "&A&yuda ..." must match both marks.
const ItemRow kItemRows[] = {
    {"frame 2-dim with its key label", "PLOTMENU", {"&Ventana", "&2-dim"}, 402, "F2"},
    {"frame nested mapping pop-up", "PLOTMENU", {"&Ventana", "&Mapping", "Plano &z"}, 407, ""},
    {"frame exit", "PLOTMENU", {"&Ventana", "Sal&ir"}, 24310, ""},
    {"frame about", "PLOTMENU", {"&Ayuda", "A&cerca de ..."}, 355, ""},
    {"2D save as", "PLOT2MENU", {"&Archivo", "G&uardar como ..."}, 58, "Ctrl+Shift+S"},
    {"2D polar point", "PLOT2MENU", {"&Ecua", "&Punto", "(&r,t) ..."}, 914, ""},
    {"2D pan right", "PLOT2MENU", {"&Ver", "&Desplazar", "&Derecha"}, 323, "Flecha derecha"},
    {"2D zoom out", "PLOT2MENU", {"&Ver", "&Zoom", "&Alejar"}, 106, "PgDn"},
    {"2D right button action", "PLOT2MENU", {"&Btns", "BI &Caja"}, 121, "BD Zoom recentrar"},
    {"2D three levels deep", "PLOT2MENU", {"&Misc", "&Colores", "&Fondo", "C&ortar bitmap"}, 356, ""},
    {"2D integrate with F7", "PLOT2MENU", {"&Una", "&Integracion", "&Integrar f(x) dx ..."}, 721, "F7"},
    {"2D parameter @", "PLOT2MENU", {"A&nim", "&Individual", "&@ ..."}, 600, ""},
    {"2D notebook", "PLOT2MENU", {"&Misc", "Cuader&no ..."}, 75, "Ctrl+Shift+N"},
    {"2D accented text", "PLOT2MENU", {"&Archivo", "Máxima &resolución"}, 371, ""},
    {"3D rotate down keeps its label", "PLOT3MENU", {"&Ver", "&Girar", "A&bajo"}, 988, "Flecha abaja"},
    {"3D observer at infinity", "PLOT3MENU", {"&Ver", "O&bservador", "In&finito"}, 986, "Ctrl+Del"},
    {"3D double integral has no key", "PLOT3MENU", {"&Una", "&Integrar f(x,y) dxdy ..."}, 774, ""},
    {"3D inventory owns Ctrl+I", "PLOT3MENU", {"&Ecua", "&Inventario ..."}, 504, "Ctrl+I"},
    {"3D surface intersection", "PLOT3MENU", {"&Dos", "&Intersección", "&Superficie-superficie ..."}, 787, ""},
    {"mapping new z-plane", "DOM2MENU", {"&Archivo", "&Nuevo", "Plano &z"}, 411, ""},
    {"mapping help with two marks", "DOM2MENU", {"&Map", "&A&yuda ..."}, 338, ""},
    {"mapping cursor button", "DOM2MENU", {"&Btns", "BI &Cursor"}, 128, "BD Jacobian"},
    {"mapping complex point", "DOM2MENU", {"&Ecua", "&Punto", "&z ..."}, 917, ""},
    {"range fill window", "RAN2MENU", {"&Ver", "&Llenar ventana"}, 764, "Home"},
    {"guess help on the bar", "GUESSMENU", {"A&yuda"}, 354, ""},
    {"guess answer", "GUESSMENU", {"&Ecua", "&Respuesta ..."}, 806, "F5"},
    {"polynomial editing done", "LAGMENU", {"&Editar", "&Terminar"}, 822, "Ctrl+F"},
    {"level close on the bar", "LEVELMENU", {"&Cerrar"}, 357, ""},
    {"level tolerance", "LEVELMENU", {"&Misc", "&Tolerancia", "&Angulo Critico"}, 734, ""},
    {"stereogram parameter W", "RDSMENU", {"A&nim", "&Individual", "&W ..."}, 623, ""},
    {"time window view", "TXMENU", {"&Ver", "&Ver ..."}, 703, "Ctrl+V"},
    {"text page height on F2", "TEXTMENU", {"&Editar", "&Alto de la página"}, 53, "F2"},
    {"notebook find", "NOTEMENU", {"&Editar", "&Buscar..."}, 353, "F1"},
    {"table params on the bar", "TABLEMENU", {"&Params"}, 758, ""},
    {"table jump", "TABLEMENU", {"&Sección", "&Saltar"}, 845, "Ctrl+J"},
    {"data find next shows F3", "DATAMENU", {"&Editar", "Siguie&nte"}, 352, "F3"},
    {"data next item on F2", "DATAMENU", {"&Archivo", "&Siguiente ejemplo"}, 745, "F2"},
    {"data erase", "DATAMENU", {"&Editar", "Borrar &datos..."}, 52, ""},
    {"colour window close", "COLWMENU", {"&Cerrar"}, 357, ""},
};

TEST(Menus, SpotChecksOfItems) {
    for (const auto& row : kItemRows) {
        const MenuResource* menu = zv::res::FindMenu(row.menu);
        ASSERT_NE(menu, nullptr) << row.name;
        const MenuEntry* entry = FindEntry(*menu, row.path);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->kind, MenuEntry::Kind::Item) << row.name;
        EXPECT_EQ(entry->command, row.command) << row.name;
        // rightText holds code-page bytes; converting it to UTF-8 lets the rows be written as
        // readable text.
        EXPECT_EQ(zv::Cp1252ToUtf8(entry->rightText), row.right) << row.name;
    }
}

struct SeparatorRow {
    const char* name;
    const char* menu;
    std::vector<std::string> popup;
    std::vector<int> layout;   // commands in order, 0 for a separator, -1 for a pop-up
};

// In "2D colours", two 0s in a row mean that two adjacent separators are both kept as entries.
const SeparatorRow kSeparatorRows[] = {
    {"frame window pop-up", "PLOTMENU", {"&Ventana"}, {402, 403, 0, 404, -1, 409, 0, 48, 49, 0, 24310}},
    {"2D zoom", "PLOT2MENU", {"&Ver", "&Zoom"}, {106, 107, 108, 0, 117}},
    {"2D colours with a double separator", "PLOT2MENU", {"&Misc", "&Colores"},
     {-1, 201, 204, 205, 214, 212, 0, 0, -1, 0, 796}},
    {"table section", "TABLEMENU", {"&Sección"}, {843, 845, 743}},
    {"data edit", "DATAMENU", {"&Editar"}, {95, 96, 99, 119, 0, 353, 352, 0, 61, 92, 0, 52}},
};

// Only the pop-up's direct children form the layout; a nested pop-up appears as -1, and its
// contents are not checked here.
TEST(Menus, PopupLayoutsWithSeparators) {
    for (const auto& row : kSeparatorRows) {
        const MenuResource* menu = zv::res::FindMenu(row.menu);
        ASSERT_NE(menu, nullptr) << row.name;
        const MenuEntry* popup = FindEntry(*menu, row.popup);
        ASSERT_NE(popup, nullptr) << row.name;
        std::vector<int> layout;
        for (const auto& entry : popup->children)
            layout.push_back(entry.kind == MenuEntry::Kind::Item ? entry.command
                             : entry.kind == MenuEntry::Kind::Separator ? 0 : -1);
        EXPECT_EQ(layout, row.layout) << row.name;
    }
}

// The bar may not hold a separator, and every pop-up on it needs at least one child; plain items
// such as "&Cerrar" are allowed there.
TEST(Menus, TopLevelHoldsPopupsAndBarItemsOnly) {
    for (const char* name : kMenuNames) {
        const MenuResource* menu = zv::res::FindMenu(name);
        ASSERT_NE(menu, nullptr) << name;
        for (const auto& entry : menu->bar) {
            EXPECT_NE(entry.kind, MenuEntry::Kind::Separator) << name;
            if (entry.kind == MenuEntry::Kind::Popup) {
                EXPECT_FALSE(entry.children.empty()) << name << " " << entry.text;
            }
        }
    }
}

TEST(Menus, CommandsAppearOncePerMenuExceptTheGuessWindowsRepeatedAxisItems) {
    // The guess window offers the axis widths, labels and font both under
    // "&Ver" and under "&Misc".
    const std::map<std::string, std::set<int>> repeated = {{"GUESSMENU", {65, 100, 101, 102}}};
    for (const char* name : kMenuNames) {
        std::multiset<int> commands;
        CollectCommands(zv::res::FindMenu(name)->bar, commands);
        std::set<int> seenTwice;
        // Every command counted more than once lands in seenTwice; the multiset yields a repeat
        // once per copy, but the set keeps one.
        for (int c : commands)
            if (commands.count(c) > 1) seenTwice.insert(c);
        const auto it = repeated.find(name);
        // A menu absent from the map must repeat no command; the guess menu must repeat exactly
        // its four listed commands, no more and no fewer.
        EXPECT_EQ(seenTwice, it == repeated.end() ? std::set<int>{} : it->second) << name;
    }
}

// Only commands of Item entries count, so a key whose command appears on no item of the same-named
// menu fails.
TEST(Menus, EveryAcceleratorReachesACommandOfItsMenu) {
    // No table holds an accelerator-only command today; one would be listed here.
    for (const char* name : kMenuNames) {
        const auto* table = zv::res::FindAccelerators(name);
        ASSERT_NE(table, nullptr) << name;
        std::multiset<int> commands;
        CollectCommands(zv::res::FindMenu(name)->bar, commands);
        // The message prints the key in the tables' own spelling through KeyCombinationName.
        for (const auto& key : table->keys)
            EXPECT_TRUE(commands.contains(key.command))
                << name << ": " << zv::res::KeyCombinationName(key) << " -> " << key.command;
    }
}

// The labels the menus show for keys, where they are not written as the
// accelerator tables write them.
const std::map<std::string, std::string> kLabelKeys = {
    {"PgDn", "PageDown"},       {"PgUp", "PageUp"},          {"Flecha derecha", "Right"},
    {"Flecha izquierda", "Left"}, {"Flecha arriba", "Up"},   {"Flecha abajo", "Down"},
    {"Flecha abaja", "Down"},   {"Ins", "Insert"},           {"Del", "Delete"},
    {"Ctrl+Del", "Ctrl+Delete"},
};

// For each item that shows a key label, looks the key up in the accelerator table of the same name
// and requires it to run that item's command.
TEST(Menus, KeyLabelsOfItemsMatchTheirAcceleratorTable) {
    for (const char* name : kMenuNames) {
        const auto* table = zv::res::FindAccelerators(name);
        std::vector<const MenuEntry*> items;
        CollectItems(zv::res::FindMenu(name)->bar, items);
        for (const MenuEntry* item : items) {
            // Empty labels and labels starting with "BD " are skipped, as they name no key.
            if (item->rightText.empty() || item->rightText.starts_with("BD ")) continue;
            const auto mapped = kLabelKeys.find(item->rightText);
            // Labels in the menus' own spelling are first translated through kLabelKeys, for
            // example "PgDn" to "PageDown"; others such as "F2" or "Ctrl+Shift+S" are parsed as
            // written.
            const auto key = zv::res::ParseKeyCombination(mapped == kLabelKeys.end() ? item->rightText : mapped->second);
            ASSERT_TRUE(key.has_value()) << name << ": label " << item->rightText;
            int command = 0;
            // A table entry matches only if the key and all three modifiers agree; if none
            // matches, command stays 0 and the check fails.
            for (const auto& k : table->keys)
                if (k.key == key->key && k.ctrl == key->ctrl && k.shift == key->shift && k.alt == key->alt)
                    command = k.command;
            EXPECT_EQ(command, item->command) << name << ": item labelled " << item->rightText;
        }
    }
}

// One key that must run the given command in the table of one window kind.
struct KeyRow {
    const char* name;
    const char* menu;
    const char* key;
    int command;
};

// The same key stands for different commands in different windows.
const KeyRow kKeyRows[] = {
    {"frame F2 opens a 2D window", "PLOTMENU", "F2", 402},
    {"2D F2 asks for a parametric curve", "PLOT2MENU", "F2", 903},
    {"guess F2 makes a new graph", "GUESSMENU", "F2", 791},
    {"2D arrows pan", "PLOT2MENU", "Left", 322},
    {"3D arrows rotate", "PLOT3MENU", "Left", 985},
    {"3D Ctrl+Delete", "PLOT3MENU", "Ctrl+Delete", 986},
    {"3D Ctrl+I is the inventory", "PLOT3MENU", "Ctrl+I", 504},
    {"data F3 finds the next", "DATAMENU", "F3", 352},
    {"data F2 goes to the next item", "DATAMENU", "F2", 745},
    {"text F2 sets the page height", "TEXTMENU", "F2", 53},
    {"time window Ctrl+V", "TXMENU", "Ctrl+V", 703},
};

// Starts from key names instead of item labels, so keys are checked whatever label their items
// show.
TEST(Menus, KeysByWindowKind) {
    for (const auto& row : kKeyRows) {
        const auto key = zv::res::ParseKeyCombination(row.key);
        ASSERT_TRUE(key.has_value()) << row.name;
        int command = 0;
        for (const auto& k : zv::res::FindAccelerators(row.menu)->keys)
            if (k.key == key->key && k.ctrl == key->ctrl && k.shift == key->shift && k.alt == key->alt) command = k.command;
        EXPECT_EQ(command, row.command) << row.name;
    }
}

}  // namespace

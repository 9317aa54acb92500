/*
 * Feeds small resource texts straight to ParseResourceFile and checks the ResourceSet it fills.
 * The cases cover strings, menus, accelerators and dialogs from block files, raw texts keyed by
 * file name, and the file-and-line prefix of each problem. The key-name tests check the round trip
 * between key combinations and their names. Parse makes a fresh set for each call, so no case sees
 * another's results.
 */
#include "resources/KeyNames.h"
#include "resources/ResourceParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zv::res::MenuEntry;
using zv::res::ResourceSet;

// Problems are prefixed with the path; a raw text is keyed by its file name without directory and
// extension, as HELPX shows.
ResourceSet Parse(const std::string& text, const char* path = "test.txt") {
    ResourceSet set;
    zv::res::ParseResourceFile(path, text, set);
    return set;
}

TEST(ResourceParser, ReadsEveryKindOfBlock) {
    // Covers # comments outside quotes, escapes inside them, nested pop-ups, one accelerator and
    // dialog controls with flags; "-" in place of a control number is stored as -1.
    const ResourceSet set = Parse(
        "# a comment line\n"
        "strings\n"
        "  7 \"a \\\"quoted\\\" ñ # not a comment\"   # a comment\n"
        "  8 \"two\\r\\nlines\"\n"
        "end\n"
        "menu M\n"
        "  popup \"&Uno\"\n"
        "    item 10 \"&Diez\" \"Ctrl+D\"\n"
        "    separator\n"
        "    popup \"&Más\"\n"
        "      item 11 \"Once\"\n"
        "    end\n"
        "  end\n"
        "  item 12 \"&Cerrar\"\n"
        "end\n"
        "accelerators M\n"
        "  Ctrl+D 10\n"
        "end\n"
        "dialog D \"Título\" 100 50\n"
        "  static - \"Nombre:\" 4 4 30 10\n"
        "  edit 211 \"\" 36 4 60 12 password readonly\n"
        "  radio 251 \"&a\" 4 20 30 10 group\n"
        "end\n");
    // The message is built only when the assertion fails, so front() is never reached on an empty
    // list.
    ASSERT_TRUE(set.problems.empty()) << set.problems.front();

    // The # inside quotes stays as text, the escaped quotes lose their backslashes, and the UTF-8
    // ñ is stored as a single byte.
    EXPECT_EQ(set.strings.at(7), "a \"quoted\" \xF1 # not a comment");
    EXPECT_EQ(set.strings.at(8), "two\r\nlines");

    ASSERT_EQ(set.menus.size(), 1u);
    const auto& bar = set.menus[0].bar;
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].kind, MenuEntry::Kind::Popup);
    ASSERT_EQ(bar[0].children.size(), 3u);
    EXPECT_EQ(bar[0].children[0].command, 10);
    EXPECT_EQ(bar[0].children[0].rightText, "Ctrl+D");
    EXPECT_EQ(bar[0].children[1].kind, MenuEntry::Kind::Separator);
    // Menu texts get the same single-byte storage as strings.
    EXPECT_EQ(bar[0].children[2].text, "&M\xE1s");
    EXPECT_EQ(bar[0].children[2].children.at(0).command, 11);
    EXPECT_EQ(bar[1].kind, MenuEntry::Kind::Item);
    EXPECT_EQ(bar[1].command, 12);

    ASSERT_EQ(set.accelerators.size(), 1u);
    ASSERT_EQ(set.accelerators[0].keys.size(), 1u);
    // A letter key is stored as its character code, 'D' here.
    EXPECT_EQ(set.accelerators[0].keys[0].key, 'D');
    EXPECT_TRUE(set.accelerators[0].keys[0].ctrl);
    EXPECT_EQ(set.accelerators[0].keys[0].command, 10);

    ASSERT_EQ(set.dialogs.size(), 1u);
    const auto& dialog = set.dialogs[0];
    EXPECT_EQ(dialog.caption, "T\xEDtulo");
    EXPECT_EQ(dialog.width, 100);
    ASSERT_EQ(dialog.controls.size(), 3u);
    EXPECT_EQ(dialog.controls[0].id, -1);
    const auto* edit = dialog.Control(211);
    ASSERT_NE(edit, nullptr);
    // Each flag is set on its own, and hidden stays false when it is not given.
    EXPECT_TRUE(edit->password && edit->readOnly && !edit->hidden);
    EXPECT_EQ(edit->x, 36);
    EXPECT_EQ(edit->height, 12);
    EXPECT_TRUE(dialog.Control(251)->groupStart);
}

TEST(ResourceParser, RawTextsTakeTheFileNameAndCrLfLineEnds) {
    // UTF-8 input is converted, and both LF and CRLF line ends come out as CRLF, the last line's
    // included.
    const ResourceSet set = Parse("l\xC3\xADnea\nsegunda\r\n???\n", "texts/HELPX.txt");
    ASSERT_TRUE(set.problems.empty());
    EXPECT_EQ(set.texts.at("HELPX"), "l\xEDnea\r\nsegunda\r\n???\r\n");
}

struct BadInput {
    const char* name;
    const char* text;
    const char* where;   // the "path:line" the problem must name
};

const BadInput kBadInputs[] = {
    {"unknown block", "strings\nend\nfoo\n", "bad.txt:3:"},
    {"unterminated quote", "strings\n  1 \"abc\nend\n", "bad.txt:2:"},
    {"unknown escape", "strings\n  1 \"a\\qb\"\nend\n", "bad.txt:2:"},
    {"string without number", "strings\n  x \"abc\"\nend\n", "bad.txt:2:"},
    {"string number twice", "strings\n  1 \"a\"\n  1 \"b\"\nend\n", "bad.txt:3:"},
    {"block never closed", "menu M\n  popup \"&A\"\n    item 1 \"x\"\n  end\n", "bad.txt:4:"},
    {"empty pop-up", "menu M\n  popup \"&A\"\n  end\nend\n", "bad.txt:3:"},
    {"item without text", "menu M\n  item 4 \"a\"\n  item 5\nend\n", "bad.txt:3:"},
    {"unknown key", "menu M\n item 1 \"a\"\nend\naccelerators M\n  Hyper+A 1\nend\n", "bad.txt:5:"},
    {"key given twice", "menu M\n item 1 \"a\"\nend\naccelerators M\n  F2 1\n  F2 1\nend\n", "bad.txt:6:"},
    {"menu defined twice", "menu M\n item 1 \"a\"\nend\nmenu M\n item 1 \"a\"\nend\n", "bad.txt:4:"},
    {"control too short", "dialog D \"\" 10 10\n  edit 211 \"\" 1 2 3\nend\n", "bad.txt:2:"},
    {"unknown control kind", "dialog D \"\" 10 10\n  slider 211 \"\" 1 2 3 4\nend\n", "bad.txt:2:"},
    {"unknown control flag", "dialog D \"\" 10 10\n  edit 211 \"\" 1 2 3 4 bold\nend\n", "bad.txt:2:"},
    {"negative geometry", "dialog D \"\" 10 10\n  edit 211 \"\" 1 -2 3 4\nend\n", "bad.txt:2:"},
    {"control number twice", "dialog D \"\" 10 10\n  edit 211 \"\" 1 2 3 4\n  edit 211 \"\" 1 2 3 4\nend\n", "bad.txt:3:"},
};

TEST(ResourceParser, ProblemsNameTheirFileAndLine) {
    for (const auto& row : kBadInputs) {
        const ResourceSet set = Parse(row.text, "bad.txt");
        // Exactly one problem is allowed, so a fault may not bring further reports after it.
        ASSERT_EQ(set.problems.size(), 1u) << row.name << ": " << set.problems.back();
        EXPECT_TRUE(set.problems[0].starts_with(row.where)) << row.name << ": " << set.problems[0];
    }
}

// Each name must parse to its key and modifiers and print back to the same text, which makes the
// table's spelling the one KeyCombinationName produces; F1 and F12 give 112 and 123, and letters
// and digits give their characters.
TEST(KeyNames, CombinationsAndTheirCodes) {
    const struct {
        const char* text;
        int key;
        bool ctrl, shift, alt;
    } rows[] = {
        {"F1", 112, false, false, false},          {"F12", 123, false, false, false},
        {"Ctrl+Shift+S", 'S', true, true, false},  {"Shift+Home", 36, false, true, false},
        {"Ctrl+Delete", 46, true, false, false},   {"PageDown", 34, false, false, false},
        {"Insert", 45, false, false, false},       {"Alt+Right", 39, false, false, true},
        {"Ctrl+7", '7', true, false, false},
    };
    for (const auto& row : rows) {
        const auto key = zv::res::ParseKeyCombination(row.text);
        ASSERT_TRUE(key.has_value()) << row.text;
        EXPECT_EQ(key->key, row.key) << row.text;
        EXPECT_EQ(key->ctrl, row.ctrl) << row.text;
        EXPECT_EQ(key->shift, row.shift) << row.text;
        EXPECT_EQ(key->alt, row.alt) << row.text;
        EXPECT_EQ(zv::res::KeyCombinationName(*key), row.text);
    }
    // Rejected are an empty text, a modifier with no key, a repeated modifier, F0 and F25, a
    // lower-case letter, the menus' label "PgDn" and a hyphen as separator.
    for (const char* bad : {"", "Ctrl+", "Ctrl+Ctrl+A", "F0", "F25", "a", "PgDn", "Shift-S"})
        EXPECT_FALSE(zv::res::ParseKeyCombination(bad).has_value()) << bad;
}

}  // namespace

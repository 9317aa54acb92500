/*
 * Parses embedded resource files into one shared ResourceSet. ParseResourceFile skips icons/,
 * stores each texts/ file whole as a raw text, and otherwise splits the file into lines. Each line
 * is lexed and passed to a FileParser with its 1-based number. FileParser is a small state
 * machine: block_ says which block is open, each line is dispatched on it, and 'end' returns to
 * the top level. Every complaint becomes a "path:line: what" entry in problems, a bad line is
 * skipped and parsing goes on, and Finish must run after the last line so that an unclosed block
 * is reported.
 */
#include "resources/ResourceParser.h"

#include <array>
#include <charconv>
#include <optional>

#include "base/Cp1252.h"
#include "resources/KeyNames.h"
#include "resources/ResourceLexer.h"

namespace zv::res {
namespace {

// Only a bare word that from_chars reads to its end is accepted. A quoted "12", "12x", "+5" and
// out-of-range values all give nullopt, while a leading '-' is allowed.
std::optional<int> ToInt(const Token& token) {
    if (token.quoted) return std::nullopt;
    int value = 0;
    const char* first = token.text.data();
    const char* last = first + token.text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

struct ControlKindName {
    std::string_view name;
    ControlTemplate::Kind kind;
};

// Kind words are matched exactly and case-sensitively against the first token of a dialog line.
constexpr std::array<ControlKindName, 10> kControlKinds = {{
    {"static", ControlTemplate::Kind::Static}, {"edit", ControlTemplate::Kind::Edit},
    {"button", ControlTemplate::Kind::Button}, {"defbutton", ControlTemplate::Kind::DefaultButton},
    {"checkbox", ControlTemplate::Kind::CheckBox}, {"radio", ControlTemplate::Kind::Radio},
    {"listbox", ControlTemplate::Kind::ListBox}, {"combobox", ControlTemplate::Kind::ComboBox},
    {"scrollbar", ControlTemplate::Kind::ScrollBar}, {"groupbox", ControlTemplate::Kind::GroupBox},
}};

struct ControlFlag {
    std::string_view name;
    bool ControlTemplate::*member;
};

// Each flag word names the bool member of ControlTemplate that it sets to true; repeating a flag
// has no further effect.
constexpr std::array<ControlFlag, 6> kControlFlags = {{
    {"hidden", &ControlTemplate::hidden}, {"centred", &ControlTemplate::centred},
    {"password", &ControlTemplate::password}, {"multiline", &ControlTemplate::multiline},
    {"readonly", &ControlTemplate::readOnly}, {"group", &ControlTemplate::groupStart},
}};

class FileParser {
public:
    FileParser(std::string_view path, ResourceSet& into) : path_(path), set_(into) {}

    // The number is stored first so that Problem can report it. Blank and comment-only lines
    // change no state.
    void Line(int number, const std::vector<Token>& tokens) {
        line_ = number;
        if (tokens.empty()) return;
        Statement(tokens);
    }

    void BadLine(int number, const std::string& what) {
        line_ = number;
        Problem(what);
    }

    // A menu left open inside a pop-up counts too, because block_ stays Menu until the outermost
    // 'end'.
    void Finish() {
        if (block_ != Block::None) Problem("block not closed by 'end' before the end of the file");
    }

    void Problem(const std::string& what) {
        set_.problems.push_back(std::string(path_) + ":" + std::to_string(line_) + ": " + what);
    }

private:
    enum class Block { None, Strings, Menu, Accelerators, Dialog };

    void Statement(const std::vector<Token>& tokens) {
        switch (block_) {
            case Block::None: BlockStart(tokens); break;
            case Block::Strings: StringLine(tokens); break;
            case Block::Menu: MenuLine(tokens); break;
            case Block::Accelerators: AcceleratorLine(tokens); break;
            case Block::Dialog: ControlLine(tokens); break;
        }
    }

    static bool IsWord(const Token& t, std::string_view word) { return !t.quoted && t.text == word; }

    void BlockStart(const std::vector<Token>& t) {
        // Header words must be bare, so a quoted "menu" does not open a block. A duplicate name is
        // reported but still appended, and lookups by name then find the earlier definition.
        if (IsWord(t[0], "strings") && t.size() == 1) {
            block_ = Block::Strings;
        } else if (IsWord(t[0], "menu") && t.size() == 2 && !t[1].quoted) {
            if (FindNamed(set_.menus, t[1].text)) Problem("menu " + t[1].text + " defined twice");
            set_.menus.push_back(MenuResource{t[1].text, {}});
            // The stack starts with the bar itself. Each popup pushes its children list and each
            // 'end' pops one.
            menuStack_.assign(1, &set_.menus.back().bar);
            block_ = Block::Menu;
        } else if (IsWord(t[0], "accelerators") && t.size() == 2 && !t[1].quoted) {
            if (FindNamed(set_.accelerators, t[1].text)) Problem("accelerators " + t[1].text + " defined twice");
            set_.accelerators.push_back(AcceleratorTable{t[1].text, {}});
            block_ = Block::Accelerators;
        } else if (IsWord(t[0], "dialog") && t.size() == 5 && !t[1].quoted && t[2].quoted && ToInt(t[3]) && ToInt(t[4])) {
            if (FindNamed(set_.dialogs, t[1].text)) Problem("dialog " + t[1].text + " defined twice");
            DialogTemplate dialog;
            dialog.name = t[1].text;
            dialog.caption = t[2].text;
            dialog.width = *ToInt(t[3]);
            dialog.height = *ToInt(t[4]);
            set_.dialogs.push_back(std::move(dialog));
            block_ = Block::Dialog;
        } else {
            Problem("expected 'strings', 'menu NAME', 'accelerators NAME' or 'dialog NAME \"caption\" width height'");
        }
    }

    template <typename T>
    static bool FindNamed(const std::vector<T>& list, const std::string& name) {
        for (const auto& entry : list)
            if (entry.name == name) return true;
        return false;
    }

    bool BlockEnd(const std::vector<Token>& t) {
        if (!IsWord(t[0], "end")) return false;
        // A stray token after 'end' is reported, but the block is closed anyway.
        if (t.size() != 1) Problem("'end' stands alone on its line");
        block_ = Block::None;
        return true;
    }

    void StringLine(const std::vector<Token>& t) {
        if (BlockEnd(t)) return;
        const auto number = ToInt(t[0]);
        if (t.size() != 2 || !number || !t[1].quoted) return Problem("expected NUMBER \"text\"");
        // emplace keeps the first text when a number repeats; the later one is only reported.
        if (!set_.strings.emplace(*number, t[1].text).second)
            Problem("string " + std::to_string(*number) + " defined twice");
    }

    void MenuLine(const std::vector<Token>& t) {
        // While a pop-up's children are on top, the list holding that pop-up does not grow, so the
        // pointers lower in the stack stay valid until they are popped.
        std::vector<MenuEntry>& list = *menuStack_.back();
        if (IsWord(t[0], "end")) {
            if (t.size() != 1) Problem("'end' stands alone on its line");
            // An empty pop-up is reported but kept. Popping the bar list itself ends the menu
            // block.
            if (list.empty()) Problem("empty pop-up or menu");
            menuStack_.pop_back();
            if (menuStack_.empty()) block_ = Block::None;
            return;
        }
        MenuEntry entry;
        if (IsWord(t[0], "separator") && t.size() == 1) {
            entry.kind = MenuEntry::Kind::Separator;
            list.push_back(std::move(entry));
        } else if (IsWord(t[0], "popup") && t.size() == 2 && t[1].quoted) {
            entry.kind = MenuEntry::Kind::Popup;
            entry.text = t[1].text;
            list.push_back(std::move(entry));
            // The pointer is taken after push_back, so it points at the entry in its final place
            // in the list.
            menuStack_.push_back(&list.back().children);
        } else if (IsWord(t[0], "item") && (t.size() == 3 || t.size() == 4) && ToInt(t[1]) && t[2].quoted &&
                   (t.size() == 3 || t[3].quoted)) {
            // For example, 'item 402 "&2-dim" "F2"' gives command 402, text "&2-dim" and right
            // text "F2". Without a fourth token, rightText stays empty.
            entry.command = *ToInt(t[1]);
            entry.text = t[2].text;
            if (t.size() == 4) entry.rightText = t[3].text;
            list.push_back(std::move(entry));
        } else {
            Problem("expected 'item NUMBER \"text\" [\"right\"]', 'popup \"text\"', 'separator' or 'end'");
        }
    }

    void AcceleratorLine(const std::vector<Token>& t) {
        if (BlockEnd(t)) return;
        // Exactly two tokens are required; any other count leaves command empty and gives the
        // single generic message.
        const auto command = t.size() == 2 ? ToInt(t[1]) : std::nullopt;
        auto key = t[0].quoted ? std::nullopt : ParseKeyCombination(t[0].text);
        if (!command || !key) return Problem("expected KEY COMMAND, as in 'Ctrl+Shift+S 58'");
        key->command = *command;
        auto& keys = set_.accelerators.back().keys;
        // Two entries clash when the key and all three modifiers match, whatever their commands;
        // the later entry is dropped.
        for (const auto& k : keys)
            if (k.key == key->key && k.ctrl == key->ctrl && k.shift == key->shift && k.alt == key->alt)
                return Problem("key " + KeyCombinationName(*key) + " given twice");
        keys.push_back(*key);
    }

    void ControlLine(const std::vector<Token>& t) {
        if (BlockEnd(t)) return;
        ControlTemplate control;
        const ControlKindName* kind = nullptr;
        for (const auto& k : kControlKinds)
            if (IsWord(t[0], k.name)) kind = &k;
        // A '-' in the number position gives id -1, and such controls skip the duplicate-id check
        // below.
        const bool noId = t.size() > 1 && IsWord(t[1], "-");
        // t.size() is tested before t[1] and t[2] are read, so a short line cannot index past its
        // tokens.
        if (kind == nullptr || t.size() < 7 || (!noId && !ToInt(t[1])) || !t[2].quoted)
            return Problem("expected KIND NUMBER|- \"text\" x y width height [flags]");
        control.kind = kind->kind;
        control.id = noId ? -1 : *ToInt(t[1]);
        control.text = t[2].text;
        // Tokens t[3]..t[6] fill x, y, width and height in that order. One negative or non-numeric
        // value drops the whole control.
        int* const geometry[] = {&control.x, &control.y, &control.width, &control.height};
        for (int i = 0; i < 4; ++i) {
            const auto value = ToInt(t[3 + i]);
            if (!value || *value < 0) return Problem("control geometry must be four numbers of 0 or more");
            *geometry[i] = *value;
        }
        // Every token after the sixth is a flag, and a single unknown flag rejects the control.
        for (std::size_t i = 7; i < t.size(); ++i) {
            const ControlFlag* flag = nullptr;
            for (const auto& f : kControlFlags)
                if (IsWord(t[i], f.name)) flag = &f;
            if (flag == nullptr) return Problem("unknown control flag '" + t[i].text + "'");
            control.*(flag->member) = true;
        }
        // The control is appended only after all checks pass, so a rejected line leaves the dialog
        // unchanged.
        auto& dialog = set_.dialogs.back();
        if (control.id >= 0 && dialog.Control(control.id) != nullptr)
            return Problem("control " + std::to_string(control.id) + " given twice in " + dialog.name);
        dialog.controls.push_back(std::move(control));
    }

    std::string_view path_;
    ResourceSet& set_;
    int line_ = 0;
    Block block_ = Block::None;
    std::vector<std::vector<MenuEntry>*> menuStack_;
};

// Raw texts keep their lines but take the CR LF line ends of the program's texts.
std::string RawText(std::string_view utf8) {
    std::string text;
    // Reserves about one extra byte per 32 for the added CRs; the string still grows past that if
    // needed.
    text.reserve(utf8.size() + utf8.size() / 32);
    // Every CR is dropped and every LF becomes CR LF, so "a\r\nb" and "a\nb" both give a, CR, LF,
    // b. The conversion to the code page comes afterwards.
    for (char c : utf8) {
        if (c == '\r') continue;
        if (c == '\n') text += '\r';
        text += c;
    }
    return Utf8ToCp1252(text);
}

// For example, "texts/PROGHELP.txt" gives "PROGHELP". Only the last dot is cut, so "a.b.txt" gives
// "a.b", and a name without a dot is kept whole.
std::string_view Stem(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

void ParseResourceFile(std::string_view path, std::string_view utf8, ResourceSet& into) {
    // Pictures (the program's icon) are embedded too; the platform reads them.
    if (path.starts_with("icons/")) return;
    if (path.starts_with("texts/")) {
        const std::string name(Stem(path));
        // A repeated stem keeps the first text. The message carries no line number because the
        // whole file is the resource.
        if (!into.texts.emplace(name, RawText(utf8)).second)
            into.problems.push_back(std::string(path) + ": text " + name + " defined twice");
        return;
    }
    FileParser parser(path, into);
    int number = 0;
    while (!utf8.empty()) {
        // For a last line without a line feed, find gives npos and substr takes the rest. A final
        // line feed empties utf8 and ends the loop without producing an extra empty line.
        const std::size_t end = utf8.find('\n');
        const std::string_view line = utf8.substr(0, end);
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        ++number;
        const LexedLine lexed = LexLine(line);
        if (lexed.error.empty()) {
            parser.Line(number, lexed.tokens);
        } else {
            parser.BadLine(number, lexed.error);
        }
    }
    parser.Finish();
}

}  // namespace zv::res

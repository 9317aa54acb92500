/*
 * Converts between accelerator text such as "Ctrl+Shift+F5" and Accelerator values.
 * ParseKeyCombination strips the modifiers, each ending in '+', and KeyCode resolves the rest. A
 * single uppercase letter or digit is its own character code, F1 to F24 map onto key::kF1 and the
 * codes after it, and anything else must be one of the fixed names. KeyCombinationName writes the
 * reverse, in the order Ctrl, Shift, Alt, and writes '#' and the number for a code with no name.
 */
#include "resources/KeyNames.h"

#include <array>
#include <charconv>

namespace zv::res {
namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// One table serves both directions: parsing matches the name exactly, including case, and naming
// takes the first entry with the code.
constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"PageUp", key::kPageUp}, {"PageDown", key::kPageDown}, {"End", key::kEnd}, {"Home", key::kHome},
    {"Left", key::kLeft}, {"Up", key::kUp}, {"Right", key::kRight}, {"Down", key::kDown},
    {"Insert", key::kInsert}, {"Delete", key::kDelete}, {"Escape", key::kEscape},
    {"Return", key::kReturn}, {"Back", key::kBack}, {"Tab", key::kTab}, {"Space", key::kSpace},
}};

std::optional<int> KeyCode(std::string_view name) {
    // Lowercase letters are rejected. "F" alone lands here as the letter F, since the function-key
    // branch needs two characters.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return name[0];
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        // The whole tail must be a number from 1 to 24: "F12" gives kF1 + 11, while "F0", "F25"
        // and "F5x" give nullopt.
        if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 24) return key::kF1 + n - 1;
        return std::nullopt;
    }
    for (const auto& k : kNamedKeys)
        if (k.name == name) return k.code;
    return std::nullopt;
}

}  // namespace

std::optional<Accelerator> ParseKeyCombination(std::string_view text) {
    Accelerator result;
    while (true) {
        // Each '+' closes a modifier. An unknown modifier or a repeated one, as in "Ctrl+Ctrl+A",
        // makes the whole text invalid, and a trailing '+' leaves an empty key that KeyCode
        // rejects.
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view modifier = text.substr(0, plus);
        bool* flag = modifier == "Ctrl" ? &result.ctrl : modifier == "Shift" ? &result.shift
                   : modifier == "Alt" ? &result.alt : nullptr;
        if (flag == nullptr || *flag) return std::nullopt;
        *flag = true;
        text.remove_prefix(plus + 1);
    }
    const auto code = KeyCode(text);
    if (!code) return std::nullopt;
    result.key = *code;
    return result;
}

std::string KeyCombinationName(const Accelerator& key) {
    std::string name;
    if (key.ctrl) name += "Ctrl+";
    if (key.shift) name += "Shift+";
    if (key.alt) name += "Alt+";
    if ((key.key >= 'A' && key.key <= 'Z') || (key.key >= '0' && key.key <= '9')) return name + static_cast<char>(key.key);
    if (key.key >= key::kF1 && key.key < key::kF1 + 24) return name + "F" + std::to_string(key.key - key::kF1 + 1);
    for (const auto& k : kNamedKeys)
        if (k.code == key.key) return name + std::string(k.name);
    // ParseKeyCombination does not accept the '#' form, so only codes with a name survive a round
    // trip.
    return name + "#" + std::to_string(key.key);
}

}  // namespace zv::res

/*
 * Holds the parsed resources and the lookups over them. Loaded parses every embedded file into one
 * ResourceSet on its first call, using a function-local static. Every public lookup reads that
 * same set, so parsing happens once and the returned pointers and references stay valid for the
 * rest of the program.
 */
#include "resources/Resources.h"

#include "resources/EmbeddedData.h"
#include "resources/ResourceParser.h"

namespace zv::res {
namespace {

ResourceSet LoadEmbedded() {
    ResourceSet set;
    for (const EmbeddedFile& file : EmbeddedFiles()) ParseResourceFile(file.path, file.bytes, set);
    // After all files are read, each accelerator table is checked for a menu of the same name; a
    // missing menu is only reported.
    for (const auto& table : set.accelerators) {
        bool hasMenu = false;
        for (const auto& menu : set.menus) hasMenu = hasMenu || menu.name == table.name;
        if (!hasMenu) set.problems.push_back("accelerators " + table.name + " have no menu of that name");
    }
    return set;
}

const ResourceSet& Loaded() {
    static const ResourceSet set = LoadEmbedded();
    return set;
}

// The first entry with the name wins, so of two same-named definitions the one parsed earlier is
// found.
template <typename T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    for (const auto& entry : list)
        if (entry.name == name) return &entry;
    return nullptr;
}

template <typename T>
std::vector<std::string> Names(const std::vector<T>& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
}

}  // namespace

const ControlTemplate* DialogTemplate::Control(int id) const {
    for (const auto& control : controls)
        if (control.id == id) return &control;
    return nullptr;
}

const std::string& String(int number) {
    // A static empty string lets a missing number still be returned by reference.
    static const std::string kEmpty;
    const auto& strings = Loaded().strings;
    const auto it = strings.find(number);
    return it == strings.end() ? kEmpty : it->second;
}

const MenuResource* FindMenu(std::string_view name) { return FindNamed(Loaded().menus, name); }
const AcceleratorTable* FindAccelerators(std::string_view name) { return FindNamed(Loaded().accelerators, name); }
const DialogTemplate* FindDialog(std::string_view name) { return FindNamed(Loaded().dialogs, name); }

const std::string* FindText(std::string_view name) {
    const auto& texts = Loaded().texts;
    const auto it = texts.find(name);
    return it == texts.end() ? nullptr : &it->second;
}

std::vector<std::string> MenuNames() { return Names(Loaded().menus); }
std::vector<std::string> DialogNames() { return Names(Loaded().dialogs); }
const std::vector<std::string>& LoadProblems() { return Loaded().problems; }

}  // namespace zv::res

#pragma once
// Commands as tables. Each window layer declares the commands it owns as
// rows {command numbers, handler, enabled, checked}; its table points to the
// table of the layer below, so a window's tables form one chain from its most
// derived layer down to the platform's own. The first table in that chain
// with a row for a command owns it; a command no table has is shown disabled
// and does nothing.
//
// A row may instead override a command of a lower layer: its handler does
// its own part and then hands the command on explicitly, for example
//     {kCmdZoomIn, [](TMyWin& w, int id) { w.AdjustItems(); TBaseWin::ClassCommands().Run(w, id); },
//      nullptr, nullptr, platform::RowKind::Overrides}
// and its menu state is the lower owner's, narrowed by its own tests.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace zv::platform {

// One command number, or an inclusive range of them.
struct CommandSpan {
    constexpr CommandSpan(int id) : first(id), last(id) {}  // NOLINT: a single number reads as itself
    constexpr CommandSpan(int from, int to) : first(from), last(to) {}
    constexpr bool Contains(int id) const { return id >= first && id <= last; }
    int first;
    int last;
};

enum class RowKind {
    Owns,       // the command is this layer's
    Overrides,  // a lower layer owns it; this row runs first and calls that layer itself
};

template <class Layer>
struct CommandRow {
    using Handler = void (*)(Layer&, int id);
    using Test = bool (*)(const Layer&, int id);
    CommandSpan ids;
    Handler run;
    Test enabled = nullptr;  // null: enabled
    Test checked = nullptr;  // null: the check mark set by CheckMenuItem, if any
    RowKind kind = RowKind::Owns;
};

// A handler that calls a member function without arguments.
template <auto Method>
inline constexpr auto Call = [](auto& layer, int) { (layer.*Method)(); };

class CommandTable {
public:
    CommandTable(std::string_view layer, const CommandTable* base) : layer_(layer), base_(base) {}
    virtual ~CommandTable() = default;
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    std::string_view LayerName() const { return layer_; }
    const CommandTable* Base() const { return base_; }

    // Whether this table itself has a row for the command, and of which kind.
    virtual bool HasRow(int id) const = 0;
    virtual bool RowOverrides(int id) const = 0;

    // The first table from this one down with a row for the command, or null.
    const CommandTable* Owner(int id) const {
        for (const CommandTable* t = this; t; t = t->base_)
            if (t->HasRow(id)) return t;
        return nullptr;
    }
    // Runs the command as the chain from this table down routes it; false
    // when no table there has it.
    bool Run(Window& window, int id) const {
        const CommandTable* owner = Owner(id);
        if (!owner) return false;
        owner->RunRow(window, id);
        return true;
    }
    // The menu state from this table down; false (and disabled) when no table has it.
    bool State(const Window& window, int id, CommandState& state) const {
        const CommandTable* owner = Owner(id);
        if (!owner) return false;
        owner->RowState(window, id, state);
        return true;
    }

protected:
    virtual void RunRow(Window& window, int id) const = 0;
    virtual void RowState(const Window& window, int id, CommandState& state) const = 0;

private:
    std::string_view layer_;
    const CommandTable* base_;
};

// The table of one layer. Define it as a function-local static in the
// layer's ClassCommands(), where the handlers may reach private members.
template <class Layer>
class LayerCommands final : public CommandTable {
public:
    LayerCommands(std::string_view layer, const CommandTable* base, std::initializer_list<CommandRow<Layer>> rows)
        : CommandTable(layer, base), rows_(rows) {}

    bool HasRow(int id) const override { return Row(id) != nullptr; }
    bool RowOverrides(int id) const override {
        const CommandRow<Layer>* r = Row(id);
        return r && r->kind == RowKind::Overrides;
    }

protected:
    void RunRow(Window& window, int id) const override { Row(id)->run(static_cast<Layer&>(window), id); }
    void RowState(const Window& window, int id, CommandState& state) const override {
        const CommandRow<Layer>& r = *Row(id);
        const Layer& layer = static_cast<const Layer&>(window);
        // An override shows what the layer it hands the command to shows.
        if (r.kind == RowKind::Overrides && !(Base() && Base()->State(window, id, state))) state.enabled = false;
        if (r.enabled) state.enabled = state.enabled && r.enabled(layer, id);
        if (r.checked) state.checked = r.checked(layer, id);
    }

private:
    const CommandRow<Layer>* Row(int id) const {
        for (const CommandRow<Layer>& r : rows_)
            if (r.ids.Contains(id)) return &r;
        return nullptr;
    }

    std::vector<CommandRow<Layer>> rows_;
};

}  // namespace zv::platform

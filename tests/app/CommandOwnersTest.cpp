// Every command that a window kind's menus offer has exactly one owner among
// the layers of that window, unless it waits for a later window layer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "layers/windows/TColWin.h"
#include "platform/CommandTable.h"
#include "plot2d/windows/TPlotDWin.h"
#include "resources/Resources.h"
#include "FrameWithKindsTest.h"

namespace {

using namespace zv;

// Commands of the menus below that no layer owns yet, each group with what
// it waits for. A command that gains an owner must leave this list.
struct LaterGroup {
    const char* waitsFor;
    std::vector<int> commands;
};

// Every command of these menus has an owner now; the list stays for the next
// menu item added ahead of its layer.
const std::vector<LaterGroup> kLater = {};

std::set<int> LaterCommands() {
    std::set<int> later;
    for (const LaterGroup& g : kLater) later.insert(g.commands.begin(), g.commands.end());
    return later;
}

void CollectCommands(const std::vector<platform::MenuNode>& nodes, std::set<int>& into) {
    for (const platform::MenuNode& n : nodes) {
        if (n.kind == platform::MenuNode::Kind::Item && n.command != 0) into.insert(n.command);
        CollectCommands(n.children, into);
    }
}

void CollectCommands(const std::vector<res::MenuEntry>& entries, std::set<int>& into) {
    for (const res::MenuEntry& e : entries) {
        if (e.kind == res::MenuEntry::Kind::Item && e.command != 0) into.insert(e.command);
        CollectCommands(e.children, into);
    }
}

// What the layers of one window say about one command.
struct Ownership {
    std::vector<std::string> owners;           // layers whose rows own it
    std::vector<std::string> emptyOverrides;   // layers that override it with no owner below
};

Ownership OwnershipOf(const platform::CommandTable& top, int id) {
    Ownership o;
    for (const platform::CommandTable* t = &top; t; t = t->Base()) {
        if (!t->HasRow(id)) continue;
        if (!t->RowOverrides(id)) {
            o.owners.emplace_back(t->LayerName());
        } else {
            const platform::CommandTable* below = t->Base() ? t->Base()->Owner(id) : nullptr;
            bool ownedBelow = false;
            for (const platform::CommandTable* b = below; b; b = b->Base())
                if (b->HasRow(id) && !b->RowOverrides(id)) ownedBelow = true;
            if (!ownedBelow) o.emptyOverrides.emplace_back(t->LayerName());
        }
    }
    return o;
}

std::string Join(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
    return s;
}

class CommandOwners : public testsupport::FrameWithKindsTest {
protected:
    CommandOwners() : FrameWithKindsTest("zv-commands-") {}

    struct KindMenus {
        std::string kind;
        const platform::Window* window;
        std::set<int> commands;
    };

    // Each window kind that exists, with the commands of its menu bar as
    // built and of the menus it switches to.
    std::vector<KindMenus> EveryKind() {
        std::vector<KindMenus> kinds;
        auto add = [&](std::string kind, platform::Window* w, std::vector<std::string> otherMenus) {
            KindMenus k{std::move(kind), w, {}};
            CollectCommands(w->MenuBar(), k.commands);
            for (const std::string& name : otherMenus) {
                const res::MenuResource* menu = res::FindMenu(name);
                EXPECT_NE(menu, nullptr) << name;
                if (menu) CollectCommands(menu->bar, k.commands);
            }
            kinds.push_back(std::move(k));
        };
        add("main frame", frame_, {});
        EXPECT_TRUE(frame_->Command(402));
        TPlot2Win* plane = Plot2Windows().at(0);
        add("2D window", plane, {"LAGMENU"});
        EXPECT_TRUE(plane->Command(874));
        add("dependent window", plane->DependentWindow(), {"LAGMENU"});
        EXPECT_TRUE(plane->Command(200));
        for (platform::Window* w : plane->OwnedWindows())
            if (auto* colours = dynamic_cast<TColWin*>(w)) add("colour window", colours, {});
        EXPECT_EQ(kinds.size(), 4u) << "the colour window opened";
        return kinds;
    }
};

TEST_F(CommandOwners, EveryMenuCommandHasOneOwnerOrWaitsForALaterLayer) {
    const std::set<int> later = LaterCommands();
    std::set<int> laterSeen;
    for (const KindMenus& k : EveryKind()) {
        for (int id : k.commands) {
            const Ownership o = OwnershipOf(k.window->Commands(), id);
            const std::string where = k.kind + ", command " + std::to_string(id);
            EXPECT_TRUE(o.emptyOverrides.empty()) << where << " is overridden with nothing below by "
                                                  << Join(o.emptyOverrides);
            EXPECT_LE(o.owners.size(), 1u) << where << " has several owners: " << Join(o.owners);
            if (later.contains(id)) {
                laterSeen.insert(id);
                EXPECT_TRUE(o.owners.empty()) << where << " has an owner now (" << Join(o.owners)
                                              << "): take it off the list of later commands";
            } else {
                EXPECT_EQ(o.owners.size(), 1u) << where << " has no owner";
            }
        }
    }
    for (int id : later) EXPECT_TRUE(laterSeen.contains(id)) << id << " is in no menu of a built window kind";
}

// The list itself names each command once.
TEST(CommandOwnersList, NamesEachLaterCommandOnce) {
    std::map<int, int> seen;
    for (const LaterGroup& g : kLater)
        for (int id : g.commands) ++seen[id];
    for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
}

}  // namespace

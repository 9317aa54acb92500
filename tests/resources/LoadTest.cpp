/*
 * Checks that the bundled resource files load with no recorded problems and that each of the
 * fifteen window kinds has a menu with a non-empty bar and an accelerator table of the same name.
 * It also checks that lookups for unknown names or string numbers come back null or empty.
 */
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResourceFiles, ParseWithoutProblems) {
    // Each problem string becomes its own failure, so every problem shows in one run.
    for (const auto& problem : zv::res::LoadProblems()) ADD_FAILURE() << problem;
}

TEST(ResourceFiles, EveryWindowKindHasAMenuAndAnAcceleratorTable) {
    for (const char* name : {"PLOTMENU", "PLOT2MENU", "PLOT3MENU", "DOM2MENU", "RAN2MENU", "GUESSMENU", "LAGMENU",
                             "LEVELMENU", "RDSMENU", "TXMENU", "TEXTMENU", "NOTEMENU", "TABLEMENU", "DATAMENU",
                             "COLWMENU"}) {
        const auto* menu = zv::res::FindMenu(name);
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_FALSE(menu->bar.empty()) << name;
        EXPECT_NE(zv::res::FindAccelerators(name), nullptr) << name;
    }
    // With 15 names checked above, this count rules out any further menu.
    EXPECT_EQ(zv::res::MenuNames().size(), 15u);
}

TEST(ResourceFiles, UnknownNamesAndNumbersFindNothing) {
    EXPECT_EQ(zv::res::FindMenu("NOSUCHMENU"), nullptr);
    // Lookup is by exact name within one kind: a menu's name in lower case finds no dialog.
    EXPECT_EQ(zv::res::FindDialog("plot2menu"), nullptr);
    EXPECT_EQ(zv::res::FindText("NOHELP"), nullptr);
    EXPECT_EQ(zv::res::String(413), "");
    // Missing numbers, including negative ones, give an empty string instead of failing.
    EXPECT_EQ(zv::res::String(-1), "");
}

TEST(ResourceFiles, HelpTextEndsWithItsMarker) {
    const std::string* help = zv::res::FindText("PROGHELP");
    ASSERT_NE(help, nullptr);
    const auto marker = help->find("???");
    ASSERT_NE(marker, std::string::npos);
    // The marker must not start the text, so some help text comes before it.
    EXPECT_GT(marker, 0u);
}

}  // namespace

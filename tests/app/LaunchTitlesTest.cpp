/*
 * Tests WindowLauncher on its own, with factories that only record the LaunchRequest they get. It
 * checks the title counter kept for each kind, the one counter that 405 and 407 share, and that a
 * refused launch does not count. It also covers kinds that were never registered and the values
 * MakeRequest gives the main and range windows for each pair of launch options.
 */
#include "app/WindowKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Cp1252.h"

namespace {

using namespace zv;

// Launches through a registry whose factories record what they were given.
class LaunchTitles : public ::testing::Test {
protected:
    void SetUp() override {
        // One recording factory is registered for all six commands, and setting refuse makes it
        // turn every launch down.
        for (int command : {402, 403, 404, 405, 407, 409}) {
            launcher.Register(command, [this](const LaunchRequest& r) {
                if (refuse) return false;
                made.push_back(r);
                return true;
            });
        }
    }
    std::string Launch(int command, const std::string& doc = "") {
        made.clear();
        launcher.Launch(command, options, doc, nullptr);
        return made.empty() ? std::string("<none>") : Cp1252ToUtf8(made.back().main.title);
    }

    WindowLauncher launcher;
    LaunchOptions options;
    std::vector<LaunchRequest> made;
    bool refuse = false;
};

TEST_F(LaunchTitles, ThreePlotWindowsAreNumberedInTurn) {
    EXPECT_EQ(Launch(402), "sinnombre1.zv2");
    EXPECT_EQ(Launch(402), "sinnombre2.zv2");
    EXPECT_EQ(Launch(402), "sinnombre3.zv2");
    EXPECT_EQ(launcher.Count(402), 3);
}

TEST_F(LaunchTitles, EachKindCountsOnItsOwn) {
    EXPECT_EQ(Launch(402), "sinnombre1.zv2");
    EXPECT_EQ(Launch(403), "sinnombre1.zv3");
    // 409 shares the .zv2 ending with 402 but counts on its own, so its first window is numbered
    // 1.
    EXPECT_EQ(Launch(409), "sinnombre1.zv2");
    EXPECT_EQ(Launch(403), "sinnombre2.zv3");
    EXPECT_EQ(Launch(404), "adivinar mi ecuación");
    EXPECT_EQ(Launch(404), "adivinar mi ecuación");
    EXPECT_EQ(Launch(402), "sinnombre2.zv2");
    // 404 always gets the same untitled name and reports -1, which differs from the 0 that an
    // unregistered kind reports.
    EXPECT_EQ(launcher.Count(404), -1);
}

TEST_F(LaunchTitles, MappingPairsShareOneCounter) {
    // 407 and 405 advance one counter, so the domains are numbered 1 then 2. 407 puts its window
    // on plane 1, while 405 makes a pair whose range window is titled "rango" and, like its main
    // window, sits on plane 0.
    EXPECT_EQ(Launch(407), "dominio1.maz");
    EXPECT_EQ(made.back().main.plane, 1);
    EXPECT_EQ(Launch(405), "dominio2.ma2");
    ASSERT_TRUE(made.back().pair);
    EXPECT_EQ(made.back().main.plane, 0);
    EXPECT_EQ(Cp1252ToUtf8(made.back().range.title), "rango");
    EXPECT_EQ(made.back().range.plane, 0);
    EXPECT_EQ(launcher.Count(405), 2);
    EXPECT_EQ(launcher.Count(407), 2);
}

TEST_F(LaunchTitles, AWindowThatCannotBeMadeDoesNotCount) {
    EXPECT_EQ(Launch(402), "sinnombre1.zv2");
    refuse = true;
    // The refused launch leaves the counter alone, so the next window that succeeds is number 2.
    EXPECT_EQ(Launch(402), "<none>");
    refuse = false;
    EXPECT_EQ(Launch(402), "sinnombre2.zv2");
}

TEST_F(LaunchTitles, UnregisteredKindMakesNothing) {
    WindowLauncher empty;
    EXPECT_FALSE(empty.IsRegistered(402));
    EXPECT_FALSE(empty.Launch(402, options, "", nullptr));
    EXPECT_EQ(empty.Count(402), 0);
    EXPECT_TRUE(launcher.IsRegistered(402));
}

struct ValuesCase {
    std::string name;
    int command;
    LaunchOptions options;
    bool hasNotebook, openLast, useDefaultsFile, childDefaults;
};

class LaunchValuesTable : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(LaunchValuesTable, WhatTheNewWindowIsGiven) {
    const ValuesCase& c = GetParam();
    WindowLauncher launcher;
    // MakeRequest builds the request on a fresh launcher without calling any factory.
    const LaunchRequest r = launcher.MakeRequest(c.command, c.options, "/tmp/doc.zv2", nullptr);
    EXPECT_EQ(r.main.hasNotebook, c.hasNotebook);
    EXPECT_EQ(r.main.openLast, c.openLast);
    EXPECT_EQ(r.main.useDefaultsFile, c.useDefaultsFile);
    EXPECT_EQ(r.main.childDefaults, c.childDefaults);
    EXPECT_EQ(r.main.startupDocument, "/tmp/doc.zv2");
    if (r.pair) {
        EXPECT_FALSE(r.range.hasNotebook);
        EXPECT_FALSE(r.range.openLast);
        EXPECT_FALSE(r.range.useDefaultsFile) << "the range window never reads its defaults file";
        EXPECT_EQ(r.range.childDefaults, c.options.useDefaults);
    }
}

// In the main window, useDefaultsFile is the opposite of options.useDefaults and childDefaults
// equals it. openLast follows options.openLast except for 404, which also is the only kind without
// a notebook.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchValuesTable,
    ::testing::Values(ValuesCase{"Plot2DFirstStart", 402, {false, true}, true, false, false, true},
                      ValuesCase{"Plot2DOpenLast", 402, {true, false}, true, true, true, false},
                      ValuesCase{"Plot3DNeither", 403, {false, false}, true, false, true, false},
                      ValuesCase{"GuessNeverOpensLast", 404, {true, false}, false, false, true, false},
                      ValuesCase{"MappingDomainOpenLast", 405, {true, false}, true, true, true, false},
                      ValuesCase{"MappingZUseDefaults", 407, {false, true}, true, false, false, true},
                      ValuesCase{"PlanetsOpenLast", 409, {true, false}, true, true, true, false}),
    [](const ::testing::TestParamInfo<ValuesCase>& info) { return info.param.name; });

}  // namespace

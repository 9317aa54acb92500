/*
 * Checks zv::LaunchCommandForPath, which turns a path into a launch command number or 0, over a
 * table of named paths run as one parameterized test. The cases expect that folder names never
 * count, whether they are split by slash or backslash. The extension must start at the file name's
 * first dot and be exactly zv2, zv3, ma2 or maz, in any letter case. Any other path, the empty one
 * included, gives 0.
 */
#include "app/WindowKinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
    std::string name;
    std::string path;
    int command;
};

class OpenByExtension : public ::testing::TestWithParam<PathCase> {};

TEST_P(OpenByExtension, FirstDotOfTheFileNameChoosesTheKind) {
    EXPECT_EQ(zv::LaunchCommandForPath(GetParam().path), GetParam().command);
}

// TwoDotsInName shows why the first dot matters: in a.b.zv2 the text after the first dot is b.zv2,
// which is no kind, so the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenByExtension,
    ::testing::Values(PathCase{"Plot2D", R"(C:\datos\curva.zv2)", 402},
                      PathCase{"DotInWindowsFolder", R"(C:\mis.datos\curva.zv2)", 402},
                      PathCase{"HiddenFolder", "/home/ana/.local/share/curva.zv3", 403},
                      PathCase{"DottedFolderNoExtension", "/home/ana/v1.zv2/curva", 0},
                      PathCase{"Plot3DUpperCase", R"(C:\datos\SUPERFICIE.ZV3)", 403},
                      PathCase{"MixedCase", "/home/ana/curva.Zv2", 402},
                      PathCase{"MappingXY", "/tmp/dominio.ma2", 405},
                      PathCase{"MappingZ", "/tmp/dominio.MAZ", 407},
                      PathCase{"TextFileIgnored", R"(C:\datos\notas.txt)", 0},
                      PathCase{"NoDot", "/tmp/curva", 0},
                      PathCase{"Empty", "", 0},
                      PathCase{"LongExtension", "/tmp/curva.zv22", 0},
                      PathCase{"ShortExtension", "/tmp/curva.zv", 0},
                      PathCase{"DotOnly", "curva.", 0},
                      PathCase{"TwoDotsInName", "/tmp/a.b.zv2", 0},
                      PathCase{"JustTheExtension", ".zv3", 403}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

}  // namespace

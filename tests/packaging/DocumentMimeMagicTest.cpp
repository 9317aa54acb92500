// The document types the desktop learns from packaging/zentavo-mime.xml must
// recognise the files the program writes: the first bytes of a document are
// its window-state header, whose kind code the magic rules describe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "layers/WindowStateHeader.h"

namespace zv {
namespace {

std::string MimePackage() {
    std::ifstream in(ZV_PACKAGING_DIR "/zentavo-mime.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The <mime-type> block that claims "*.EXT", empty when none does.
std::string BlockForExtension(const std::string& package, const std::string& extension) {
    const std::regex block("<mime-type[^>]*>[\\s\\S]*?</mime-type>");
    for (auto it = std::sregex_iterator(package.begin(), package.end(), block); it != std::sregex_iterator(); ++it)
        if (it->str().find("<glob pattern=\"*." + extension + "\"/>") != std::string::npos) return it->str();
    return {};
}

std::vector<uint32_t> KindCodesOfBlock(const std::string& block) {
    const std::regex match("<match type=\"little32\" offset=\"0\" value=\"([0-9]+)\">");
    std::vector<uint32_t> codes;
    for (auto it = std::sregex_iterator(block.begin(), block.end(), match); it != std::sregex_iterator(); ++it)
        codes.push_back(static_cast<uint32_t>(std::stoul((*it)[1].str())));
    return codes;
}

uint32_t LittleEndian32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

struct SavedKind {
    const char* name;
    const char* extension;
    int32_t kindCode;
};

// Which window saves under which extension.
const SavedKind kSavedKinds[] = {
    {"2D window", "zv2", kPlot2Kind},
    {"planets window", "zv2", kPlanetsKind},
    {"3D window", "zv3", kPlot3Kind},
    {"xy-plane mapping", "ma2", kPlot2Kind},
    {"z-plane mapping", "maz", kPlot2Kind},
};

TEST(DocumentMimeMagic, EveryDocumentKindMatchesTheMagicOfItsExtension) {
    const std::string package = MimePackage();
    ASSERT_FALSE(package.empty()) << "packaging/zentavo-mime.xml not found";
    for (const SavedKind& kind : kSavedKinds) {
        const std::string block = BlockForExtension(package, kind.extension);
        ASSERT_FALSE(block.empty()) << kind.name << ": no type claims ." << kind.extension;
        BinaryWriter out;
        WriteWindowStateHeader(out, kind.kindCode, WindowState{});
        const std::vector<uint8_t>& bytes = out.bytes();
        ASSERT_GE(bytes.size(), 8u);
        const std::vector<uint32_t> codes = KindCodesOfBlock(block);
        EXPECT_NE(std::find(codes.begin(), codes.end(), LittleEndian32(bytes, 0)), codes.end())
            << kind.name << ": kind code " << LittleEndian32(bytes, 0) << " is not in the magic of ." << kind.extension;
        // Every kind rule also asks the upper half of the version to be zero.
        EXPECT_NE(block.find("<match type=\"little16\" offset=\"6\" value=\"0\"/>"), std::string::npos) << kind.name;
        EXPECT_EQ(bytes[6] | bytes[7], 0) << kind.name;
    }
}

}  // namespace
}  // namespace zv

#include "dialogs/HelpText.h"

#include <gtest/gtest.h>

#include "resources/Resources.h"

namespace {

TEST(HelpText, GeneralHelpIsCutBeforeItsEndMarker) {
    std::string text;
    ASSERT_EQ(zv::LoadHelpText("PROGHELP", text), 0);
    const std::string* raw = zv::res::FindText("PROGHELP");
    ASSERT_NE(raw, nullptr);
    const size_t marker = raw->find("???");
    ASSERT_NE(marker, std::string::npos) << "every help text ends with the marker";
    std::string expected;
    // Builds the expectation by dropping each CR and turning each LF into CR LF. For example,
    // "a\r\nb\n" becomes "a\r\nb\r\n", whatever line ends the resource used.
    for (char c : raw->substr(0, marker)) {
        if (c == '\r') continue;
        if (c == '\n') expected += '\r';
        expected += c;
    }
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(HelpText, MissingResourceIsError11AndLeavesTheTextAlone) {
    std::string text = "antes";
    EXPECT_EQ(zv::LoadHelpText("NOHAYTAL", text), 11);
    // The earlier contents survive a failed load.
    EXPECT_EQ(text, "antes");
}

}  // namespace

/*
 * Checks the text of the error message box. ErrorBoxContent turns a numeric code into a caption
 * and a Windows-1252 message, and the tests convert that message to UTF-8 before comparing.
 * Parameterised cases pair codes with their expected messages. Codes above 1000 are included: 1017
 * and 2001 give the same text as 17 and 1. Another test shows that a caller's caption replaces
 * "hmm ...", and a final sweep confirms that each listed code has some text.
 */
#include "dialogs/ErrorText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Cp1252.h"

namespace {

// One parameterised case. Its name becomes the gtest case name through the lambda at the end of
// the instantiation.
struct ErrorCase {
    std::string name;
    int code;
    std::string message;  // UTF-8 here; the table holds Windows-1252
};

class ErrorBoxText : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorBoxText, MessageFromTheStringTableUnderTheUsualCaption) {
    // Only the code is passed, so the default caption applies.
    const zv::ErrorBoxText text = zv::ErrorBoxContent(GetParam().code);
    EXPECT_EQ(text.caption, "hmm ...");
    // Converting first lets the expectations be written as UTF-8 source, such as "límites" for
    // code 17.
    EXPECT_EQ(zv::Cp1252ToUtf8(text.message), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBoxText,
    ::testing::Values(ErrorCase{"NoEntiendo", 1, "no entiendo"},
                      ErrorCase{"NoSePuedeAbrir", 11, "no se puede abrir el archivo"},
                      ErrorCase{"FueraDeLimites", 17, "fuera de límites"},
                      ErrorCase{"NoConcuerda", 30, "no concuerda"},
                      ErrorCase{"DemasiadosArgumentos", 101, "demasiados argumentos"},
                      ErrorCase{"FaltaParentesis", 108, "falta paréntesis"},
                      ErrorCase{"Colision", 130, "colición!"},
                      ErrorCase{"SoloAZ", 144, "a ... z sólo"},
                      ErrorCase{"FieldOneOutOfRange", 1017, "fuera de límites"},
                      ErrorCase{"FieldThreeSyntax", 3113, "verifique la sintaxis"},
                      ErrorCase{"FieldTwoNoEntiendo", 2001, "no entiendo"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST(ErrorBoxText, CallersCaptionReplacesTheUsualOne) {
    const zv::ErrorBoxText text = zv::ErrorBoxContent(17, "rango");
    EXPECT_EQ(text.caption, "rango");
    EXPECT_EQ(zv::Cp1252ToUtf8(text.message), "fuera de límites");
}

TEST(ErrorBoxText, EveryCodeOfTheTableHasAMessage) {
    // Codes 1 to 30 are checked in a row. The second loop lists the sparse codes above 100 and
    // leaves out gaps such as 105, 120, 121 and 123 to 129.
    for (int code = 1; code <= 30; ++code) {
        if (code == 13) continue;  // no message of that number
        // Streaming the code puts the failing number in the failure message.
        EXPECT_FALSE(zv::ErrorBoxContent(code).message.empty()) << code;
    }
    for (int code : {101, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 122,
                     130, 140, 141, 142, 143, 144})
        EXPECT_FALSE(zv::ErrorBoxContent(code).message.empty()) << code;
}

}  // namespace

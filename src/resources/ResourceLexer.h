#pragma once
// Splits one line of a resource file into words and quoted texts. Quoted
// texts are converted to the program's code page; words stay as written.
#include <string>
#include <string_view>
#include <vector>

namespace zv::res {

struct Token {
    bool quoted = false;
    std::string text;
};

struct LexedLine {
    std::vector<Token> tokens;
    std::string error;   // empty when the line was well formed
};

// '#' outside quotes starts a comment. Inside quotes, \" \\ \n \r and \t are
// the only escapes.
LexedLine LexLine(std::string_view line);

}  // namespace zv::res

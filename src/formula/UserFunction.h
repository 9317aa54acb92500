#pragma once
// A function of x (or of x and y) that the user defines for a window; calls
// of it are expanded textually before keywords are read.
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct UserFunction {
    std::string formula;  // the definition, upper case, at most 60 characters
    std::string name;     // 1-9 letters A-Z, upper case
    int kind = 1;         // 1: function of X; 2: function of X and Y
};

// In definition order; expansion walks it from the last to the first.
using UserFunctionList = std::vector<UserFunction>;

// Names and definitions are kept upper case; only a..z change.
inline std::string UpperAscii(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

}  // namespace zv

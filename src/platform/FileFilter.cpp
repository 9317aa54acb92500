/*
 * Converts the '|'-separated description and pattern string into the ';;'-joined form Qt's file
 * dialog takes. The text is split at bars and read as description and pattern pairs. In each
 * pattern list, the ';' separators become single spaces, and the list is put in parentheses after
 * its description.
 */
#include <string>
#include <vector>

#include "platform/FileDialog.h"

namespace zv::platform {
namespace {

std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '|') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // A trailing '|' leaves current empty, so no empty last part is added. Empty parts between two
    // bars are kept, so the pairs stay aligned.
    if (!current.empty()) parts.push_back(current);
    return parts;
}

// "*.bmp;*.dib" -> "*.bmp *.dib"
std::string Patterns(const std::string& list) {
    std::string out;
    std::string current;
    auto flush = [&] {
        size_t b = current.find_first_not_of(' ');
        size_t e = current.find_last_not_of(' ');
        // A piece that is empty or all spaces is dropped: "*.a; ;*.b" gives "*.a *.b".
        if (b != std::string::npos) {
            if (!out.empty()) out += ' ';
            out += current.substr(b, e - b + 1);
        }
        current.clear();
    };
    for (char c : list) {
        if (c == ';') flush();
        else current.push_back(c);
    }
    flush();
    return out;
}

}  // namespace

std::string ConvertFileFilter(const std::string& programFilter) {
    std::vector<std::string> parts = SplitBars(programFilter);
    std::string out;
    for (size_t i = 0; i < parts.size(); i += 2) {
        std::string patterns = i + 1 < parts.size() ? Patterns(parts[i + 1]) : std::string();
        if (patterns.empty()) patterns.push_back('*');
        if (!out.empty()) out.append(";;");
        out.append(parts[i]).append(" (").append(patterns).append(")");
    }
    return out;
}

}  // namespace zv::platform

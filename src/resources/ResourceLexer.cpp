/*
 * Turns one line of resource text into tokens for the parser. LexLine skips blanks, stops at a '#'
 * where a token would begin, reads bare words up to a blank or a quote, and hands quoted texts to
 * ReadQuoted to undo their escapes. The UTF-8 result is then converted to the code page. The first
 * error ends the line and is returned with the tokens read so far.
 */
#include "resources/ResourceLexer.h"

#include "base/Cp1252.h"

namespace zv::res {
namespace {

// '\r' counts as a blank, so a line from a CR LF file lexes the same as one from an LF file.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Reads a quoted text starting after its opening quote; returns false when the
// line ends first or an escape is unknown.
bool ReadQuoted(std::string_view line, std::size_t& pos, std::string& out, std::string& error) {
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character of the line falls through to the unterminated-text
        // error.
        if (pos >= line.size()) break;
        switch (const char e = line[pos++]) {
            case '"': case '\\': out += e; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: error = std::string("unknown escape \\") + e; return false;
        }
    }
    if (error.empty()) error = "unterminated quoted text";
    return false;
}

}  // namespace

LexedLine LexLine(std::string_view line) {
    LexedLine result;
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (IsSpace(line[pos])) {
            ++pos;
            continue;
        }
        if (line[pos] == '#') break;
        Token token;
        if (line[pos] == '"') {
            ++pos;
            std::string utf8;
            if (!ReadQuoted(line, pos, utf8, result.error)) return result;
            token.quoted = true;
            token.text = Utf8ToCp1252(utf8);
            // A quote glued to a following word, as in "a"b, is refused instead of being split
            // into two tokens.
            if (pos < line.size() && !IsSpace(line[pos]) && line[pos] != '#') {
                result.error = "quoted text must be followed by a blank";
                return result;
            }
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !IsSpace(line[pos]) && line[pos] != '"') ++pos;
            token.text = std::string(line.substr(start, pos - start));
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

}  // namespace zv::res

// "info": what a plot document holds, as its reader leaves it (repairs
// made), one fact per line, for scripts that check documents.
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/BinaryIO.h"
#include "base/Cp1252.h"
#include "cli/Commands.h"
#include "cli/ErrorMessage.h"
#include "plot/Document.h"

namespace zv::cli {

namespace {

// Printed after each argument error, after its reason line; every such error returns exit code 2.
const char* const kInfoUsage = "usage: zentavo-cli info [--blocks] DOCUMENT\n";

// Prints up to 18 significant digits in the %g style, which drops trailing zeros: 0.5 prints as
// "0.5", and very large or very small values switch to e-notation.
std::string RealText(Real v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.18Lg", v);
    return buffer;
}

// A text in double quotes with C escapes, so that any text stays on its line.
std::string Quoted(const std::string& cp1252) {
    std::string out = "\"";
    // The CP1252 text is converted to UTF-8 first, so the escapes apply to UTF-8 bytes. Bytes of
    // multibyte characters reach the default branch and are copied as they are. Only these five
    // characters are escaped.
    for (char ch : Cp1252ToUtf8(cp1252)) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += ch;
        }
    }
    return out + "\"";
}

// The kind of window the file was written by, when it is a plot window's.
int32_t StoredKind(const std::vector<uint8_t>& bytes) {
    // Reads the first 32-bit value. A file too short to hold it, or one whose value is none of the
    // three window kinds, is treated as a 2D plot, so the reader below always gets one of those
    // kinds.
    BinaryReader in(bytes);
    const int32_t kind = in.I32();
    if (!in.ok()) return kPlot2Kind;
    for (int32_t k : {kPlot2Kind, kPlot3Kind, kPlanetsKind})
        if (k == kind) return kind;
    return kPlot2Kind;
}

void PrintBlocks(const DocumentState& doc, std::ostream& out) {
    // The labels step by different amounts per entry: A words by 2, B flags by 1, C reals by 10.
    // The fourth A word (i = 3), for example, prints as "A+6=".
    for (std::size_t i = 0; i < kBlockAWords; ++i) out << "A+" << 2 * i << "=" << doc.a.words[i] << "\n";
    for (std::size_t i = 0; i < kBlockBFlags; ++i) out << "B+" << i << "=" << int{doc.b.flags[i]} << "\n";
    for (std::size_t i = 0; i < kBlockCReals; ++i) out << "C+" << 10 * i << "=" << RealText(doc.c.reals[i]) << "\n";
    const bool complex = doc.ComplexParameters();
    // The parameters: @ and A to W.
    constexpr int kParameters = 24;
    // '@' + 0 is '@' and '@' + 23 is 'W', which gives the 24 names. The imaginary part is printed
    // only when the document's parameters are complex.
    for (int i = 0; i < kParameters; ++i) {
        const Complex& v = doc.parameters.value[static_cast<std::size_t>(i)];
        out << "PARAM " << static_cast<char>('@' + i) << "=" << RealText(v.re);
        if (complex) out << " " << RealText(v.im);
        out << "\n";
    }
}

}  // namespace

int InfoCommand(const Args& args, std::ostream& out, std::ostream& err) {
    bool blocks = false;
    std::string path;
    // "--blocks" may come anywhere. The first non-option word becomes the path, and a lone "-"
    // counts as a path. Any other dash word, an empty word or a second path is refused with exit
    // code 2.
    for (const std::string& a : args) {
        if (a == "--blocks") {
            blocks = true;
        } else if (path.empty() && !a.empty() && (a[0] != '-' || a == "-")) {
            path = a;
        } else {
            err << "info: unexpected argument " << a << "\n" << kInfoUsage;
            return 2;
        }
    }
    if (path.empty()) {
        err << "info: no document\n" << kInfoUsage;
        return 2;
    }
    std::vector<uint8_t> bytes;
    // Every read failure, including a file over kMaxDocumentBytes, is reported as the cannot-open
    // code for that path.
    if (ReadFileBytes(std::filesystem::u8path(path), kMaxDocumentBytes, bytes) != err::kOk)
        return ReportDocumentError(err, err::kNoSePuedeAbrir, path);
    const int32_t kind = StoredKind(bytes);
    // The default document of the detected kind is filled by the reader, so any field the file
    // lacks keeps that kind's default.
    DocumentState doc = MakeDefaultDocument(kind);
    BinaryReader in(bytes);
    if (const ErrorCode code = ReadDocument(in, kind, doc); code != err::kOk)
        return ReportDocumentError(err, code, path);

    out << "kind " << doc.kind << "\n";
    out << "version " << doc.version << "\n";
    out << "view " << RealText(doc.c[CReal::XMin]) << " " << RealText(doc.c[CReal::XMax]) << " "
        << RealText(doc.c[CReal::YMin]) << " " << RealText(doc.c[CReal::YMax]) << "\n";
    for (std::size_t i = 0; i < doc.items.size(); ++i) {
        const PlotItem& item = doc.items[i].item;
        // The visible flag is widened to int so it prints as a number and not as a character.
        out << "item " << i << " kind " << item.kind << " visible " << int{item.visible} << " texts";
        for (const std::string& t : item.texts) out << " " << Quoted(t);
        out << "\n";
    }
    if (blocks) PrintBlocks(doc, out);
    return 0;
}

}  // namespace zv::cli

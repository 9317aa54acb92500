// Documents on disk: a save never leaves a half-written file in place of a
// good one.
#include <string>
#include <system_error>
#include <vector>

#include "plot/Document.h"

namespace zv {

namespace {

// A name beside the document that no other document of the directory uses.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path dir = path.parent_path();
    // Appended, not "." + name: GCC 12 at -O3 takes an insert at the front of
    // a temporary for an overlapping copy.
    std::string stem = ".";
    stem += path.filename().string();
    stem += ".saving";
    for (int n = 0;; ++n) {
        std::filesystem::path candidate = dir / (stem + std::to_string(n));
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

}  // namespace

ErrorCode SaveDocumentFile(const std::filesystem::path& path, const DocumentState& state) {
    std::error_code ec;
    if (path.empty() || std::filesystem::is_directory(path, ec)) return err::kNoSePuedeGuardar;
    BinaryWriter out;
    WriteDocument(state, out);
    const std::filesystem::path temporary = TemporaryBeside(path);
    if (WriteFileBytes(temporary, out.bytes()) != err::kOk) {
        std::filesystem::remove(temporary, ec);
        return err::kNoSePuedeGuardar;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return err::kNoSePuedeGuardar;
    }
    return err::kOk;
}

ErrorCode LoadDocumentFile(const std::filesystem::path& path, int32_t ownKind, DocumentState& state) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(path, kMaxDocumentBytes, bytes) != err::kOk) return err::kNoSePuedeAbrir;
    BinaryReader in(bytes);
    return ReadDocument(in, ownKind, state);
}

}  // namespace zv

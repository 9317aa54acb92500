// libFuzzer target over the plot document reader and the conversion the 2D
// window opens documents with. Whatever the bytes, the reader must either
// refuse them or give a state that the window takes over (its items
// compiled) and that, saved again, reads back into the very same bytes.
//
// Build: fuzz/build.sh (clang, ASan and UBSan)
// Run:   build-fuzz/fuzz/document_fuzzer -max_len=20000 -timeout=30 CORPUS_DIR
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "formula/FormulaTranslator.h"
#include "plot/Document.h"
#include "plot/DocumentContents.h"

namespace {

// The window kind that opens the document: the stored one when it is a
// plot window's, so that every kind's body is exercised.
int32_t OwnKind(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return zv::kPlot2Kind;
    const int32_t stored = static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                                static_cast<uint32_t>(bytes[3]) << 24);
    for (int32_t kind : {zv::kPlot2Kind, zv::kPlot3Kind, zv::kPlanetsKind})
        if (stored == kind) return kind;
    return zv::kPlot2Kind;
}

std::vector<uint8_t> Bytes(const zv::DocumentState& state) {
    zv::BinaryWriter out;
    zv::WriteDocument(state, out);
    return out.bytes();
}

// What a window that opened the document would save: the document taken
// over as the window takes it, its items compiled with its user functions.
zv::DocumentState ThroughWindow(zv::DocumentState read, int32_t kind) {
    zv::PlotWindowContents contents = zv::ContentsFromDocument(std::move(read));
    zv::FormulaTranslator ft;
    ft.UserFunctions() = contents.userFunctions;
    zv::CompileLoadedItems(contents.items, ft);
    zv::DocumentState saved = zv::ContentsToDocument(contents);
    saved.kind = kind;
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const int32_t kind = OwnKind(bytes);
    zv::DocumentState state = zv::MakeDefaultDocument(kind);
    zv::BinaryReader in(bytes);
    if (zv::ReadDocument(in, kind, state) != zv::err::kOk) return 0;

    // The reader alone: what it gives writes bytes that read back the same.
    const std::vector<uint8_t> first = Bytes(state);
    zv::DocumentState again = zv::MakeDefaultDocument(kind);
    zv::BinaryReader reread(first);
    if (zv::ReadDocument(reread, kind, again) != zv::err::kOk) std::abort();
    if (Bytes(again) != first) std::abort();

    // Through the window: the first pass puts values into the window's
    // ranges; a second pass changes nothing more.
    const std::vector<uint8_t> saved = Bytes(ThroughWindow(std::move(state), kind));
    zv::DocumentState opened = zv::MakeDefaultDocument(kind);
    zv::BinaryReader reopen(saved);
    if (zv::ReadDocument(reopen, kind, opened) != zv::err::kOk) std::abort();
    if (Bytes(ThroughWindow(std::move(opened), kind)) != saved) std::abort();
    return 0;
}

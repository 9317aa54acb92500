// libFuzzer target over the plot document reader. Whatever the bytes, the
// reader must either refuse them or give a state that writes a document
// which reads back into the very same bytes.
//
// Build: configure as fuzz/build.sh does, then
//   cmake --build build-fuzz --target document_fuzzer
// Run:   build-fuzz/fuzz/document_fuzzer -jobs=1 -max_len=20000 -timeout=10 CORPUS_DIR
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "plot2d/Document.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const int32_t kind = OwnKind(bytes);
    zv::DocumentState state = zv::MakeDefaultDocument(kind);
    zv::BinaryReader in(bytes);
    if (zv::ReadDocument(in, kind, state) != zv::err::kOk) return 0;

    zv::BinaryWriter first;
    zv::WriteDocument(state, first);
    zv::DocumentState again = zv::MakeDefaultDocument(kind);
    zv::BinaryReader reread(first.bytes());
    if (zv::ReadDocument(reread, kind, again) != zv::err::kOk) std::abort();
    zv::BinaryWriter second;
    zv::WriteDocument(again, second);
    if (second.bytes() != first.bytes()) std::abort();
    return 0;
}

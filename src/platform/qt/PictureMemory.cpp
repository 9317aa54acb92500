#include "platform/qt/PictureMemory.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace zv::platform::qt {
namespace {

constexpr std::size_t kLargePicture = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->start, mapping->length);
    delete mapping;
}

}  // namespace

QImage NewRgb32Picture(int width, int height) {
    if (width <= 0 || height <= 0) return QImage(width, height, QImage::Format_RGB32);
    const qsizetype stride = qsizetype{width} * 4;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (bytes < kLargePicture) return QImage(width, height, QImage::Format_RGB32);
    // One huge page more than asked, so the pixels can start on a boundary.
    const std::size_t length = bytes + kHugePage;
    void* start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
    const auto base = reinterpret_cast<std::uintptr_t>(start);
    auto* pixels = reinterpret_cast<uchar*>((base + kHugePage - 1) & ~(kHugePage - 1));
#ifdef MADV_HUGEPAGE
    ::madvise(pixels, bytes, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // Older systems refuse it; the pages then come one fault at a time.
    ::madvise(pixels, bytes, MADV_POPULATE_WRITE);
#endif
    return QImage(pixels, width, height, stride, QImage::Format_RGB32, Unmap, new Mapping{start, length});
}

}  // namespace zv::platform::qt

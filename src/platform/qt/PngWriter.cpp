#include "platform/qt/PngWriter.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace zv::platform::qt {
namespace {

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

// Holds nothing with a destructor between setjmp and the writes: libpng's
// errors come back through longjmp.
bool WriteRows(png_structp png, png_infop info, const QImage& image, const std::vector<png_color>& palette) {
    if (setjmp(png_jmpbuf(png))) return false;
    const bool indexed = image.format() == QImage::Format_Indexed8;
    png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    if (!indexed) {
        // RGB32 rows are B, G, R, unused in memory (little-endian words).
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        png_set_bgr(png);
    }
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    QImage rgb;
    const QImage* source = &image;
    std::vector<png_color> palette;
    if (image.format() == QImage::Format_Indexed8) {
        for (QRgb c : image.colorTable())
            palette.push_back({static_cast<png_byte>(qRed(c)), static_cast<png_byte>(qGreen(c)), static_cast<png_byte>(qBlue(c))});
        if (palette.empty() || palette.size() > 256) return false;
    } else if (image.format() != QImage::Format_RGB32) {
        rgb = image.convertToFormat(QImage::Format_RGB32);
        source = &rgb;
    }
    FileCloser out{std::fopen(QFile::encodeName(path).constData(), "wb")};
    if (!out.file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_init_io(png, out.file);
    const bool written = WriteRows(png, info, *source, palette);
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(out.file) == 0;
    out.file = nullptr;
    return written && closed;
}

}  // namespace zv::platform::qt

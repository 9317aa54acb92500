#include "platform/qt/PngWriter.h"

#include <QFile>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <memory>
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

// The colours of a picture, each with its palette index, in an open-addressed
// table at most a quarter full. Pixels are indexed a row at a time while the
// rows are written, so no second picture is made.
class ColourIndex {
public:
    static constexpr int kMaxColours = 256;

    // False when the picture has more colours than a palette holds.
    bool Collect(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (IndexOf(row[x] | 0xff000000u) < 0) return false;
        }
        return true;
    }

    void IndexRow(const QRgb* in, int width, png_bytep out) {
        for (int x = 0; x < width; ++x) out[x] = static_cast<png_byte>(IndexOf(in[x] | 0xff000000u));
    }

    const std::vector<png_color>& Palette() const { return palette_; }

private:
    static constexpr unsigned kSlots = 1024;

    // Adds an unseen colour while there is room; -1 when there is none.
    int IndexOf(QRgb c) {
        if (c == lastColour_ && lastIndex_ >= 0) return lastIndex_;
        unsigned h = ((c * 2654435761u) >> 22) & (kSlots - 1);
        while (used_[h] && keys_[h] != c) h = (h + 1) & (kSlots - 1);
        if (!used_[h]) {
            if (palette_.size() == kMaxColours) return -1;
            used_[h] = true;
            keys_[h] = c;
            values_[h] = static_cast<int>(palette_.size());
            palette_.push_back({static_cast<png_byte>(qRed(c)), static_cast<png_byte>(qGreen(c)),
                                static_cast<png_byte>(qBlue(c))});
        }
        lastColour_ = c;
        lastIndex_ = values_[h];
        return lastIndex_;
    }

    QRgb keys_[kSlots];
    int values_[kSlots];
    bool used_[kSlots] = {};
    std::vector<png_color> palette_;
    QRgb lastColour_ = 0;
    int lastIndex_ = -1;
};

// Packs a row of 0xffRRGGBB words into R, G, B bytes: a plain loop the
// compiler vectorises, several times faster than the library's general
// filler and byte-order transforms.
void ToRgbRow(const QRgb* in, int width, png_bytep out) {
    for (int x = 0; x < width; ++x) {
        out[3 * x] = static_cast<png_byte>(in[x] >> 16);
        out[3 * x + 1] = static_cast<png_byte>(in[x] >> 8);
        out[3 * x + 2] = static_cast<png_byte>(in[x]);
    }
}

// Holds nothing with a destructor between setjmp and the writes: libpng's
// errors come back through longjmp. `colours` is null for an RGB file.
bool WriteRows(png_structp png, png_infop info, const QImage& image, ColourIndex* colours, png_bytep rowBuffer) {
    if (setjmp(png_jmpbuf(png))) return false;
    const bool indexed = colours != nullptr;
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    // Rows of a plot are long runs of one colour: run-length matching finds
    // them at a fraction of the cost of the general search.
    png_set_compression_strategy(png, Z_RLE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        png_set_PLTE(png, info, colours->Palette().data(), static_cast<int>(colours->Palette().size()));
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (indexed)
            colours->IndexRow(line, image.width(), rowBuffer);
        else
            ToRgbRow(line, image.width(), rowBuffer);
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    QImage rgb;
    const QImage* source = &image;
    if (image.format() != QImage::Format_RGB32) {
        rgb = image.convertToFormat(QImage::Format_RGB32);
        source = &rgb;
    }
    auto colours = std::make_unique<ColourIndex>();
    const bool indexed = colours->Collect(*source);
    std::vector<png_byte> rowBuffer(static_cast<size_t>(source->width()) * (indexed ? 1 : 3));
    FileCloser out{std::fopen(QFile::encodeName(path).constData(), "wb")};
    if (!out.file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_init_io(png, out.file);
    const bool written = WriteRows(png, info, *source, indexed ? colours.get() : nullptr, rowBuffer.data());
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(out.file) == 0;
    out.file = nullptr;
    return written && closed;
}

}  // namespace zv::platform::qt

/*
 * Implements Image over a QImage and a drawing scale, both held in a private Impl. Copying copies
 * the Impl, so the pixels stay shared through QImage's implicit sharing until one side writes.
 * Moving swaps the picture and scale. Pixel reads and writes ignore coordinates outside the
 * picture, and comparison looks only at the colour bits.
 */
#include "platform/Image.h"

#include "platform/qt/ImageImpl.h"
#include "platform/qt/PictureMemory.h"
#include "platform/qt/PngWriter.h"
#include "platform/qt/Text.h"

#include <utility>

namespace zv::platform {

Image::Image() : impl_(std::make_unique<Impl>()) {}

Image::Image(int width, int height, ColorRef fill) : Image() { Create(width, height, fill); }

Image::Image(const Image& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}

Image& Image::operator=(const Image& other) {
    if (this != &other) *impl_ = *other.impl_;
    return *this;
}

// The source is left with this fresh Impl's empty picture, so impl() stays usable on it.
Image::Image(Image&& other) noexcept : impl_(std::make_unique<Impl>()) {
    impl_->image.swap(other.impl_->image);
    std::swap(impl_->scale, other.impl_->scale);
}

Image& Image::operator=(Image&& other) noexcept {
    // Swapping hands the target's old picture and scale to the source instead of freeing them
    // here.
    impl_->image.swap(other.impl_->image);
    std::swap(impl_->scale, other.impl_->scale);
    return *this;
}

Image::~Image() = default;

bool Image::IsNull() const { return impl_->image.isNull(); }
int Image::Width() const { return impl_->image.width(); }
int Image::Height() const { return impl_->image.height(); }
int Image::Scale() const { return impl_->scale; }
// Factors below 2, including zero and negatives, become 1.
void Image::SetScale(int factor) { impl_->scale = factor > 1 ? factor : 1; }

void Image::Create(int width, int height, ColorRef fill) {
    impl_->image = qt::NewRgb32Picture(std::max(width, 0), std::max(height, 0));
    impl_->image.fill(qt::ToQRgb(fill));
}

void Image::Fill(ColorRef color) {
    if (IsNull()) return;
    // Pixels shared with a copy would be copied before being overwritten.
    QImage& image = impl_->image;
    // A fresh picture of the same size replaces shared pixels, so the copy keeps the old ones and
    // nothing is copied only to be overwritten.
    if (!image.isDetached()) image = qt::NewRgb32Picture(image.width(), image.height());
    image.fill(qt::ToQRgb(color));
}

ColorRef Image::Pixel(int x, int y) const {
    if (!impl_->image.valid(x, y)) return 0;
    return qt::FromQRgb(impl_->image.pixel(x, y));
}

void Image::SetPixel(int x, int y, ColorRef color) {
    if (impl_->image.valid(x, y)) impl_->image.setPixel(x, y, qt::ToQRgb(color));
}

bool Image::operator==(const Image& other) const {
    const QImage& a = impl_->image;
    const QImage& b = other.impl_->image;
    // Two null pictures have equal empty sizes and so compare equal.
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The top byte of each QRgb is masked off, so pictures that differ only there compare
            // equal.
            if ((ra[x] & 0xffffff) != (rb[x] & 0xffffff)) return false;
        }
    }
    return true;
}

bool Image::Save(const std::string& path, ImageFormat format) const {
    if (IsNull()) return false;
    const QImage& image = impl_->image;
    if (format == ImageFormat::Bmp) return image.save(qt::ToQ(path), "BMP");
    return qt::WritePng(image, qt::ToQ(path));
}

bool Image::Load(const std::string& path) {
    QImage loaded;
    if (!loaded.load(qt::ToQ(path))) return false;
    // Whatever the file's format, the result is 32-bit RGB. On failure the old picture stays, and
    // the scale is never changed.
    impl_->image = loaded.convertToFormat(QImage::Format_RGB32);
    return true;
}

}  // namespace zv::platform

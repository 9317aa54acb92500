#pragma once
// An off-screen picture of 32-bit pixels: the base and composite images of a
// graph window, bitmaps and background pictures. Copies share the pixels
// until one of them is changed.
#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace zv::platform {

enum class ImageFormat { Png, Bmp };

class Image {
public:
    Image();
    Image(int width, int height, ColorRef fill = Rgb(255, 255, 255));
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept;
    Image& operator=(Image&&) noexcept;
    ~Image();

    bool IsNull() const;
    int Width() const;
    int Height() const;
    Size GetSize() const { return {Width(), Height()}; }
    // Pixels per drawing unit: a picture for a screen of device pixel ratio 2
    // has scale 2, and a context on it draws in units of 2x2 pixels. Width()
    // and Height() count pixels; Pixel() takes pixel coordinates.
    int Scale() const;
    void SetScale(int factor);

    // Makes a new picture of that size, every pixel fill.
    void Create(int width, int height, ColorRef fill = Rgb(255, 255, 255));
    void Fill(ColorRef color);
    ColorRef Pixel(int x, int y) const;  // 0 outside the picture
    void SetPixel(int x, int y, ColorRef color);
    bool operator==(const Image& other) const;  // same size and same pixels

    // Returns true on success.
    bool Save(const std::string& path, ImageFormat format) const;
    bool Load(const std::string& path);  // format from the file's content

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform

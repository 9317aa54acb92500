#pragma once
// A recorded drawing: what a DC made on it can be played back onto any other
// DC, scaled into a rectangle, and written to or read from an enhanced
// metafile (".emf") of our own making. Used for metafile export, the
// clipboard picture and pasted pictures.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace zv::platform {

class DC;

class Picture {
public:
    Picture(int width = 0, int height = 0);   // the reference size in device pixels
    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    ~Picture();

    Size GetSize() const;
    int OperationCount() const;
    bool Empty() const { return OperationCount() == 0; }

    // Plays the drawing onto dc, at its own size, or scaled into dest.
    void Play(DC& dc) const;
    void Play(DC& dc, const Rect& dest) const;

    // The enhanced-metafile bytes: frame in 0.01 mm, description as given
    // (Windows-1252, embedded zeros kept; written as UTF-16).
    std::vector<uint8_t> ToEmf(const Rect& frame, const std::string& description) const;
    bool SaveEmf(const std::string& path, const Rect& frame, const std::string& description) const;
    // Reads the records this program writes (and the common drawing records of
    // other writers); nothing when the bytes are no enhanced metafile.
    static std::optional<Picture> FromEmf(const std::vector<uint8_t>& bytes);
    static std::optional<Picture> LoadEmf(const std::string& path);

    // Vector copies for other programs (raster operations other than copy do not carry over).
    bool SaveSvg(const std::string& path, const std::string& title) const;
    bool SavePdf(const std::string& path, const std::string& title) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::platform

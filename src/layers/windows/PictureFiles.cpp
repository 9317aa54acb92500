/*
 * Maps file names to picture formats and writes pictures. The format comes only from the
 * lower-cased extension of the file name; EMF bytes are written through ReplaceFileWith, while SVG
 * and PDF use the picture's own save calls. ReplaceFileWith writes a temporary file beside the
 * target and renames it into place, so a failed step leaves the old file.
 */
#include "layers/windows/PictureFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace zv {

namespace {

struct ExtensionRow {
    std::string_view extension;
    PictureFileFormat format;
};

constexpr ExtensionRow kExtensions[] = {
    {"emf", PictureFileFormat::Emf}, {"svg", PictureFileFormat::Svg}, {"pdf", PictureFileFormat::Pdf},
    {"png", PictureFileFormat::Png}, {"tex", PictureFileFormat::Tex}, {"tikz", PictureFileFormat::Tikz},
};

std::string LowerExtension(const std::string& path) {
    // Only the file name is searched for a dot, so a dot in a directory does not count; a name
    // with no dot gives an empty extension, which matches no row.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

PictureFileFormat PictureFileFormatOf(const std::string& path, bool tikz) {
    const std::string ext = LowerExtension(path);
    for (const ExtensionRow& row : kExtensions) {
        if (row.extension != ext) continue;
        // The tikz flag changes only .tex; .tikz is TikZ either way.
        return row.format == PictureFileFormat::Tex && tikz ? PictureFileFormat::Tikz : row.format;
    }
    return PictureFileFormat::Unknown;
}

std::string MetafileDescription(WindowKind kind, const std::string& documentPath) {
    std::string name = "zentavo2";
    switch (kind) {
        case WindowKind::Plot3:
        case WindowKind::LevelCurves:
        case WindowKind::Stereogram: name = "zentavo3"; break;
        case WindowKind::Time0:
        case WindowKind::Time1:
        case WindowKind::Time2:
        case WindowKind::Time3: name = "zentavo"; break;
        // Kinds not listed keep the first name.
        default: break;
    }
    std::string description = name;
    // std::string keeps the embedded zeros, so the result is the name, a zero, the path and two
    // zeros.
    description += '\0';
    description += documentPath;
    description += std::string(2, '\0');
    return description;
}

platform::Rect MetafileFrame(platform::Size picture) { return platform::Picture::EmfFrame(picture); }

ErrorCode WriteVectorPicture(const platform::Picture& picture, const std::string& path, PictureFileFormat format,
                             const platform::Rect& frame, const std::string& description) {
    bool written = false;
    const std::string title = std::filesystem::path(path).filename().string();
    switch (format) {
        case PictureFileFormat::Emf: {
            const std::vector<uint8_t> bytes = picture.ToEmf(frame, description);
            // EMF failures come from ReplaceFileWith; SVG and PDF report only success or not.
            return ReplaceFileWith(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        case PictureFileFormat::Svg: written = picture.SaveSvg(path, title); break;
        case PictureFileFormat::Pdf: written = picture.SavePdf(path, title); break;
        // Png, Tex, Tikz and Unknown end here.
        default: return err::kVersiones;
    }
    return written ? err::kOk : err::kNoSePuedeGuardar;
}

ErrorCode ReplaceFileWith(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path temporary = target;
    // The temporary is the whole target name plus ".zvtmp", e.g. "out.emf.zvtmp", in the same
    // directory.
    temporary += ".zvtmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return err::kNoSePuedeGuardar;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Checking after close also catches errors while flushing buffered data.
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return err::kNoSePuedeGuardar;
        }
    }
    std::error_code ec;
    // std::filesystem::rename replaces an existing target file.
    fs::rename(temporary, target, ec);
    if (ec) {
        // The temporary is removed, and any error from that removal goes unreported.
        fs::remove(temporary, ec);
        return err::kNoSePuedeGuardar;
    }
    return err::kOk;
}

}  // namespace zv

#pragma once
// PNG files written straight through libpng rather than the toolkit's image
// writer: the toolkit tries every row filter on every row at a compression
// level it fixes, which made writing the file a quarter of a command-line
// plot's time. A plot is mostly long runs of background: unfiltered rows with
// run-length matching at zlib's fastest level compress it as well, fastest.
#include <QImage>
#include <QString>

namespace zv::platform::qt {

// Writes a picture as 8-bit RGB, or, when it has at most 256 colours (a plot
// mostly has a few), as a palette PNG of one byte per pixel: several times
// faster to write, and it reads back as the same colours. False (and no
// complete file) on failure.
bool WritePng(const QImage& image, const QString& path);

}  // namespace zv::platform::qt

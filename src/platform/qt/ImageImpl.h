#pragma once
#include <QColor>
#include <QImage>

#include "platform/Image.h"

namespace zv::platform {

struct Image::Impl {
    QImage image;
    int scale = 1;  // pixels per drawing unit
};

namespace qt {

// Pixels are kept as 0xffRRGGBB; the program's colour word is 0x00BBGGRR.
inline QRgb ToQRgb(ColorRef c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColorRef FromQRgb(QRgb p) { return Rgb(qRed(p), qGreen(p), qBlue(p)); }

}  // namespace qt
}  // namespace zv::platform

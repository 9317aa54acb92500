// Pictures written as SVG or PDF through Qt's vector devices.
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/DC.h"
#include "platform/Picture.h"
#include "platform/qt/DcDevice.h"
#include "platform/qt/Text.h"

namespace zv::platform {

// The SVG's size and view box both equal the picture's reference size, so one SVG unit is one
// device pixel. The DC is built on an empty scratch image and then attached to the painter with
// that size before Play runs. The result is whether the painter begins and ends successfully.
bool Picture::SaveSvg(const std::string& path, const std::string& title) const {
    Size size = GetSize();
    QSvgGenerator svg;
    svg.setFileName(qt::ToQ(path));
    svg.setSize(QSize(size.width, size.height));
    svg.setViewBox(QRect(0, 0, size.width, size.height));
    svg.setTitle(qt::ToQ(title));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    Image scratch;
    DC dc(scratch);
    qt::AttachDevice(dc, &painter, size.width, size.height);
    Play(dc);
    return painter.end();
}

// The page is the picture converted from 96 dpi pixels to points, so a 960 x 480 picture gives a
// 720 x 360 pt page. With zero margins and 96 dpi resolution, one drawing pixel fills exactly 1/96
// inch of the page.
bool Picture::SavePdf(const std::string& path, const std::string& title) const {
    Size size = GetSize();
    QPdfWriter pdf(qt::ToQ(path));
    pdf.setTitle(qt::ToQ(title));
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QSizeF(size.width * 72.0 / 96, size.height * 72.0 / 96), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    Image scratch;
    DC dc(scratch);
    qt::AttachDevice(dc, &painter, size.width, size.height);
    Play(dc);
    return painter.end();
}

}  // namespace zv::platform

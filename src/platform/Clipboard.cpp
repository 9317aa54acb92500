/*
 * Reads and writes the clipboard as text, a raster image or an enhanced metafile picture. Each
 * function first looks for an installed TestScript and, when there is one, works only on the
 * script's three slots. Each setter there stores its value and resets the other two, so the script
 * clipboard holds one kind at a time. Without a script, each function makes sure a toolkit
 * application exists before it reaches the system clipboard, since Qt's clipboard is reached
 * through the application object.
 */
#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/TestScript.h"
#include "platform/qt/ImageImpl.h"
#include "platform/qt/Text.h"

namespace zv::platform {

bool ClipboardHasText() {
    if (TestScript* s = TestScript::Current()) return s->clipboardText.has_value();
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string ClipboardText() {
    if (TestScript* s = TestScript::Current()) return s->clipboardText.value_or(std::string());
    EnsureApplication();
    QString text = QApplication::clipboard()->text();
    // Line ends are normalized in two steps: CR LF is first collapsed to LF so the next replace
    // cannot double it, then every LF becomes CR LF; "a\r\nb\nc" becomes "a\nb\nc" and then
    // "a\r\nb\r\nc".
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    return qt::FromQ(text);
}

void SetClipboardText(const std::string& text) {
    if (TestScript* s = TestScript::Current()) {
        s->clipboardText = text;
        s->clipboardImage.reset();
        s->clipboardPicture.reset();
        return;
    }
    EnsureApplication();
    QApplication::clipboard()->setText(qt::ToQ(text));
}

bool ClipboardHasImage() {
    if (TestScript* s = TestScript::Current()) return s->clipboardImage.has_value();
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

std::optional<Image> ClipboardImage() {
    if (TestScript* s = TestScript::Current()) return s->clipboardImage;
    EnsureApplication();
    QImage q = QApplication::clipboard()->image();
    if (q.isNull()) return std::nullopt;
    Image image;
    // Clipboard images are converted to 32-bit RGB without alpha, so callers get one pixel format
    // whatever format the source program offered.
    image.impl().image = q.convertToFormat(QImage::Format_RGB32);
    return image;
}

void SetClipboardImage(const Image& image) {
    if (TestScript* s = TestScript::Current()) {
        s->clipboardImage = image;
        s->clipboardText.reset();
        s->clipboardPicture.reset();
        return;
    }
    EnsureApplication();
    QApplication::clipboard()->setImage(image.impl().image);
}

namespace {
// The MIME type under which the metafile bytes are stored and looked up; ClipboardHasPicture tests
// only for this format.
constexpr const char* kEmfMime = "image/x-emf";
}

bool ClipboardHasPicture() {
    if (TestScript* s = TestScript::Current()) return s->clipboardPicture.has_value();
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(kEmfMime);
}

std::optional<Picture> ClipboardPicture() {
    if (TestScript* s = TestScript::Current()) return s->clipboardPicture;
    EnsureApplication();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kEmfMime)) return std::nullopt;
    QByteArray raw = data->data(kEmfMime);
    return Picture::FromEmf(std::vector<uint8_t>(raw.begin(), raw.end()));
}

void SetClipboardPicture(const Picture& picture, const Rect& frame, const std::string& description) {
    if (TestScript* s = TestScript::Current()) {
        s->clipboardPicture = picture;
        s->clipboardImage.reset();
        s->clipboardText.reset();
        return;
    }
    EnsureApplication();
    std::vector<uint8_t> emf = picture.ToEmf(frame, description);
    Size size = picture.GetSize();
    // The rendered fallback image is at least 1 by 1 pixel, so an empty picture still gives an
    // image to render into.
    Image image(std::max(1, size.width), std::max(1, size.height));
    {
        // The DC lives in its own block so that it is destroyed, and any drawing it owes is done,
        // before the image's pixels are put on the clipboard.
        DC dc(image);
        picture.Play(dc);
    }
    // Both the metafile bytes and the rendered image go into one QMimeData, so a program that
    // takes no metafiles can paste the image; setMimeData takes ownership of the object.
    auto* data = new QMimeData;
    data->setData(kEmfMime, QByteArray(reinterpret_cast<const char*>(emf.data()), static_cast<qsizetype>(emf.size())));
    data->setImageData(image.impl().image);
    QApplication::clipboard()->setMimeData(data);
}

}  // namespace zv::platform

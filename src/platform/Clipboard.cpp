#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/Application.h"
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
    text.replace("\r\n", "\n");
    text.replace("\n", "\r\n");
    return qt::FromQ(text);
}

void SetClipboardText(const std::string& text) {
    if (TestScript* s = TestScript::Current()) {
        s->clipboardText = text;
        s->clipboardImage.reset();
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
    image.impl().image = q.convertToFormat(QImage::Format_RGB32);
    return image;
}

void SetClipboardImage(const Image& image) {
    if (TestScript* s = TestScript::Current()) {
        s->clipboardImage = image;
        s->clipboardText.reset();
        return;
    }
    EnsureApplication();
    QApplication::clipboard()->setImage(image.impl().image);
}

}  // namespace zv::platform

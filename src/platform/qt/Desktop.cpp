#include "platform/qt/Desktop.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTranslator>

#include <string_view>

#ifdef ZV_HAVE_RESOURCES
#include "resources/EmbeddedData.h"
#endif

namespace zv::platform::qt {
namespace {

bool g_spanish = false;

// The catalogue of Qt's own widgets (file, font, colour and print dialogs,
// message-box buttons). The interface is Spanish whatever the user's locale,
// so the Spanish catalogue is asked for by name, not by the system language.
void LoadToolkitTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    g_spanish = translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (g_spanish)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

std::string_view EmbeddedIcon() {
#ifdef ZV_HAVE_RESOURCES
    for (const res::EmbeddedFile& f : res::EmbeddedFiles())
        if (f.path == "icons/zentavo.svg") return f.bytes;
#endif
    return {};
}

// The icon drawn from the embedded SVG at the sizes window managers ask for,
// so the windows show it also when the program runs from its build folder.
QIcon ProgramIcon() {
    const std::string_view svg = EmbeddedIcon();
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

void PresentToDesktop() {
    static bool done = false;
    if (done) return;
    done = true;
    LoadToolkitTranslations();
    // Matches the installed "zentavo.desktop", which names the icon too.
    QGuiApplication::setDesktopFileName(QStringLiteral("zentavo"));
    QApplication::setWindowIcon(ProgramIcon());
}

bool StandardDialogsInSpanish() { return g_spanish; }

bool HasProgramIcon() { return !QApplication::windowIcon().isNull(); }

}  // namespace zv::platform::qt

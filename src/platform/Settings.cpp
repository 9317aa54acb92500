/*
 * Builds the per-user settings folder path from XDG_CONFIG_HOME only when that value is absolute,
 * otherwise from ~/.config. The folder is created on every call.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QString>

#include <cstdlib>

#include "platform/qt/Text.h"

namespace zv::platform {

std::string SettingsDirectory() {
    QString base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = QString::fromLocal8Bit(xdg);
    } else {
        base = QDir::homePath() + "/.config";
    }
    QString dir = QDir::cleanPath(base + "/zentavo");
    QDir().mkpath(dir);
    return qt::FromQ(dir) + '/';
}

}  // namespace zv::platform

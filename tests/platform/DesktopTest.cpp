// The program looks like a desktop program: Qt's own dialogs speak Spanish as
// the rest of the interface does, and every window carries the program's icon.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QString>

#include "platform/qt/Desktop.h"
#include "PlatformTestSupport.h"

namespace zv::platform {
namespace {

struct ToolkitText {
    const char* context;
    const char* english;
    const char* spanish;
};

// The texts the save dialog and the message boxes showed in English.
const ToolkitText kToolkitTexts[] = {
    {"QFileDialog", "Look in:", "Ver en:"},
    {"QPlatformTheme", "Save", "Guardar"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "&Yes", "&S\xC3\xAD"},
};

TEST(Desktop, StandardDialogsSpeakSpanish) {
    test::App();
    const QString catalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm";
    if (!QFile::exists(catalogue)) GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    EXPECT_TRUE(qt::StandardDialogsInSpanish());
    for (const ToolkitText& t : kToolkitTexts)
        EXPECT_EQ(QCoreApplication::translate(t.context, t.english).toStdString(), t.spanish) << t.english;
}

TEST(Desktop, WindowsCarryTheProgramsIcon) {
    test::App();
    EXPECT_TRUE(qt::HasProgramIcon());
}

}  // namespace
}  // namespace zv::platform

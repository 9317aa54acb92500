/*
 * Shows the open and save dialogs through one routine that either answers from an active test
 * script or runs a Qt file dialog built from the request. Under a script, the next file step's
 * path is the answer, and every call is recorded with its request and answer. Otherwise the
 * program-form filter is converted, the 1-based index picks the starting filter, and the first
 * selected file is returned as program text.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

#include "platform/Application.h"
#include "platform/TestScript.h"
#include "platform/qt/Native.h"
#include "platform/qt/Text.h"

namespace zv::platform {
namespace {

std::string Run(TopLevel* owner, const FileDialogRequest& r, bool save) {
    if (TestScript* script = TestScript::Current()) {
        TestScript::Step step;
        std::string answer;
        // With no file step queued, the answer stays empty, as for a cancel.
        if (script->TakeFileStep(step)) answer = step.path;
        else script->RecordUnexpected(save ? "SaveFileDialog" : "OpenFileDialog");
        script->RecordFileDialog({save, r.title, r.filter, r.fileName, answer});
        return answer;
    }
    EnsureApplication();
    QFileDialog dialog(qt::WidgetOf(owner), qt::ToQ(r.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = qt::ToQ(ConvertFileFilter(r.filter)).split(";;", Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index is clamped to 1..count, then made 0-based: with three filters, 0 picks the
        // first and 7 the third.
        int index = std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!r.initialDir.empty()) dialog.setDirectory(qt::ToQ(r.initialDir));
    if (!r.fileName.empty()) dialog.selectFile(qt::ToQ(r.fileName));
    if (!r.defaultExt.empty()) dialog.setDefaultSuffix(qt::ToQ(r.defaultExt));
    if (save) {
        // A name typed without an extension takes the chosen filter's.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            // The first '*.ext' in the filter gives the suffix: "Archivos Plot2D (*.ZV2) (*.zv2)"
            // gives "ZV2". A filter of only "*" or "*.*" does not match, so the suffix stays as it
            // was.
            const QRegularExpressionMatch m = QRegularExpression("\\*\\.(\\w+)").match(filter);
            if (m.hasMatch()) dialog.setDefaultSuffix(m.captured(1));
        });
    }
    // A cancel, or an accept with nothing selected, gives the empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return qt::FromQ(dialog.selectedFiles().front());
}

}  // namespace

std::string OpenFileDialog(TopLevel* owner, const FileDialogRequest& request) { return Run(owner, request, false); }
std::string SaveFileDialog(TopLevel* owner, const FileDialogRequest& request) { return Run(owner, request, true); }

}  // namespace zv::platform

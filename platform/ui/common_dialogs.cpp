/*
 * Implements the colour and file dialogs as holders of an answer that a queued script fills in.
 * The queue helpers register a script under the dialog's class name; it sets the answer and ends
 * the dialog with OK, or just cancels it.
 */
#include "platform/ui/common_dialogs.h"

#include <filesystem>

#include "platform/ui/modal_runner.h"

namespace ui {

ColorDialog::ColorDialog(Colour initial, unsigned flags, Window* parent)
    : Dialog(0, parent), initial_(initial), colour_(initial), flags_(flags) {}

FileDialog::FileDialog(bool openFile, const std::string& defaultExt, const std::string& fileName,
                       const std::string& filter, Window* parent)
    : Dialog(0, parent), open_(openFile), defExt_(defaultExt), filter_(filter), path_(fileName) {}

std::string FileDialog::GetPathName() const {
    // An empty path stays empty, so the folder alone is never returned as a choice. With folder
    // "/data", "a.rtf" gives "/data/a.rtf", while an absolute path ignores the folder.
    if (folder_.empty() || path_.empty()) return path_;
    const std::filesystem::path p(path_);
    return p.is_absolute() ? path_ : (std::filesystem::path(folder_) / p).string();
}

std::string FileDialog::GetFileName() const {
    std::size_t p = path_.find_last_of("/\\");
    return p == std::string::npos ? path_ : path_.substr(p + 1);
}

void QueueColorChoice(std::optional<Colour> choice) {
    ModalRunner::instance().QueueScript("CColorDialog", [choice](Dialog& d) {
        if (!choice) return d.EndDialog(IDCANCEL);
        // The cast relies on the class name the script was queued under.
        static_cast<ColorDialog&>(d).SetColor(*choice);
        d.EndDialog(IDOK);
    });
}

void QueueFileChoice(std::optional<std::string> path) {
    ModalRunner::instance().QueueScript("CFileDialog", [path](Dialog& d) {
        if (!path) return d.EndDialog(IDCANCEL);
        static_cast<FileDialog&>(d).SetPathName(*path);
        d.EndDialog(IDOK);
    });
}

}  // namespace ui

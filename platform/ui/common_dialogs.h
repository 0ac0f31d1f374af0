#pragma once
// The system's colour and file dialogs, answered by scripts.
//
// Both are modal dialogs run by the ModalRunner under their class names
// "CColorDialog" and "CFileDialog". A script sets the answer (SetColor,
// SetPathName) and ends with OK, or ends with Cancel; the helpers below queue
// such scripts. On the command line both are cancelled.

#include <optional>
#include <string>

#include "platform/ui/dialog.h"

namespace ui {

constexpr unsigned CC_RGBINIT = 0x1;
constexpr unsigned CC_FULLOPEN = 0x2;

class ColorDialog : public Dialog {
public:
    explicit ColorDialog(Colour initial = 0, unsigned flags = 0, Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CColorDialog"; }
    Colour GetColor() const { return colour_; }
    void SetColor(Colour c) { colour_ = c; }
    unsigned GetFlags() const { return flags_; }
    Colour GetInitialColor() const { return initial_; }

private:
    Colour initial_;
    Colour colour_;
    unsigned flags_;
};

class FileDialog : public Dialog {
public:
    FileDialog(bool openFile, const std::string& defaultExt = "", const std::string& fileName = "",
               const std::string& filter = "", Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CFileDialog"; }
    bool IsOpenDialog() const { return open_; }
    const std::string& GetFilter() const { return filter_; }
    const std::string& GetDefaultExt() const { return defExt_; }
    // The chosen path; a relative name (as typed into the dialog) lies in the initial folder when
    // one is set.
    std::string GetPathName() const;
    // The file name part of the path (after the last '/' or '\').
    std::string GetFileName() const;
    void SetPathName(const std::string& path) { path_ = path; }
    // The folder the dialog opens in (empty: the current folder).
    void SetInitialFolder(const std::string& folder) { folder_ = folder; }
    const std::string& GetInitialFolder() const { return folder_; }

private:
    bool open_;
    std::string defExt_;
    std::string filter_;
    std::string path_;
    std::string folder_;
};

// Queues the answer of the next colour dialog: a colour (OK) or nullopt (Cancel).
void QueueColorChoice(std::optional<Colour> choice);
// Queues the answer of the next file dialog: a path (OK) or nullopt (Cancel).
void QueueFileChoice(std::optional<std::string> path);

}  // namespace ui

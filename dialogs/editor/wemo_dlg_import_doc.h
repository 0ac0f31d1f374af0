#pragma once
// The document import: a file chooser for position files (".qxx") with a
// read-only preview of the chosen position's calculation document at page
// width. "Importieren" puts the selected part of the preview on the clipboard;
// with nothing selected it takes the whole document, after its input values
// were entered in the editor's input-value dialog (and written into its
// formula lines). A partial selection is taken as it stands.
//
// Other positions are only read: each is opened for the preview or the import
// and closed again on every path. A file that is no position, cannot be read
// or holds no calculation document shows the free-text template; importing it
// is refused with a message, puts nothing on the clipboard, and the dialog
// stays open. Imported() tells the editor whether there is anything to paste.
//
// The document element is "Wemo" below "input"; in files of the stand-alone
// product older than version 2.099 it is "input" itself.
//
// Units: window sizes in pixels, zoom in percent.

#include <filesystem>
#include <string>

#include "dialogs/editor/ole_rich_edit_ctrl.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class SubDlg;

// The preview: the editor's text window that takes no typing.
class ImportPreviewCtrl : public OleRichEditCtrl {
protected:
    void OnChar(int /*ch*/) override {}
};

class CWemoDlgImportDoc : public ui::Dialog {
public:
    static constexpr int IDD = 11519;
    static constexpr int IDC_FOLDER = 1088;
    static constexpr int IDC_UP = 1089;
    static constexpr int IDC_FILES = 1120;
    static constexpr int IDC_FILE_NAME = 1152;
    static constexpr int IDC_PREVIEW = 4677;
    static constexpr int kPageWidthPixels = 650;  // text width shown at 100 % by the page-width zoom

    // `editor` (may be null) asks for the input values of a whole document.
    CWemoDlgImportDoc(std::filesystem::path startFolder, SubDlg* editor, ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CWemoDlgImportDoc"; }

    bool OnInitDialog() override;
    void OnOK() override;

    // ---- what the user does ----
    // Shows a folder's subfolders and position files.
    void OpenFolder(const std::filesystem::path& folder);
    // Goes one folder up.
    void OpenParent();

    const std::filesystem::path& Folder() const { return folder_; }
    ui::ListBox& Files() const;
    ui::Edit& FileName() const;
    ImportPreviewCtrl& Preview() { return preview_; }
    // The chosen file (after OK: the imported one).
    std::string GetPathName() const;
    bool Imported() const { return imported_; }
    // What was put on the clipboard (RTF).
    const std::string& ImportedText() const { return importedText_; }

    // The calculation document's element of an open position; 0 for none.
    static QXDOM_HANDLE FindDocumentElement(QXDOM_HANDLE doc);
    static bool IsPositionFile(const std::filesystem::path& path);
    static void RegisterTemplate();

private:
    void OnFileClicked();
    void OnFileDoubleClicked();
    void UpdatePreview();
    void ZoomToPageWidth();
    bool Import();

    std::filesystem::path folder_;
    SubDlg* editor_;
    ImportPreviewCtrl preview_;
    bool imported_ = false;
    std::string importedText_;
    std::string chosen_;
};

// The editor's document import: the dialog opened in `startFolder`; true when
// it put something on the clipboard to paste.
bool ImportDocument(SubDlg& editor, const std::filesystem::path& startFolder);

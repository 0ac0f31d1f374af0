/*
 * Lets the user browse for a position file, previews its calculation document and puts the chosen
 * part on the clipboard as RTF. OpenFolder fills the list and stores each entry's kind as item
 * data, which the click handlers act on. A chosen file goes through the file name field, whose
 * Change event refreshes the preview, and GetPathName joins that field with folder_ for preview
 * and import alike. Import checks the file again; only its success sets imported_, chosen_ and
 * importedText_ and lets OnOK end the dialog.
 */
#include "dialogs/editor/wemo_dlg_import_doc.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/sub_data.h"
#include "common/vardef/opened_document.h"
#include "dialogs/editor/sub_dlg.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_service.h"

namespace {

// Kinds of the file list's entries (item data).
constexpr std::uintptr_t kParentEntry = 0;
constexpr std::uintptr_t kFolderEntry = 1;
constexpr std::uintptr_t kFileEntry = 2;

// Files of the stand-alone product before this version keep the document in "input" itself.
constexpr double kOldLayoutBelow = 2.099;

std::string T(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_Wemo", "DlgImportDoc", text);
}

void Say(const std::string& text) {
    ui::MessageService::instance().show(text, "QX-Wemo", ui::MsgButtons::Ok, ui::MsgIcon::Information);
}

// Changes ASCII letters only, so umlauts in names keep their case when extensions are compared and
// lists are sorted.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The stored text of a document element when it is RTF; empty otherwise.
std::string StoredRtf(QXDOM_HANDLE element) {
    CRtfData data;
    const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(element, "rtfData");
    data.AddCopy(bytes.data(), bytes.size());
    std::string text = RtfBlockText(data);
    return text.starts_with("{\\rtf") ? text : std::string();
}

}  // namespace

void CWemoDlgImportDoc::RegisterTemplate() {
    // Each dialog constructed calls this, so a template that is already defined is left as it is.
    if (ui::DialogTemplates::instance().Find(IDD) != nullptr) return;
    using ui::ControlKind;
    const unsigned v = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t;
    t.caption = "Dokument einfügen";
    // Low enough for a screen of 800 pixels with its title bar and the desktop's panel.
    t.clientSize = {700, 620};
    // The preview is not among these controls: it is a member window that OnInitDialog creates in
    // the free area below y = 234.
    t.controls = {
        {ControlKind::Static, 0, "Suchen in:", {8, 10, 90, 28}},
        {ControlKind::Static, IDC_FOLDER, "", {95, 10, 600, 28}, ui::WS_VISIBLE},
        {ControlKind::Button, IDC_UP, "..", {610, 8, 640, 30}, v},
        {ControlKind::ListBox, IDC_FILES, "", {8, 40, 692, 180}, v},
        {ControlKind::Static, 0, "Dateiname:", {8, 192, 90, 210}},
        {ControlKind::Edit, IDC_FILE_NAME, "", {95, 190, 500, 210}, v},
        {ControlKind::Static, 0, "Dateityp: QX-MORV Positionen (*.qxx)", {95, 216, 500, 234}},
        {ControlKind::Button, ui::IDOK, "Importieren", {520, 190, 600, 212}, v | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {610, 190, 692, 212}, v},
    };
    ui::DialogTemplates::instance().Define(IDD, std::move(t));
}

CWemoDlgImportDoc::CWemoDlgImportDoc(std::filesystem::path startFolder, SubDlg* editor, ui::Window* parent)
    : ui::Dialog(IDD, parent), folder_(std::move(startFolder)), editor_(editor) {
    RegisterTemplate();
}

ui::ListBox& CWemoDlgImportDoc::Files() const {
    return *GetControl<ui::ListBox>(IDC_FILES);
}

ui::Edit& CWemoDlgImportDoc::FileName() const {
    return *GetControl<ui::Edit>(IDC_FILE_NAME);
}

bool CWemoDlgImportDoc::IsPositionFile(const std::filesystem::path& path) {
    return Lower(path.extension().string()) == ".qxx";
}

QXDOM_HANDLE CWemoDlgImportDoc::FindDocumentElement(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return 0;
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input == 0) return 0;
    // Both conditions must hold for the old layout: a "Wemo" root with version 2.098 yields
    // "input" itself, one with 2.099 yields the child "Wemo". The default 0.0 puts a root without
    // a version among the old ones.
    if (QXDOM_GetString(root, "progname") == "Wemo" &&
        QXDOM_GetDoubleWithDefault(root, "version", 0.0, 1) < kOldLayoutBelow)
        return input;
    return QXDOM_FindFirstChild(input, "Wemo");
}

bool CWemoDlgImportDoc::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The preview sits below the chooser, as wide as the dialog.
    preview_.CreateWindow(this, IDC_PREVIEW, "", {8, 250, 685, 610}, ui::WS_VISIBLE | ui::WS_TABSTOP);
    preview_.LoadDefaultText();
    preview_.SetReadOnly(true);
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_Wemo", "DlgImportDoc", this);
    On(IDC_FILES, ui::EventType::SelChange, [this](ui::Event&) { OnFileClicked(); });
    On(IDC_FILES, ui::EventType::DoubleClick, [this](ui::Event&) { OnFileDoubleClicked(); });
    On(IDC_FILE_NAME, ui::EventType::Change, [this](ui::Event&) { UpdatePreview(); });
    On(IDC_UP, ui::EventType::Click, [this](ui::Event&) { OpenParent(); });
    // Comes last because it fills the list and clears the file name, whose handlers and preview
    // window have to exist by then.
    OpenFolder(folder_);
    return true;
}

void CWemoDlgImportDoc::OpenFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A start folder that is not there opens the nearest one above it.
    std::filesystem::path shown = folder;
    // Climbs until a directory is found: with only /a present, /a/b/c becomes /a/b and then /a. A
    // root is its own parent, so the comparison with parent_path() keeps the loop from running
    // forever there.
    while (!shown.empty() && !std::filesystem::is_directory(shown, ec) && shown.has_parent_path() &&
           shown != shown.parent_path())
        shown = shown.parent_path();
    folder_ = shown;
    SetDlgItemText(IDC_FOLDER, folder_.string());

    std::vector<std::string> folders, files;
    // The error code overloads make an unreadable folder end the loop, leaving a short or empty
    // list, instead of throwing out of the dialog.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_directory(ec)) {
            folders.push_back(name);
        } else if (IsPositionFile(it->path())) {
            files.push_back(name);
        }
    }
    const auto byName = [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);

    ui::ListBox& list = Files();
    list.ResetContent();
    // A root gets no ".." entry, since there is nothing above it to open.
    if (folder_.has_parent_path() && folder_ != folder_.parent_path())
        list.SetItemData(list.AddString(".."), kParentEntry);
    // The brackets are for display only; OnFileDoubleClicked strips them again, so both places
    // must change together.
    for (const std::string& f : folders) list.SetItemData(list.AddString("[" + f + "]"), kFolderEntry);
    for (const std::string& f : files) list.SetItemData(list.AddString(f), kFileEntry);
    // A name left from the previous folder would otherwise be joined with the new folder_ in
    // GetPathName.
    FileName().SetWindowText("");
}

void CWemoDlgImportDoc::OpenParent() {
    if (folder_.has_parent_path()) OpenFolder(folder_.parent_path());
}

void CWemoDlgImportDoc::OnFileClicked() {
    const int index = Files().GetCurSel();
    // Selecting a folder or ".." leaves the file name, and with it the preview, unchanged.
    if (index < 0 || Files().GetItemData(index) != kFileEntry) return;
    FileName().SetWindowText(Files().GetText(index));
}

void CWemoDlgImportDoc::OnFileDoubleClicked() {
    const int index = Files().GetCurSel();
    if (index < 0) return;
    const std::string text = Files().GetText(index);
    switch (Files().GetItemData(index)) {
        case kParentEntry:
            OpenParent();
            return;
        case kFolderEntry:
            // Drops the first and last character: "[Pos1]" has 6, so substr(1, 4) gives "Pos1".
            OpenFolder(folder_ / text.substr(1, text.size() - 2));
            return;
        default:
            // The name has to be in the field before OnOK, because Import reads its path from
            // there.
            FileName().SetWindowText(text);
            OnOK();
            return;
    }
}

std::string CWemoDlgImportDoc::GetPathName() const {
    // After an import the stored path is returned, so the caller can still ask for it once the
    // dialog's window and its edit field are gone.
    if (imported_) return chosen_;
    if (!IsWindow()) return {};
    const std::string name = FileName().GetWindowText();
    if (name.empty()) return {};
    const std::filesystem::path typed(name);
    return (typed.is_absolute() ? typed : folder_ / typed).string();
}

void CWemoDlgImportDoc::ZoomToPageWidth() {
    // A client width of 650 pixels gives 100 percent, one of 975 gives 150.
    preview_.SetZoom(preview_.GetClientRect().Width() * 100 / kPageWidthPixels);
}

void CWemoDlgImportDoc::UpdatePreview() {
    // Resetting first means that each early return below leaves the template showing rather than
    // the previously chosen file.
    preview_.LoadDefaultText();
    const std::filesystem::path path = GetPathName();
    std::error_code ec;
    if (path.empty() || !IsPositionFile(path) || !std::filesystem::is_regular_file(path, ec)) return;
    const OpenedDocument doc(QXDOM_OpenDoc(path.string()));
    const QXDOM_HANDLE element = FindDocumentElement(doc.Get());
    if (element == 0) return;
    const std::string text = StoredRtf(element);
    if (text.empty()) return;
    CRtfData data;
    SetRtfBlockText(data, text);
    preview_.StreamIn(data, false);
    ZoomToPageWidth();
}

bool CWemoDlgImportDoc::Import() {
    const std::filesystem::path path = GetPathName();
    if (path.empty()) {
        Say(T("Bitte wählen Sie eine Position."));
        return false;
    }
    if (!IsPositionFile(path)) {
        Say(T("Es können nur Positionen (*.qxx) importiert werden."));
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Say(T("Die Datei wurde nicht gefunden:") + " " + path.string());
        return false;
    }
    {
        // The block keeps the position open while its element is read, and closes it before the
        // clipboard is touched.
        const OpenedDocument doc(QXDOM_OpenDoc(path.string()));
        const QXDOM_HANDLE element = FindDocumentElement(doc.Get());
        if (element == 0 || StoredRtf(element).empty()) {
            preview_.LoadDefaultText();
            Say(T("Die Datei enthält kein Rechendokument; es wird nichts eingefügt:") + " " + path.string());
            return false;
        }
        long start = 0, end = 0;
        preview_.GetSelection(start, end);
        // Equal ends mean that nothing is selected. The document is then read afresh, replaces the
        // preview's text and is selected as a whole, so that the StreamOut below serves both
        // cases.
        if (start == end) {
            // The whole document, with its input values as the user enters them now.
            SubData document;
            document.ReadData(element);
            if (editor_ != nullptr) editor_->EnterInputValues(document);
            preview_.StreamIn(document.rtfData, false);
            ZoomToPageWidth();
            preview_.SetSelection(0, -1);
        }
    }
    CRtfData selection;
    preview_.StreamOut(selection, true);
    const std::string text = RtfBlockText(selection);
    // Nothing to copy: the clipboard and the result members stay untouched and the dialog remains
    // open, here without a message.
    if (text.empty()) return false;
    ui::Clipboard::instance().SetText(text);
    importedText_ = text;
    chosen_ = path.string();
    // Set only once the text is on the clipboard, since ImportDocument reports from this flag
    // whether there is something to paste.
    imported_ = true;
    return true;
}

void CWemoDlgImportDoc::OnOK() {
    // Import has already told the user about a file it refuses, so the dialog just stays open for
    // another choice.
    if (!Import()) return;
    EndDialog(ui::IDOK);
}

bool ImportDocument(SubDlg& editor, const std::filesystem::path& startFolder) {
    CWemoDlgImportDoc dlg(startFolder, &editor, &editor);
    return dlg.DoModal() == ui::IDOK && dlg.Imported();
}

/*
 * Connects three commands of the calculation-document editor to dialogs it does not know, by
 * handing callbacks to static setters of SubDlg. The two value callbacks reach the position
 * through document.owner and report true only after OK.
 */
#include "chapters/vortext/editor_wertuebernahme.h"

#include "chapters/vortext/dlg_import_val.h"
#include "chapters/vortext/dlg_simple_import_val.h"
#include "common/calcdoc/sub_data.h"
#include "common/position/base_data.h"
#include "dialogs/editor/sub_dlg.h"
#include "dialogs/editor/wemo_dlg_import_doc.h"

namespace vortext {

void InstalliereEditorWertuebernahme() {
    SubDlg::SetValueTakeOverDialog([](SubData& document, ui::Window* parent) {
        // A document without its position has no project to take values from.
        if (document.owner == nullptr) return false;
        DlgImportVal dlg(parent);
        dlg.SetData(document.owner);
        return dlg.DoModal() == ui::IDOK;
    });
    SubDlg::SetSingleValueDialog([](SubData& document, ui::Window* parent, std::string& text) {
        if (document.owner == nullptr) return false;
        DlgSimpleImportVal dlg(document.owner->GetProjectFolder(), parent);
        if (dlg.DoModal() != ui::IDOK) return false;
        // The value is added to the position before its name is returned, so the text names a
        // variable the position has already received.
        dlg.AddToData(*document.owner);
        text = dlg.gewaehlt.varName;
        return true;
    });
    SubDlg::SetDocumentImportDialog(&ImportDocument);
}

}  // namespace vortext

namespace {

// The comma operator turns the void call into a bool initialiser, which makes the installation run
// during static initialisation.
const bool kInstalliert = (vortext::InstalliereEditorWertuebernahme(), true);

}  // namespace

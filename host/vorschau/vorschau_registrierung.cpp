// The preview container takes the place of the host's stand-in for "CreatePreviewDlg", with
// the control-values chapter's display-settings sheet for its graphic pages. The sheet acts on
// this preview and, through what the main dialog lends the preview, on the main dialog.
#include "chapters/steuerwerte/hauptdialog_umgebung.h"
#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "host/vorschau/vorschau_container.h"
#include "platform/ui/dialog.h"

namespace {

const bool kRegistriert = [] {
    RegistriereVorschau([] {
        auto v = std::make_unique<kelf::vorschau::CKelfPreviewDlg>();
        // The pages that hold the call belong to the preview: it outlives every call.
        CKelfVorschau* vorschau = v.get();
        v->SetEinstellungen(
            [vorschau](CKelfData& model, ui::Window* eltern, int seite, const std::string& titel) {
                kelf::steuerwerte::CHauptdialogUmgebung umgebung(nullptr, vorschau);
                kelf::steuerwerte::CKelfEinstellungen sheet(titel, eltern, seite);
                sheet.SetModel(&model);
                sheet.SetUmgebung(&umgebung);
                return sheet.DoModal() == ui::IDOK;
            });
        return v;
    });
    return true;
}();

}  // namespace

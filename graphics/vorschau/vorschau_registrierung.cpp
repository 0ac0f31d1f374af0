// The preview container takes the place of the host's stand-in for "CreatePreviewDlg", with
// the control-values chapter's display-settings sheet for its graphic pages.
#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "graphics/vorschau/vorschau_container.h"
#include "platform/ui/dialog.h"

namespace {

bool Einstellungen(CKelfData& model, ui::Window* eltern, int seite, const std::string& titel) {
    kelf::steuerwerte::CKelfEinstellungen sheet(titel, eltern, seite);
    sheet.SetModel(&model);
    return sheet.DoModal() == ui::IDOK;
}

const bool kRegistriert = [] {
    RegistriereVorschau([] {
        auto v = std::make_unique<kelf::vorschau::CKelfPreviewDlg>();
        v->SetEinstellungen(Einstellungen);
        return v;
    });
    return true;
}();

}  // namespace

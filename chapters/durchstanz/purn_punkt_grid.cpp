#include "chapters/durchstanz/purn_punkt_grid.h"

#include "chapters/durchstanz/kelf_dlg_purn.h"
#include "model/kelf_data.h"

namespace kelf::durchstanz {

void CPurnPunktGrid::InitZweiSpalten(const std::string& gruppe, int gewichtText, int gewichtWert) {
    Init(0, 2, 0, 0);
    SetGroupTitle(0, gruppe);
    SetColumnWeight(0, gewichtText);
    SetColumnWeight(1, gewichtWert);
    FitColumns();
}

bool CPurnPunktGrid::TransferPunkt(bool save) {
    CPurnDaten* f = kapitel_.AktuellerFall();
    if (model_ == nullptr || model_->PurnDaten.empty() || f == nullptr) {
        ShowWindow(false);
        return true;
    }
    ShowWindow(true);
    Kopfzeile(*f);
    if (save)
        Save(*f);
    else
        Fill(*f);
    Redraw();
    return true;
}

}  // namespace kelf::durchstanz

#include "chapters/system/kelf_dlg_abfrage.h"

namespace kelf::system {

CKelfDlgAbfrage::CKelfDlgAbfrage(ui::Window* parent) : ui::Dialog(IDD, parent) {
    if (ui::DialogTemplates::instance().Find(IDD) == nullptr) {
        ui::DialogTemplate t;
        t.caption = "Abfrage";
        t.clientSize = {240, 90};
        const unsigned T = ui::WS_VISIBLE | ui::WS_TABSTOP;
        t.controls = {
            {ui::ControlKind::Static,
             0,
             "Soll der eingegebene Bereich\neine Platte oder ein Loch sein?",
             {10, 10, 230, 45},
             ui::WS_VISIBLE},
            {ui::ControlKind::Button, ui::IDOK, "Platte", {30, 55, 110, 79}, T | ui::BS_DEFPUSHBUTTON},
            {ui::ControlKind::Button, ui::IDCANCEL, "Loch", {130, 55, 210, 79}, T},
        };
        ui::DialogTemplates::instance().Define(IDD, std::move(t));
    }
    // Asked without anybody to answer, the region is taken as the default plate.
    SetModalDefault(ui::IDOK);
}

}  // namespace kelf::system

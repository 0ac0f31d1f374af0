/*
 * Passes requests from the display settings on to the main dialog and its preview, using whichever
 * of the two is set. For the tab and the system chapter the dialog goes first and the preview's
 * callbacks stand in for it.
 */
#include "chapters/steuerwerte/hauptdialog_umgebung.h"

#include "dialogs/hauptdialog.h"
#include "dialogs/kapitel_register.h"
#include "dialogs/kelf_vorschau.h"

namespace kelf::steuerwerte {

void CHauptdialogUmgebung::MittelungsformAuswaehlen(CKelfData& /*model*/) {
    if (m_vorschau != nullptr) m_vorschau->MittelungsformAuswahl();
}

// Gives -1 when neither the dialog nor a preview callback can name the tab.
int CHauptdialogUmgebung::HauptdialogTab() const {
    if (m_dialog != nullptr) return m_dialog->AktiverTab();
    if (m_vorschau != nullptr && m_vorschau->hauptdialogTab) return m_vorschau->hauptdialogTab();
    return -1;
}

void CHauptdialogUmgebung::ZumSystemkapitel() {
    if (m_dialog != nullptr) {
        m_dialog->ZeigeKapitel(kTabSystem);
    } else if (m_vorschau != nullptr && m_vorschau->zeigeSystemKapitel) {
        m_vorschau->zeigeSystemKapitel();
    }
}

void CHauptdialogUmgebung::VorschauLayout(bool mitLegende) {
    if (m_vorschau != nullptr) m_vorschau->LayoutSeiten(mitLegende);
}

}  // namespace kelf::steuerwerte

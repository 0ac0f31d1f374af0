#include "chapters/ausgabe/ausgabe_eingabe.h"

#include "chapters/steuerwerte/hauptdialog_umgebung.h"
#include "chapters/steuerwerte/kelf_einstellungen.h"
#include "dialogs/hauptdialog.h"
#include "dialogs/kelf_vorschau.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "report/rtf_ausgabe.h"

namespace kelf::ausgabe {

CKelfDlgAusgabeEingabe::CKelfDlgAusgabeEingabe(ui::Window* parent) : CKelfDlgAusgabe(parent) {
    SetUmgebung(this);
}

IKelfHauptdialog* CKelfDlgAusgabeEingabe::Hauptdialog() const {
    return IKelfHauptdialog::Von(this);
}

bool CKelfDlgAusgabeEingabe::EinstellungenBearbeiten(CKelfData& model, bool dreiD) {
    IKelfHauptdialog* dlg = Hauptdialog();
    steuerwerte::CHauptdialogUmgebung umgebung(dlg, dlg != nullptr ? dlg->Vorschau() : nullptr);
    steuerwerte::CKelfEinstellungen sheet(Tr("Einstellungen"), this);
    sheet.SetModel(&model);
    sheet.SetUmgebung(&umgebung);
    sheet.ZeigeBildKnoepfe(!dreiD, dreiD);
    return sheet.DoModal() == ui::IDOK;
}

void CKelfDlgAusgabeEingabe::BildVorbereiten(CKelfData& model, int kapitel, int nummer, bool kollektiv,
                                             bool dreiD) {
    // The writer's own picture step sets the view exactly as the report will draw it.
    bericht::Crtf_Ausgabe schreiber;
    schreiber.SetModel(&model, model.m_hDoc);
    const int lastfall = kollektiv ? 0 : 1;
    if (dreiD)
        schreiber.WriteBild3D(kapitel, nummer, lastfall, 0);
    else
        schreiber.WriteBild2D(kapitel, nummer, lastfall, 0);
}

void CKelfDlgAusgabeEingabe::VorschauTab(int index) {
    IKelfHauptdialog* dlg = Hauptdialog();
    if (dlg != nullptr && dlg->Vorschau() != nullptr) dlg->Vorschau()->ZeigeTab(index);
}

void CKelfDlgAusgabeEingabe::Tipp(const std::string& datei) {
    if (const IKelfHauptdialog* dlg = Hauptdialog()) dlg->ZeigeTipp(datei);
}

}  // namespace kelf::ausgabe

#pragma once
// CKelfDlgParameter: the chapter "Steuerwerte" of the main dialog (tab 1): the
// design code with its national annex, the rule by which combinations are
// formed, the calculation without torsional stiffness, silent calculation,
// the picture width of the report and the standard of the mesh mats. Every
// change goes into the slab model at once.
//
// The code is shown as an option (0 DIN 1045-1, 1 DIN EN 1992, 2 SIA 262, 3
// DIN EN 1992 / NA) and an annex (0 Germany, 1 France, 2 Great Britain); the
// slab's code table (model/kelf_norm_tabelle.h) turns both into the stored
// code and back. Only the German annex can be chosen; a stored French or
// British annex is shown and kept until the annex list itself is changed. A
// stored code the table does not know selects no option and is kept.
//
// Picture width in cm: a decimal comma is accepted; a width above 16 or not
// above 0.01 becomes 16.0; a text that is not a number is refused with a
// message and nothing is stored.

#include <string>

#include "chapters/steuerwerte/steuerwerte_umgebung.h"
#include "dialogs/kelf_dlg_base.h"

namespace kelf::steuerwerte {

enum : int {
    IDD_KELF_PARAMETER = 2017,
    IDC_NORM_DIN1045_1 = 14238,
    IDC_NORM_SIA262 = 14239,
    IDC_NORM_EC2 = 14240,
    IDC_NORM_EC2_NA = 14328,
    IDC_ANHANG = 14329,
    IDC_REGEL_VEREINFACHT = 14241,
    IDC_REGEL_GRUPPEN = 14242,
    IDC_REGEL_GENAU = 14243,
    IDC_PROGRESS = 14327,
    IDC_DRILLWEICH = 14331,
    IDC_BILD_SEITENBREITE = 14310,
    IDC_BILD_SETZEN = 14311,
    IDC_BILD_BREITE = 14312,
    IDC_LAGERMATTE = 14330,
    IDC_EXPOSITIONSKLASSEN = 14207,
    IDC_ALLGEMEINES = 14208,
    IDC_BILD_DIN1045_1 = 14244,
    IDC_BILD_EC2 = 14245,
    IDC_BILD_SIA262 = 14246,
    IDC_BILD_NA_DE = 14247,
    IDC_BILD_NA_ANDERE = 14248,
};

class CKelfDlgParameter : public CKelfDlgBase {
public:
    explicit CKelfDlgParameter(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgParameter"; }

    void SetData(CKelfData* model) override { m_model = model; }
    void SetUmgebung(IEinstellungsUmgebung* umgebung) {
        m_umgebung = umgebung ? umgebung : &StandardUmgebung();
    }

    bool OnInitDialog() override;
    void StoreChapter(int tab) override;
    void LoadChapter(int tab) override;
    void EndEdit() override;

    // true: dialog fields into the model (with the pictures of the code); false: model into the fields.
    void ExchangeModel(bool save);

    // Handlers (also reached through the controls).
    void OnUebernehmen();
    void OnAnhang();
    void OnBildGroesse();
    // The width edit lost the focus.
    void OnBildBreite();
    void OnLagerMatte();
    void OnExpositionsklassen();
    void OnAllgemeines();

    // Dialog fields.
    int m_option = -1;
    int m_anhang = 0;
    int m_bildungsart = 2;
    int m_progress = 0;
    int m_drillweich = 0;
    int m_bildGroesse = -1;
    std::string m_breite;
    int m_lagerMatte = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    // Enter moves on to the next control, in the chapter or in one of its
    // controls; it never closes the chapter.
    void OnKeyDown(int key, ui::Modifiers mods) override;
    bool OnNotify(ui::Event& e) override;

private:
    void Zeige(int id, bool sichtbar);
    // The picture of the code shown and the annex list enabled as the fields say.
    void ZeigeVorschrift();
    // Takes the width text into the model; false when it is not a number.
    bool BreiteUebernehmen();

    CKelfData* m_model = nullptr;
    IEinstellungsUmgebung* m_umgebung;
    std::string m_breiteGezeigt;  // the width text as last shown or taken
};

// Registers the chapter's dialog template (repeating is harmless).
void DefineParameterTemplate();

}  // namespace kelf::steuerwerte

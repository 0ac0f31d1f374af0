#pragma once
// CKelfDlgAusgabe: the output chapter of the main dialog (tab "Ausgabe"). It
// shows the output tree with a check box per item and keeps the model's
// selection (AusgabeCodes) and picture records (Ausgabe2D / Ausgabe3D) in step
// with the marks: checking an item selects its ancestors too and, for a
// picture item, asks for its display settings; clearing an item drops it with
// everything below it. It applies global table and picture options to the
// checked chapters, loads and saves templates, offers the three presets,
// starts the output assistant and creates the output document.
//
// The template file dialogs open in the template folder (a bare name typed
// there lies in it); saving over an existing template asks first, with No as
// the answer nobody gives, on the path actually written (after the suffix).
//
// The tree is rebuilt from the model by ExchangeModel(false); the selection and
// the picture records live in the model and survive rebuilds. Codes of the
// selection that the current tree lacks keep their place without a mark.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chapters/ausgabe/ausgabe_umgebung.h"
#include "dialogs/kelf_dlg_base.h"
#include "dialogs/programm_aufsicht.h"
#include "evaluation/ausgabe_kapitel.h"
#include "foundation/controls/ausgabe_tree_ctrl.h"

class CKelfData;

namespace kelf::ausgabe {

enum : int {
    IDD_KELF_AUSGABE = 2058,
    IDC_AUSGABE_MINIMAL = 14230,
    IDC_AUSGABE_OPTIMAL = 14231,
    IDC_AUSGABE_MAXIMAL = 14232,
    IDC_AUSGABE_BAUM = 14233,
    IDC_VORLAGE_LADEN = 14156,
    IDC_VORLAGE_SPEICHERN = 14157,
    IDC_AUSGABEDOKUMENT = 14207,
    IDC_AUSGABEASSISTENT = 14158,
    IDC_GLOBAL_GRAFIK2D = 14234,
    IDC_GLOBAL_GRAFIK3D = 14235,
    IDC_GLOBAL_ALLES = 14236,
    IDC_GLOBAL_EXTREMUM = 14237,
    IDC_RASTER_UV = 14333,
    IDC_SCHUB_MIT_VED = 14334,
};

class CKelfDlgAusgabe : public CKelfDlgBase, public CAusgabeTreeOwner {
public:
    explicit CKelfDlgAusgabe(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgAusgabe"; }

    void SetData(CKelfData* model) override { model_ = model; }
    // The main dialog's tab switch: showing the tab rebuilds the tree, storing keeps the options.
    void StoreChapter(int /*tab*/) override { ExchangeModel(true); }
    // Shown, the chapter has no entry selected: the preview shows the slab alone until a picture entry is
    // ticked, not the result or check picture of the chapter before.
    void LoadChapter(int /*tab*/) override;
    // The subsystems around the chapter (not owned); null: the standard environment.
    void SetUmgebung(IAusgabeUmgebung* umgebung) { umgebung_ = umgebung ? umgebung : &StandardUmgebung(); }

    bool OnInitDialog() override;
    // The tree takes what the page has beyond its template; the right column follows the right edge.
    void OnSize(int cx, int cy) override;
    void OnOK() override {}
    void OnCancel() override {}

    // true: the control states into the members; false: rebuild the chapter.
    bool ExchangeModel(bool save);
    void OnItemChecked(ui::HTREEITEM* item) override;
    // Marks exactly the items whose codes are selected; the next output is
    // written anew.
    void RefreshChecks();
    // Kind 0 "Alles", 1 "Extremum", 2 "2D-Grafik", 3 "3D-Grafik" for every
    // checked chapter from 150000 to 590000.
    void ApplyGlobaleEinstellung(int kind, bool on);

    // Command handlers (also reached through the controls).
    void OnVorlageLaden();
    void OnVorlageSpeichern();
    void OnAusgabedokumentErstellen();
    void OnTimer(int timerId) override;
    void OnAusgabeassistent();
    void OnAusgabeumfang();

    CAusgabeTreeCtrl& Baum() { return tree_; }
    // The tree item of a code of the current tree (0 when it has none).
    ui::HTREEITEM Item(std::int32_t code) const;
    // The codes of the current tree, ascending.
    std::vector<std::int32_t> BaumCodes() const;

    int Umfang = -1;
    int Grafik2D = 0;
    int Grafik3D = 0;
    int TabelleAlles = 0;
    int TabelleExtremum = 0;
    int RasterUV = 0;
    int SchubMitVed = 0;
    // Picture entries written to a template ask for a picture filled by the structure.
    int Bildfuellend = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Rebuild();
    void SetChecksFromListe();
    // The preset whose selection the model's is (0 minimal, 1 optimal, 2 maximal), else -1.
    int GezeigterUmfang() const;
    void Anhaengen(std::int32_t code);
    void VorfahrenMarkieren(ui::HTREEITEM item);
    // The display-settings sheet for a picture item; true on OK.
    bool BildEinstellungen(std::int32_t code, bool dreiD, bool vorbereiten);
    void DarstellungSpeichern(std::int32_t code, bool dreiD);
    void OnGlobal(int kind, int id);
    bool VorlageLesen(const std::string& pfad);

    CAusgabeTreeCtrl tree_;
    CKelfData* model_ = nullptr;
    IAusgabeUmgebung* umgebung_;
    bool erstellt_ = false;                        // an output document is being made
    std::map<std::int32_t, ui::HTREEITEM> items_;  // AusgabeItems
    bool ueberlaufGemeldet_ = false;
    ProgrammAufsicht programme_;  // the viewers "Ausgabedokument erstellen" started
    std::vector<std::pair<ui::Window*, ui::Rect>> vorlagenLage_;  // the controls where the template put them
};

// Registers the chapter's dialog template (once is enough; repeating is harmless).
void DefineAusgabeTemplate();

}  // namespace kelf::ausgabe

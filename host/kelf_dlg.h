#pragma once
// CKelfDlg: the module's main input dialog. A modeless child window that the
// host creates through the call protocol and places in its own window. It owns
// the slab model and ten pages on ten tabs (page 0, the preamble, and nine
// chapters; see KelfTab). Every page works on the dialog's model.
//
// The tab switch (OnTabChanged) stores every other chapter into the model,
// loads the selected one, asks the host to show the chapter's tip, switches
// the preview to the matching input mode and, on the result tabs (6 to 9),
// cleans the geometry and runs the calculation driver. Navigation never
// deletes input: free points that lie outside every plate are deleted only
// after the user said Yes to one question (default No); a point on a plate's
// outline counts as inside.
//
// Writing the model back (GetData) first ends an edit in progress in the
// active page and stores that page, so nothing the user typed is lost. It and
// the tab switch first take the focus from the field that has it, as the click
// on OK or on a tab does on screen: a field that takes its value when it loses
// the focus (the spans of a punching point) takes it before the chapter is
// stored, by mouse as by script.
//
// Every tab's chapter comes from the chapter register (dialogs/kapitel_register.h);
// a tab without one is a fault of the build, and the dialog refuses to be made
// (std::logic_error naming the tab).
//
// Ownership: the model and the pages are members; the preview is the host's
// (registered with SetVorschau, never deleted here). Single-threaded.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/hauptdialog.h"
#include "dialogs/kapitel_register.h"
#include "dialogs/kelf_dlg_base.h"
#include "dialogs/programm_aufsicht.h"
#include "foundation/controls/layout_anchors.h"
#include "foundation/controls/main_dlg_base.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"

class CKelfVorschau;

class CKelfDlg : public CMainDlgBase, public IKelfHauptdialog {
public:
    static constexpr int IDD = 2002;
    static constexpr int IDC_TAB = 14010;
    static constexpr int IDC_SEITE = 14011;
    static constexpr int IDC_LASTUEBERNAHME = 14156;

    CKelfDlg();
    ~CKelfDlg() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlg"; }

    using CMainDlgBase::Create;
    // Creates the window from resource 2002, without a parent.
    bool Create();
    bool OnInitDialog() override;
    void OnTabChanged() override;
    // Destroys the supports chapter's window first, then the dialog's.
    bool DestroyWindow() override;
    void LayoutChapters();

    // ---- host side ----
    // Reads the position document into the model, refreshes every page and
    // selects the start tab. False when the document cannot be read (the
    // model is then empty and the dialog keeps no document).
    bool SetData(QXDOM_HANDLE doc);
    // Writes the model into the document it was read from: ends an edit in
    // progress, stores the active page and page 0, writes, and records the
    // current tab for the document. False for any other document or when the
    // writer refused it.
    bool GetData(QXDOM_HANDLE doc);
    QXDOM_HANDLE Dokument() const { return m_dokument; }
    // The input as it stands now is remembered (the host calls it when the user starts to work);
    // EingabeGeaendert is true when it differs from that: the active page is stored first (as
    // GetData does) and the model written into a scratch document, whose input is compared with
    // the one remembered. The host asks before it discards such changes.
    void MerkeEingabe() { m_abdruckNachLaden = EingabeAbdruck(); }
    bool EingabeGeaendert();
    // Asked by a host that shows the dialog when the user chooses OK, while the dialog is still shown:
    // the active page is stored and what a change of the design code brings with it is done, its box
    // shown over the dialog with "Abbrechen" beside OK; then the input is checked as GetData checks it
    // (EingabeUebernehmbar). False when the user chose "Abbrechen" there or the input is refused (the
    // dialog stays open with the input as typed, as after leaving the control-values chapter); GetData
    // then has nothing left to tell.
    bool OkBestaetigt();
    // Whether GetData will take the input as it stands: written into a scratch document and checked as
    // GetData checks it; what it refuses is said in one box over the dialog (false then).
    bool EingabeUebernehmbar();

    // The annotation of the selected tab; nothing when no tab is selected.
    bool SetAnnotation(const std::string& text);
    bool GetAnnotation(std::string& text) const;

    // The preview that the tab switch drives (null: none).
    // Also attaches the preview to the model, so that every redraw of the model reaches its
    // scenes (the one before is detached first; null detaches).
    void SetVorschau(CKelfVorschau* vorschau);
    CKelfVorschau* Vorschau() const override { return m_vorschau; }
    // Where the chapter's tip file goes (the host's callback, if any).
    void SetTipAnzeige(std::function<void(const std::string&)> anzeige) { m_tipAnzeige = std::move(anzeige); }
    // Passes a tip file to the host's callback; nothing while the host has none.
    void ZeigeTipp(const std::string& pfad) const override {
        if (m_tipAnzeige) m_tipAnzeige(pfad);
    }

    // The value take-over dialog on the model; after OK the pages show the new values.
    void OnLastuebernahme();

    // Help of the selected tab ("kelf.chm"); a viewer that fails on the page is told.
    void OnHelpInfo();
    void OnTimer(int timerId) override;

    // ---- model maintenance run by the tab switch ----
    // Every line's direction angle from its end points.
    void UpdateLinienWinkel();
    // Merges coincident points and duplicate lines, then offers to delete the
    // free points outside every plate; returns the number of points deleted.
    int DeletePunkteAusserhalb();
    // The self-weight load over every plate when the model has plates and no
    // load case yet.
    void SetzeEigengewicht();

    // ---- access ----
    CKelfData& Model() { return m_model; }
    CKelfDlgBase* Seite(int tab) const;
    ui::TabCtrl* Tabs() const;
    int AktiverTab() const override;
    // Selects the tab unless it is shown.
    void ZeigeKapitel(int tab) override;

    static const char* TipDatei(int tab);
    static const char* HilfeThema(int tab);

private:
    void FokusAbgeben();
    // The shown chapter's edits, the focused field's included, taken into the model; the shown tab.
    int UebernimmAktivesKapitel();
    std::array<unsigned char, 16> EingabeAbdruck();
    void StoreAlleAusser(int tab, std::initializer_list<int> ausser);
    void Store(int tab, int aktiverTab);
    void Load(int tab);
    void Ansichtszustand(int tab);
    void VorschauEingabe(int tab);
    void ErgebnisseAuffrischen(int tab);
    // Entering the results of a position whose load cases are assigned to actions but that has no
    // combinations: asks whether to form them first (else the design rests on the characteristic
    // load cases). A "no" holds until another position is loaded.
    void FrageNachKombinationen();
    // What a change of the design code brings with it, done once per change where the change is
    // committed: on leaving the control-values chapter and on writing the position (OK right after the
    // switch). The plates take the new code's material values, combinations formed by another code's
    // rule are formed anew by the slab's (those the engineer wrote stay and are named), and one box says
    // what became of the combinations and that results calculated before are the old code's. The first
    // time after a position was read the combinations are only compared: the code may have been changed
    // outside (kelf_dlg_normwechsel.cpp).
    // With `abbrechbar` the box offers "Abbrechen" too; false when the user chose it.
    bool FolgeDerNorm(bool abbrechbar = false);
    // The combinations' part of it (`geoeffnet`: the first comparison); the text to show, empty for
    // nothing to tell, and whether it warns.
    struct NormwechselText {
        std::string text;
        bool warnung = false;
    };
    NormwechselText KombinationenNachNormwechsel(bool geoeffnet);
    void SchrittAn(int tab, KapitelSchritt schritt);
    void ZeigeSeite(int tab);

    CKelfData m_model;
    std::array<std::unique_ptr<CKelfDlgBase>, kAnzahlTabs> m_seiten;
    CLayoutAnchors m_anchors;
    CKelfVorschau* m_vorschau = nullptr;
    std::function<void(const std::string&)> m_tipAnzeige;
    QXDOM_HANDLE m_dokument = 0;
    std::array<unsigned char, 16> m_abdruckNachLaden{};
    bool m_ohneKombinationenGewollt = false;
    kelf::ProgrammAufsicht m_programme;
    // The design code the combinations were last brought in line with, and whether they were compared
    // at all since the position was read.
    int m_kombinationsNorm = -1;
    bool m_normVerglichen = false;
    // The checks chapter draws its pictures as colour areas; the engineer's own display type (iso
    // lines, raster) is kept here while it is shown and comes back when it is left or written.
    std::optional<int> m_darstellungVorNachweisen;
    void DarstellungZurueck();
    class NutzerDarstellung;
};

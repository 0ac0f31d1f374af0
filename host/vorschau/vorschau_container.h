#pragma once
// CKelfPreviewDlg: the preview beside the main input dialog: a tab control
// with the 2D page (graphic input, CKelfPreviewDlg2D), the 3D page and the
// output preview, and the buttons "bearbeiten" (open the report in the
// viewer) and "drucken" (print it), shown only with the output preview.
//
// The main dialog drives it through CKelfVorschau as before (input mode, tool
// bar, layout with legends, the return from the output preview to the last
// graphic tab on a chapter change); the container hands those on to its
// pages. Showing the output preview shows the report on disk and never
// recalculates (the page's "Neu berechnen" does, on request).
//
// Tabs: 0 "2D - Ansicht", 1 "3D - Ansicht", 2 "Vorschau Ausgabe". The last
// graphic tab is 0 or 1 once one was shown, -1 before.

#include "common/calcdriver/programm_wache.h"
#include "dialogs/kelf_vorschau.h"
#include "foundation/controls/flat_button.h"
#include "host/vorschau/vorschau_ausgabe.h"
#include "host/vorschau/vorschau_seite2d.h"
#include "host/vorschau/vorschau_seite3d.h"
#include "platform/ui/tab_ctrl.h"

namespace kelf::vorschau {

class CKelfPreviewDlg : public CKelfVorschau {
public:
    enum : int {
        IDD = 2003,
        IDC_BEARBEITEN = 11051,
        IDC_DRUCKEN = 11052,
        IDC_TAB = 14001,
        IDC_ANZEIGE = 14009,
    };
    enum Tab : int { kTab2D = 0, kTab3D = 1, kTabAusgabe = 2 };

    CKelfPreviewDlg();
    ~CKelfPreviewDlg() override;
    const char* GetRuntimeClassName() const override { return "CKelfPreviewDlg"; }

    bool Create(int templateId, ui::Window* parent) override;
    bool OnInitDialog() override;
    bool DestroyWindow() override;
    void SetData(CKelfData* model) override;

    // Shows the page of the selected tab; the graphic pages exchange their data on the way.
    void ShowTabPage();
    // The pages on the display area of the tab control.
    void LayoutControls();

    // ---- CKelfVorschau ----
    void SetEingabeModus(int modus) override;
    void EnableToolbar(int zustand) override;
    void SetHoverTips(bool an, int verzoegerungMs) override;
    void LayoutSeiten(bool mitLegende) override;
    void BeendeMehrfachauswahl() override;
    void ShowGrafikTab() override;
    int EingabeModus() const override { return m_seite2D.Modus(); }
    int ToolbarZustand() const override { return m_seite2D.ToolbarZustand(); }
    bool Werkzeug(int befehl) override;
    bool Klick2D(double x, double y) override;
    bool DoppelKlick2D(double x, double y) override;
    bool Taste2D(int taste) override;
    bool Menue2D(int befehl) override;
    bool ZeigeTab(int tab) override;
    bool MittelungsformAuswahl() override;
    int AktuellerTab() const override { return Tabs() != nullptr ? Tabs()->GetCurSel() : -1; }

    // "bearbeiten" and "drucken".
    void OnBearbeiten();
    void OnDrucken();
    // A new position has no report file to hand on: said as the output chapter says it (true).
    bool OhneAusgabedatei() const;

    ui::TabCtrl* Tabs() const { return GetControl<ui::TabCtrl>(IDC_TAB); }
    CKelfPreviewDlg2D& Seite2D() { return m_seite2D; }
    CKelfPreviewDlg3D& Seite3D() { return m_seite3D; }
    CKelfPreviewDlgAusgabe& SeiteAusgabe() { return m_ausgabe; }
    vistra::Scene2D& Legende2D() { return m_legende2D; }
    int LetzterGrafikTab() const { return m_letzterGrafikTab; }

    // The display-settings sheet for both graphic pages.
    void SetEinstellungen(EinstellungenAufruf aufruf);

    // The viewer and the print command handed the report, until they end.
    const ProgrammWache& Wache() const { return m_wache; }

protected:
    void OnSize(int cx, int cy) override;
    // Asks whether a program handed the report failed.
    void OnTimer(int timerId) override;

private:
    vistra::Scene2D m_legende2D;
    vistra::Scene2D m_legende3D;
    CKelfPreviewDlg2D m_seite2D;
    CKelfPreviewDlg3D m_seite3D;
    CKelfPreviewDlgAusgabe m_ausgabe;
    CFlatButton m_bearbeiten;
    CFlatButton m_drucken;
    CKelfData* m_model = nullptr;
    int m_letzterGrafikTab = -1;
    ProgrammWache m_wache;
};

}  // namespace kelf::vorschau

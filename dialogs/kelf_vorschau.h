#pragma once
// CKelfVorschau: the graphic preview beside the main input dialog, as far as
// the main dialog and the call protocol drive it: its input mode, toolbar
// state, hover tips, page layout with or without legends, the end of a
// pending multi-selection and the return to the last graphic tab. This class
// is the interface and a stand-in: its panes hold an empty 2D and 3D scene and
// every step is recorded (Schritte) so that the main dialog's tab switch can
// be followed. The preview container of the graphic input derives from it and
// registers itself (RegistriereVorschau); "CreatePreviewDlg" then makes that.
//
// Input modes: 0 none, 8 picking a result point. Toolbar states: 0 every
// item, 1 the last five, 2 only the settings button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/kelf_dlg_base.h"
#include "graphics/vorschau_anbindung.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"

class CKelfVorschau : public CKelfDlgBase {
public:
    static constexpr int kModusKeine = 0;
    static constexpr int kModusErgebnisPunkt = 8;

    CKelfVorschau();
    const char* GetRuntimeClassName() const override { return "CKelfPreviewDlg"; }

    bool Create(int templateId, ui::Window* parent) override;
    void SetData(CKelfData* model) override { m_model = model; }
    CKelfData* Model() const { return m_model; }

    virtual void SetEingabeModus(int modus);
    virtual void EnableToolbar(int zustand);
    virtual void SetHoverTips(bool an, int verzoegerungMs);
    // Lays the 2D and 3D pages out again, with or without their legend graphs.
    virtual void LayoutSeiten(bool mitLegende);
    // Ends a multi-selection in progress without deleting anything.
    virtual void BeendeMehrfachauswahl();
    virtual void ShowGrafikTab();
    virtual void Redraw();

    // ---- the graphic input as a script or a window adapter works it (the stand-in has none) ----
    // A tool-bar command of the 2D page; false when there is no such command.
    virtual bool Werkzeug(int /*befehl*/) { return false; }
    // A click into the 2D graph at (x, y) in m; false without a 2D page.
    virtual bool Klick2D(double /*x*/, double /*y*/) { return false; }
    // A double click into the 2D graph at (x, y) in m: the click's pick, then the edit of what it picked.
    virtual bool DoppelKlick2D(double /*x*/, double /*y*/) { return false; }
    // A key pressed on the 2D graph (vistra::Taste or another key's code); false without a 2D page.
    virtual bool Taste2D(int /*taste*/) { return false; }
    // A context-menu command of the 2D graph; false when the menu does not offer it.
    virtual bool Menue2D(int /*befehl*/) { return false; }
    // Selects a tab as the user would (0 2D, 1 3D, 2 output preview).
    virtual bool ZeigeTab(int /*tab*/) { return false; }
    // Starts picking the support lines that take the model's averaging form: the 2D page is shown
    // and, once the pick ends, the tab shown before comes back. False when there is no 2D page.
    virtual bool MittelungsformAuswahl();
    // The tab shown (0 2D, 1 3D, 2 output preview); -1 without tabs.
    virtual int AktuellerTab() const { return -1; }

    // ---- what the main dialog lends the preview (set by CKelfDlg::SetVorschau) ----
    // The host's tip callback.
    std::function<void(const std::string&)> tipAnzeige;
    // Shows the system chapter unless it is shown; true when the chapter changed.
    std::function<bool()> zeigeSystemKapitel;
    // The tab the main dialog shows.
    std::function<int()> hauptdialogTab;

    virtual int EingabeModus() const { return m_eingabeModus; }
    virtual int ToolbarZustand() const { return m_toolbar; }
    bool HoverTips() const { return m_hoverTips; }
    const std::vector<std::string>& Schritte() const { return m_schritte; }
    vistra::Scene2D& Grafik2D() { return m_grafik2D; }
    vistra::Scene3D& Grafik3D() { return m_grafik3D; }
    // Attached to the model by the main dialog: the model's redraws draw into the scenes above.
    kelf::grafik::VorschauAnbindung& Anbindung() { return m_anbindung; }

private:
    CKelfData* m_model = nullptr;
    int m_eingabeModus = kModusKeine;
    int m_toolbar = 0;
    bool m_hoverTips = false;
    std::vector<std::string> m_schritte;
    vistra::Scene2D m_grafik2D;
    vistra::Scene3D m_grafik3D;
    kelf::grafik::VorschauAnbindung m_anbindung{m_grafik2D, m_grafik3D};
};

// The preview "CreatePreviewDlg" makes: the registered container of the graphic
// input, else the stand-in above. A later registration replaces an earlier one.
using VorschauFabrik = std::function<std::unique_ptr<CKelfVorschau>()>;
void RegistriereVorschau(VorschauFabrik fabrik);
std::unique_ptr<CKelfVorschau> NeueVorschau();

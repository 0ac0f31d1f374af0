#pragma once
// CKelfPreviewDlg2D: the 2D page of the preview, where the engineer enters and
// edits the slab with the mouse. The page holds no input logic of its own: the
// input machine (CKelfPunktEingabe) runs the inputs, draws them into the
// page's graph and keeps the tool bar's state; the page hands it the graph's
// events and the tool bar's commands, lends it the dialogs and the host's
// links (system chapter, tips, settings sheet, refill after a delete), keeps
// the coordinate dialog in step with it, hands the drawing of the model the
// machine's pick filter and selection and puts the graph's input state back
// after each drawing.
//
// Coordinates: m in the slab's XY plane (y up); the catch radius is kept in
// the user's settings in cm ("Fangradius" under "QX-KELF\Einstellungen").
//
// Tool bar: the items of eingabe_werkzeuge.h; state 0 enables all, 1 only the
// last five (an input runs), 2 only the settings (result chapters). A command
// of a disabled item is not carried out.
//
// Context menu of the graph: command 10 exports the drawing to the CAD program
// (CadExport); its files stay until the next export.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chapters/system/punkt_eingabe.h"
#include "dialogs/kelf_dlg_base.h"
#include "graphics/cad_export.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "host/vorschau/einstellungen_aufruf.h"
#include "model/kelf_anbindung.h"
#include "platform/vistra/geometry.h"

namespace vistra {
class Scene2D;
}
namespace kelf::grafik {
class VorschauAnbindung;
}
namespace kelf::system {
class CKelfDlgCoord;
}

namespace kelf::vorschau {

// Tool-bar commands of the 2D page.
enum Werkzeugbefehl : int {
    kBefehlPolygon = 44001,
    kBefehlRechteck = 44009,
    kBefehlLoch = 44010,
    kBefehlLinie = 44011,
    kBefehlPunkt = 44012,
    kBefehlAuflager = 44013,
    kBefehlLast = 44014,
    kBefehlMasskette = 44015,
    kBefehlPunktVerschieben = 44016,
    kBefehlLinieVerschieben = 44017,
    kBefehlLinieTeilen = 44018,
    kBefehlPolylinie = 44019,
    kBefehlPlattenparameter = 44021,
    kBefehlMehrfachLoeschen = 44023,
    kBefehlPunktLoeschen = 44024,
    kBefehlMassketteLoeschen = 44029,
    kBefehlEinstellungen = 44030,
    kBefehlAbbrechen = 44031,
    kBefehlRasterFang = 44033,
};

class CKelfPreviewDlg2D : public CKelfDlgBase, public kelf::system::IPunktEingabe, private IKelfAnbindung {
public:
    enum : int { IDD = 2005, IDC_GRAFIK = 14030, IDC_LEGENDE = 14031 };

    // The page draws into the preview's scenes and view state; all three outlive it.
    CKelfPreviewDlg2D(vistra::Scene2D& grafik, vistra::Scene2D& legende,
                      grafik::VorschauAnbindung& anbindung);
    ~CKelfPreviewDlg2D() override;
    const char* GetRuntimeClassName() const override { return "CKelfPreviewDlg2D"; }

    // Stores the model (not owned) and makes the input machine for it; null detaches.
    void SetData(CKelfData* model) override;
    using CKelfDlgBase::Create;
    bool Create(ui::Window* parent);
    bool OnInitDialog() override;
    bool DestroyWindow() override;
    // Graph and legend on the page, with the legend beside the graph or hidden. A section line's
    // diagram has no colour field: while it is drawn the graph takes the legend's column too.
    void LayoutControls(bool mitLegende);

    // ---- tool bar ----
    // Carries out a command of the tool bar; false for an unknown or disabled one.
    bool Befehl(int id);
    void EnableToolbar(int zustand);
    int ToolbarZustand() const;
    bool WerkzeugAktiv(int id) const;
    // The tool tip of a command, cut to 79 characters.
    std::string OnToolTipText(int id) const;

    // ---- inputs ----
    // From the main dialog: a running input is cancelled and the coordinate dialog closed.
    void SetEingabeModus(int modus);
    void EndEingabe();
    void CancelEingabe();
    // Ends a multi-selection without deleting anything.
    void BeendeMehrfachauswahl();
    // Starts picking support lines for the model's averaging form; when the pick ends, the preview
    // returns to `tab` (unless 0) and the display settings open on their results page. False
    // without a model.
    bool BeginMittelungsformAuswahl(int tab);
    // Returns to the preview's tab (not 0) the averaging-form pick was started from.
    std::function<void(int tab)> zurueckZumTab;
    // A point typed into the coordinate dialog (absolute, m); `fang` 0 takes it as typed.
    void OnPunktEingabe(double x, double y, int fang, int modus) override;
    // The display-settings sheet on the page (0 symbols, 1 labels, 2 results); OK redraws.
    void ShowEinstellungen(int seite);

    // ---- graph events ----
    void OnGraphClick(double x, double y);
    void OnGraphDrag(double dx, double dy);
    void OnGraphObjectPicked(long id, double x, double y);
    void OnGraphEdit();
    // A single click on an object in mode 0, under the pick filter of a command.
    void EinzelKlick(long id);
    // The model's edit gesture on the object: selects it, or acts on it when it is selected.
    void BearbeiteGewaehltes(int id);
    void OnGraphMouseMove(double x, double y);
    void OnGraphValueAt(long id, double x, double y);
    void OnGraphMenuCommand(long befehl);
    // Escape leaves the running input, Enter ends a split, a dimension chain or a pick collection
    // (CKelfPunktEingabe::OnTaste); the page itself is never closed by a key.
    void OnGraphKey(long taste);

    // ---- access ----
    int Modus() const;
    grafik::CKelfPunktEingabe* Eingabe() { return m_eingabe.get(); }
    const std::vector<int>& Mehrfachauswahl() const;
    int Auswahlmodus() const;
    // The cursor's coordinates as the status line shows them: "x= … / y= …" (m).
    const std::string& Koordinaten() const { return m_koordinaten; }
    const grafik::CadExportErgebnis& LetzterExport() const { return m_export; }
    kelf::system::CKelfDlgCoord* KoordinatenDialog() { return m_coord.get(); }
    // The legend graph beside the drawing, where a result view draws its colour bar.
    vistra::Scene2D& Legende() { return m_legende; }

    double Fangradius = 50.0;  // cm, from the user's settings

    // The host's tip callback and the switch to the system chapter (lent by the container).
    std::function<void(const std::string&)> tipAnzeige;
    std::function<bool()> zeigeSystemKapitel;
    EinstellungenAufruf einstellungen;
    // Where the CAD program comes from (the settings unless a caller says otherwise).
    std::function<grafik::CadProgramm()> cadProgramm;

private:
    // IKelfAnbindung: what the model's drag and pick editing ask of the input.
    bool EingabeRaster(double& xcm, double& ycm) override;
    void StatusText(const std::string& text) override;
    void EingabeBeenden() override;

    void Tip(const char* datei);
    // After each event: the coordinate dialog opened, filled or closed as the machine says.
    void Abgleich();
    // Around a drawing of the model.
    void VorZeichnen();
    void NachZeichnen();
    // Whether the view drawn last has a legend beside it.
    bool HatLegende() const;
    // The plan keeps its scale and place over every drawing of the same slab in the same area.
    void HaltePlan();
    void SchliesseKoordinaten();

    vistra::Scene2D& m_grafik;
    vistra::Scene2D& m_legende;
    grafik::VorschauAnbindung& m_anbindung;
    CKelfData* m_model = nullptr;
    std::unique_ptr<grafik::CKelfPunktEingabe> m_eingabe;
    std::unique_ptr<kelf::system::CKelfDlgCoord> m_coord;
    // The chapters reach the page's input machine through this while the page exists.
    grafik::ScopedEingabeUebergabe<grafik::SeitenZugang> m_zugang;
    int m_werkzeugZustand = 0;      // while there is no machine
    bool m_mitLegende = false;      // as the page was laid out: the view's legend beside the graph
    bool m_legendenSpalte = false;  // the legend's column shown (only beside a result view)
    // The plan's click just ended the input: the pick that comes with that same click is its own and is
    // swallowed. An input ended elsewhere (the coordinate window, a key, the tool bar) leaves no such pick.
    bool m_klickBeendeteEingabe = false;
    std::string m_koordinaten;
    grafik::CadExportErgebnis m_export;
    struct Plan {
        vistra::Box fenster;        // the window the plan was fitted to
        vistra::Box punkte;         // the extents of the slab's points it was fitted for
        int breite = 0, hoehe = 0;  // the drawing area
    };
    std::optional<Plan> m_plan;
};

}  // namespace kelf::vorschau

#pragma once
// CKelfDlgCoord: the small modeless window "Koordinateneingabe" in which the
// next point of a graphic input is typed instead of clicked: absolute ("Global"),
// relative to a reference point ("Delta"), or a reference point is set first
// ("Bezugspunkt", which then switches to "Delta"). Coordinates in m; a
// decimal comma is accepted. "Setzen" hands the absolute point to the page
// set with SetSeite; without a page it does nothing. The window's position
// is kept in the user's settings ("QX-KELF\DlgCoord", "winpos_x", "winpos_y").
// Where its window would hide the slab being drawn it shows a compact form: the choice above one row of
// short-labelled fields and "Setzen", the reference point in the coordinate fields' place while it is typed.

#include <map>
#include <string>

#include "chapters/system/punkt_eingabe.h"
#include "platform/ui/compact_form.h"
#include "platform/ui/dialog.h"

namespace kelf::system {

class CKelfDlgCoord : public ui::Dialog, public ui::CompactForm {
public:
    enum : int {
        IDD = 2051,
        IDC_SETZEN = 14156,
        IDC_Y = 14182,
        IDC_X = 14183,
        IDC_GLOBAL = 14184,
        IDC_DELTA = 14185,
        IDC_BEZUGSPUNKT = 14186,
        IDC_BEZUG_X = 14187,
        IDC_BEZUG_Y = 14188,
        IDC_BEZUG_X_TEXT = 14255,
        IDC_BEZUG_Y_TEXT = 14256,
        IDC_DELTA_TEXT = 14257,
        IDC_KOORD_TEXT = 14258,
        IDC_Y_TEXT = 14259,
    };
    enum Modus : int { kGlobal = 0, kDelta = 1, kBezugspunkt = 2 };

    explicit CKelfDlgCoord(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfDlgCoord"; }

    void SetSeite(IPunktEingabe* seite) { m_seite = seite; }

    bool OnInitDialog() override;
    bool DestroyWindow() override;
    // Enter in a field presses "Setzen", the button drawn as the default: typed corners are set from the
    // keyboard alone.
    bool OnNotify(ui::Event& e) override;
    // Enter and Escape do not close the window.
    void OnOK() override {}
    void OnCancel() override {}
    void OnGlobal();
    void OnDelta();
    void OnBezugspunkt();
    void OnSetzen();
    void ShowCompact(bool compact) override;
    bool IsCompact() const override { return m_kompakt; }

    std::string m_x, m_y, m_bezugXText = "0.00", m_bezugYText = "0.00";
    int m_modus = -1;
    double m_bezugX = 0.0, m_bezugY = 0.0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Zeige(int id, bool sichtbar);
    // Shows the fields of the mode `modus` in the form shown.
    void ZeigeModus(int modus);
    IPunktEingabe* m_seite = nullptr;
    bool m_kompakt = false;
    // The full form's places and texts of the controls the compact form moves or relabels, its size and the
    // band of its frame and caption.
    std::map<int, std::pair<ui::Rect, std::string>> m_voll;
    ui::Size m_vollGroesse;
    ui::Rect m_vollRand;
};

}  // namespace kelf::system

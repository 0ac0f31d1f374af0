#pragma once
// CKelfLinieTeilen: the modal dialog "Linie teilen" that asks where a line is
// to be split: at a distance from its start point (m), at a ratio n : 1 of
// the part at the start to the part at the end, or at coordinates (m) that
// lie on the line. The split point must lie strictly between the end points,
// so that neither part has zero length. The caller sets the line's number and
// end coordinates, runs the dialog and on OK reads the result point.

#include <string>

#include "platform/ui/dialog.h"

namespace kelf::system {

class CKelfLinieTeilen : public ui::Dialog {
public:
    enum : int {
        IDD = 2056,
        IDC_NUMMER = 14214,
        IDC_START_X = 14215,
        IDC_START_Y = 14216,
        IDC_ENDE_X = 14217,
        IDC_ENDE_Y = 14218,
        IDC_LAENGE = 14219,
        IDC_ABSTAND_ART = 14220,
        IDC_VERHAELTNIS_ART = 14221,
        IDC_KOORDINATEN_ART = 14222,
        IDC_VERHAELTNIS_TEXT = 14223,
        IDC_VERHAELTNIS = 14224,
        IDC_VERHAELTNIS_EINS = 14225,
        IDC_ABSTAND_TEXT = 14226,
        IDC_ABSTAND = 14227,
        IDC_X_TEXT = 14228,
        IDC_X = 14229,
        IDC_Y_TEXT = 14230,
        IDC_Y = 14231,
        // The unit beside each length field.
        IDC_ABSTAND_EINHEIT = 14232,
        IDC_X_EINHEIT = 14233,
        IDC_Y_EINHEIT = 14234,
    };

    explicit CKelfLinieTeilen(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfLinieTeilen"; }

    bool OnInitDialog() override;
    void OnOK() override;
    // The kind of split: 0 distance, 1 ratio, 2 coordinates.
    void OnArt(int art);

    // Set by the caller.
    int m_linie = 0;
    double m_startX = 0.0, m_startY = 0.0, m_endeX = 0.0, m_endeY = 0.0;
    // Controls.
    std::string m_abstand, m_x, m_y;
    std::string m_verhaeltnis = "0";
    int m_art = -1;
    // Computed.
    double m_laenge = 0.0;
    double m_ergebnisX = 0.0, m_ergebnisY = 0.0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::string T(std::string_view text) const;
    void Zeige(int art);
};

}  // namespace kelf::system

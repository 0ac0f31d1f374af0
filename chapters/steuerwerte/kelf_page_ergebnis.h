#pragma once
// CKelfPageErgebnis: the page "Ergebnis" of the display-settings sheet. It sets
// how the current result is drawn (areas, iso lines or raster, colours, the
// value range of the colour scale, labels of line supports, decimals, the 3D
// deformation factor, the form of averaged support reactions) and the
// finite-element mesh size.
//
// Units: the range is shown in the units of the current result kind (the
// deflection, stored in m, in cm: shown = stored x 100) and stored in the
// result array's user rows (node count + 3 upper, + 4 lower limit) of the
// current case; both limits 0 keep the automatic range; limits beyond the
// extremes are pulled back to them. Raster pitches and mesh size in m; a pitch
// below 0.1 becomes 1.0. Deformation factor = 10 ^ ((position - 50) / 10) for
// the slider's 0 .. 100.
//
// A mesh size that differs by more than 0.01 m asks before the results are
// deleted: Yes deletes them (and leaves the result tabs for the system
// chapter), No keeps the old size. Nothing is lost without the question.

#include <string>

#include "chapters/steuerwerte/steuerwerte_umgebung.h"
#include "platform/ui/property_sheet.h"

class CKelfData;

namespace kelf::steuerwerte {

enum : int {
    IDD_PAGE_ERGEBNIS = 2050,
    IDC_ISOFLAECHEN = 14170,
    IDC_ISOLINIEN = 14171,
    IDC_RASTER = 14172,
    IDC_ANZ_FARBEN = 14173,
    IDC_ISO_SCHRIFT = 14177,
    IDC_TRANSPARENT = 14180,
    IDC_UMRISS = 14181,
    IDC_FARBEN = 14183,
    IDC_GRAUSTUFEN = 14184,
    IDC_LAGER_SCHRIFT = 14187,
    IDC_MITTELUNG_1 = 14189,
    IDC_MITTELUNG_2 = 14190,
    IDC_MITTELUNG_3 = 14191,
    IDC_RASTER_X = 14194,
    IDC_RASTER_Y = 14195,
    IDC_VERFORMUNG_TEXT = 14196,
    IDC_NACHKOMMA = 14213,
    IDC_NETZGROESSE = 14229,
    IDC_VON_MAX = 14167,
    IDC_BIS_MIN = 14168,
    IDC_VERFORMUNG = 14235,
    IDC_NETZ_ZEIGEN = 14207,
    IDC_AUSGABE_FUER = 14169,
    IDC_ZUWEISEN = 14156,
};

class CKelfPageErgebnis : public ui::PropertyPage {
public:
    CKelfPageErgebnis();
    const char* GetRuntimeClassName() const override { return "CKelfPageErgebnis"; }
    void SetModel(CKelfData* model) { m_model = model; }
    void SetUmgebung(IEinstellungsUmgebung* umgebung) {
        m_umgebung = umgebung ? umgebung : &StandardUmgebung();
    }

    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnSetActive() override;
    void OnCancel() override;

    // Handlers (also reached through the controls).
    void OnDrawTyp();
    void OnLagerSchrift();
    void OnVerformung();  // slider released
    void OnNetzZeigen();
    void OnZuweisen();

    // The caption of the current result and case, as the page shows it.
    static std::string Ueberschrift(const CKelfData& model);
    // Slider position of a deformation factor and back.
    static int SchiebePosition(double faktor);
    static double Verformungsfaktor(int position);

    int m_drawTyp = 0;
    std::string m_anzColor;
    std::string m_isoSchrift;
    int m_umriss = 0;
    int m_gray = 0;
    std::string m_lagerSchrift;
    std::string m_rasterX;
    std::string m_rasterY;
    int m_mittelung = 0;
    int m_nachkomma = 2;
    std::string m_netz;
    std::string m_vonMax;
    std::string m_bisMin;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void Sichtbarkeit();
    void Zeige(int id, bool sichtbar);
    // The result array, component and case of the current result; false without results.
    bool Bereich(int& komponente, int& fall) const;

    CKelfData* m_model = nullptr;
    IEinstellungsUmgebung* m_umgebung;
    double m_faktor = 1.0;  // shown = stored x factor
    double m_netzVorher = 0.0;
    double m_rasterXVorher = 0.0;
    double m_rasterYVorher = 0.0;
};

}  // namespace kelf::steuerwerte

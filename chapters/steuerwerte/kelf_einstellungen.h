#pragma once
// CKelfEinstellungen: the modal display-settings sheet "Einstellungen" with the
// pages "Symbole" (which objects get symbols, in which colours), "Beschriftung"
// (which objects are labelled in 2D and 3D, with which text, size and colour)
// and "Ergebnis" (how results are drawn; kelf_page_ergebnis.h). Each page reads
// the model's display settings when it opens and writes them on Apply and OK;
// Cancel leaves the symbols and labels as they were. Apply keeps the sheet open
// and redraws the model.
//
//     CKelfEinstellungen sheet(Tr("Einstellungen"), parent);
//     sheet.SetModel(&model);
//     if (sheet.DoModal() == ui::IDOK) model.Redraw2D(0);
//
// Colours are red + 256 green + 65536 blue. Font sizes are whole points; a size
// edit left empty stores 0. The global font factor of the labels page is not
// stored: factor = 2 ^ ((position / 100 - 2) / 2) for the slider's 0 .. 400,
// and every size shown becomes round(size x factor), 0 becoming 15.

#include <array>
#include <memory>
#include <string>

#include "chapters/steuerwerte/kelf_page_ergebnis.h"
#include "chapters/steuerwerte/steuerwerte_umgebung.h"
#include "foundation/controls/color_button.h"
#include "platform/ui/property_sheet.h"

class CKelfData;

namespace kelf::steuerwerte {

enum : int {
    IDD_PAGE_DARSTELLUNG = 2040,
    IDD_PAGE_BESCHRIFTUNG = 2041,
    IDC_BILD_2D = 14207,
    IDC_BILD_3D = 14208,
    IDC_SCHRIFTFAKTOR = 14198,
    IDC_SCHRIFTFAKTOR_TEXT = 14197,
};

// The symbols page.
class CKelfPageDarstellung : public ui::PropertyPage {
public:
    static constexpr int kAnzahlChecks = 8;
    static constexpr int kAnzahlFarben = 9;
    // Check ids in the order Punkte, Linien, Bereiche, Auflager, Lasten, Durchstanzen, Balken, DXF.
    static const std::array<int, kAnzahlChecks> kCheckIds;
    // Colour ids in the order of the symbols, then plate and hole colour.
    static const std::array<int, kAnzahlFarben> kFarbIds;

    CKelfPageDarstellung();
    const char* GetRuntimeClassName() const override { return "CKelfPageDarstellung"; }
    void SetModel(CKelfData* model) { m_model = model; }
    // Null: the standard environment (the view selection dialogs).
    void SetUmgebung(IEinstellungsUmgebung* umgebung) {
        m_umgebung = umgebung ? umgebung : &StandardUmgebung();
    }
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnSetActive() override;

    void OnBild2D();
    void OnBild3D();

    bool m_zeige2D = false;  // show the 2D picture button
    bool m_zeige3D = false;
    std::array<int, kAnzahlChecks> m_checks{};
    std::array<CColorButton, kAnzahlFarben> m_farben;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CKelfData* m_model = nullptr;
    IEinstellungsUmgebung* m_umgebung = &StandardUmgebung();
};

// The labels page.
class CKelfPageBeschriftung : public ui::PropertyPage {
public:
    static constexpr int kAnzahlObjekte =
        8;  // points, lines, regions, supports, loads, results, dimensions, beams

    struct Objekt {
        int id2D, id3D, idGroesse, idTyp, idFarbe;  // idTyp 0: no type list
    };
    static const std::array<Objekt, kAnzahlObjekte> kObjekte;

    CKelfPageBeschriftung();
    const char* GetRuntimeClassName() const override { return "CKelfPageBeschriftung"; }
    void SetModel(CKelfData* model) { m_model = model; }
    bool OnInitDialog() override;
    bool OnApply() override;
    bool OnSetActive() override;

    // The size edit and type list of an object are enabled while its 2D or 3D check is ticked.
    void Freigeben(int objekt);
    // The font slider was moved to its position: every size becomes its size at factor 1 times the
    // slider's factor, so a drag that passes many positions ends where one step to it would.
    void OnSchriftfaktor();

    std::array<int, kAnzahlObjekte> m_2D{};
    std::array<int, kAnzahlObjekte> m_3D{};
    std::array<std::string, kAnzahlObjekte> m_groesse;
    std::array<int, kAnzahlObjekte> m_typ{};
    std::array<CColorButton, kAnzahlObjekte> m_farben;
    std::string m_faktor = "1.00";

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    CKelfData* m_model = nullptr;
    // Each size at factor 1 (an empty size counts as the standard size), the factor the sizes show
    // now, and the texts as the slider last set them: a size typed since then is the new size at
    // the factor shown.
    std::array<double, kAnzahlObjekte> m_basis{};
    double m_faktorWert = 1.0;
    std::array<std::string, kAnzahlObjekte> m_gezeigt;
};

class CKelfEinstellungen : public ui::PropertySheet {
public:
    explicit CKelfEinstellungen(const std::string& caption = "Einstellungen", ui::Window* parent = nullptr,
                                int ersteSeite = 0);
    const char* GetRuntimeClassName() const override { return "CKelfEinstellungen"; }

    // The model of the sheet and its pages (set before the sheet runs).
    void SetModel(CKelfData* model);
    void SetUmgebung(IEinstellungsUmgebung* umgebung);
    // Shows the buttons for the size (and view) of 2D and 3D output pictures.
    void ZeigeBildKnoepfe(bool zweiD, bool dreiD) {
        m_darstellung.m_zeige2D = zweiD;
        m_darstellung.m_zeige3D = dreiD;
    }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CKelfPageDarstellung& Darstellung() { return m_darstellung; }
    CKelfPageBeschriftung& Beschriftung() { return m_beschriftung; }
    CKelfPageErgebnis& Ergebnis() { return m_ergebnis; }

private:
    void Neuzeichnen();

    CKelfPageDarstellung m_darstellung;
    CKelfPageErgebnis m_ergebnis;
    CKelfPageBeschriftung m_beschriftung;
    CKelfData* m_model = nullptr;
    int m_ersteSeite;
};

}  // namespace kelf::steuerwerte

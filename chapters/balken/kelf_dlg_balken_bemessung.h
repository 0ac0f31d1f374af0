#pragma once
// CKelfDlgBalkenBemessung: the modal dialog in which the engineer designs one
// beam of the slab: choose combinations, design (with or without torsion),
// look at the diagrams of the last chosen position and store the beam's
// report piece in the position document.
//
// The list position is the combination number (0 the extreme over the
// combinations); positions of combinations that are not of kind 1 are empty
// and cannot be chosen. The selection keeps the order of the clicks.

#include <memory>
#include <string>
#include <vector>

#include "chapters/balken/balken_bemessung.h"
#include "platform/ui/dialog.h"
#include "platform/vistra/scene2d.h"

class CKelfData;

namespace kelf::balken {

enum : int {
    IDD_BALKENBEMESSUNG = 2085,
    IDC_BB_LISTE = 14320,
    IDC_BB_TORSION = 14318,
    IDC_BB_BEMESSUNG = 14156,
    IDC_BB_GRAFIKEN = 14319,
    IDC_BB_BILDGROESSE = 14321,
    IDC_BB_DIAGRAMME = 14316,
};

class CKelfDlgBalkenBemessung : public ui::Dialog {
public:
    CKelfDlgBalkenBemessung(CKelfData* model, int balkenIndex, ui::Window* parent = nullptr);
    ~CKelfDlgBalkenBemessung() override;
    const char* GetRuntimeClassName() const override { return "CKelfDlgBalkenBemessung"; }

    // The section design to use (not owned); null: the library's with the material databases.
    void SetRechner(IBalkenRechner* rechner) { rechner_ = rechner; }

    bool OnInitDialog() override;
    void FillListe();
    void OnListe(int position);
    void OnTorsion();
    void OnBemessung();
    void Zeichne(int position);

    const std::vector<int>& Auswahl() const { return auswahl_; }
    vistra::Scene2D& Grafik() { return graph_; }
    int BalkenIndex() const { return index_; }

    int Torsion = 1;
    int Grafiken = 1;
    std::string Bildgroesse = "14.0";

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    IBalkenRechner& Rechner();

    CKelfData* model_;
    int index_;
    std::vector<int> auswahl_;
    std::vector<bool> waehlbar_;
    vistra::Scene2D graph_;
    IBalkenRechner* rechner_ = nullptr;
    struct Bibliothek;
    std::unique_ptr<Bibliothek> bibliothek_;
};

void DefineBalkenBemessungTemplate();

}  // namespace kelf::balken

#pragma once
// CKelfRechteckEingabe ("Rechteck eingeben"): width and height (m) of a
// rectangular plate and the corner its insertion point is: 0 bottom left,
// 1 top left, 2 top right, 3 bottom right. A decimal comma is accepted; a text
// that is not a number keeps the previous value. Sizes are not checked here:
// the rectangle input refuses a zero or negative size.

#include <string>

#include "platform/ui/dialog.h"

class CKelfRechteckEingabe : public ui::Dialog {
public:
    enum : int {
        IDD = 2030,
        IDC_HOEHE = 14135,
        IDC_BREITE = 14136,
        IDC_UNTEN_LINKS = 14137,
        IDC_OBEN_RECHTS = 14138,
        IDC_OBEN_LINKS = 14139,
        IDC_UNTEN_RECHTS = 14140,
    };
    enum Ecke : int { kUntenLinks = 0, kObenLinks = 1, kObenRechts = 2, kUntenRechts = 3 };

    explicit CKelfRechteckEingabe(ui::Window* parent = nullptr);
    const char* GetRuntimeClassName() const override { return "CKelfRechteckEingabe"; }
    bool OnInitDialog() override;
    void OnOK() override;

    double Breite = 0.0;  // m
    double Hoehe = 0.0;   // m
    int Ecke = 0;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    std::string m_breiteText;
    std::string m_hoeheText;
    int m_radio = -1;
};

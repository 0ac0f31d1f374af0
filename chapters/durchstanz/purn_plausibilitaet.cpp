#include "chapters/durchstanz/purn_plausibilitaet.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/vardef/text_format.h"
#include "punching/modell/durchstanz_meldungen.h"
#include "punching/modell/durchstanz_uebernahme.h"
#include "punching/purn_aussparungen.h"
#include "punching/purn_bereich.h"
#include "punching/purn_daten.h"
#include "punching/purn_norm.h"

namespace kelf::durchstanz {
namespace {

constexpr double kNull = 1e-6;

bool Null(const CFormulaValue& v) {
    return std::fabs(v.GetValue()) < kNull;
}

void Zeile(std::string& text, const std::string& zeile) {
    text += zeile;
    text += "\r\n";
}

void Nenne(std::string& liste, std::string_view name) {
    if (!liste.empty()) liste += ", ";
    liste += name;
}

std::string Nummeriert(std::string_view name, int i) {
    return std::string(name) + " " + std::to_string(i + 1);
}

}  // namespace

std::string CheckEingaben(const CPurnDaten& f) {
    std::string text;
    if (!f.Lesefehler().empty()) Zeile(text, f.Lesefehler());
    if (f.iNode < 0) Zeile(text, KeinKnotenText());
    if (Null(f.D)) Zeile(text, Text("Keine Plattendicke vorhanden."));
    // A circular column is given by its diameter Dst alone, which every check reads; its Bst
    // means nothing.
    if (Null(purn::KreisStuetze(f.Fall) ? f.Dst : f.Bst)) Zeile(text, Text("Breite =0.0 nicht erlaubt."));
    if (purn::RechteckStuetze(f.Fall) && Null(f.Dst)) Zeile(text, Text("Dicke =0.0 nicht erlaubt."));
    if (Null(f.Dboeta)) Zeile(text, Text("cx = 0.0 nicht erlaubt."));
    if (Null(f.Dboksi)) Zeile(text, Text("cy = 0.0 nicht erlaubt."));
    if (f.Lf <= 0) Zeile(text, Text("Keine Lasten vorhanden."));

    // Sizes: neither negative nor without a value.
    const struct {
        std::string_view name;
        const CFormulaValue& wert;
    } groessen[] = {{"D", f.D},   {"cx", f.Dboeta}, {"cy", f.Dboksi}, {"Bst", f.Bst},  {"Dst", f.Dst},
                    {"Hs", f.Hs}, {"Lsx", f.Lsx},   {"Lsy", f.Lsy},   {"as,x", f.Asx}, {"as,y", f.Asy},
                    {"Rd", f.Rd}, {"Rb", f.Rb},     {"lx", f.Lx},     {"ly", f.Ly}};
    std::string keineZahl, negativ;
    for (const auto& g : groessen) {
        const double v = g.wert.GetValue();
        if (!std::isfinite(v))
            Nenne(keineZahl, g.name);
        else if (v < 0.0)
            Nenne(negativ, g.name);
    }
    if (!std::isfinite(f.X.GetValue()) || !std::isfinite(f.Y.GetValue())) Nenne(keineZahl, "X/Y");
    const int lasten = std::clamp(f.Lf, 0, CPurnDaten::kMaxLasten);
    for (int i = 0; i < lasten; ++i) {
        const PurnLast& l = f.Lasten[static_cast<std::size_t>(i)];
        for (const CFormulaValue* v : {&l.Mx, &l.My, &l.Mxy, &l.Aufla, &l.Adyn, &l.Lfakt, &l.Pressung})
            if (!std::isfinite(v->GetValue())) {
                Nenne(keineZahl, Nummeriert(Text("Last"), i));
                break;
            }
    }
    const int oeffnungen = std::clamp(f.Naus, 0, CPurnDaten::kMaxAussparungen);
    std::vector<std::string> ausserhalb;
    for (int i = 0; i < oeffnungen; ++i) {
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        bool zahl = true;
        for (const CFormulaValue* v : {&a.Baus, &a.Daus, &a.Xaus, &a.Yaus})
            zahl = zahl && std::isfinite(v->GetValue());
        if (!zahl)
            Nenne(keineZahl, Nummeriert(Text("Aussparung"), i));
        else if (std::string grund = purn::AussparungAusserhalb(f, i); !grund.empty())
            ausserhalb.push_back(std::move(grund));
    }
    if (!keineZahl.empty()) Zeile(text, Text("Keine gültige Zahl: %s.", {keineZahl}));
    if (!negativ.empty()) Zeile(text, Text("Negative Werte sind nicht erlaubt: %s.", {negativ}));
    for (const std::string& grund : ausserhalb) Zeile(text, grund + ".");
    if (const std::string kopf = purn::KopfOhneHoehe(f); !kopf.empty()) Zeile(text, kopf + ".");

    const double d = f.D.GetValue(), cx = f.Dboeta.GetValue(), cy = f.Dboksi.GetValue();
    const double hm = d - (cx + cy) / 2.0;
    if (d >= kNull && std::isfinite(hm) && cx >= 0.0 && cy >= 0.0 && hm <= 0.0)
        Zeile(text, Text("Keine statische Nutzhöhe: hm = D - (cx + cy)/2 = %.2lf cm.", {hm}));

    // An opening the perimeter cannot take (its angle is not defined), once the sizes are sound.
    bool ungueltig = false;
    if (keineZahl.empty() && negativ.empty() && ausserhalb.empty())
        for (int i = 0; i < oeffnungen; ++i)
            if (const std::string grund = AussparungUngueltig(f, i); !grund.empty()) {
                Zeile(text, grund);
                ungueltig = true;
            }
    if (ungueltig || !ausserhalb.empty()) Zeile(text, AussparungNeuBestimmen());
    return text;
}

}  // namespace kelf::durchstanz

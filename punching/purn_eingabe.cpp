#include "punching/purn_eingabe.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/tramo/tramo.h"
#include "punching/purn_aussparungen.h"
#include "punching/purn_bereich.h"
#include "punching/purn_norm.h"

namespace {

PurnStatus Ungueltig(std::string_view feld) {
    std::string text = TRAMO_Translate("Vomo Ausgabe", "morv_o_purn_lib", "Du1045", "Ungültige Eingabe: %s");
    if (const auto pos = text.find("%s"); pos != std::string::npos) text.replace(pos, 2, feld);
    return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, std::move(text));
}

std::string Nummeriert(std::string_view feld, int i) {
    std::string s(feld);
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, i + 1);
    s += ' ';
    s.append(buf, r.ptr);
    return s;
}

}  // namespace

PurnStatus PruefeEingaben(const CPurnDaten& f) {
    if (!f.Lesefehler().empty()) return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, f.Lesefehler());
    if (f.Fall < 0 || f.Fall > 8) return Ungueltig("Fall");
    if (f.Lage < 0 || f.Lage > 3) return Ungueltig("Lage");
    if (!purn::GueltigeNorm(f.BemV)) return Ungueltig("BemV");
    if (f.Lf < 0 || f.Lf > CPurnDaten::kMaxLasten) return Ungueltig("Lf");
    if (f.Naus < 0 || f.Naus > CPurnDaten::kMaxAussparungen) return Ungueltig("Naus");

    // A ticked head without its height, before the sizes: its range says what is missing.
    if (std::string kopf = purn::KopfOhneHoehe(f); !kopf.empty()) return Ungueltig(kopf);

    const struct {
        std::string_view name;
        const CFormulaValue& wert;
    } groessen[] = {{"D", f.D},   {"Dboksi", f.Dboksi}, {"Dboeta", f.Dboeta}, {"Bst", f.Bst}, {"Dst", f.Dst},
                    {"Hs", f.Hs}, {"Lsx", f.Lsx},       {"Lsy", f.Lsy},       {"Asx", f.Asx}, {"Asy", f.Asy},
                    {"Rd", f.Rd}, {"Rb", f.Rb},         {"Lx", f.Lx},         {"Ly", f.Ly}};
    for (const auto& g : groessen) {
        const double v = g.wert.GetValue();
        if (!std::isfinite(v) || v < 0.0) return Ungueltig(g.name);
    }
    if (!std::isfinite(f.X.GetValue())) return Ungueltig("X");
    if (!std::isfinite(f.Y.GetValue())) return Ungueltig("Y");
    // The column: positive, and no wider than the input takes.
    if (!purn::ImBereich(f.Dst.GetValue(), purn::kStuetzenMass))
        return Ungueltig(purn::AusserhalbText("Dst", f.Dst.GetValue(), purn::kStuetzenMass));
    if (purn::RechteckStuetze(f.Fall) && !purn::ImBereich(f.Bst.GetValue(), purn::kStuetzenMass))
        return Ungueltig(purn::AusserhalbText("Bst", f.Bst.GetValue(), purn::kStuetzenMass));
    const double hm = f.D.GetValue() - (f.Dboksi.GetValue() + f.Dboeta.GetValue()) / 2.0;
    if (!(hm > 0.0)) return Ungueltig("hm");

    for (int i = 0; i < f.Lf; ++i) {
        const PurnLast& l = f.Lasten[static_cast<std::size_t>(i)];
        for (const CFormulaValue* v : {&l.Mx, &l.My, &l.Mxy, &l.Aufla, &l.Adyn, &l.Lfakt, &l.Pressung})
            if (!std::isfinite(v->GetValue())) return Ungueltig(Nummeriert("Last", i));
    }
    // The openings come from the slab's holes: the engineer mends the hole, if need be, and takes the
    // point over again rather than looking for a field to type into.
    const std::string neuSuchen = " " + AussparungNeuBestimmen();
    for (int i = 0; i < f.Naus; ++i) {
        if (std::string grund = purn::AussparungAusserhalb(f, i); !grund.empty())
            return Ungueltig(grund + "." + neuSuchen);
        if (std::string grund = AussparungUngueltig(f, i); !grund.empty())
            return PurnStatus::Fehler(PurnStatusArt::UngueltigeEingabe, grund + neuSuchen);
    }
    return {};
}

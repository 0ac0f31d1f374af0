#include "chapters/ergebnisse/ergebnis_auswahl.h"

#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"

namespace kelf::ergebnisse {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgErgebnisse");
}

struct TypZeile {
    int typ;
    int itemData;
    const char* ordner;
    const char* unterordner;  // "" for none
    const char* name;
};

constexpr TypZeile kTypen[] = {
    {0, 101, "Verformungen", "", "Verschiebung vz [cm]"},
    {1, 201, "Schnittgrößen", "", "Moment mxx [kNm/m]"},
    {2, 202, "Schnittgrößen", "", "Moment myy [kNm/m]"},
    {3, 203, "Schnittgrößen", "", "Moment mxy [kNm/m]"},
    {4, 204, "Schnittgrößen", "", "Querkraft vx [kN/m]"},
    {5, 205, "Schnittgrößen", "", "Querkraft vy [kN/m]"},
    {6, 206, "Schnittgrößen", "", "Querkraft v,res [kN/m]"},
    {7, 207, "Schnittgrößen", "", "bem. Querkraft ved [kN/m]"},
    {8, 301, "Auflager", "Auflagerkräfte", "Kraft Az [kN]"},
    {9, 302, "Auflager", "Auflagerkräfte", "Moment Rx [kNm]"},
    {10, 303, "Auflager", "Auflagerkräfte", "Moment Ry [kNm]"},
    {11, 304, "Auflager", "Auflagerreaktionen", "Kraft Azr [kN/m]"},
    {12, 305, "Auflager", "Auflagerreaktionen", "Moment Rxr [kNm/m]"},
    {13, 306, "Auflager", "Auflagerreaktionen", "Moment Ryr [kNm/m]"},
    {14, 307, "Auflager", "gemittelte Auflagereaktionen", "Kraft Azm [kN/m]"},
    {15, 308, "Auflager", "gemittelte Auflagereaktionen", "Moment Rxm [kNm/m]"},
    {16, 309, "Auflager", "gemittelte Auflagereaktionen", "Moment Rym [kNm/m]"},
    {17, 401, "Bewehrung", "", "Biegebew. unten Rtg. u [cm²/m]"},
    {18, 402, "Bewehrung", "", "Biegebew. unten Rtg. v [cm²/m]"},
    {19, 403, "Bewehrung", "", "Biegebew. oben Rtg. u [cm²/m]"},
    {20, 404, "Bewehrung", "", "Biegebew. oben Rtg. v [cm²/m]"},
    {21, 405, "Bewehrung", "", "Schubbew. Rtg. u [cm²/m] Längseisen"},
    {22, 406, "Bewehrung", "", "Schubbew. Rtg. v [cm²/m] Längseisen"},
    {23, 407, "Bewehrung", "", "Schubbew. Rtg. u [cm²/m] Bügel"},
    {24, 408, "Bewehrung", "", "Schubbew. Rtg. v [cm²/m] Bügel"},
};

}  // namespace

std::optional<TypAuswahl> TypAusItemData(int d) {
    if (d == 501) return TypAuswahl{37, 0};
    if (d == 502) return TypAuswahl{37, 1};
    for (const TypZeile& z : kTypen)
        if (z.itemData == d) return TypAuswahl{z.typ, 0};
    return std::nullopt;
}

int ItemDataAusTyp(int typ, int bettungsArt) {
    if (typ == 37) return bettungsArt == 1 ? 502 : 501;
    for (const TypZeile& z : kTypen)
        if (z.typ == typ) return z.itemData;
    return 0;
}

int KomponenteAusTyp(int typ, int bettungsArt) {
    if (typ >= 14 && typ <= 16) return typ - 6;
    if (typ == 37) return bettungsArt;
    return typ;
}

int AnzahlLF(const CKelfData& m) {
    return m.Ergebnis.HasData() ? m.Ergebnis.GetLoadCaseCount() : m.AnzahlLastfaelle;
}

int AnzahlLK(const CKelfData& m) {
    return m.Ergebnis.HasData() ? m.Ergebnis.GetCombinationCount() : static_cast<int>(m.Kollektive.size());
}

std::optional<int> FallAusItemData(int d, int lf, int n) {
    if (d == 100) return lf;
    if (d > 100 && d < 200) return d - 101;
    if (d == 200) return lf + n;
    if (d > 200) return lf + (d - 200);
    return std::nullopt;
}

std::vector<BaumEintrag> FallBaum(const CKelfData& model) {
    std::vector<BaumEintrag> baum;
    const int lf = AnzahlLF(model);
    const std::string lastfaelle = T("Lastfälle");
    for (int k = 0; k <= lf; ++k) {
        if (k == 0)
            baum.push_back({lastfaelle + " \\" + T("Extremum"), 100});
        else
            baum.push_back({lastfaelle + " \\" + T("Lastfall") + " [" + std::to_string(k) + "]", 100 + k});
    }
    const std::string kollektive = T("Lastkollektive");
    for (std::size_t i = 0; i < model.Kollektive.size(); ++i) {
        if (i == 0)
            baum.push_back({kollektive + " \\" + T("Extremum"), 200});
        else
            baum.push_back(
                {kollektive + " \\" + T("LK") + " [" + std::to_string(i) + "]," + model.Kollektive[i].Name,
                 200 + static_cast<int>(i)});
    }
    return baum;
}

std::vector<BaumEintrag> TypBaum(bool mitBettung) {
    std::vector<BaumEintrag> baum;
    for (const TypZeile& z : kTypen) {
        std::string pfad = T(z.ordner) + "\\";
        if (*z.unterordner != '\0') pfad += T(z.unterordner) + "\\";
        baum.push_back({pfad + T(z.name), z.itemData});
    }
    if (mitBettung) baum.push_back({T("Bettung") + "\\" + T("Bodenspannung [kN/m²]"), 501});
    return baum;
}

std::vector<BaumEintrag> BettungsEintraege(bool extremFall) {
    const std::string ordner = T("Bettung") + "\\";
    if (extremFall)
        return {{ordner + T("Bodenspannung max.[kN/m²]"), 501},
                {ordner + T("Bodenspannung min.[kN/m²]"), 502}};
    return {{ordner + T("Bodenspannung [kN/m²]"), 501}};
}

std::vector<std::string> PfadTeile(const std::string& pfad) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    while (start <= pfad.size()) {
        const std::size_t ende = pfad.find('\\', start);
        const std::string teil =
            pfad.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (!teil.empty()) teile.push_back(teil);
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    return teile;
}

}  // namespace kelf::ergebnisse

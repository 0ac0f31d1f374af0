#include "chapters/ergebnisse/ergebnis_ablesung_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "chapters/ergebnisse/ergebnis_auswahl.h"
#include "evaluation/ausgabe_text.h"
#include "graphics/ergebnis_ansicht.h"
#include "model/kelf_data.h"
#include "model/knoten_am_punkt.h"

namespace kelf::ergebnisse {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgErgebnisse");
}

const char* const kStrich = "------------------------------------------------------------";

std::string Kopf(const char* titel, const CKelfFEKnoten& k) {
    return T(titel) + "\nX = " + grafik::Zahl(k.x, 2) + " [m]\t Y = " + grafik::Zahl(k.y, 2) + " [m]\n" +
           kStrich;
}

std::string Zeilen(std::initializer_list<std::pair<const char*, std::pair<double, const char*>>> zeilen,
                   int stellen) {
    std::string s;
    // A node not designed has no reinforcement to read (NaN from AblesungsWert).
    for (const auto& [name, wert] : zeilen)
        s += std::string("\n") + name + "\t= " +
             (std::isnan(wert.first) ? std::string(grafik::kNichtBemessenKurz)
                                     : grafik::Zahl(wert.first, stellen)) +
             "\t[" + wert.second + "]";
    return s;
}

std::string CrLf(const std::string& text) {
    std::string s;
    for (const char c : text) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

}  // namespace

std::string AblesungsText(const CKelfData& model, int knoten, int bettungsArt) {
    const int typ = model.ErgebnisKomponente;
    const int fall = model.ErgebnisFall;
    if (knoten < 0 || static_cast<std::size_t>(knoten) >= model.FEKnoten.size() || typ < 0 || fall < 0)
        return "";
    const CKelfFEKnoten& k = model.FEKnoten[static_cast<std::size_t>(knoten)];
    const int st = model.Nachkommastellen;
    auto w = [&](int c) { return model.Ergebnis.Get(knoten, fall, c); };
    std::string text;
    if (typ <= 7) {
        text = Kopf("Schnittgrößen bei:", k) + Zeilen({{"vz", {w(0) * 100.0, "cm"}},
                                                       {"mxx", {w(1), "kNm/m"}},
                                                       {"myy", {w(2), "kNm/m"}},
                                                       {"mxy", {w(3), "kNm/m"}},
                                                       {"vx", {w(4), "kN/m"}},
                                                       {"vy", {w(5), "kN/m"}},
                                                       {"v,res", {w(6), "kN/m"}},
                                                       {"ved", {w(7), "kN/m"}}},
                                                      st);
    } else if (typ <= 10) {
        text = Kopf("Auflagerkraft bei:", k) +
               Zeilen({{"Az", {w(8), "kN"}}, {"Rx", {w(9), "kNm"}}, {"Ry", {w(10), "kNm"}}}, st);
    } else if (typ <= 16) {
        text = Kopf("Auflagerreakt. bei:", k) +
               Zeilen({{"Az", {w(11), "kN/m"}}, {"Rx", {w(12), "kNm/m"}}, {"Ry", {w(13), "kNm/m"}}}, st);
    } else if (typ <= 24) {
        double as[8];
        for (int i = 0; i < 8; ++i) as[i] = grafik::AblesungsWert(model, knoten, fall, 17 + i, 0);
        text = Kopf("Bewehrung bei:", k) + Zeilen({{"unten u", {as[0], "cm²/m"}},
                                                   {"unten v", {as[1], "cm²/m"}},
                                                   {"oben u", {as[2], "cm²/m"}},
                                                   {"oben v", {as[3], "cm²/m"}},
                                                   {"schub u,l", {as[4], "cm²/m"}},
                                                   {"schub v,l", {as[5], "cm²/m"}},
                                                   {"schub u,w", {as[6], "cm²/m"}},
                                                   {"schub v,w", {as[7], "cm²/m"}}},
                                                  st);
    } else if (typ == 37) {
        text = Kopf("Bodenspannung bei:", k) +
               Zeilen({{"sigma", {model.BettungsErgebnis.Feld.Get(knoten, fall, bettungsArt), "kN/m²"}}}, st);
    } else {
        return "";
    }
    return CrLf(text);
}

std::string AblesungBei(const CKelfData& model, double x, double y, int bettungsArt) {
    if (model.ErgebnisKomponente < 0 || model.ErgebnisFall < 0) return "";
    return AblesungsText(model, KnotenAmPunkt(model, x, y), bettungsArt);
}

std::string AusgabepunktAnhaengen(const std::string& liste, int nummer) {
    std::string s = liste + "," + std::to_string(nummer);
    if (!s.empty() && s.front() == ',') s.erase(0, 1);
    return s;
}

std::string NormiereAusgabeliste(const std::string& liste) {
    std::string s;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == ',' && i + 1 < liste.size() && liste[i + 1] == ',') {
            s += ',';
            ++i;
            continue;
        }
        s += liste[i];
    }
    if (!s.empty() && s.back() == ',') s.pop_back();
    return s;
}

}  // namespace kelf::ergebnisse

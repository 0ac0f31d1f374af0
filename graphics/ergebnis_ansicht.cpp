#include "graphics/ergebnis_ansicht.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics/beschriftung.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/vistra/number_format.h"

namespace kelf::grafik {

bool IstFeldArt(int art) {
    return (art >= 0 && art <= 7) || (art >= 17 && art <= 24) || art == 37;
}

bool IstLagerArt(int art) {
    return art >= 8 && art <= 16;
}

bool IstBildArt(int art) {
    return IstFeldArt(art) || IstLagerArt(art);
}

double Anzeigefaktor(int art) {
    return art == 0 ? 100.0 : 1.0;
}

std::string Einheit(int art) {
    if (art == 0) return "cm";
    if (art >= 1 && art <= 3) return "kNm/m";
    if (art >= 4 && art <= 7) return "kN/m";
    if (art == 8) return "kN";
    if (art == 9 || art == 10) return "kNm";
    if (art == 11 || art == 14) return "kN/m";
    if (art == 12 || art == 13 || art == 15 || art == 16) return "kNm/m";
    if (art >= 17 && art <= 24) return "cm²/m";
    if (art == 37) return "kN/m²";
    return {};
}

const CErgebnisFeld& FeldVon(const CKelfData& model, int art) {
    return art == 37 ? model.BettungsErgebnis.Feld : model.Ergebnis;
}

int KomponenteVon(int art, int bettungsKomponente) {
    if (art >= 14 && art <= 16) return art - 6;
    if (art == 37) return bettungsKomponente;
    return art;
}

std::optional<std::string> PruefeAnsicht(const CKelfData& model, const ErgebnisAnsicht& a) {
    if (!model.HatErgebnisse())
        return model.OhneGueltigeErgebnisse.empty() ? Tx("Position nicht berechnet: keine Ergebnisse")
                                                    : model.OhneGueltigeErgebnisse;
    if (!IstBildArt(a.ErgebnisTyp))
        return "Ergebnisart " + std::to_string(a.ErgebnisTyp) + " wird nicht dargestellt";
    const CErgebnisFeld& feld = FeldVon(model, a.ErgebnisTyp);
    if (a.ErgebnisTyp == 37) {
        if (!feld.HasData()) return std::string("keine Bodenspannungen berechnet");
        if (a.BettungsKomponente != 0 && a.BettungsKomponente != 1)
            return "Bodenspannungskomponente " + std::to_string(a.BettungsKomponente) + " gibt es nicht";
    }
    // The spare slot after the combination extremum holds nothing.
    if (a.ErgebnisFall < 0 || a.ErgebnisFall > feld.SlotCombinationExtremum())
        return "Lastfall/Lastkollektiv " + std::to_string(a.ErgebnisFall) + " gibt es nicht";
    return std::nullopt;
}

bool GrundbewehrungAktiv(const CKelfData& model) {
    return !model.Grundbewehrung.empty() && model.Grundbewehrung.front().Eigene == 1;
}

double NachGrundbewehrung(const CKelfData& model, int knoten, int art, double roh) {
    if (art < 17 || art > 22 || !GrundbewehrungAktiv(model)) return roh;
    if (knoten < 0 || static_cast<std::size_t>(knoten) >= model.FEKnoten.size()) return roh;
    const int platte = model.FEKnoten[static_cast<std::size_t>(knoten)].RegionsNummer;
    if (platte < 0 || static_cast<std::size_t>(platte) >= model.Grundbewehrung.size()) return roh;
    const CKelfGrundbewehrung& g = model.Grundbewehrung[static_cast<std::size_t>(platte)];
    double abzug = 0.0;
    if (art <= 20) {
        abzug = g.AsVorhanden[static_cast<std::size_t>(art - 17)];
    } else {
        // Shear by longitudinal bars counts the basic reinforcement only where the plate says so.
        if (g.SchubModus != 1) return roh;
        abzug = art == 21 ? g.AsVorhanden[0] + g.AsVorhanden[2] : g.AsVorhanden[1] + g.AsVorhanden[3];
    }
    return std::max(roh - abzug, 0.0);
}

bool IstNichtBemessen(int art, double roh) {
    return art >= 17 && art <= 24 && roh == results::kNotDesignedMark;
}

int AnzahlNichtBemessen(std::span<const double> werte) {
    return static_cast<int>(
        std::count_if(werte.begin(), werte.end(), [](double v) { return std::isnan(v); }));
}

std::string NichtBemessenText(int anzahl) {
    return Tx("nicht bemessen:") + " " + std::to_string(anzahl) + " " + Tx("Knoten");
}

double AblesungsWert(const CKelfData& model, int knoten, int fall, int art, int bettungsKomponente) {
    const CErgebnisFeld& feld = FeldVon(model, art);
    double wert = feld.Get(knoten, fall, KomponenteVon(art, bettungsKomponente));
    if (IstNichtBemessen(art, wert)) return std::numeric_limits<double>::quiet_NaN();
    if ((art == 21 || art == 22) && fall == feld.SlotCombinationExtremum()) {
        // The stored envelope value may come from a combination that needs no longitudinal shear
        // reinforcement here; the one governing the shear decides.
        const int massgebend = static_cast<int>(feld.Get(knoten, fall, art + 10));
        if (feld.Get(knoten, feld.GetLoadCaseCount() + massgebend, art) < 0.01) wert = 0.0;
    }
    return NachGrundbewehrung(model, knoten, art, wert);
}

std::vector<double> Knotenwerte(const CKelfData& model, const ErgebnisAnsicht& a, int art) {
    const int n = static_cast<int>(model.FEKnoten.size());
    std::vector<double> werte(static_cast<std::size_t>(n), 0.0);
    if (art < 0) return werte;
    const CErgebnisFeld& feld = FeldVon(model, art);
    const int c = KomponenteVon(art, a.BettungsKomponente);
    for (int i = 0; i < n; ++i) {
        const double roh = feld.Get(i, a.ErgebnisFall, c);
        // The mark less the basic reinforcement would read as steel.
        werte[static_cast<std::size_t>(i)] = IstNichtBemessen(art, roh)
                                                 ? std::numeric_limits<double>::quiet_NaN()
                                                 : NachGrundbewehrung(model, i, art, roh);
    }
    return werte;
}

Wertebereich AutomatischerBereich(const CKelfData& model, const ErgebnisAnsicht& a, int art,
                                  std::span<const double> werte) {
    // The stored extremes hold the mark of nodes not designed: the range is that of the nodes with a value.
    if (art >= 17 && art <= 24 && (GrundbewehrungAktiv(model) || AnzahlNichtBemessen(werte) > 0)) {
        std::optional<Wertebereich> b;
        for (const double v : werte) {
            if (std::isnan(v)) continue;
            if (!b) b = Wertebereich{v, v};
            b->vMin = std::min(b->vMin, v), b->vMax = std::max(b->vMax, v);
        }
        return b.value_or(Wertebereich{});
    }
    const CErgebnisFeld& feld = FeldVon(model, art);
    const int c = KomponenteVon(art, a.BettungsKomponente);
    return {feld.Get(feld.RowMinimum(), a.ErgebnisFall, c), feld.Get(feld.RowMaximum(), a.ErgebnisFall, c)};
}

bool IstNullFeld(const CKelfData& model, int art, const Wertebereich& b) {
    const double groesste = std::max(std::fabs(b.vMin), std::fabs(b.vMax)) * Anzeigefaktor(art);
    return UnterAnzeige(groesste, Stellen(model, art, groesste));
}

Wertebereich Farbbereich(const CKelfData& model, const ErgebnisAnsicht& a, std::span<const double> werte) {
    const int art = a.ErgebnisTyp;
    const CErgebnisFeld& feld = FeldVon(model, art);
    const int c = KomponenteVon(art, a.BettungsKomponente);
    const int n = feld.GetNodeCount();
    Wertebereich b{feld.Get(n + 4, a.ErgebnisFall, c), feld.Get(n + 3, a.ErgebnisFall, c)};
    if (std::fabs(b.vMax) < 1e-6 && std::fabs(b.vMin) < 1e-6) {
        b = AutomatischerBereich(model, a, art, werte);
        // Round-off of a zero field would otherwise spread over every colour.
        if (IstNullFeld(model, art, b)) return {0.0, 0.0};
    }
    if (b.vMax < b.vMin) std::swap(b.vMax, b.vMin);
    // Nor may the round-off of a uniform field (a raft settling evenly): one colour, one value.
    const double f = Anzeigefaktor(art);
    const int d = Stellen(model, art, std::max(std::fabs(b.vMin), std::fabs(b.vMax)) * f);
    if (Zahl(b.vMin * f, d) == Zahl(b.vMax * f, d)) b.vMin = b.vMax;
    return b;
}

std::string Zahl(double wert, int nachkommastellen) {
    const int d = std::clamp(nachkommastellen, 0, 12);
    std::string s = vistra::FormatNumber("%." + std::to_string(d) + "lf", wert);
    // A value that rounds to zero is zero: "-0.00" would read as a result of its own.
    if (s.starts_with('-') && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

std::string GrenzeText(double wert, int nachkommastellen) {
    // A bound is the real extreme: one too small for the usual decimals (−0.0016 cm at two) keeps
    // two significant digits instead of reading "0.00".
    int d = std::clamp(nachkommastellen, 0, 12);
    // Round-off (below the half of two more decimals) stays zero.
    if (wert != 0.0 && std::isfinite(wert) && std::fabs(wert) < 0.5 * std::pow(10.0, -d) &&
        std::fabs(wert) >= 0.5 * std::pow(10.0, -d - 2))
        while (d < 8 && std::fabs(wert) < std::pow(10.0, 1 - d)) ++d;
    return Zahl(wert, d);
}

std::string StatusZweierArten(const CKelfData& model, const ErgebnisAnsicht& a, std::span<const double> werte,
                              std::span<const double> werte2) {
    Wertebereich b = AutomatischerBereich(model, a, a.ErgebnisTyp, werte);
    for (const double v : werte2) b.vMin = std::min(b.vMin, v), b.vMax = std::max(b.vMax, v);
    const std::string e = " [cm²/m]";
    std::string text("Max= ");
    text += GrenzeText(b.vMax, model.Nachkommastellen);
    text += e;
    text += " / Min= ";
    text += GrenzeText(b.vMin, model.Nachkommastellen);
    text += e;
    if (GrundbewehrungAktiv(model)) text += " zur Grundbewehrung zuzulegen";
    if (const int n = std::max(AnzahlNichtBemessen(werte), AnzahlNichtBemessen(werte2)); n > 0)
        text += "; " + NichtBemessenText(n);
    return text;
}

bool UnterAnzeige(double groesste, int nachkommastellen) {
    const int d = std::clamp(nachkommastellen, 0, 12);
    return !(std::fabs(groesste) >= 0.5 * std::pow(10.0, -d));
}

int Stellen(const CKelfData& model, int art, double groesste) {
    const int d = model.Nachkommastellen;
    if (art != 0 || !std::isfinite(groesste) || groesste == 0.0 || !UnterAnzeige(groesste, d)) return d;
    return std::max(d, 4);
}

std::string StatusText(const CKelfData& model, const ErgebnisAnsicht& a, std::span<const double> werte,
                       double summe) {
    const int art = a.ErgebnisTyp;
    const int d = model.Nachkommastellen;
    if (IstLagerArt(art)) {
        const int c = KomponenteVon(art, 0);
        const int welche = (c - 8) % 3;
        static constexpr const char* kName[3] = {"Summe Az = ", "Summe Rx = ", "Summe Ry = "};
        static constexpr const char* kEinheit[3] = {" [kN]", " [kNm]", " [kNm]"};
        return kName[welche] + Zahl(summe, d) + kEinheit[welche];
    }
    if (!IstFeldArt(art)) return {};
    // Not a node with a value: no extremes to state ("Max= 0.00" would read as a result).
    if (const int n = AnzahlNichtBemessen(werte); n > 0 && static_cast<std::size_t>(n) == werte.size())
        return Tx("keine Werte") + "; " + NichtBemessenText(n);
    const Wertebereich b = AutomatischerBereich(model, a, art, werte);
    const double f = Anzeigefaktor(art);
    std::string e = " [";
    e += Einheit(art);
    e += ']';
    std::string text = "Max= " + GrenzeText(b.vMax * f, d) + e + " / Min= " + GrenzeText(b.vMin * f, d) + e;
    if (art >= 17 && art <= 22 && GrundbewehrungAktiv(model)) text += " zur Grundbewehrung zuzulegen";
    if (const int n = AnzahlNichtBemessen(werte); n > 0) text += "; " + NichtBemessenText(n);
    return text;
}

std::optional<EinheitlicherWert> EinheitlicherWertVon(const CKelfData& model, const ErgebnisAnsicht& a) {
    if (PruefeAnsicht(model, a)) return std::nullopt;
    // A support extremum without combinations is not zero but impossible, and its picture says so.
    if (IstLagerArt(a.ErgebnisTyp) && a.ErgebnisFall == model.Ergebnis.GetLoadCaseCount() &&
        model.Ergebnis.GetCombinationCount() == 0)
        return std::nullopt;
    std::optional<EinheitlicherWert> ergebnis;
    for (const int art : {a.ErgebnisTyp, a.ErgebnisTyp2}) {
        if (art < 0) continue;
        const std::vector<double> werte = Knotenwerte(model, a, art);
        if (werte.empty()) return std::nullopt;
        double lo = werte.front(), hi = werte.front();
        for (const double v : werte) {
            if (!std::isfinite(v)) return std::nullopt;
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        const double f = Anzeigefaktor(art);
        const int d = Stellen(model, art, std::max(std::fabs(lo), std::fabs(hi)) * f);
        const std::string text = Zahl(hi * f, d);
        if (Zahl(lo * f, d) != text) return std::nullopt;
        if (ergebnis && Zahl(ergebnis->wert, ergebnis->stellen) != text) return std::nullopt;
        ergebnis = EinheitlicherWert{hi * f, d};
    }
    return ergebnis;
}

std::string EinheitlichHinweis(int art, const EinheitlicherWert& e) {
    return Tx("alle Werte") + " " + Zahl(e.wert, e.stellen) + " [" + Einheit(art) + "]";
}

std::string NullHinweis(const CKelfData& model, int art) {
    const double f = Anzeigefaktor(art);
    return Tx("alle Werte") + " " + Zahl(0.0 * f, model.Nachkommastellen) + " [" + Einheit(art) +
           "]: " + Tx("als null dargestellt");
}

}  // namespace kelf::grafik

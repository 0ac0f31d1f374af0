// The bedding chapter: selection pass over the chapter's codes, the parameter
// table, the tension-spring message, then for the load cases and the
// combinations in turn their tables, pictures and section tables.

#include "report/bettung.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "evaluation/ausgabe_kapitel.h"
#include "model/kelf_data.h"
#include "model/kombinationen_bilden.h"
#include "report/ergebnis_auswahl.h"
#include "report/ergebnis_kapitel.h"
#include "report/extremalwerte.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

namespace {

using namespace kelf::ausgabe;

// Combinations of these kinds are the ones whose soil pressure the report shows.
bool BettungsKollektiv(const CKelfData& m, int k) {
    if (k == 0) return true;
    if (k < 0 || static_cast<std::size_t>(k) >= m.Kollektive.size()) return false;
    const int typ = m.Kollektive[static_cast<std::size_t>(k)].Typ;
    return typ == 7 || typ == 8;
}

class Schreiber {
public:
    explicit Schreiber(const BettungsKapitel& k)
        : k_(k), r_(*k.rtf), m_(*k.model), feld_(k.model->BettungsErgebnis.Feld) {
        nLF_ = feld_.HasData() ? feld_.GetLoadCaseCount() : m_.AnzahlLastfaelle;
        nLK_ = feld_.HasData() ? feld_.GetCombinationCount() : static_cast<int>(m_.Kollektive.size());
        knoten_ = feld_.HasData() ? std::min(static_cast<int>(m_.FEKnoten.size()), feld_.GetNodeCount()) : 0;
    }

    void Schreibe() {
        const ErgebnisKapitelArt art{KapBettung, KapBalken, {KapBodenspannung}, {kSchnittBodenspannung}};
        auswahl_ =
            LiesAuswahl(art, *k_.codes, k_.start, nLF_, nLK_, static_cast<int>(m_.Schnittlinien.GetCount()));
        // Combinations of other kinds (a selection older than the combinations) get no table.
        for (std::size_t i = 0; i < auswahl_.kollektive.size(); ++i)
            if (!BettungsKollektiv(m_, static_cast<int>(i))) auswahl_.kollektive[i] = TabellenArt::Keine;
        if (auswahl_.ausgabepunkte) ausgabepunkte_ = CKelfData::ParseListe(m_.ListeAusKnoten);

        r_.Absatz(-2, "Bettung");
        r_.Absatz(0, " ");
        r_.Absatz(-3, "Bettungsparameter");
        Parameter();
        if (m_.Bettung.BettungsID == 2 && !m_.BettungsErgebnis.ZugMsg.empty())
            r_.BenutzerAbsatz(0, m_.BettungsErgebnis.ZugMsg);

        if (!feld_.HasData()) {
            if (k_.hinweis && !auswahl_.gruppen.empty() &&
                (!auswahl_.gruppen[0].lastfaelle.empty() || !auswahl_.gruppen[0].kollektive.empty()))
                k_.hinweis(Tr("Keine Bodenspannungen berechnet: die Tabellen der Bettung fehlen."));
            return;
        }
        if (auswahl_.ohneFaelle && k_.hinweis) k_.hinweis(Tr("Bodenspannung") + ": " + Tr(kOhneFaelle));
        for (const bool lastfaelle : {true, false}) {
            Tabellen(lastfaelle);
            Bilder(lastfaelle);
            Schnitte(lastfaelle);
        }
    }

private:
    void Parameter() {
        r_.Tabelle(std::array{3.0, 2.0, 1.5, 1.5, 1.5, 1.5, 2.0, 3.0});
        r_.Kopf(true);
        for (const char* t : {"Boden", "Steife-{\\par ziffer}", "Ersatz-{\\par breite}",
                              "Ersatz-{\\par länge}", "Ersatz-{\\par fläche}", "Schicht-{\\par tiefe}",
                              "Bettungs-{\\par ziffer}", "Platten-{\\par nummer}"})
            r_.Zelle(t);
        for (const char* e : {"[-]", "[kN/m²]", "[m]", "[m]", "[m²]", "[m]", "[kN/m³]", "[-]"})
            r_.ZelleRoh(e);
        r_.Kopf(false);
        for (const CBettungsWerte& w : m_.Bettung.Werte) {
            const double ks = w.Bettungsziffer.GetValue();
            if (w.Bsteife == 0) {
                r_.BenutzerZelle(w.BodenName);
                for (int i = 0; i < 5; ++i) r_.ZelleRoh(" ");
                r_.ZelleZahl(ks);
                r_.BenutzerZelle(w.RegionsListe);
                continue;
            }
            int schichten = 0;
            for (const double z : w.Tiefe)
                if (z > 0.0) ++schichten;
            if (schichten == 0) {
                // Nothing to derive the modulus from: the entry is named, not printed as zeros.
                if (k_.hinweis)
                    k_.hinweis(Tr("Bodenkennwerte ohne Bodenschichten ausgelassen: ") + w.BodenName + " (" +
                               Tr("Platten") + " " + w.RegionsListe + ")");
                continue;
            }
            if (schichten == 1) {
                r_.BenutzerZelle(w.BodenName);
                r_.ZelleZahl(w.Steifeziffer[0]);
                Ersatz(w);
                r_.ZelleZahl(w.Tiefe[0]);
                r_.ZelleZahl(ks);
                r_.BenutzerZelle(w.RegionsListe);
                continue;
            }
            double letzteTiefe = 0.0;
            for (std::size_t q = 0; q < w.Steifeziffer.size(); ++q) {
                if (!(w.Steifeziffer[q] > 1.0)) continue;
                r_.Zelle("Boden");
                r_.ZelleZahl(w.Steifeziffer[q]);
                Ersatz(w);
                r_.ZelleZahl(w.Tiefe[q]);
                r_.ZelleRoh(" ");
                r_.ZelleRoh(" ");
                letzteTiefe = w.Tiefe[q];
            }
            r_.BenutzerZelle(w.BodenName);
            r_.Zelle("variiert");
            Ersatz(w);
            r_.ZelleZahl(letzteTiefe);
            r_.ZelleZahl(ks);
            r_.BenutzerZelle(w.RegionsListe);
        }
        r_.TabellenEnde();
        r_.Absatz(0, " ");
    }

    void Ersatz(const CBettungsWerte& w) {
        r_.ZelleZahl(w.ErsatzBreite);
        r_.ZelleZahl(w.ErsatzLaenge);
        r_.ZelleZahl(w.ErsatzFlaeche);
    }

    int Slot(bool lastfaelle, int n) const {
        if (lastfaelle) return n == 0 ? nLF_ : n - 1;
        return n == 0 ? nLF_ + nLK_ : nLF_ + n;
    }

    bool Ungueltig(int n, bool lastfaelle) const {
        return n > 0 && k_.ungueltig && k_.ungueltig(n, lastfaelle ? 1 : 0);
    }

    void Tabellen(bool lastfaelle) {
        const auto& flags = lastfaelle ? auswahl_.lastfaelle : auswahl_.kollektive;
        const auto& auch = lastfaelle ? auswahl_.lastfaelleAuchExtremum : auswahl_.kollektiveAuchExtremum;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] == TabellenArt::Keine) continue;
            const int n = static_cast<int>(i);
            if (Ungueltig(n, lastfaelle)) continue;
            const int slot = Slot(lastfaelle, n);
            // 0 a single case, 1 the load-case extremum, 2 the combination extremum
            const int form = n != 0 ? 0 : lastfaelle ? 1 : 2;
            // Both tables ticked: both are printed, the node values first.
            std::vector<TabellenArt> tabellen{flags[i]};
            if (flags[i] == TabellenArt::Knotenwerte && i < auch.size() && auch[i])
                tabellen.push_back(TabellenArt::Extremum);
            for (const TabellenArt t : tabellen) {
                r_.BenutzerAbsatz(-3, FallTitel(lastfaelle, n, t, auswahl_.ausgabepunkte));
                if (OhneBettungsKombinationen(lastfaelle, n)) {
                    KeineBettungsKombinationen();
                    continue;
                }
                if (t == TabellenArt::Knotenwerte) {
                    KnotenKopf(form);
                    KnotenTabelle(slot, form);
                } else {
                    ExtremumKopf(form);
                    ExtremumTabelle(slot, form);
                }
            }
        }
    }

    // The extremum over the combinations takes only the bedding's kinds: without any, its slot
    // holds no value, and a table of it would print zeros.
    bool OhneBettungsKombinationen(bool lastfaelle, int n) const {
        return !lastfaelle && n == 0 && !HatBettungsKombinationen(m_);
    }

    void KeineBettungsKombinationen() {
        r_.BenutzerAbsatz(0, Tr(kKeineBettungsKombinationen) + " (" +
                                 Tr("GZ 2 oder STR,GEO 1: das Extremum der Bodenpressung über die "
                                    "Lastkollektive nimmt nur sie") +
                                 ")");
    }

    void KnotenKopf(int form) {
        if (form == 0) {
            r_.Tabelle(std::array{2.6, 1.4, 2.0, 2.6, 1.4, 2.0});
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h)
                for (const char* t : {"Koordinaten", "Platte", "Sigma"}) r_.Zelle(t);
            r_.Tabelle(std::array{1.3, 1.3, 1.4, 2.0, 1.3, 1.3, 1.4, 2.0});
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h) {
                for (const char* t : {"X [m]", "Y [m]", "Nr."}) r_.Zelle(t);
                r_.ZelleRoh("[kN/m²]");
            }
            r_.Kopf(false);
            return;
        }
        r_.Tabelle(std::array{2.6, 1.4, 2.0, 2.0, 2.6, 1.4, 2.0, 2.0});
        r_.Kopf(true);
        for (int h = 0; h < 2; ++h)
            for (const char* t : {"Koordinaten", "Platte", "Sigma\\sub max", "Sigma\\sub min"}) r_.Zelle(t);
        if (form == 1) {
            r_.Tabelle(std::array{1.3, 1.3, 1.4, 2.0, 2.0, 1.3, 1.3, 1.4, 2.0, 2.0});
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h) {
                for (const char* t : {"X [m]", "Y [m]", "Nr."}) r_.Zelle(t);
                for (int i = 0; i < 2; ++i) r_.ZelleRoh("[kN/m²]");
            }
        } else {
            r_.Tabelle(std::array{1.3, 1.3, 1.4, 0.6, 1.4, 0.6, 1.4, 1.3, 1.3, 1.4, 0.6, 1.4, 0.6, 1.4});
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h) {
                for (const char* t : {"X [m]", "Y [m]", "Nr."}) r_.Zelle(t);
                for (int i = 0; i < 2; ++i) {
                    r_.Zelle("LK");
                    r_.ZelleRoh("[kN/m²]");
                }
            }
        }
        r_.Kopf(false);
    }

    std::optional<double> Wert(int knoten, int slot, int c) const {
        if (knoten < 0 || knoten >= knoten_ || !feld_.IsValidIndex(knoten, slot, c)) return std::nullopt;
        return feld_.Get(knoten, slot, c);
    }

    void Zahl(std::optional<double> w) {
        if (w)
            r_.ZelleZahl(*w);
        else
            r_.ZelleRoh("-");
    }

    void Ganz(std::optional<double> w) {
        if (w)
            r_.ZelleInt(static_cast<long>(*w));
        else
            r_.ZelleRoh("-");
    }

    // Cells of one node: X, Y, plate, then the values of the table's form.
    void KnotenZellen(int knoten, int slot, int form) {
        const CKelfFEKnoten& n = m_.FEKnoten[static_cast<std::size_t>(knoten)];
        r_.ZelleZahl(n.x);
        r_.ZelleZahl(n.y);
        r_.ZelleInt(n.RegionsNummer);
        if (form == 0) {
            Zahl(Wert(knoten, slot, 0));
        } else if (form == 1) {
            Zahl(Wert(knoten, slot, 0));
            Zahl(Wert(knoten, slot, 1));
        } else {
            Ganz(Wert(knoten, slot, 2));
            Zahl(Wert(knoten, slot, 0));
            Ganz(Wert(knoten, slot, 3));
            Zahl(Wert(knoten, slot, 1));
        }
    }

    // Two nodes side by side; the writer closes a last row of one node with empty cells.
    void KnotenTabelle(int slot, int form) {
        for (const CKelfRegion& r : m_.Regionen) {
            if (r.IstLoch()) continue;
            for (std::size_t i = 0; i < m_.FEKnoten.size(); ++i) {
                const int k = static_cast<int>(i);
                if (m_.FEKnoten[i].RegionsNummer != r.RegionsNummer) continue;
                if (auswahl_.ausgabepunkte &&
                    std::find(ausgabepunkte_.begin(), ausgabepunkte_.end(), k) == ausgabepunkte_.end())
                    continue;
                KnotenZellen(k, slot, form);
            }
        }
        r_.TabellenEnde();
    }

    void ExtremumKopf(int form) {
        if (form == 2) {
            const std::array breiten{1.3, 1.3, 1.4, 2.0, 2.0, 1.3, 1.3, 1.4, 2.0, 2.0};
            r_.Tabelle(breiten);
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h)
                for (const char* t : {"Platte", "Lage", "max/", "Sigma\\sub max", "Sigma\\sub min"})
                    r_.Zelle(t);
            r_.Tabelle(std::array{1.3, 1.3, 1.4, 0.6, 1.4, 0.6, 1.4, 1.3, 1.3, 1.4, 0.6, 1.4, 0.6, 1.4});
            r_.Kopf(true);
            for (int h = 0; h < 2; ++h) {
                for (const char* t : {"[-]", "[-]", "min"}) r_.Zelle(t);
                for (int i = 0; i < 2; ++i) {
                    r_.ZelleRoh("[-]");
                    r_.ZelleRoh("[kN/m²]");
                }
            }
            r_.Kopf(false);
            return;
        }
        const bool zwei = form == 1;
        if (zwei)
            r_.Tabelle(std::array{1.4, 1.4, 1.4, 1.9, 1.9, 1.4, 1.4, 1.4, 1.9, 1.9});
        else
            r_.Tabelle(std::array{1.4, 1.4, 1.4, 1.9, 1.4, 1.4, 1.4, 1.9});
        r_.Kopf(true);
        for (int h = 0; h < 2; ++h) {
            for (const char* t : {"Platte", "Lage", "max/"}) r_.Zelle(t);
            if (zwei) {
                r_.Zelle("Sigma\\sub max");
                r_.Zelle("Sigma\\sub min");
            } else {
                r_.Zelle("Sigma");
            }
        }
        for (int h = 0; h < 2; ++h) {
            for (const char* t : {"[-]", "[-]", "min"}) r_.Zelle(t);
            for (int i = 0; i < (zwei ? 2 : 1); ++i) r_.ZelleRoh("[kN/m²]");
        }
        r_.Kopf(false);
    }

    // The maximum or the minimum of component c at plate p, position j; nothing for a position
    // no element edge lies on.
    std::optional<double> Extrem(std::size_t p, std::size_t j, int c, int slot, bool max) const {
        if (k_.extremal == nullptr) return std::nullopt;
        const ExtremalWert* w = k_.extremal->Wert(p, j, c, slot);
        if (w == nullptr || !(max ? w->HatMax() : w->HatMin())) return std::nullopt;
        return max ? w->MaxWert : w->MinWert;
    }

    void ExtremumTabelle(int slot, int form) {
        std::size_t p = 0;
        for (const CKelfRegion& r : m_.Regionen) {
            if (r.IstLoch()) continue;
            const int linien = std::clamp(static_cast<int>(r.RegionMaxLinien), 0, CKelfRegion::kMaxLinien);
            for (int j = 0; j <= linien; ++j) {
                const std::string lage = LageText(r, j);
                const auto js = static_cast<std::size_t>(j);
                for (const bool max : {true, false}) {
                    r_.ZelleInt(r.RegionsNummer);
                    r_.BenutzerZelle(lage);
                    r_.Zelle(max ? "max" : "min");
                    if (form == 2) Ganz(Extrem(p, js, 2, slot, max));
                    Zahl(Extrem(p, js, 0, slot, max));
                    if (form == 2) Ganz(Extrem(p, js, 3, slot, max));
                    if (form != 0) Zahl(Extrem(p, js, 1, slot, max));
                }
            }
            ++p;
        }
        r_.TabellenEnde();
    }

    void Bilder(bool lastfaelle) {
        if (!k_.bild || auswahl_.gruppen.empty()) return;
        const ErgebnisAuswahl::Gruppe& g = auswahl_.gruppen[0];
        for (const int n : lastfaelle ? g.lastfaelle : g.kollektive) {
            if ((!lastfaelle && !BettungsKollektiv(m_, n)) || Ungueltig(n, lastfaelle)) continue;
            if (OhneBettungsKombinationen(lastfaelle, n)) {
                if (g.bild2D || g.bild3D) {
                    r_.BenutzerAbsatz(-3, Tr("Bodenpressung") + " " + Tr("Lastkollektive Extremum"));
                    KeineBettungsKombinationen();
                }
                continue;
            }
            if (g.bild2D) k_.bild(KapBodenspannung / 10000, n, lastfaelle ? 1 : 0, false);
            if (g.bild3D) k_.bild(KapBodenspannung / 10000, n, lastfaelle ? 1 : 0, true);
        }
    }

    void Schnitte(bool lastfaelle) {
        if (!k_.schnittwerte || auswahl_.gruppen.empty()) return;
        const ErgebnisAuswahl::Gruppe& g = auswahl_.gruppen[0];
        std::vector<int> faelle = lastfaelle ? g.lastfaelle : g.kollektive;
        std::sort(faelle.begin(), faelle.end());
        int s = 0;
        for (const CKelfSchnittlinie& linie : m_.Schnittlinien) {
            ++s;
            if (std::find(g.schnitte.begin(), g.schnitte.end(), s) == g.schnitte.end()) continue;
            for (const int n : faelle) {
                if (Ungueltig(n, lastfaelle)) continue;
                r_.BenutzerAbsatz(-3, SchnittTitel(lastfaelle, linie.Nummer, n) + Tr("Bodenspannung"));
                if (OhneBettungsKombinationen(lastfaelle, n)) {
                    KeineBettungsKombinationen();
                    continue;
                }
                const int slot = Slot(lastfaelle, n);
                k_.schnittwerte(slot, s, kSchnittBodenspannung);
                // At an extremum slot the minimum has a table of its own.
                if (n == 0) k_.schnittwerte(slot, s, kSchnittBodenspannungMin);
            }
        }
    }

    const BettungsKapitel& k_;
    RtfSchreiber& r_;
    const CKelfData& m_;
    const CErgebnisFeld& feld_;
    int nLF_ = 0, nLK_ = 0, knoten_ = 0;
    ErgebnisAuswahl auswahl_;
    std::vector<int> ausgabepunkte_;
};

}  // namespace

void SchreibeBettung(const BettungsKapitel& k) {
    if (k.rtf == nullptr || k.model == nullptr || k.codes == nullptr) return;
    Schreiber(k).Schreibe();
}

}  // namespace kelf::bericht

#include "fem/postproc/lager_linien.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "fem/postproc/nachlauf_gemeinsam.h"
#include "model/lager_linien_anschluesse.h"
#include "model/results/ergebnis_komponenten.h"

namespace fem::postproc {

namespace rk = kelf::results;

namespace {

constexpr int kKomponenten[3] = {rk::kSupportForce, rk::kSupportMomentX, rk::kSupportMomentY};
constexpr int kLinienKomponenten[3] = {rk::kLineSupportForce, rk::kLineSupportMomentX,
                                       rk::kLineSupportMomentY};
constexpr double kFaktorGrenze = 0.01;  // factors of 0.01 and less take no part

bool KnotenGueltig(const CKelfErgebnisse& ergebnisse, int knoten) {
    return knoten >= 0 && knoten < ergebnisse.maxNode;
}

// The node whose degrees of freedom node k uses (k itself when the record names none in range).
int DofKnoten(const CKelfNetz& netz, const CKelfErgebnisse& ergebnisse, int k) {
    const int d = netz.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten;
    return d >= 0 && d < ergebnisse.maxNode ? d : k;
}

// Load-case type of the case table: 0 permanent, 1 additive, other alternative.
int LastfallTyp(const CKelfEingabe& eingabe, int lastfall) {
    const auto i = static_cast<std::size_t>(lastfall - 1);
    return i < eingabe.Lastfaelle.size() ? eingabe.Lastfaelle[i].Typ : 0;
}

}  // namespace

void RechneLagerLinien(const CKelfEingabe& eingabe, CKelfNetz& netz, CKelfErgebnisse& ergebnisse) {
    netz.LagerLinien.clear();
    for (const CKelfAuflager& lager : eingabe.Auflager) {
        if (lager.AuflagerTyp != CKelfAuflager::kLinienlager) continue;
        for (const int linie : CKelfEingabe::ParseListe(lager.Liste)) {
            CKelfLagerLinie record;
            record.Clear();
            record.LinienNummer = linie;
            const std::int32_t code = CKelfFEElement::KantencodeAusLinie(linie);
            for (const CKelfFEElement& e : netz.FEElemente)
                for (std::size_t k = 0; k < 4; ++k) {
                    if (e.Kantencode[k] >= 0 || e.Kantencode[k] != code) continue;
                    record.AddKnoten(e.Knoten[k]);
                    record.AddKnoten(e.Knoten[(k + 1) % 4]);
                }
            if (record.SortKnoten(eingabe, netz) != 0) netz.LagerLinien.push_back(std::move(record));
        }
    }

    if (ErgebnisPasst(eingabe, netz, ergebnisse)) {
        // A node split off along a supported line shares its DOF node's reaction; the two sit at
        // one place and the line order gives each only part of that place's tributary length, so
        // the length is summed per DOF node: the reaction is spread once over the whole length.
        std::vector<double> laenge(static_cast<std::size_t>(ergebnisse.maxNode), 0.0);
        std::vector<char> aufLinie(static_cast<std::size_t>(ergebnisse.maxNode), 0);
        for (const CKelfLagerLinie& r : netz.LagerLinien)
            for (std::size_t p = 0; p < r.Knotendaten.size() && p < r.Laengendaten.size(); ++p)
                if (KnotenGueltig(ergebnisse, r.Knotendaten[p])) {
                    aufLinie[static_cast<std::size_t>(r.Knotendaten[p])] = 1;
                    laenge[static_cast<std::size_t>(DofKnoten(netz, ergebnisse, r.Knotendaten[p]))] +=
                        r.Laengendaten[p];
                }
        // Every solved case: on the iterative path the combinations carry their own reactions,
        // which would otherwise stay in kN where kN/m is shown.
        const std::vector<int> slots = GeloesteSlots(eingabe);
        for (int i = 0; i < ergebnisse.maxNode; ++i) {
            if (!aufLinie[static_cast<std::size_t>(i)]) continue;
            const double l = laenge[static_cast<std::size_t>(DofKnoten(netz, ergebnisse, i))];
            if (!(l > 0.0)) continue;
            for (const int s : slots)
                for (int c = 0; c < 3; ++c)
                    ergebnisse.Ergebnis.Set(i, s, kLinienKomponenten[c],
                                            ergebnisse.Ergebnis.Get(i, s, kKomponenten[c]) / l);
        }
    }
    kelf::CountLagerLinienAnschluesse(eingabe, netz);
}

void RechneLagerLinienExtremum(const CKelfEingabe& eingabe, const CLKData& lk, const CKelfNetz& netz,
                               CKelfErgebnisse& ergebnisse) {
    if (!ErgebnisPasst(eingabe, netz, ergebnisse)) return;
    const int lf = eingabe.AnzahlLastfaelle;
    // Without an action that names a load case the envelope has nothing to add up and would write
    // 0.0 over the line nodes, which the tables print as the extremum of the support forces; the
    // extremum case then keeps the envelope of the single load cases the node design built.
    const bool aktionen =
        std::any_of(lk.einwirkungen.begin(), lk.einwirkungen.end(), [lf](const LKEinwirkung& a) {
            const std::vector<int> liste = CKelfEingabe::ParseListe(a.lastfaelle);
            return std::any_of(liste.begin(), liste.end(), [lf](int L) { return L >= 1 && L <= lf; });
        });
    if (!aktionen) return;
    CErgebnisFeld& erg = ergebnisse.Ergebnis;
    for (const CKelfLagerLinie& r : netz.LagerLinien) {
        const std::size_t m = r.Knotendaten.size();
        if (m == 0) continue;
        std::array<std::vector<double>, 3> G;
        for (auto& g : G) g.assign(m, 0.0);
        // A permanent case acts once, however many actions name it.
        std::set<int> staendigGezaehlt;
        for (const LKEinwirkung& aktion : lk.einwirkungen) {
            std::array<std::vector<double>, 3> Q;
            for (auto& q : Q) q.assign(m, 0.0);
            std::array<double, 3> A{0.0, 0.0, 0.0};
            for (const int L : CKelfEingabe::ParseListe(aktion.lastfaelle)) {
                if (L < 1 || L > lf) continue;
                const int slot = L - 1;
                const int t = LastfallTyp(eingabe, L);
                if (t == 0) {
                    if (!staendigGezaehlt.insert(L).second) continue;
                    for (std::size_t p = 0; p < m; ++p)
                        for (int c = 0; c < 3; ++c)
                            G[c][p] += erg.Get(r.Knotendaten[p], slot, kKomponenten[c]);
                    continue;
                }
                for (int c = 0; c < 3; ++c) {
                    double S = 0.0;
                    for (std::size_t p = 0; p < m; ++p) {
                        double teiler = 1.0;
                        if (p == 0)
                            teiler = r.AnzAnfang;
                        else if (p + 1 == m)
                            teiler = r.AnzEnde;
                        if (!(teiler > 0.0)) teiler = 1.0;
                        S += erg.Get(r.Knotendaten[p], slot, kKomponenten[c]) / teiler;
                    }
                    if (t == 1) {
                        if (A[c] + S < A[c]) {
                            for (std::size_t p = 0; p < m; ++p)
                                Q[c][p] += erg.Get(r.Knotendaten[p], slot, kKomponenten[c]);
                            A[c] += S;
                        }
                    } else if (S < A[c]) {
                        for (std::size_t p = 0; p < m; ++p)
                            Q[c][p] = erg.Get(r.Knotendaten[p], slot, kKomponenten[c]);
                        A[c] = S;
                    }
                }
            }
            for (int c = 0; c < 3; ++c)
                for (std::size_t p = 0; p < m; ++p) G[c][p] += Q[c][p];
        }
        for (std::size_t p = 0; p < m; ++p)
            for (int c = 0; c < 3; ++c) erg.Set(r.Knotendaten[p], lf, kKomponenten[c], G[c][p]);
    }
}

void UeberlagereBalkenErgebnisse(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                 CKelfErgebnisse& ergebnisse, Diagnosen& meldungen) {
    if (!PruefeLastfallGrenze(eingabe, meldungen)) return;
    const int lf = eingabe.AnzahlLastfaelle;
    const int lk = eingabe.AnzahlKollektive();
    for (int k = 1; k < lk; ++k) {
        const int c = lf + k;
        const auto f =
            CKelfEingabe::ParseKollektivFormel(eingabe.Kollektive[static_cast<std::size_t>(k)].Formel);
        for (CKelfBalkenErgebnis& balken : ergebnisse.BalkenErgebnisse) {
            CKelfBalkenErgebnis kopie = balken;
            const std::size_t n = netz.BalkenKnotenAn(balken.LinienNummer).KnotenArray.size();
            for (std::vector<double>* feld : {&kopie.MxArray, &kopie.MyArray, &kopie.QArray, &kopie.vArray}) {
                if (feld->size() < static_cast<std::size_t>(c + 1) * n) continue;
                for (std::size_t j = 0; j < n; ++j) {
                    double summe = 0.0;
                    for (int L = 0; L < lf; ++L) {
                        const double faktor = f.Faktor[static_cast<std::size_t>(L)];
                        if (faktor > kFaktorGrenze)
                            summe += faktor * (*feld)[j + static_cast<std::size_t>(L) * n];
                    }
                    (*feld)[j + static_cast<std::size_t>(c) * n] = summe;
                }
            }
            balken = std::move(kopie);
        }
    }
}

}  // namespace fem::postproc

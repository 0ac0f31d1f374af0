#include "fem/postproc/lager_linien.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "fem/postproc/nachlauf_gemeinsam.h"
#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"

namespace fem::postproc {

namespace rk = kelf::results;

namespace {

constexpr int kKomponenten[3] = {rk::kSupportForce, rk::kSupportMomentX, rk::kSupportMomentY};
constexpr int kLinienKomponenten[3] = {rk::kLineSupportForce, rk::kLineSupportMomentX,
                                       rk::kLineSupportMomentY};
constexpr double kFaktorGrenze = 0.01;  // factors of 0.01 and less take no part

bool KnotenGueltig(const CKelfData& model, int knoten) {
    return knoten >= 0 && knoten < model.maxNode;
}

// The node whose degrees of freedom node k uses (k itself when the record names none in range).
int DofKnoten(const CKelfData& model, int k) {
    const int d = model.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten;
    return d >= 0 && d < model.maxNode ? d : k;
}

// Load-case type of the case table: 0 permanent, 1 additive, other alternative.
int LastfallTyp(const CKelfData& model, int lastfall) {
    const auto i = static_cast<std::size_t>(lastfall - 1);
    return i < model.Lastfaelle.size() ? model.Lastfaelle[i].Typ : 0;
}

}  // namespace

void RechneLagerLinien(CKelfData& model) {
    model.LagerLinien.clear();
    for (const CKelfAuflager& lager : model.Auflager) {
        if (lager.AuflagerTyp != CKelfAuflager::kLinienlager) continue;
        for (const int linie : CKelfData::ParseListe(lager.Liste)) {
            CKelfLagerLinie record;
            record.Clear();
            record.LinienNummer = linie;
            const std::int32_t code = CKelfFEElement::KantencodeAusLinie(linie);
            for (const CKelfFEElement& e : model.FEElemente)
                for (std::size_t k = 0; k < 4; ++k) {
                    if (e.Kantencode[k] >= 0 || e.Kantencode[k] != code) continue;
                    record.AddKnoten(e.Knoten[k]);
                    record.AddKnoten(e.Knoten[(k + 1) % 4]);
                }
            if (record.SortKnoten(model, model) != 0) model.LagerLinien.push_back(std::move(record));
        }
    }

    if (ErgebnisPasst(model)) {
        // A node split off along a supported line shares its DOF node's reaction; the two sit at
        // one place and the line order gives each only part of that place's tributary length, so
        // the length is summed per DOF node: the reaction is spread once over the whole length.
        std::vector<double> laenge(static_cast<std::size_t>(model.maxNode), 0.0);
        std::vector<char> aufLinie(static_cast<std::size_t>(model.maxNode), 0);
        for (const CKelfLagerLinie& r : model.LagerLinien)
            for (std::size_t p = 0; p < r.Knotendaten.size() && p < r.Laengendaten.size(); ++p)
                if (KnotenGueltig(model, r.Knotendaten[p])) {
                    aufLinie[static_cast<std::size_t>(r.Knotendaten[p])] = 1;
                    laenge[static_cast<std::size_t>(DofKnoten(model, r.Knotendaten[p]))] += r.Laengendaten[p];
                }
        // Every solved case: on the iterative path the combinations carry their own reactions,
        // which would otherwise stay in kN where kN/m is shown.
        const std::vector<int> slots = GeloesteSlots(model);
        for (int i = 0; i < model.maxNode; ++i) {
            if (!aufLinie[static_cast<std::size_t>(i)]) continue;
            const double l = laenge[static_cast<std::size_t>(DofKnoten(model, i))];
            if (!(l > 0.0)) continue;
            for (const int s : slots)
                for (int c = 0; c < 3; ++c)
                    model.Ergebnis.Set(i, s, kLinienKomponenten[c],
                                       model.Ergebnis.Get(i, s, kKomponenten[c]) / l);
        }
    }
    model.CountLagerLinienAnschluesse();
}

void RechneLagerLinienExtremum(CKelfData& model) {
    if (!ErgebnisPasst(model)) return;
    const int lf = model.AnzahlLastfaelle;
    // Without an action that names a load case the envelope has nothing to add up and would write
    // 0.0 over the line nodes, which the tables print as the extremum of the support forces; the
    // extremum case then keeps the envelope of the single load cases the node design built.
    const bool aktionen = std::any_of(
        model.m_lkData.einwirkungen.begin(), model.m_lkData.einwirkungen.end(), [lf](const LKEinwirkung& a) {
            const std::vector<int> liste = CKelfData::ParseListe(a.lastfaelle);
            return std::any_of(liste.begin(), liste.end(), [lf](int L) { return L >= 1 && L <= lf; });
        });
    if (!aktionen) return;
    CErgebnisFeld& erg = model.Ergebnis;
    for (const CKelfLagerLinie& r : model.LagerLinien) {
        const std::size_t m = r.Knotendaten.size();
        if (m == 0) continue;
        std::array<std::vector<double>, 3> G;
        for (auto& g : G) g.assign(m, 0.0);
        // A permanent case acts once, however many actions name it.
        std::set<int> staendigGezaehlt;
        for (const LKEinwirkung& aktion : model.m_lkData.einwirkungen) {
            std::array<std::vector<double>, 3> Q;
            for (auto& q : Q) q.assign(m, 0.0);
            std::array<double, 3> A{0.0, 0.0, 0.0};
            for (const int L : CKelfData::ParseListe(aktion.lastfaelle)) {
                if (L < 1 || L > lf) continue;
                const int slot = L - 1;
                const int t = LastfallTyp(model, L);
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

void UeberlagereBalkenErgebnisse(CKelfData& model, Diagnosen& meldungen) {
    if (!PruefeLastfallGrenze(model, meldungen)) return;
    const int lf = model.AnzahlLastfaelle;
    const int lk = model.AnzahlKollektive();
    for (int k = 1; k < lk; ++k) {
        const int c = lf + k;
        const auto f = CKelfData::ParseKollektivFormel(model.Kollektive[static_cast<std::size_t>(k)].Formel);
        for (CKelfBalkenClass& balken : model.BalkenClass) {
            CKelfBalkenClass kopie = balken;
            const std::size_t n = kopie.KnotenArray.size();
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

/*
 * Converts a mesh as read from the mesher's file into the numbering used for the calculation and
 * ties supports and loads to its nodes. ImportiereMesh runs the steps in a fixed order, and a
 * corner value changes its meaning on the way: number in the file less 1, then position in reading
 * order, then new number. Splitting at line supports leaves two element tables, FEElemente with
 * the copied nodes and FEElementeVernetzt with the corners as meshed, while DOFKnoten links a copy
 * to its original. Points without a node do not stop the import; they are collected in the report
 * for the caller to judge.
 */
#include "fem/mesh/mesh_import.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "fem/mesh/knoten_positionen.h"
#include "fem/solver/knoten_nummerierung.h"
#include "fem/solver/work_pool.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_netz.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace {

constexpr int kMaxVersuche = 100;

std::string Tr(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfCalc", text);
}

// Gives the text form that ParseListe reads back elsewhere: 3 and 7 become "3,7", and an empty
// list gives an empty text.
std::string Verbinde(const std::vector<int>& nummern) {
    std::string text;
    for (const int n : nummern) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

// New number of every node (index = node position after gap closing).
MeshStatus Renummeriere(const CKelfNetz& model, std::vector<int>& neu, std::string& meldung) {
    const int n = static_cast<int>(model.FEKnoten.size());
    const int e = static_cast<int>(model.FEElemente.size());
    neu.resize(n);
    // Bound on the neighbour count: three new neighbours per element at the node.
    std::vector<int> elementeAmKnoten(n, 0);
    for (const CKelfFEElement& el : model.FEElemente)
        for (const int k : el.Knoten) ++elementeAmKnoten[k];
    // A node in four elements gives the bound 3 × 4 = 12. The mesh must have at least one node,
    // since the maximum of an empty range must not be dereferenced; the caller has checked that.
    const std::int64_t dMax = 3LL * *std::max_element(elementeAmKnoten.begin(), elementeAmKnoten.end());
    // The work array is used from index 1: the corners take 1 to 4e, and T is the first index
    // behind them. Two elements fill 1 to 8, so T is 9.
    const std::int64_t T = 4LL * e + 1;
    // Calculated in 64 bits, because the sum may exceed the 32-bit range that the positions in the
    // work array must fit into. The test below comes before the allocation for that reason.
    const std::int64_t groesse = T + (dMax + 5) * n;
    WorkPools pools;
    auto& ip = pools.Ints;
    if (groesse > INT32_MAX || !ip.Allocate(static_cast<std::size_t>(groesse))) {
        meldung = Tr("Das Netz ist zu groß für die Berechnung.");
        return MeshStatus::NetzFehler;
    }
    // Element i, corner k goes to 1 + 4i + k, so corner 2 of element 1 stands at index 7.
    for (int i = 0; i < e; ++i)
        for (int k = 0; k < 4; ++k) ip[1 + 4 * i + k] = model.FEElemente[i].Knoten[k];
    const int d = RechneNachbarn(pools, n, 1, e, 4, static_cast<int>(T), 0);
    if (d < 0 || NummeriereKnoten(pools, static_cast<int>(T), d, n, std::min(n, kMaxVersuche), 1) != 0) {
        meldung = Tr("Die Knoten des Netzes können nicht nummeriert werden.");
        return MeshStatus::NetzFehler;
    }
    // The numbering leaves its result in the area from T on: entry T + o is the new number of the
    // node at old position o.
    for (int o = 0; o < n; ++o) neu[o] = ip[T + o];
    return MeshStatus::Ok;
}

// An element on the copy's side that touches the line at a corner only (four or more elements on
// one side of the node) has no edge to pair and would keep the original node: its values would be
// averaged with the other plate's and the node counted to both. The elements reached around `dof`
// from those that use `kopie`, without crossing the line (edge code `code`), get the copy too;
// where the walk comes round to the original side (the line ends inside the slab) the node has no
// two sides and stays as it is.
void GibKopieDenEckElementen(CKelfNetz& netz, int code, int dof, int kopie) {
    // Neighbours are looked up in the table as meshed, where every element around the node still
    // names `dof`. In FEElemente some of them already name a copy; that table is only asked for
    // the copy and changed at the end.
    const auto& vernetzt = netz.FEElementeVernetzt;
    struct Ecke {
        int element, ecke;
    };
    std::vector<Ecke> rund;
    for (int e = 0; e < static_cast<int>(vernetzt.size()); ++e)
        for (int c = 0; c < 4; ++c)
            if (vernetzt[e].Knoten[c] == dof) {
                rund.push_back({e, c});
                break;
            }
    // The edge at dof towards the next corner (vor) or from the previous one: its far node and code.
    const auto fern = [&](const Ecke& a, bool vor) {
        return vernetzt[a.element].Knoten[(a.ecke + (vor ? 1 : 3)) % 4];
    };
    // Edge c of an element runs from corner c to the next one. At corner 0 the edge ahead has code
    // 0 and leads to corner 1, while the one behind has code 3 and comes from corner 3.
    const auto kode = [&](const Ecke& a, bool vor) {
        return vernetzt[a.element].Kantencode[vor ? a.ecke : (a.ecke + 3) % 4];
    };
    std::vector<char> erreicht(rund.size(), 0);
    std::vector<std::size_t> offen;
    // The walk starts from the elements that got the copy when the edges on the line were paired,
    // so the pairing must be complete before this is called.
    for (std::size_t i = 0; i < rund.size(); ++i)
        if (netz.FEElemente[rund[i].element].Knoten[rund[i].ecke] == kopie) {
            erreicht[i] = 1;
            offen.push_back(i);
        }
    while (!offen.empty()) {
        const Ecke a = rund[offen.back()];
        offen.pop_back();
        for (const bool va : {true, false}) {
            if (kode(a, va) == code) continue;
            for (std::size_t j = 0; j < rund.size(); ++j) {
                if (erreicht[j]) continue;
                for (const bool vb : {true, false}) {
                    // Two elements are neighbours around the node when an edge of each leads from
                    // it to the same far node. Edges on the line do not count, which keeps the
                    // walk on one side.
                    if (fern(rund[j], vb) != fern(a, va) || kode(rund[j], vb) == code) continue;
                    // Elements on the copy's side with an edge on the line were marked at the
                    // start. One that is not marked but has such an edge therefore belongs to the
                    // other side, and the walk has gone round the end of the line.
                    if (kode(rund[j], !vb) == code) return;  // an element of the original side
                    erreicht[j] = 1;
                    offen.push_back(j);
                    break;
                }
            }
        }
    }
    // Corners are changed only after the walk is finished, so the early return above leaves them
    // all as they were.
    for (std::size_t i = 0; i < rund.size(); ++i)
        if (erreicht[i]) netz.FEElemente[rund[i].element].Knoten[rund[i].ecke] = kopie;
}

}  // namespace

std::string MeshImportBericht::Meldung() const {
    std::string text;
    for (const auto& [nummer, punkt] : auflagerOhneKnoten) {
        char zeile[160];
        std::snprintf(zeile, sizeof zeile,
                      Tr("Punktlager %d: Punkt %d liegt auf keinem FE-Knoten.\n").c_str(), nummer, punkt);
        text += zeile;
    }
    for (const auto& [nummer, punkt] : lastenOhneKnoten) {
        char zeile[160];
        std::snprintf(zeile, sizeof zeile, Tr("Punktlast %d: Punkt %d liegt auf keinem FE-Knoten.\n").c_str(),
                      nummer, punkt);
        text += zeile;
    }
    return text;
}

MeshStatus ImportiereMesh(const CKelfEingabe& eingabe, CKelfNetz& model, const MeshRohdaten& roh,
                          MeshImportBericht& bericht, std::string& meldung) {
    bericht = MeshImportBericht{};
    const int n = static_cast<int>(model.FEKnoten.size());
    // The rest depends on this: the renumbering takes a maximum over the nodes, and every node
    // needs its number from the file.
    if (n == 0 || model.FEElemente.empty() || static_cast<int>(roh.knotenNummern.size()) != n) {
        meldung = Tr("Das Netz des Netzgenerators ist leer.");
        return MeshStatus::NetzFehler;
    }
    // 1. Node number of the file → position in reading order.
    KnotenPositionen position(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) position.Setze(roh.knotenNummern[i], i);
    for (int i = 0; i < n; ++i) model.FEKnoten[i].Nummer = i;
    for (CKelfFEElement& el : model.FEElemente)
        for (std::int32_t& k : el.Knoten) {
            // A corner holds the number in the file less 1. If the file numbers its nodes 5, 9 and
            // 12, their positions are 0, 1 and 2, and a corner stored as 8 becomes 1. The largest
            // value is sorted out first because adding 1 would overflow.
            const int p = k == INT32_MAX ? -1 : position.Position(k + 1);
            if (p < 0) {
                meldung = Tr("Das Netz des Netzgenerators ist fehlerhaft.");
                return MeshStatus::NetzFehler;
            }
            k = p;
        }
    // 2. Renumbering.
    std::vector<int> neu;
    if (const MeshStatus s = Renummeriere(model, neu, meldung); s != MeshStatus::Ok) return s;
    // Indexed by reading position, so it has to be filled before the corners receive their new
    // numbers further down.
    std::vector<bool> istEcke(n, false);
    for (const CKelfFEElement& el : model.FEElemente)
        for (const int k : el.Knoten) istEcke[k] = true;
    // 3. FE nodes of point supports and point loads.
    const auto knotenListe = [&](const std::string& liste, int nummer,
                                 std::vector<std::pair<int, int>>& ohne) {
        std::vector<int> knoten;
        for (const int punkt : CKelfEingabe::ParseListe(liste)) {
            // A model point is looked up as the node with the same number in the file. A node that
            // is no element's corner counts as missing too, since it would carry nothing and is
            // removed at the end. The list receives the new number, not the position.
            const int p = position.Position(punkt);
            if (p < 0 || !istEcke[p]) {
                ohne.emplace_back(nummer, punkt);
                continue;
            }
            knoten.push_back(neu[p]);
        }
        return Verbinde(knoten);
    };
    model.AuflagerKnoten.clear();
    model.LastKnoten.clear();
    std::size_t index = 0;
    for (const CKelfAuflager& a : eingabe.Auflager) {
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager)
            CKelfNetz::SetzeKnoten(model.AuflagerKnoten, index, a.AuflagerNummer,
                                   knotenListe(a.Liste, a.AuflagerNummer, bericht.auflagerOhneKnoten));
        // Advances for supports of every type, so the index passed above is the support's place in
        // eingabe.Auflager and not a count of point supports. The loads below work the same way.
        ++index;
    }
    index = 0;
    for (const CKelfLast& l : eingabe.Lasten) {
        if (l.LastTyp == CKelfLast::kPunktlast)
            CKelfNetz::SetzeKnoten(model.LastKnoten, index, l.LastNummer,
                                   knotenListe(l.Liste, l.LastNummer, bericht.lastenOhneKnoten));
        ++index;
    }
    // Node records at their new numbers; a node's region is that of its last element.
    std::vector<CKelfFEKnoten> alt = std::move(model.FEKnoten);
    model.FEKnoten.assign(n, CKelfFEKnoten{});
    for (int o = 0; o < n; ++o) {
        model.FEKnoten[neu[o]] = alt[o];
        model.FEKnoten[neu[o]].Nummer = neu[o];
    }
    for (CKelfFEElement& el : model.FEElemente)
        for (std::int32_t& k : el.Knoten) {
            k = neu[k];
            model.FEKnoten[k].RegionsNummer = el.RegionsNummer;
        }
    // 4. and 5.
    SplitNodesAtLineSupports(eingabe, model);
    // Runs after the split, because it also adjusts DOFKnoten and FEElementeVernetzt, which the
    // split sets up.
    bericht.entfernteKnoten = EntferneUnbenutzteKnoten(model);
    return MeshStatus::Ok;
}

void SplitNodesAtLineSupports(const CKelfEingabe& eingabe, CKelfNetz& netz) {
    // At first every node is its own DOF node. This needs Nummer to equal the node's index, as
    // ImportiereMesh has arranged.
    for (CKelfFEKnoten& k : netz.FEKnoten) k.DOFKnoten = k.Nummer;
    // Taken before any corner is changed: edges and neighbours are looked up in this copy for
    // every line, while the loop below writes to FEElemente.
    netz.FEElementeVernetzt = netz.FEElemente;
    const auto& vernetzt = netz.FEElementeVernetzt;
    const int e = static_cast<int>(vernetzt.size());
    // First edge of an element on line code c: its index 0..3, or −1.
    const auto ersteKante = [&](int el, int code) {
        for (int k = 0; k < 4; ++k)
            if (vernetzt[el].Kantencode[k] < 0 && vernetzt[el].Kantencode[k] == code) return k;
        return -1;
    };
    for (const CKelfAuflager& a : eingabe.Auflager) {
        if (a.AuflagerTyp != CKelfAuflager::kLinienlager) continue;
        for (const int linie : CKelfEingabe::ParseListe(a.Liste)) {
            const int code = CKelfFEElement::KantencodeAusLinie(linie);
            std::unordered_map<int, int> kopieVon;  // DOF field → copy made for this line
            std::vector<int> aufLinie;
            for (int k = 0; k < e; ++k)
                if (ersteKante(k, code) >= 0) aufLinie.push_back(k);
            for (std::size_t i = 0; i + 1 < aufLinie.size(); ++i) {
                const int k = aufLinie[i];
                const int kante = ersteKante(k, code);
                const int p = vernetzt[k].Knoten[kante], q = vernetzt[k].Knoten[(kante + 1) % 4];
                for (std::size_t j = i + 1; j < aufLinie.size(); ++j) {
                    const int m = aufLinie[j];
                    const int km = ersteKante(m, code);
                    const int pm = vernetzt[m].Knoten[km], qm = vernetzt[m].Knoten[(km + 1) % 4];
                    // Two elements with the same sense of rotation run along their common edge in
                    // opposite directions: if one goes from node 4 to node 7, its partner goes
                    // from 7 to 4.
                    if (pm != q || qm != p) continue;
                    for (const int ecke : {km, (km + 1) % 4}) {
                        std::int32_t& knoten = netz.FEElemente[m].Knoten[ecke];
                        // The element later in the list gets the copies and the earlier one keeps
                        // its nodes. A node already copied for this line is not copied again, so
                        // edges that follow each other stay connected.
                        if (const auto it = kopieVon.find(knoten); it != kopieVon.end()) {
                            knoten = it->second;
                            continue;
                        }
                        // The copy takes over the coordinates and DOFKnoten, and its number is the
                        // index at which it is appended. `knoten` refers into the element table,
                        // so it stays valid when the node array grows.
                        CKelfFEKnoten kopie = netz.FEKnoten[knoten];
                        kopie.Nummer = static_cast<std::int32_t>(netz.FEKnoten.size());
                        netz.FEKnoten.push_back(kopie);
                        kopieVon.emplace(kopie.DOFKnoten, kopie.Nummer);
                        knoten = kopie.Nummer;
                    }
                    break;
                }
            }
            for (const auto& [dof, kopie] : kopieVon) GibKopieDenEckElementen(netz, code, dof, kopie);
        }
    }
    // A copy still has the region of its original. Regions are set again from the elements that
    // use each node now; where several do, the last one decides.
    for (const CKelfFEElement& el : netz.FEElemente)
        for (const int k : el.Knoten) netz.FEKnoten[k].RegionsNummer = el.RegionsNummer;
}

int EntferneUnbenutzteKnoten(CKelfNetz& model) {
    const int n = static_cast<int>(model.FEKnoten.size());
    std::vector<bool> benutzt(n, false);
    for (const CKelfFEElement& el : model.FEElemente)
        for (const int k : el.Knoten) benutzt[k] = true;
    std::vector<int> neu(n, -1);
    int zahl = 0;
    // The remaining nodes keep their order. If the first and third of three nodes are used, they
    // get 0 and 1, the second stays at −1, and 1 is returned.
    for (int i = 0; i < n; ++i)
        if (benutzt[i]) neu[i] = zahl++;
    const int entfernt = n - zahl;
    if (entfernt == 0) return 0;
    std::vector<CKelfFEKnoten> knoten;
    knoten.reserve(zahl);
    for (int i = 0; i < n; ++i) {
        if (!benutzt[i]) continue;
        CKelfFEKnoten k = model.FEKnoten[i];
        k.Nummer = neu[i];
        // A DOF node is always a corner of the elements as meshed; fall back to the node itself.
        k.DOFKnoten =
            (k.DOFKnoten >= 0 && k.DOFKnoten < n && neu[k.DOFKnoten] >= 0) ? neu[k.DOFKnoten] : neu[i];
        knoten.push_back(k);
    }
    model.FEKnoten = std::move(knoten);
    // Both element tables refer to the same node array, so both must follow the new numbers.
    for (auto* elemente : {&model.FEElemente, &model.FEElementeVernetzt})
        for (CKelfFEElement& el : *elemente)
            for (std::int32_t& k : el.Knoten) k = (k >= 0 && k < n && neu[k] >= 0) ? neu[k] : k;
    // A removed node disappears from a support's or load's list; the others are rewritten with
    // their new numbers.
    const auto liste = [&](std::string& text) {
        std::vector<int> nummern;
        for (const int k : CKelfEingabe::ParseListe(text))
            if (k >= 0 && k < n && neu[k] >= 0) nummern.push_back(neu[k]);
        text = Verbinde(nummern);
    };
    for (auto* knotenListen : {&model.AuflagerKnoten, &model.LastKnoten})
        for (CKelfEingabeKnoten& k : *knotenListen) liste(k.Liste);
    return entfernt;
}

}  // namespace fem

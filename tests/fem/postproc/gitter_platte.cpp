/*
 * Builds a rectangular slab directly in a model: outline, plate, grid nodes, quads with edge
 * codes, and a result array sized to match. The other functions then add interior lines, split
 * node rows, supports, loads or bedding to that model. They find nodes and elements by the
 * row-by-row numbering, so the plate comes first. Interior lines belong before a row split, since
 * copied nodes lie outside the numbering, and bedding after it, since its arrays are sized by the
 * node count.
 */
#include "tests/fem/postproc/gitter_platte.h"

#include <algorithm>
#include <utility>

namespace fem::postproc::test {

namespace {

CKelfListPos<CKelfPunkt> Punkt(CKelfData& model, double x, double y) {
    CKelfPunkt p;
    p.PunktNummer = static_cast<int>(model.Punkte.GetCount()) + 1;
    p.X = x;
    p.Y = y;
    return model.Punkte.AddTail(p);
}

void Linie(CKelfData& model, int nummer, CKelfListPos<CKelfPunkt> a, CKelfListPos<CKelfPunkt> e) {
    CKelfLinie l;
    l.LinienNummer = nummer;
    l.StartPunkt = a;
    l.EndPunkt = e;
    model.Linien.AddTail(l);
}

}  // namespace

// Column i runs fastest: with nx = 4, column 2 of row 1 is node 1 · 5 + 2 = 7.
int Knoten(const Gitter& g, int i, int j) {
    return j * (g.nx + 1) + i;
}

void BauePlatte(CKelfData& model, const Gitter& g) {
    const double ecken[4][2] = {
        {g.x0, g.y0}, {g.x0 + g.a, g.y0}, {g.x0 + g.a, g.y0 + g.b}, {g.x0, g.y0 + g.b}};
    CKelfListPos<CKelfPunkt> pos[4];
    for (int i = 0; i < 4; ++i) pos[i] = Punkt(model, ecken[i][0], ecken[i][1]);
    for (int i = 0; i < 4; ++i) Linie(model, i + 1, pos[i], pos[(i + 1) % 4]);
    CKelfRegion r;
    r.RegionsNummer = 1;
    r.RegionDicke = static_cast<float>(g.dickeCm);
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = static_cast<float>(g.deckungCm);
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = static_cast<float>(g.E);
    r.Material.nue = static_cast<float>(g.nue);
    model.Regionen.AddTail(r);

    for (int j = 0; j <= g.ny; ++j)
        for (int i = 0; i <= g.nx; ++i) {
            CKelfFEKnoten k;
            k.Nummer = Knoten(g, i, j);
            k.DOFKnoten = k.Nummer;
            k.RegionsNummer = 1;
            k.x = g.x0 + g.a * i / g.nx;
            k.y = g.y0 + g.b * j / g.ny;
            model.FEKnoten.push_back(k);
        }
    int nummer = 1;
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            CKelfFEElement e;
            e.Nummer = nummer++;
            e.RegionsNummer = 1;
            // Counter-clockwise from the lower left. TeileZeile relies on corners 0 and 1 being
            // the lower ones, Bettung on 0 and 2 being diagonal.
            e.Knoten = {Knoten(g, i, j), Knoten(g, i + 1, j), Knoten(g, i + 1, j + 1), Knoten(g, i, j + 1)};
            // Entry k belongs to the edge from corner k to the next one and holds line number −
            // 1024, or 0 for no line. The lower left element of a 4 × 2 grid gets {−1023, 0, 0,
            // −1020}.
            e.Kantencode = {j == 0 ? 1 - 1024 : 0, i == g.nx - 1 ? 2 - 1024 : 0, j == g.ny - 1 ? 3 - 1024 : 0,
                            i == 0 ? 4 - 1024 : 0};
            model.FEElemente.push_back(e);
        }
    model.FEElementeVernetzt = model.FEElemente;
    model.maxNode = static_cast<int>(model.FEKnoten.size());
    model.AnzahlLastfaelle = g.lastfaelle;
    model.Kollektive.assign(static_cast<std::size_t>(g.kollektive), CKelfKollektiv{});
    model.Lastfaelle.assign(static_cast<std::size_t>(g.lastfaelle), CKelfLastfall{});
    model.Norm = 1;  // EC2
    model.ProgressDlg = 1;
    // Last, because the array takes its size from the node, load-case and combination counts set
    // above.
    ErgebnisAnlegen(model);
}

void InnereLinie(CKelfData& model, const Gitter& g, int nummer, int i0, int j0, int i1, int j1) {
    const auto& a = model.FEKnoten[static_cast<std::size_t>(Knoten(g, i0, j0))];
    const auto& e = model.FEKnoten[static_cast<std::size_t>(Knoten(g, i1, j1))];
    Linie(model, nummer, Punkt(model, a.x, a.y), Punkt(model, e.x, e.y));
    // Turns a node number back into column and row. If the rows differ, the line is taken as a
    // column at i0, so the two ends must share a row or a column.
    auto aufLinie = [&](int k) {
        const int i = k % (g.nx + 1), j = k / (g.nx + 1);
        if (j0 == j1) return j == j0 && i >= std::min(i0, i1) && i <= std::max(i0, i1);
        return i == i0 && j >= std::min(j0, j1) && j <= std::max(j0, j1);
    };
    for (CKelfFEElement& el : model.FEElemente)
        for (std::size_t k = 0; k < 4; ++k)
            if (aufLinie(el.Knoten[k]) && aufLinie(el.Knoten[(k + 1) % 4]))
                el.Kantencode[k] = CKelfFEElement::KantencodeAusLinie(nummer);
    model.FEElementeVernetzt = model.FEElemente;
}

// With nx = 4 and ny = 2, splitting row 1 copies nodes 5 to 9 as 15 to 19. FEElementeVernetzt
// keeps the unsplit mesh.
std::vector<int> TeileZeile(CKelfData& model, const Gitter& g, int j) {
    std::vector<int> kopien(static_cast<std::size_t>(g.nx + 1), -1);
    for (CKelfFEElement& e : model.FEElemente) {
        if (e.Knoten[0] / (g.nx + 1) != j) continue;
        for (const std::size_t k : {std::size_t{0}, std::size_t{1}}) {
            const int original = e.Knoten[k];
            int& kopie = kopien[static_cast<std::size_t>(original % (g.nx + 1))];
            // Neighbouring elements share a copy: the first one makes it, the next one finds it in
            // `kopien`.
            if (kopie < 0) {
                CKelfFEKnoten neu = model.FEKnoten[static_cast<std::size_t>(original)];
                // Only the number changes; DOFKnoten still names the original's, which ties both
                // nodes to the same degrees of freedom.
                kopie = neu.Nummer = static_cast<int>(model.FEKnoten.size());
                model.FEKnoten.push_back(neu);
            }
            e.Knoten[k] = kopie;
        }
    }
    model.maxNode = static_cast<int>(model.FEKnoten.size());
    ErgebnisAnlegen(model);
    return kopien;
}

void Linienlager(CKelfData& model, const std::string& linien) {
    CKelfAuflager a;
    a.AuflagerTyp = CKelfAuflager::kLinienlager;
    a.AuflagerNummer = static_cast<int>(model.Auflager.GetCount()) + 1;
    a.vz = -1.0;
    a.Liste = linien;
    model.Auflager.AddTail(std::move(a));
}

void Flaechenlast(CKelfData& model, int lastfall, double q) {
    CKelfLast l;
    l.LastFallnummer = lastfall;
    l.LastTyp = CKelfLast::kFlaechenlast;
    l.Pza = q;
    l.Liste = std::string("1");
    model.Lasten.AddTail(std::move(l));
}

void Bettung(CKelfData& model, int id, double ks) {
    model.Bettung.BettungsID = id;
    model.KnotenBettungsziffer.assign(model.FEKnoten.size(), ks);
    model.KnotenFedern.assign(model.FEKnoten.size(), 0.0);
    for (const auto& e : model.FEElemente) {
        const auto& k0 = model.FEKnoten[static_cast<std::size_t>(e.Knoten[0])];
        const auto& k2 = model.FEKnoten[static_cast<std::size_t>(e.Knoten[2])];
        // The diagonal gives the area only for rectangles parallel to the axes.
        const double flaeche = (k2.x - k0.x) * (k2.y - k0.y);
        // Each corner takes a quarter: for 1 × 1 m elements and ks = 1000, an inner node sums to
        // 1000, an edge node to 500 and a slab corner to 250.
        for (const int k : e.Knoten) model.KnotenFedern[static_cast<std::size_t>(k)] += ks * flaeche / 4.0;
    }
}

void ErgebnisAnlegen(CKelfData& model) {
    model.Ergebnis.Alloc(model.maxNode, model.AnzahlLastfaelle, model.AnzahlKollektive(),
                         CKelfData::kErgebnisKomponenten);
}

}  // namespace fem::postproc::test

// Mesh import: gap closing, renumbering, node lists of point supports and loads, the split
// along line supports and the removal of unused nodes.
#include "fem/mesh/mesh_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <random>

#include "tests/fem/mesh/test_modell.h"

namespace fem {
namespace {

namespace fs = std::filesystem;
using namespace testmodell;

constexpr int kNx = 8, kNy = 3;  // elements; nodes (kNx+1) × (kNy+1) at 1 m spacing
constexpr int kLinieUnten = 1, kLinieMitte = 5;

// "Mesh.qua" of the grid with node numbers scrambled and with gaps; the node at (0, 0) keeps the
// number 1 of input point 1. Element edges on y = 0 carry line 1, those on x = 2 line 5.
std::string ScrambledGrid(std::map<int, std::pair<double, double>>& ort) {
    const int n = (kNx + 1) * (kNy + 1);
    std::vector<int> perm(n - 1);
    std::iota(perm.begin(), perm.end(), 0);
    std::shuffle(perm.begin(), perm.end(), std::mt19937(5));
    const auto nummer = [&](int i, int j) {
        const int k = j * (kNx + 1) + i;
        return k == 0 ? 1 : 3 * perm[k - 1] + 4;  // gaps of two numbers
    };
    std::string text = "tulvar Vierecksnetz Format 1 0\nEinheit Meter 2D\nAnzahl c " + std::to_string(n) +
                       "\nAnzahl e 0\nAnzahl r 1\nAnzahl q " + std::to_string(kNx * kNy) +
                       "\nKnoten Nummer x y z\nDaten folgen\n";
    for (int j = 0; j <= kNy; ++j)
        for (int i = 0; i <= kNx; ++i) ort[nummer(i, j)] = {i, j};
    for (const auto& [nr, xy] : ort)  // ascending numbers, as a mesher lists them
        text += "c " + std::to_string(nr) + " " + std::to_string(xy.first) + " " + std::to_string(xy.second) +
                " 0\n";
    int el = 0;
    for (int j = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i) {
            const int code12 = j == 0 ? kLinieUnten - 1024 : 0;
            const int code23 = i + 1 == 2 ? kLinieMitte - 1024 : 0;
            const int code41 = i == 2 ? kLinieMitte - 1024 : 0;
            text += "q " + std::to_string(++el) + " 1 " + std::to_string(nummer(i, j)) + " " +
                    std::to_string(nummer(i + 1, j)) + " " + std::to_string(nummer(i + 1, j + 1)) + " " +
                    std::to_string(nummer(i, j + 1)) + " " + std::to_string(code12) + " " +
                    std::to_string(code23) + " 0 " + std::to_string(code41) + " 0\n";
        }
    return text;
}

// Σ over the nodes of (own number − lowest number of a node sharing an element + 1), times 3 DOFs.
long Profil(const std::vector<CKelfFEElement>& elemente, int n) {
    std::vector<int> kleinste(n);
    std::iota(kleinste.begin(), kleinste.end(), 0);
    for (const auto& e : elemente)
        for (int a : e.Knoten)
            for (int b : e.Knoten) kleinste[a] = std::min(kleinste[a], b);
    long p = 0;
    for (int i = 0; i < n; ++i) p += i - kleinste[i] + 1;
    return p;
}

struct Import {
    CKelfData d;
    std::map<int, std::pair<double, double>> ort;
    MeshImportBericht bericht;
    long profilGelesen = 0;
};

void Importiere(Import& im) {
    const fs::path p = fs::temp_directory_path() / ("kelf_import_" + std::to_string(::getpid()) + ".qua");
    std::ofstream(p) << ScrambledGrid(im.ort);
    int n = 0, e = 0;
    MeshRohdaten roh;
    std::string meldung;
    ASSERT_EQ(LiesMeshQua(p, im.d, n, e, roh, meldung), MeshStatus::Ok) << meldung;
    fs::remove(p);
    // Profile of the numbering in reading order (the file's order), for comparison.
    std::map<int, int> pos;
    for (std::size_t i = 0; i < roh.knotenNummern.size(); ++i)
        pos[roh.knotenNummern[i]] = static_cast<int>(i);
    std::vector<CKelfFEElement> gelesen = im.d.FEElemente;
    for (auto& el : gelesen)
        for (auto& k : el.Knoten) k = pos[k + 1];
    im.profilGelesen = Profil(gelesen, n);
    ASSERT_EQ(ImportiereMesh(im.d, im.d, roh, im.bericht, meldung), MeshStatus::Ok) << meldung;
}

TEST(MeshImport, GapsClosedAndRenumberedForASmallProfile) {
    Import im;
    Importiere(im);
    const auto& d = im.d;
    ASSERT_EQ(d.FEElementeVernetzt.size(), static_cast<std::size_t>(kNx * kNy));
    const int n = (kNx + 1) * (kNy + 1);
    // Every element of the mesh as meshed still has its corners where the file put them.
    for (int j = 0, el = 0; j < kNy; ++j)
        for (int i = 0; i < kNx; ++i, ++el) {
            const auto& e = d.FEElementeVernetzt[el];
            const int di[] = {0, 1, 1, 0}, dj[] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) {
                ASSERT_LT(e.Knoten[k], n);
                EXPECT_DOUBLE_EQ(d.FEKnoten[e.Knoten[k]].x, i + di[k]);
                EXPECT_DOUBLE_EQ(d.FEKnoten[e.Knoten[k]].y, j + dj[k]);
            }
        }
    for (std::size_t i = 0; i < d.FEKnoten.size(); ++i) EXPECT_EQ(d.FEKnoten[i].Nummer, static_cast<int>(i));
    // Banded across the short side: about (ny + 2) per node against the scrambled numbering.
    const long nachher = Profil(d.FEElementeVernetzt, n);
    EXPECT_LT(nachher, im.profilGelesen / 2);
    EXPECT_LE(nachher, static_cast<long>(n) * (kNy + 3));
}

TEST(MeshImport, PointSupportAndLoadNodeListsAndPointsWithoutNode) {
    Import im;
    Auflager(im.d, 1, CKelfAuflager::kPunktlager, "1");
    Auflager(im.d, 2, CKelfAuflager::kPunktlager, "1,99");
    Last(im.d, 7, CKelfLast::kPunktlast, "99");
    Last(im.d, 8, CKelfLast::kPunktlast, "1");
    Importiere(im);
    const std::string& a1 = im.d.AuflagerFEKnoten(0, 1);
    ASSERT_EQ(a1.find(','), std::string::npos) << a1;
    const int k = std::stoi(a1);
    EXPECT_EQ(im.d.FEKnoten[k].x, 0.0);
    EXPECT_EQ(im.d.FEKnoten[k].y, 0.0);
    EXPECT_EQ(im.d.AuflagerFEKnoten(1, 2), a1);
    EXPECT_EQ(im.d.LastFEKnoten(0, 7), "");
    EXPECT_EQ(im.d.LastFEKnoten(1, 8), a1);
    // A list is that of its record only: another number at the position names no nodes.
    EXPECT_EQ(im.d.AuflagerFEKnoten(1, 1), "");
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(im.bericht.auflagerOhneKnoten, (P{{2, 99}}));
    EXPECT_EQ(im.bericht.lastenOhneKnoten, (P{{7, 99}}));
    EXPECT_NE(im.bericht.Meldung().find("Punktlager 2: Punkt 99"), std::string::npos);
}

TEST(MeshImport, NodesSplitAlongALineSupport) {
    Import im;
    Auflager(im.d, 1, CKelfAuflager::kLinienlager, std::to_string(kLinieMitte));
    Importiere(im);
    const auto& d = im.d;
    const int n = (kNx + 1) * (kNy + 1);
    ASSERT_EQ(static_cast<int>(d.FEKnoten.size()), n + (kNy + 1));  // each node on x = 2 copied once
    for (int j = 0; j < kNy; ++j) {
        const auto& links = d.FEElemente[j * kNx + 1];  // the earlier element keeps its nodes
        const auto& rechts = d.FEElemente[j * kNx + 2];
        EXPECT_EQ(links.Knoten, d.FEElementeVernetzt[j * kNx + 1].Knoten);
        for (const auto& [r, l] : {std::pair{0, 1}, std::pair{3, 2}}) {
            const CKelfFEKnoten& kopie = d.FEKnoten[rechts.Knoten[r]];
            EXPECT_GE(kopie.Nummer, n);
            EXPECT_EQ(kopie.DOFKnoten, links.Knoten[l]);
            EXPECT_EQ(kopie.x, d.FEKnoten[links.Knoten[l]].x);
            EXPECT_EQ(kopie.y, d.FEKnoten[links.Knoten[l]].y);
        }
        // The element further along shares the copy at the crossing of the rows.
        if (j > 0) {
            EXPECT_EQ(rechts.Knoten[0], d.FEElemente[(j - 1) * kNx + 2].Knoten[3]);
        }
    }
    for (int i = 0; i < n; ++i) EXPECT_EQ(d.FEKnoten[i].DOFKnoten, i);
}

// Node 2 at (1, 1) on line 5 (x = 1) between plate 1 (two elements) and plate 2 (three: the middle
// one touches the line at its corner only, as the mesher makes them around an irregular node).
// `bisMitte`: the line ends at node 2, inside the slab.
void Fuenfeck(CKelfData& d, bool bisMitte) {
    const double xy[][2] = {{0, 0}, {1, 0},     {1, 1},   {0, 1},     {1, 2}, {0, 2},
                            {2, 0}, {1.7, 0.7}, {2.2, 1}, {1.7, 1.3}, {2, 2}};
    for (const auto& [x, y] : xy) {
        CKelfFEKnoten k;
        k.Nummer = static_cast<std::int32_t>(d.FEKnoten.size());
        k.x = x;
        k.y = y;
        d.FEKnoten.push_back(k);
    }
    const int linie = CKelfFEElement::KantencodeAusLinie(5);
    const int oben = bisMitte ? 0 : linie;
    const struct {
        int region;
        std::array<std::int32_t, 4> knoten, codes;
    } elemente[] = {{1, {0, 1, 2, 3}, {0, linie, 0, 0}},
                    {1, {3, 2, 4, 5}, {0, oben, 0, 0}},
                    {2, {1, 6, 7, 2}, {0, 0, 0, linie}},
                    {2, {2, 7, 8, 9}, {0, 0, 0, 0}},
                    {2, {2, 9, 10, 4}, {0, 0, 0, oben}}};
    for (const auto& [region, knoten, codes] : elemente) {
        CKelfFEElement e;
        e.RegionsNummer = region;
        e.Knoten = knoten;
        e.Kantencode = codes;
        d.FEElemente.push_back(e);
    }
    Auflager(d, 1, CKelfAuflager::kLinienlager, "5");
    SplitNodesAtLineSupports(d, d);
}

TEST(MeshImport, AnElementTouchingTheLineAtACornerTakesItsPlatesCopy) {
    CKelfData d;
    Fuenfeck(d, false);
    const std::int32_t kopie = d.FEElemente[2].Knoten[3];
    ASSERT_NE(kopie, 2);
    EXPECT_EQ(d.FEKnoten[kopie].DOFKnoten, 2);
    for (int e = 2; e < 5; ++e) EXPECT_EQ(d.FEElemente[e].Knoten[e == 2 ? 3 : 0], kopie) << "element " << e;
    // Node 2 now belongs to plate 1 alone, its copy to plate 2: each side averages its own values.
    EXPECT_EQ(d.FEKnoten[2].RegionsNummer, 1);
    EXPECT_EQ(d.FEKnoten[kopie].RegionsNummer, 2);
    EXPECT_EQ(d.FEElemente[0].Knoten, d.FEElementeVernetzt[0].Knoten);
    EXPECT_EQ(d.FEElemente[1].Knoten, d.FEElementeVernetzt[1].Knoten);

    // Where the line ends at the node the slab is whole around it: only the element beside the
    // line takes the copy, the others keep the node.
    CKelfData spitze;
    Fuenfeck(spitze, true);
    const std::int32_t k = spitze.FEElemente[2].Knoten[3];
    ASSERT_NE(k, 2);
    for (int e : {0, 1, 3, 4})
        EXPECT_EQ(spitze.FEElemente[e].Knoten, spitze.FEElementeVernetzt[e].Knoten) << e;
}

TEST(MeshImport, RemovingUnusedNodesRenumbersEveryReference) {
    CKelfData d;
    for (int i = 0; i < 6; ++i) {
        CKelfFEKnoten k;
        k.Nummer = k.DOFKnoten = i;
        k.x = i;
        d.FEKnoten.push_back(k);
    }
    d.FEKnoten[5].DOFKnoten = 4;  // node 5 split off from node 4
    CKelfFEElement e;
    e.Knoten = {0, 1, 4, 3};
    d.FEElementeVernetzt.push_back(e);
    d.FEElemente.push_back(e);
    e.Knoten = {1, 0, 3, 5};
    d.FEElemente.push_back(e);  // node 2 used by no element
    CKelfNetz::SetzeKnoten(d.AuflagerKnoten, 0, 1, "3,4");
    EXPECT_EQ(EntferneUnbenutzteKnoten(d), 1);
    ASSERT_EQ(d.FEKnoten.size(), 5u);
    EXPECT_EQ(d.FEKnoten[4].Nummer, 4);
    EXPECT_EQ(d.FEKnoten[4].x, 5.0);
    EXPECT_EQ(d.FEKnoten[4].DOFKnoten, 3);
    EXPECT_EQ(d.FEElemente[1].Knoten, (std::array<std::int32_t, 4>{1, 0, 2, 4}));
    EXPECT_EQ(d.FEElementeVernetzt[0].Knoten, (std::array<std::int32_t, 4>{0, 1, 3, 2}));
    EXPECT_EQ(d.AuflagerFEKnoten(0, 1), "2,3");
}

}  // namespace
}  // namespace fem

/*
 * Chooses which lines of a support carry its name and gives a hint text when some line supports
 * leave lines unnamed. The support's list is resolved to existing lines, which are joined into
 * runs wherever their ends meet. A line that meets or coincides with a line of another line
 * support is named itself; a run without such contact gets one name. With SymbolAuflager 0, or for
 * a point support, every resolved line is named.
 */
#include "graphics/lager_namen.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "graphics/beschriftung.h"
#include "model/kelf_data.h"

namespace kelf::grafik {

namespace {

struct Ende {
    double x = 0.0, y = 0.0;
};

struct LagerLinie {
    int nummer = 0;
    Ende a, b;
    double laenge = 0.0;
};

bool GleicherOrt(Ende p, Ende q) {
    return std::fabs(p.x - q.x) <= kGleicherOrt && std::fabs(p.y - q.y) <= kGleicherOrt;
}

// Only end points are compared, so lines that cross or meet in mid-length stay separate.
bool Beruehren(const LagerLinie& l, const LagerLinie& m) {
    return GleicherOrt(l.a, m.a) || GleicherOrt(l.a, m.b) || GleicherOrt(l.b, m.a) || GleicherOrt(l.b, m.b);
}

// The support's lines that exist, each once, in the order listed.
std::vector<LagerLinie> Linien(const CKelfData& model, const CKelfAuflager& lager) {
    std::vector<LagerLinie> linien;
    for (const int nr : CKelfData::ParseListe(lager.Liste)) {
        const CKelfLinie* l = model.GetLinie(nr);
        if (l == nullptr || l->StartPunkt.IsNull() || l->EndPunkt.IsNull()) continue;
        bool doppelt = false;
        // A repeated number would lengthen this list but not the set of named lines, and
        // LagerNamenHinweis, which compares the two sizes, would report a missing name.
        for (const LagerLinie& schon : linien) doppelt = doppelt || schon.nummer == nr;
        if (doppelt) continue;
        LagerLinie ll{nr,
                      {l->StartPunkt.Get()->X.GetValue(), l->StartPunkt.Get()->Y.GetValue()},
                      {l->EndPunkt.Get()->X.GetValue(), l->EndPunkt.Get()->Y.GetValue()}};
        ll.laenge = std::hypot(ll.b.x - ll.a.x, ll.b.y - ll.a.y);
        linien.push_back(ll);
    }
    return linien;
}

bool Linienlager(const CKelfAuflager& s) {
    return s.AuflagerTyp != CKelfAuflager::kPunktlager;
}

}  // namespace

std::set<int> BenannteLagerLinien(const CKelfData& model, const CKelfAuflager& lager) {
    const std::vector<LagerLinie> linien = Linien(model, lager);
    std::set<int> benannt;
    if (model.Darstellung.SymbolAuflager == 0 || !Linienlager(lager)) {
        for (const LagerLinie& l : linien) benannt.insert(l.nummer);
        return benannt;
    }
    std::vector<LagerLinie> fremde;
    // A copy of the support is recognised by number and list; otherwise its own lines would count
    // as foreign and each would be named.
    for (const CKelfAuflager& s : model.Auflager)
        if (&s != &lager && !(s.AuflagerNummer == lager.AuflagerNummer && s.Liste == lager.Liste) &&
            Linienlager(s))
            for (const LagerLinie& l : Linien(model, s)) fremde.push_back(l);
    // Runs: lines joined end to end, by union of their indices.
    std::vector<std::size_t> zug(linien.size());
    std::iota(zug.begin(), zug.end(), std::size_t{0});
    // Finds the index that stands for a run and shortens the chain in zug on the way.
    const auto wurzel = [&](std::size_t i) {
        while (zug[i] != i) i = zug[i] = zug[zug[i]];
        return i;
    };
    for (std::size_t i = 0; i < linien.size(); ++i)
        for (std::size_t j = i + 1; j < linien.size(); ++j)
            if (Beruehren(linien[i], linien[j])) zug[wurzel(j)] = wurzel(i);
    std::vector<bool> zugBenannt(linien.size(), false);
    // Needs the finished unions: a contact marks the run's final root, which keeps the run from
    // getting a further name on its longest line.
    for (std::size_t i = 0; i < linien.size(); ++i)
        for (const LagerLinie& f : fremde)
            if (f.nummer == linien[i].nummer || Beruehren(linien[i], f)) {
                benannt.insert(linien[i].nummer);
                zugBenannt[wurzel(i)] = true;
                break;
            }
    // Each run not named yet: on its longest line, where its name has the most room.
    std::vector<std::size_t> laengste(linien.size(), linien.size());
    // The value linien.size() means no line yet and remains at indices that are no root. Equal
    // lengths keep the line listed first: 3, 5, 5 in one run picks the second.
    for (std::size_t i = 0; i < linien.size(); ++i) {
        std::size_t& l = laengste[wurzel(i)];
        if (l == linien.size() || linien[i].laenge > linien[l].laenge) l = i;
    }
    for (std::size_t w = 0; w < linien.size(); ++w)
        if (laengste[w] < linien.size() && !zugBenannt[w]) benannt.insert(linien[laengste[w]].nummer);
    return benannt;
}

std::string LagerNamenHinweis(const CKelfData& model) {
    return LagerNamenHinweis(model, model.Darstellung.SchriftAuflager != 0);
}

std::string LagerNamenHinweis(const CKelfData& model, bool beschriftet) {
    if (model.Darstellung.SymbolAuflager == 0 || !beschriftet) return {};
    // Both sides hold each number once, so a smaller set means an unnamed line; a support without
    // lines compares 0 with 0 and gives no hint.
    for (const CKelfAuflager& s : model.Auflager)
        if (Linienlager(s) && BenannteLagerLinien(model, s).size() < Linien(model, s).size())
            return Tx("Lagerband ohne Namen: Lager des anschließenden Bandes");
    return {};
}

}  // namespace kelf::grafik

#include "fem/solver/sparse_matrix.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "fem/solver/parallel.h"
#include "platform/os/cpu_count.h"

namespace fem {

namespace {

// Columns handed to one thread at a time while the pattern is built.
constexpr std::int64_t kSpaltenJeBlock = 2048;

}  // namespace

void SparseMatrix::Baue(std::int64_t n, const SparseMatrix* bisher, std::span<const std::int32_t> lm,
                        int nd) {
    const auto un = static_cast<std::size_t>(n);
    const std::size_t elemente = nd > 0 ? lm.size() / static_cast<std::size_t>(nd) : 0;
    // The elements at each equation (an element twice where it names the equation twice): a column's
    // rows are then found from its own elements alone, column by column side by side, with no list
    // of every coupled pair (tens of millions for a large slab) to fill, sort and give back.
    GrosserVektor<std::int64_t> beiAnfang(un + 1, 0);
    for (const std::int32_t d : lm.first(elemente * static_cast<std::size_t>(nd)))
        if (d > 0 && d <= n) ++beiAnfang[static_cast<std::size_t>(d)];
    for (std::size_t c = 0; c < un; ++c) beiAnfang[c + 1] += beiAnfang[c];
    GrosserVektor<std::int32_t> bei(static_cast<std::size_t>(beiAnfang[un]));
    {
        GrosserVektor<std::int64_t> frei(beiAnfang.begin(), beiAnfang.end() - 1);
        for (std::size_t e = 0; e < elemente; ++e)
            for (int a = 0; a < nd; ++a) {
                const std::int32_t d = lm[e * static_cast<std::size_t>(nd) + static_cast<std::size_t>(a)];
                if (d > 0 && d <= n)
                    bei[static_cast<std::size_t>(frei[static_cast<std::size_t>(d - 1)]++)] =
                        static_cast<std::int32_t>(e);
            }
    }
    // The rows of column c above its diagonal, ascending and each once: those of the old pattern
    // and those of the elements at c.
    const auto zeilenDerSpalte = [&](std::int64_t c, std::vector<std::int64_t>& zeilen) {
        zeilen.clear();
        const auto uc = static_cast<std::size_t>(c);
        if (bisher != nullptr)  // the old column without its diagonal
            zeilen.insert(zeilen.end(), bisher->zeile_.begin() + bisher->spalte_[uc],
                          bisher->zeile_.begin() + bisher->spalte_[uc + 1] - 1);
        for (std::int64_t k = beiAnfang[uc]; k < beiAnfang[uc + 1]; ++k) {
            const std::int32_t* l = lm.data() + static_cast<std::size_t>(bei[static_cast<std::size_t>(k)]) *
                                                    static_cast<std::size_t>(nd);
            for (int a = 0; a < nd; ++a)
                if (l[a] > 0 && l[a] - 1 < c) zeilen.push_back(l[a] - 1);
        }
        std::sort(zeilen.begin(), zeilen.end());
        zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    };
    const std::int64_t bloecke = (n + kSpaltenJeBlock - 1) / kSpaltenJeBlock;
    const auto spalten = [&](std::int64_t b) {
        return std::pair{b * kSpaltenJeBlock, std::min(n, (b + 1) * kSpaltenJeBlock)};
    };
    // Each block's columns worked out once into the block's own list, then copied to their places;
    // each column's rows depend on the column alone, so the pattern is the same on any number of
    // threads.
    n_ = n;
    spalte_.assign(un + 1, 0);
    std::vector<std::vector<std::int64_t>> jeBlock(static_cast<std::size_t>(bloecke));
    Parallel(bloecke, os::UsableCpus(), [&](std::int64_t b, int) {
        std::vector<std::int64_t> zeilen;
        std::vector<std::int64_t>& liste = jeBlock[static_cast<std::size_t>(b)];
        const auto [von, bis] = spalten(b);
        for (std::int64_t c = von; c < bis; ++c) {
            zeilenDerSpalte(c, zeilen);
            liste.insert(liste.end(), zeilen.begin(), zeilen.end());
            liste.push_back(c);  // the diagonal last
            spalte_[static_cast<std::size_t>(c) + 1] = static_cast<std::int64_t>(zeilen.size()) + 1;
        }
    });
    for (std::size_t c = 0; c < un; ++c) spalte_[c + 1] += spalte_[c];
    zeile_.resize(static_cast<std::size_t>(spalte_[un]));
    Parallel(bloecke, os::UsableCpus(), [&](std::int64_t b, int) {
        std::vector<std::int64_t>& liste = jeBlock[static_cast<std::size_t>(b)];
        std::copy(liste.begin(), liste.end(),
                  zeile_.begin() + spalte_[static_cast<std::size_t>(spalten(b).first)]);
        std::vector<std::int64_t>().swap(liste);
    });
    GrosserVektor<std::int32_t>().swap(bei);
    wert_.assign(zeile_.size(), 0.0);
}

SparseMatrix SparseMatrix::AusElementen(std::int64_t n, std::span<const std::int32_t> lm, int nd) {
    SparseMatrix m;
    m.Baue(n, nullptr, lm, nd);
    return m;
}

void SparseMatrix::ErgaenzeElemente(std::span<const std::int32_t> lm, int nd) {
    const SparseMatrix alt = std::move(*this);
    Baue(alt.n_, &alt, lm, nd);
    for (std::int64_t c = 0; c < n_; ++c)
        for (std::int64_t p = alt.spalte_[static_cast<std::size_t>(c)];
             p < alt.spalte_[static_cast<std::size_t>(c) + 1]; ++p)
            wert_[static_cast<std::size_t>(Position(alt.zeile_[static_cast<std::size_t>(p)], c))] =
                alt.wert_[static_cast<std::size_t>(p)];
}

SparseMatrix SparseMatrix::Muster() const {
    SparseMatrix m;
    m.n_ = n_;
    m.spalte_ = spalte_;
    m.zeile_ = zeile_;
    return m;
}

std::int64_t SparseMatrix::Position(std::int64_t r, std::int64_t c) const {
    if (r > c) std::swap(r, c);
    if (r < 0 || c >= n_) return -1;
    const auto anfang = zeile_.begin() + spalte_[static_cast<std::size_t>(c)];
    const auto ende = zeile_.begin() + spalte_[static_cast<std::size_t>(c) + 1];
    const auto it = std::lower_bound(anfang, ende, r);
    return it != ende && *it == r ? it - zeile_.begin() : -1;
}

bool SparseMatrix::AddiereElement(std::span<const std::int32_t> lm, std::span<const double> k) {
    const int nd = static_cast<int>(lm.size());
    // Positions first, so that an element that does not fit adds nothing.
    std::int64_t pos[12 * 13 / 2];
    if (nd > 12) return false;
    int p = 0;
    for (int i = 0; i < nd; ++i)
        for (int j = i; j < nd; ++j, ++p) {
            if (lm[static_cast<std::size_t>(i)] <= 0 || lm[static_cast<std::size_t>(j)] <= 0) {
                pos[p] = -2;
                continue;
            }
            pos[p] = Position(lm[static_cast<std::size_t>(i)] - 1, lm[static_cast<std::size_t>(j)] - 1);
            if (pos[p] < 0) return false;
        }
    p = 0;
    for (int i = 0; i < nd; ++i)
        for (int j = i; j < nd; ++j, ++p) {
            if (pos[p] < 0) continue;
            // A pair of equal equation numbers off the diagonal (a degenerate element) adds twice,
            // as its symmetric partner would.
            const double faktor =
                (i != j && lm[static_cast<std::size_t>(i)] == lm[static_cast<std::size_t>(j)]) ? 2.0 : 1.0;
            wert_[static_cast<std::size_t>(pos[p])] += faktor * k[static_cast<std::size_t>(p)];
        }
    return true;
}

bool SparseMatrix::AddiereElement(std::span<const std::int32_t> lm, std::span<const double> k,
                                  std::int64_t von, std::int64_t bis) {
    const int nd = static_cast<int>(lm.size());
    if (nd > 12) return false;
    int p = 0;
    for (int i = 0; i < nd; ++i)
        for (int j = i; j < nd; ++j, ++p) {
            const std::int32_t li = lm[static_cast<std::size_t>(i)], lj = lm[static_cast<std::size_t>(j)];
            if (li <= 0 || lj <= 0) continue;
            const std::int64_t spalte = std::max(li, lj) - 1;
            if (spalte < von || spalte >= bis) continue;
            const std::int64_t pos = Position(li - 1, lj - 1);
            if (pos < 0) return false;
            const double faktor = (i != j && li == lj) ? 2.0 : 1.0;
            wert_[static_cast<std::size_t>(pos)] += faktor * k[static_cast<std::size_t>(p)];
        }
    return true;
}

void SparseMatrix::Entferne(std::span<const char> weg) {
    for (std::int64_t c = 0; c < n_; ++c)
        for (std::int64_t p = spalte_[static_cast<std::size_t>(c)];
             p < spalte_[static_cast<std::size_t>(c) + 1]; ++p) {
            const auto r = static_cast<std::size_t>(zeile_[static_cast<std::size_t>(p)]);
            if (weg[r] != 0 || weg[static_cast<std::size_t>(c)] != 0)
                wert_[static_cast<std::size_t>(p)] = r == static_cast<std::size_t>(c) ? 1.0 : 0.0;
        }
}

void SparseMatrix::MalVektor(std::span<const double> x, std::span<double> y) const {
    std::fill(y.begin(), y.end(), 0.0);
    for (std::int64_t c = 0; c < n_; ++c) {
        const double xc = x[static_cast<std::size_t>(c)];
        double summe = 0.0;
        for (std::int64_t p = spalte_[static_cast<std::size_t>(c)];
             p < spalte_[static_cast<std::size_t>(c) + 1] - 1; ++p) {
            const auto r = static_cast<std::size_t>(zeile_[static_cast<std::size_t>(p)]);
            const double a = wert_[static_cast<std::size_t>(p)];
            y[r] += a * xc;
            summe += a * x[r];
        }
        y[static_cast<std::size_t>(c)] += summe + Diagonale(c) * xc;
    }
}

}  // namespace fem

#include "fem/solver/sparse_matrix.h"

#include <algorithm>

namespace fem {

namespace {

// Calls `f(r, c)` for every pair of equations the elements couple in the upper triangle
// (row < column), duplicates included.
template <typename F>
void FuerPaare(std::span<const std::int32_t> lm, int nd, F&& f) {
    const std::size_t anzahl = lm.size() / static_cast<std::size_t>(nd);
    for (std::size_t e = 0; e < anzahl; ++e) {
        const std::int32_t* l = lm.data() + e * static_cast<std::size_t>(nd);
        for (int a = 0; a < nd; ++a)
            for (int b = 0; b < nd; ++b) {
                const std::int64_t r = l[a] - 1, c = l[b] - 1;
                if (l[a] <= 0 || l[b] <= 0 || r >= c) continue;
                f(r, c);
            }
    }
}

}  // namespace

void SparseMatrix::Baue(std::int64_t n, const SparseMatrix* bisher, std::span<const std::int32_t> lm,
                        int nd) {
    const auto un = static_cast<std::size_t>(n);
    // The rows of every column in one array (duplicates included): counted, placed, then sorted
    // and made unique column by column.
    GrosserVektor<std::int64_t> anfang(un + 1, 0);
    auto bisherige = [&](std::int64_t c) {  // the old column's rows, its diagonal left out
        const auto uc = static_cast<std::size_t>(c);
        return std::span<const std::int64_t>(
            bisher->zeile_.data() + bisher->spalte_[uc],
            static_cast<std::size_t>(bisher->spalte_[uc + 1] - bisher->spalte_[uc] - 1));
    };
    if (bisher != nullptr)
        for (std::int64_t c = 0; c < n; ++c)
            anfang[static_cast<std::size_t>(c) + 1] += static_cast<std::int64_t>(bisherige(c).size());
    FuerPaare(lm, nd, [&](std::int64_t, std::int64_t c) { ++anfang[static_cast<std::size_t>(c) + 1]; });
    for (std::size_t c = 0; c < un; ++c) anfang[c + 1] += anfang[c];
    GrosserVektor<std::int64_t> paare(static_cast<std::size_t>(anfang[un]));
    GrosserVektor<std::int64_t> frei(anfang.begin(), anfang.end() - 1);  // next free place per column
    if (bisher != nullptr)
        for (std::int64_t c = 0; c < n; ++c)
            for (const std::int64_t r : bisherige(c))
                paare[static_cast<std::size_t>(frei[static_cast<std::size_t>(c)]++)] = r;
    FuerPaare(lm, nd, [&](std::int64_t r, std::int64_t c) {
        paare[static_cast<std::size_t>(frei[static_cast<std::size_t>(c)]++)] = r;
    });

    n_ = n;
    spalte_.assign(un + 1, 0);
    zeile_.clear();
    zeile_.reserve(static_cast<std::size_t>(anfang[un]) + un);
    for (std::size_t c = 0; c < un; ++c) {
        spalte_[c] = static_cast<std::int64_t>(zeile_.size());
        const auto von = paare.begin() + anfang[c], bis = paare.begin() + anfang[c + 1];
        std::sort(von, bis);
        zeile_.insert(zeile_.end(), von, std::unique(von, bis));
        zeile_.push_back(static_cast<std::int64_t>(c));
    }
    spalte_[un] = static_cast<std::int64_t>(zeile_.size());
    // The pairs go before the values are cleared: the values' first touch then takes the pages the
    // pairs leave, still backed, rather than fresh ones (expensive on a virtual machine).
    GrosserVektor<std::int64_t>().swap(paare);
    GrosserVektor<std::int64_t>().swap(frei);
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

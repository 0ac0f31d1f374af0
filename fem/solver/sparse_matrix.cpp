#include "fem/solver/sparse_matrix.h"

#include <algorithm>

namespace fem {

namespace {

// Rows coupled to each column by the elements (upper triangle: row < column), unsorted.
void Paare(std::vector<std::vector<std::int64_t>>& spalten, std::span<const std::int32_t> lm, int nd) {
    const std::size_t anzahl = lm.size() / static_cast<std::size_t>(nd);
    for (std::size_t e = 0; e < anzahl; ++e) {
        const std::int32_t* l = lm.data() + e * static_cast<std::size_t>(nd);
        for (int a = 0; a < nd; ++a)
            for (int b = 0; b < nd; ++b) {
                const std::int64_t r = l[a] - 1, c = l[b] - 1;
                if (l[a] <= 0 || l[b] <= 0 || r >= c) continue;
                spalten[static_cast<std::size_t>(c)].push_back(r);
            }
    }
}

}  // namespace

void SparseMatrix::Baue(std::int64_t n, const std::vector<std::vector<std::int64_t>>& spalten) {
    n_ = n;
    spalte_.assign(static_cast<std::size_t>(n) + 1, 0);
    std::int64_t summe = 0;
    for (std::int64_t c = 0; c < n; ++c) {
        spalte_[static_cast<std::size_t>(c)] = summe;
        summe += static_cast<std::int64_t>(spalten[static_cast<std::size_t>(c)].size()) + 1;
    }
    spalte_[static_cast<std::size_t>(n)] = summe;
    zeile_.resize(static_cast<std::size_t>(summe));
    for (std::int64_t c = 0; c < n; ++c) {
        auto ziel = zeile_.begin() + spalte_[static_cast<std::size_t>(c)];
        const auto& s = spalten[static_cast<std::size_t>(c)];
        ziel = std::copy(s.begin(), s.end(), ziel);
        *ziel = c;
    }
    wert_.assign(static_cast<std::size_t>(summe), 0.0);
}

SparseMatrix SparseMatrix::AusElementen(std::int64_t n, std::span<const std::int32_t> lm, int nd) {
    std::vector<std::vector<std::int64_t>> spalten(static_cast<std::size_t>(n));
    Paare(spalten, lm, nd);
    for (auto& s : spalten) {
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
    }
    SparseMatrix m;
    m.Baue(n, spalten);
    return m;
}

void SparseMatrix::ErgaenzeElemente(std::span<const std::int32_t> lm, int nd) {
    std::vector<std::vector<std::int64_t>> spalten(static_cast<std::size_t>(n_));
    for (std::int64_t c = 0; c < n_; ++c)
        spalten[static_cast<std::size_t>(c)].assign(
            zeile_.begin() + spalte_[static_cast<std::size_t>(c)],
            zeile_.begin() + spalte_[static_cast<std::size_t>(c) + 1] - 1);
    Paare(spalten, lm, nd);
    for (auto& s : spalten) {
        std::sort(s.begin(), s.end());
        s.erase(std::unique(s.begin(), s.end()), s.end());
    }
    const GrosserVektor<double> alt = wert_;
    const GrosserVektor<std::int64_t> altSpalte = spalte_, altZeile = zeile_;
    Baue(n_, spalten);
    for (std::int64_t c = 0; c < n_; ++c)
        for (std::int64_t p = altSpalte[static_cast<std::size_t>(c)];
             p < altSpalte[static_cast<std::size_t>(c) + 1]; ++p)
            wert_[static_cast<std::size_t>(Position(altZeile[static_cast<std::size_t>(p)], c))] =
                alt[static_cast<std::size_t>(p)];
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

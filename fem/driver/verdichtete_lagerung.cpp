#include "fem/driver/verdichtete_lagerung.h"

#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace fem {

namespace {

// A pivot of D_R⁻¹ − G_RR below this fraction of 1/d is taken as zero: the released system is a
// mechanism (or nearly one) and the passes stop without a prediction. The pivots of a plate on
// stiff supports lie some three to six orders below 1/d; rounding leaves about sixteen.
constexpr double kKleinsterPivot = 1e-12;

double Skalar(const double* a, const double* b, std::size_t n) {
    double s = 0.0;
    for (std::size_t i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

std::size_t Zeile(std::size_t r) {
    return r * (r + 1) / 2;
}

std::uint64_t Fingerabdruck(const std::vector<char>& menge) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : menge) {
        h ^= static_cast<std::uint64_t>(static_cast<unsigned char>(c));
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace

VerdichteteLagerung::VerdichteteLagerung(std::vector<double> federn, std::vector<double> nachgiebigkeit)
    : m_(static_cast<int>(federn.size())), federn_(std::move(federn)), g_(std::move(nachgiebigkeit)) {}

VerdichteteLagerung::Vorhersage VerdichteteLagerung::Suche(std::span<const double> basis,
                                                           std::span<const double> start,
                                                           int hoechstens) const {
    Vorhersage v;
    const auto m = static_cast<std::size_t>(m_);
    if (basis.size() != m || start.size() != m || g_.size() != m * m) return v;
    std::vector<char> gehoben(m);
    for (std::size_t p = 0; p < m; ++p) gehoben[p] = start[p] > 0.0 ? 0 : 1;

    std::vector<std::size_t> ordnung;  // released equations in the order of the factor's rows
    std::vector<char> imFaktor(m, 0);
    std::vector<double> l;  // lower factor, row r packed at r(r+1)/2
    std::vector<double> lambda, u(m);
    std::unordered_set<std::uint64_t> gesehen;
    for (int pass = 1; pass <= hoechstens; ++pass) {
        v.Durchlaeufe = pass;
        if (!gesehen.insert(Fingerabdruck(gehoben)).second) return v;  // back to an earlier set

        // Rows before the first spring taken back stay as they are.
        std::size_t q = 0;
        while (q < ordnung.size() && gehoben[ordnung[q]] != 0) ++q;
        std::vector<std::size_t> neu(ordnung.begin(), ordnung.begin() + static_cast<std::ptrdiff_t>(q));
        for (std::size_t r = q; r < ordnung.size(); ++r)
            if (gehoben[ordnung[r]] != 0) neu.push_back(ordnung[r]);
        for (std::size_t r = q; r < ordnung.size(); ++r) imFaktor[ordnung[r]] = 0;
        for (std::size_t r = q; r < neu.size(); ++r) imFaktor[neu[r]] = 1;
        for (std::size_t p = 0; p < m; ++p)
            if (gehoben[p] != 0 && imFaktor[p] == 0) {
                neu.push_back(p);
                imFaktor[p] = 1;
            }
        ordnung = std::move(neu);
        const std::size_t n = ordnung.size();
        l.resize(Zeile(n));
        for (std::size_t r = q; r < n; ++r) {
            const std::size_t a = ordnung[r];
            double* lr = l.data() + Zeile(r);
            for (std::size_t c = 0; c < r; ++c) {
                const double* lc = l.data() + Zeile(c);
                lr[c] = (-g_[a * m + ordnung[c]] - Skalar(lr, lc, c)) / lc[c];
            }
            const double nachgiebig = 1.0 / federn_[a];
            const double pivot = nachgiebig - g_[a * m + a] - Skalar(lr, lr, r);
            if (!(pivot > kKleinsterPivot * nachgiebig)) {
                // The factor's rows from r on are not valid: the next pass would read them.
                return v;
            }
            lr[r] = std::sqrt(pivot);
        }

        // (D_R⁻¹ − G_RR)·λ = u₀_R by the factor, then u_S = u₀_S + G_SR·λ.
        lambda.resize(n);
        for (std::size_t r = 0; r < n; ++r) {
            const double* lr = l.data() + Zeile(r);
            lambda[r] = (basis[ordnung[r]] - Skalar(lr, lambda.data(), r)) / lr[r];
        }
        for (std::size_t r = n; r-- > 0;) {
            double s = lambda[r];
            for (std::size_t i = r + 1; i < n; ++i) s -= l[Zeile(i) + r] * lambda[i];
            lambda[r] = s / l[Zeile(r) + r];
        }
        std::memcpy(u.data(), basis.data(), m * sizeof(double));
        for (std::size_t r = 0; r < n; ++r) {
            const double* zeile = g_.data() + ordnung[r] * m;
            const double f = lambda[r];
            for (std::size_t p = 0; p < m; ++p) u[p] += f * zeile[p];
        }

        bool gleich = true;
        for (std::size_t p = 0; p < m; ++p) {
            const char jetzt = u[p] > 0.0 ? 0 : 1;
            if (jetzt != gehoben[p]) gleich = false;
            gehoben[p] = jetzt;
        }
        if (gleich) {
            v.Gefunden = true;
            v.Wert = u;
            return v;
        }
    }
    return v;
}

}  // namespace fem

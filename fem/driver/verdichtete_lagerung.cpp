#include "fem/driver/verdichtete_lagerung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "model/results/parallele_knoten.h"

namespace fem {

namespace {

// A pivot of D_R⁻¹ − G_RR below this fraction of 1/d is taken as zero: the released system is a
// mechanism (or nearly one) and the passes stop without a prediction. The pivots of a plate on
// stiff supports lie some three to six orders below 1/d; rounding leaves about sixteen.
constexpr double kKleinsterPivot = 1e-12;
// Switchable equations per share of the sums of a pass handed to one thread.
constexpr int kSummenBlock = 128;

// Four partial sums: the one-sum loop waits on every addition and cannot be vectorised.
double Skalar(const double* a, const double* b, std::size_t n) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i) s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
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

std::size_t VerdichteteLagerung::StandBytes() const {
    const auto m = static_cast<std::size_t>(m_);
    return (Zeile(m) + 2 * m) * sizeof(double) + m * sizeof(std::size_t);
}

void VerdichteteLagerung::Streichen(Stand& stand, std::size_t k) const {
    // With A = L·Lᵀ, removing row and column k leaves the rows above k as they are and the columns
    // before k of the rows below it; their trailing block is the factor of L₃₃·L₃₃ᵀ + x·xᵀ with x
    // the column k below the diagonal, the rank-one update done row by row with the rotations of
    // the rows before. Row i moves to row i − 1, which ends where row i begins.
    std::vector<double>& l = stand.l_;
    const std::size_t n = stand.ordnung_.size();
    stand.hilfe_.resize(2 * n);
    double* c = stand.hilfe_.data();
    double* s = c + n;
    for (std::size_t i = k + 1; i < n; ++i) {
        const double* alt = l.data() + Zeile(i);
        double* neu = l.data() + Zeile(i - 1);
        std::memmove(neu, alt, k * sizeof(double));
        double x = alt[k];
        for (std::size_t j = k; j + 1 < i; ++j) {
            const double lij = (alt[j + 1] + s[j] * x) / c[j];
            x = c[j] * x - s[j] * lij;
            neu[j] = lij;
        }
        const double d = alt[i];
        const double r = std::sqrt(d * d + x * x);
        c[i - 1] = r / d;
        s[i - 1] = x / d;
        neu[i - 1] = r;
    }
    stand.ordnung_.erase(stand.ordnung_.begin() + static_cast<std::ptrdiff_t>(k));
    l.resize(Zeile(n - 1));
}

bool VerdichteteLagerung::ZeileBerechnen(Stand& stand, std::size_t r) const {
    const auto m = static_cast<std::size_t>(m_);
    const std::size_t a = stand.ordnung_[r];
    std::vector<double>& l = stand.l_;
    double* lr = l.data() + Zeile(r);
    const double* ga = g_.data() + a * m;
    for (std::size_t c = 0; c < r; ++c) {
        const double* lc = l.data() + Zeile(c);
        lr[c] = (-ga[stand.ordnung_[c]] - Skalar(lr, lc, c)) / lc[c];
    }
    const double nachgiebig = 1.0 / federn_[a];
    const double pivot = nachgiebig - ga[a] - Skalar(lr, lr, r);
    if (!(pivot > kKleinsterPivot * nachgiebig)) return false;
    lr[r] = std::sqrt(pivot);
    return true;
}

bool VerdichteteLagerung::Nachfuehren(Stand& stand, const std::vector<char>& gehoben) const {
    std::vector<std::size_t>& ordnung = stand.ordnung_;
    // Taken back: each removal costs about (n − k)²/2 for the rows after it, computing the rows
    // from the first removed one on anew about (n'³ − q³)/6. Many removals in one pass (a case
    // started from a state far from its end) are cheaper computed anew.
    std::vector<std::size_t> weg;
    for (std::size_t r = 0; r < ordnung.size(); ++r)
        if (gehoben[ordnung[r]] == 0) weg.push_back(r);
    if (!weg.empty()) {
        const auto n = static_cast<double>(ordnung.size());
        const auto q = static_cast<double>(weg.front());
        const double bleiben = n - static_cast<double>(weg.size());
        double streichen = 0.0;
        for (std::size_t i = 0; i < weg.size(); ++i) {
            const double hinter = n - static_cast<double>(i) - static_cast<double>(weg[weg.size() - 1 - i]);
            streichen += 0.5 * hinter * hinter;
        }
        const double neu = (bleiben * bleiben * bleiben - q * q * q) / 6.0;
        if (streichen <= neu) {
            // From the last row up, so that each removal moves only the rows after it.
            for (std::size_t i = weg.size(); i-- > 0;) Streichen(stand, weg[i]);
        } else {
            std::size_t z = weg.front();
            for (std::size_t r = weg.front(); r < ordnung.size(); ++r)
                if (gehoben[ordnung[r]] != 0) ordnung[z++] = ordnung[r];
            ordnung.resize(z);
            stand.l_.resize(Zeile(z));
            for (std::size_t r = weg.front(); r < z; ++r)
                if (!ZeileBerechnen(stand, r)) {
                    stand.Freigeben();
                    return false;
                }
        }
    }
    std::vector<char> imFaktor(gehoben.size(), 0);
    for (const std::size_t p : ordnung) imFaktor[p] = 1;
    for (std::size_t p = 0; p < gehoben.size(); ++p) {
        if (gehoben[p] == 0 || imFaktor[p] != 0) continue;
        ordnung.push_back(p);
        stand.l_.resize(Zeile(ordnung.size()));
        if (!ZeileBerechnen(stand, ordnung.size() - 1)) {
            stand.Freigeben();
            return false;
        }
    }
    return true;
}

VerdichteteLagerung::Vorhersage VerdichteteLagerung::Suche(std::span<const double> basis,
                                                           std::span<const double> start, int hoechstens,
                                                           Stand& stand, const Mithelfer& mithelfer) const {
    Vorhersage v;
    const auto m = static_cast<std::size_t>(m_);
    if (basis.size() != m || start.size() != m || g_.size() != m * m) return v;
    // A factor of another condensed system is of no use here.
    for (const std::size_t p : stand.ordnung_)
        if (p >= m) {
            stand.Freigeben();
            break;
        }
    if (stand.l_.size() != Zeile(stand.ordnung_.size())) stand.Freigeben();

    // The factor grows by a row at a time; what the case keeps of it is its size.
    struct Zuschnitt {
        Stand& s;
        ~Zuschnitt() {
            s.l_.shrink_to_fit();
            s.hilfe_ = {};
        }
    } zuschnitt{stand};
    std::vector<char> gehoben(m);
    for (std::size_t p = 0; p < m; ++p) gehoben[p] = start[p] > 0.0 ? 0 : 1;
    std::vector<double> lambda, u(m);
    std::unordered_set<std::uint64_t> gesehen;
    for (int pass = 1; pass <= hoechstens; ++pass) {
        v.Durchlaeufe = pass;
        if (!gesehen.insert(Fingerabdruck(gehoben)).second) return v;  // back to an earlier set
        if (!Nachfuehren(stand, gehoben)) return v;

        // (D_R⁻¹ − G_RR)·λ = u₀_R by the factor: forward by rows, back by the rows' columns.
        const std::vector<double>& l = stand.l_;
        const std::vector<std::size_t>& ordnung = stand.ordnung_;
        const std::size_t n = ordnung.size();
        lambda.resize(n);
        for (std::size_t r = 0; r < n; ++r) {
            const double* lr = l.data() + Zeile(r);
            lambda[r] = (basis[ordnung[r]] - Skalar(lr, lambda.data(), r)) / lr[r];
        }
        for (std::size_t r = n; r-- > 0;) {
            const double* lr = l.data() + Zeile(r);
            const double f = lambda[r] / lr[r];
            lambda[r] = f;
            for (std::size_t i = 0; i < r; ++i) lambda[i] -= f * lr[i];
        }

        // u_S = u₀_S + G_SR·λ, every equation summed in the order of the rows, whichever thread
        // takes its block.
        const auto summen = [&](int, int block) {
            const std::size_t a = static_cast<std::size_t>(block) * kSummenBlock;
            const std::size_t b = std::min(m, a + kSummenBlock);
            std::memcpy(u.data() + a, basis.data() + a, (b - a) * sizeof(double));
            for (std::size_t r = 0; r < n; ++r) {
                const double* zeile = g_.data() + ordnung[r] * m;
                const double f = lambda[r];
                for (std::size_t p = a; p < b; ++p) u[p] += f * zeile[p];
            }
        };
        const int bloecke = static_cast<int>((m + kSummenBlock - 1) / kSummenBlock);
        const int threads = mithelfer && n > 0 ? std::clamp(mithelfer(), 1, bloecke) : 1;
        FuerAlleKnoten(bloecke, threads, 1, summen);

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

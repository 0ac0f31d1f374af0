// The condensed support passes against the system solved directly: a taut string on springs in
// compression only, whose flexibility and released states are small enough to solve densely here.

#include "fem/driver/verdichtete_lagerung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace fem::test {
namespace {

// A string of n inner nodes between two fixed ends, tension t over spacings of 1 (stiffness 2t on
// the diagonal, −t beside it), a spring d at every node.
struct Saite {
    int n = 40;
    double t = 1.0;
    double d = 0.5;

    // K with the springs of `gehoben` released (1), dense, row by row.
    std::vector<double> Steifigkeit(const std::vector<char>& gehoben) const {
        const auto m = static_cast<std::size_t>(n);
        std::vector<double> k(m * m, 0.0);
        for (std::size_t i = 0; i < m; ++i) {
            k[i * m + i] = 2.0 * t + (gehoben[i] != 0 ? 0.0 : d);
            if (i + 1 < m) k[i * m + i + 1] = k[(i + 1) * m + i] = -t;
        }
        return k;
    }
};

// x = A⁻¹·b by Gaussian elimination with partial pivoting (A dense, m × m).
std::vector<double> Loese(std::vector<double> a, std::vector<double> b) {
    const std::size_t m = b.size();
    for (std::size_t c = 0; c < m; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < m; ++r)
            if (std::abs(a[r * m + c]) > std::abs(a[p * m + c])) p = r;
        for (std::size_t j = 0; j < m; ++j) std::swap(a[c * m + j], a[p * m + j]);
        std::swap(b[c], b[p]);
        for (std::size_t r = c + 1; r < m; ++r) {
            const double f = a[r * m + c] / a[c * m + c];
            for (std::size_t j = c; j < m; ++j) a[r * m + j] -= f * a[c * m + j];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(m);
    for (std::size_t r = m; r-- > 0;) {
        double s = b[r];
        for (std::size_t j = r + 1; j < m; ++j) s -= a[r * m + j] * x[j];
        x[r] = s / a[r * m + r];
    }
    return x;
}

// The search that starts with every spring released takes most of them back in its first pass (a
// removal from the middle of the factor each), then releases and takes back along the way; the
// state it settles on is the one whose direct solution keeps it: every spring acting presses,
// every released one lifts, and the predicted deflections are that solution. A search from the
// state found starts on its kept factor and settles in one pass on the same values; one from a
// nearby state comes back to it.
TEST(VerdichteteLagerung, PassesWithTakeBacksSettleOnTheDirectSolution) {
    const Saite s;
    const auto m = static_cast<std::size_t>(s.n);
    const std::vector<char> alleAn(m, 0);
    // G = K⁻¹ with every spring acting, column by column.
    std::vector<double> g(m * m);
    for (std::size_t q = 0; q < m; ++q) {
        std::vector<double> e(m, 0.0);
        e[q] = 1.0;
        const std::vector<double> spalte = Loese(s.Steifigkeit(alleAn), e);
        for (std::size_t p = 0; p < m; ++p) g[p * m + q] = spalte[p];
    }
    // Loads down, up and down again along the string: two lifted stretches between pressed ones.
    std::vector<double> f(m);
    for (std::size_t i = 0; i < m; ++i)
        f[i] = std::sin(3.0 * M_PI * (static_cast<double>(i) + 1.0) / (s.n + 1.0));
    const std::vector<double> u0 = Loese(s.Steifigkeit(alleAn), f);

    const VerdichteteLagerung v(std::vector<double>(m, s.d), g);
    VerdichteteLagerung::Stand stand;
    const std::vector<double> alleGehoben(m, -1.0);
    const auto erste = v.Suche(u0, alleGehoben, 1000, stand);
    ASSERT_TRUE(erste.Gefunden);
    EXPECT_GT(erste.Durchlaeufe, 2);

    std::vector<char> gehoben(m);
    int anzahl = 0;
    for (std::size_t p = 0; p < m; ++p) {
        gehoben[p] = erste.Wert[p] > 0.0 ? 0 : 1;
        anzahl += gehoben[p];
    }
    EXPECT_GT(anzahl, 4);
    EXPECT_LT(anzahl, s.n - 4);
    const std::vector<double> direkt = Loese(s.Steifigkeit(gehoben), f);
    double groesste = 0.0;
    for (const double w : direkt) groesste = std::max(groesste, std::abs(w));
    for (std::size_t p = 0; p < m; ++p) {
        EXPECT_NEAR(erste.Wert[p], direkt[p], 1e-12 * groesste) << p;
        EXPECT_EQ(direkt[p] > 0.0, gehoben[p] == 0) << p;
    }

    const auto zweite = v.Suche(u0, erste.Wert, 1000, stand);
    ASSERT_TRUE(zweite.Gefunden);
    EXPECT_EQ(zweite.Durchlaeufe, 1);
    for (std::size_t p = 0; p < m; ++p) EXPECT_NEAR(zweite.Wert[p], erste.Wert[p], 1e-13 * groesste) << p;

    // From the kept factor with its first released spring taken back (its row leaves the front of
    // the factor: the rows after it are updated, not computed anew) and a pressed one released:
    // the passes come back to the same state and values.
    std::vector<double> start = erste.Wert;
    std::size_t vorn = 0, gedrueckt = 0;
    while (gehoben[vorn] == 0) ++vorn;
    while (gehoben[gedrueckt] != 0) ++gedrueckt;
    start[vorn] = 1.0;
    start[gedrueckt] = -1.0;
    const auto dritte = v.Suche(u0, start, 1000, stand);
    ASSERT_TRUE(dritte.Gefunden);
    EXPECT_GE(dritte.Durchlaeufe, 2);
    for (std::size_t p = 0; p < m; ++p) EXPECT_NEAR(dritte.Wert[p], direkt[p], 1e-12 * groesste) << p;

    // From scratch, without the kept factor, the same passes and values.
    VerdichteteLagerung::Stand leer;
    const auto neu = v.Suche(u0, alleGehoben, 1000, leer);
    EXPECT_EQ(neu.Durchlaeufe, erste.Durchlaeufe);
    EXPECT_EQ(neu.Wert, erste.Wert);
}

}  // namespace
}  // namespace fem::test

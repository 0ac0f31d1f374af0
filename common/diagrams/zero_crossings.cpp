#include "common/diagrams/zero_crossings.h"

#include <algorithm>
#include <cmath>

namespace kelf::diagramm {

std::size_t InsertZeroCrossings(std::vector<double>& x, std::vector<double>& v, double tol,
                                std::vector<int>* flags) {
    const std::size_t n = std::min(x.size(), v.size());
    const bool withFlags = flags && flags->size() >= n;
    std::vector<double> nx, nv;
    std::vector<int> nf;
    nx.reserve(n), nv.reserve(n);
    std::size_t inserted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        nx.push_back(x[i]);
        nv.push_back(v[i]);
        if (withFlags) nf.push_back((*flags)[i]);
        if (i + 1 == n) break;
        const double p = v[i], q = v[i + 1];
        if ((p < -tol && q > tol) || (p > tol && q < -tol)) {
            nx.push_back(x[i] + std::abs(p) * (x[i + 1] - x[i]) / std::abs(q - p));
            nv.push_back(0.0);
            if (withFlags) nf.push_back(0);
            ++inserted;
        }
    }
    if (inserted == 0) return 0;
    x = std::move(nx);
    v = std::move(nv);
    if (withFlags) *flags = std::move(nf);
    return inserted;
}

}  // namespace kelf::diagramm

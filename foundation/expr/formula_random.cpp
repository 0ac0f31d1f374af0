#include "foundation/expr/formula_random.h"

#include <ctime>
#include <limits>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(static_cast<unsigned>(std::time(nullptr)));
    return generator;
}

}  // namespace

int RandomInt(int n) {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}

int RollDice(int count, int sides) {
    // Many large dice can pass the int range; the sum saturates instead of wrapping.
    long long sum = 0;
    for (int i = 0; i < count; ++i) sum += RandomInt(sides) + 1LL;
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum);
}

bool PercentChanceHit(int p, int draw) {
    if (p < 1) return false;
    if (p >= 100) return true;
    return draw < p;
}

bool PercentChance(int p) {
    return PercentChanceHit(p, RandomInt(100));
}

void SeedFormulaRandom(unsigned seed) {
    Generator().seed(seed);
}

#pragma once
// The random generator behind the dice-style formula functions.
//
// One generator per process, seeded once with the current time in seconds on
// first use. Tests may seed it themselves for a repeatable sequence.

// A uniformly drawn integer 0 … n−1 for n > 0; 0 otherwise.
int RandomInt(int n);

// The sum of `count` throws of a die with `sides` sides (1 … sides each);
// 0 for a count of 0 or less. A die with 0 or fewer sides always shows 1.
int RollDice(int count, int sides);

// True with a probability of p percent: false for p < 1, true for p ≥ 100.
bool PercentChance(int p);

// The decision of PercentChance for one draw 0 … 99: exactly p of the hundred
// draws give true.
bool PercentChanceHit(int p, int draw);

// Restarts the generator with a fixed seed.
void SeedFormulaRandom(unsigned seed);

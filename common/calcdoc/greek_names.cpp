/*
 * Looks up a letter's name by its offset from A or a in one of two fixed tables, one per case.
 */
#include "common/calcdoc/greek_names.h"

const char* GreekLetterName(unsigned char c) {
    // Order must stay A to Z: J and Q share THETA, and V gives lower-case sigma, just as s does.
    static const char* const upper[26] = {"ALPHA",   "BETA",  "CHI",   "DELTA", "EPSILON", "PHI", "GAMMA",
                                          "ETA",     "IOTA",  "THETA", "KAPPA", "LAMBDA",  "MU",  "NU",
                                          "OMICRON", "PI",    "THETA", "RHO",   "SIGMA",   "TAU", "UPSILON",
                                          "sigma",   "OMEGA", "XI",    "PSI",   "ZETA"};
    // f and j both read as phi, p and v both as pi.
    static const char* const lower[26] = {"alpha",   "beta",  "chi",   "delta", "epsilon", "phi", "gamma",
                                          "eta",     "iota",  "phi",   "kappa", "lambda",  "mu",  "nu",
                                          "omicron", "pi",    "theta", "rho",   "sigma",   "tau", "upsilon",
                                          "pi",      "omega", "xi",    "psi",   "zeta"};
    // The range check keeps the index within 0 to 25; D gives 3, hence DELTA.
    if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
    if (c >= 'a' && c <= 'z') return lower[c - 'a'];
    return nullptr;
}

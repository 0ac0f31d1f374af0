#include "chapters/federn/punkt_feder_formeln.h"

namespace kelf::federn {

double FlaecheRechteck(double b, double d) {
    return b * d * 0.0001;
}
double FlaecheKreis(double d) {
    return d * d * 0.00007853981633974484;
}
double TraegheitRechteckX(double b, double d) {
    return b * b * b * d / 12.0 * 1e-8;
}
double TraegheitRechteckY(double b, double d) {
    return b * d * d * d / 12.0 * 1e-8;
}
double TraegheitKreis(double d) {
    const double r = d * 0.005;
    return 0.7853981633974483 * r * r * r * r;
}

double Wegfeder(double A, double E, double h) {
    return A * E / h;
}

double Drehfeder(double Io, double eo, double ho, double Iu, double eu, double hu, double E) {
    return Io * (0.01 * eo + 3.0) * E / ho + Iu * (0.01 * eu + 3.0) * E / hu;
}

}  // namespace kelf::federn

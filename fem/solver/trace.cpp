/*
 * Plain storage behind four accessors: replacing the handle closes nothing, and the handle and
 * switch never influence each other.
 */
#include "fem/solver/trace.h"

namespace fem {

namespace {
std::FILE* g_datei = nullptr;
bool g_schalter = false;
}  // namespace

std::FILE* TraceDatei() {
    return g_datei;
}
void SetzeTraceDatei(std::FILE* datei) {
    g_datei = datei;
}
bool TraceSchalter() {
    return g_schalter;
}
void SetzeTraceSchalter(bool an) {
    g_schalter = an;
}

}  // namespace fem

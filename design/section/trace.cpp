/*
 * Formats trace text and hands it to whatever sink implements Schreibe. SchreibeZeile picks a row
 * layout from labels and empty marks, Printf turns it into one string, and the sink receives that
 * string in a single call.
 */
#include "design/section/trace.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace design {

namespace {

constexpr double kLeer = 1e9;  // a value at or above this marks an empty table place

}  // namespace

void Trace::Printf(const char* format, ...) {
    char puffer[512];
    va_list args;
    va_start(args, format);
    va_list kopie;
    // The first vsnprintf uses up args, so a second pass for long text needs its own copy.
    va_copy(kopie, args);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, args);
    va_end(args);
    if (n < 0) {
        va_end(kopie);
        return;
    }
    // n excludes the terminating zero: 511 characters still fit, 512 take the heap buffer.
    if (static_cast<std::size_t>(n) < sizeof puffer) {
        Schreibe(std::string_view(puffer, static_cast<std::size_t>(n)));
    } else {
        std::vector<char> gross(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(gross.data(), gross.size(), format, kopie);
        Schreibe(std::string_view(gross.data(), static_cast<std::size_t>(n)));
    }
    va_end(kopie);
}

void DateiTrace::Schreibe(std::string_view text) {
    // With a null file the text is dropped silently.
    if (datei_ != nullptr) std::fwrite(text.data(), 1, text.size(), datei_);
}

void SchreibeZeile(bool schreiben, Trace* trace, const char* l1, const char* l2, const char* l3,
                   const char* sep, double w1, double w2, double w3) {
    if (!schreiben || trace == nullptr) return;
    // Label matches come before the empty-place tests; these rows leave out w1 whatever its value.
    if (std::strcmp(l1, "(s)    ") == 0 || std::strcmp(l1, "(g)    ") == 0) {
        trace->Printf("%s %s %s %e %s %s %e\n", l1, l2, sep, w2, l3, sep, w3);
    } else if (std::strcmp(l3, "MUE (%)") == 0) {
        // Here w1 only selects the word: 1.0 gives GRUPPE, 2.0 gives GRUPPEN.
        const char* gruppe = static_cast<int>(w1) == 1 ? "GRUPPE" : "GRUPPEN";
        trace->Printf("%s %s %s %s %s %e %s %s %e\n", gruppe, sep, l1, l2, sep, w2, l3, sep, w3);
    } else if (w1 >= kLeer) {
        trace->Printf("%s %s %e %s %s %e\n", l2, sep, w2, l3, sep, w3);
    } else if (w2 >= kLeer && w3 >= kLeer) {
        trace->Printf("%s %s %e\n", l1, sep, w1);
    } else if (w2 >= kLeer) {
        trace->Printf("%s %s %e %s %s %e\n", l1, sep, w1, l3, sep, w3);
    } else if (w3 >= kLeer) {
        trace->Printf("%s %s %e %s %s %e\n", l1, sep, w1, l2, sep, w2);
    } else {
        trace->Printf("%s %s %e %s %s %e %s %s %e\n", l1, sep, w1, l2, sep, w2, l3, sep, w3);
    }
}

}  // namespace design

/*
 * Writes packed triangles and full matrices as text, one line per row. Each print first has
 * Druckbar compare the span with the entry count its storage form needs, then walks the entries in
 * storage order or, for the full matrix, by a computed index.
 */
#include "fem/element/matrix_druck.h"

#include <cstddef>

namespace fem {

namespace {

// Order 12 gives 78 entries. Callers form the count before n is tested; for a negative n it may
// wrap, but Druckbar then refuses n itself.
std::size_t Dreieck(int n) {
    return static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2;
}

bool Druckbar(std::FILE* datei, int n, std::size_t benoetigt, std::size_t vorhanden) {
    return datei != nullptr && n >= 0 && vorhanden >= benoetigt;
}

}  // namespace

void DruckeDreieckMatrix(std::FILE* datei, const char* titel, std::span<const double> a, int n) {
    if (!Druckbar(datei, n, Dreieck(n), a.size())) return;
    std::fprintf(datei, "****** %s *****\n", titel);
    // The packed rows lie end to end, so k runs on across rows and is not reset: row 2 starts at k
    // = 3.
    std::size_t k = 0;
    for (int r = 0; r < n; ++r) {
        std::fprintf(datei, "zeil = %d", r);
        for (int c = 0; c <= r; ++c) std::fprintf(datei, " (%d) = %e", c, a[k++]);
        std::fputc('\n', datei);
    }
}

void DruckeDreieckMatrixInt(std::FILE* datei, const char* titel, std::span<const int> a, int n) {
    if (!Druckbar(datei, n, Dreieck(n), a.size())) return;
    std::fprintf(datei, "****** %s *****\n", titel);
    std::size_t k = 0;
    for (int r = 0; r < n; ++r) {
        std::fprintf(datei, "zeil = %d", r);
        for (int c = 0; c <= r; ++c, ++k) {
            if (a[k] < 0)
                std::fprintf(datei, " (%d) = ***", c);
            else
                std::fprintf(datei, " (%d) = %3d", c, a[k]);
        }
        std::fputc('\n', datei);
    }
}

void DruckeOberesDreieck(std::FILE* datei, const char* titel, std::span<const double> a, int n) {
    if (!Druckbar(datei, n, Dreieck(n), a.size())) return;
    std::fprintf(datei, "****** %s ***** nzeil = %d\n", titel, n);
    // Here the rows get shorter: for n = 3 row 0 takes k = 0..2, row 1 takes 3 and 4, row 2 takes
    // 5.
    std::size_t k = 0;
    for (int r = 0; r < n; ++r) {
        std::fprintf(datei, "zeil = %d", r);
        for (int c = r; c < n; ++c) std::fprintf(datei, " (%d) = %e", c, a[k++]);
        std::fputc('\n', datei);
    }
}

void DruckeVolleMatrix(std::FILE* datei, const char* titel, std::span<const double> a, int zeilen,
                       int spalten) {
    // Negative dimensions must not reach the unsigned product, where they would become huge
    // counts: spalten is tested first, zeilen enters as 0 and is then refused by Druckbar.
    if (spalten < 0 ||
        !Druckbar(datei, zeilen,
                  static_cast<std::size_t>(zeilen < 0 ? 0 : zeilen) * static_cast<std::size_t>(spalten),
                  a.size()))
        return;
    std::fprintf(datei, "****** %s *****\n", titel);
    for (int r = 0; r < zeilen; ++r) {
        std::fprintf(datei, "zeil = %d", r);
        // With two rows, entry (1, 3) is a[1 + 3·2] = a[7].
        for (int c = 0; c < spalten; ++c)
            std::fprintf(datei, " (%d) = %e", c,
                         a[static_cast<std::size_t>(r) + static_cast<std::size_t>(c) * zeilen]);
        std::fputc('\n', datei);
    }
}

}  // namespace fem

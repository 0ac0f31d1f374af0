#pragma once
// Trace prints of the small dense matrices of the finite-element core.
//
// Each print writes a header line and one line per row, "zeil = r" followed by the row's entries.
// A null file writes nothing: the caller passes its trace file only while tracing is on. A matrix
// shorter than its stated order writes nothing either.

#include <cstdio>
#include <span>

namespace fem {

// Symmetric matrix of order n, lower triangle stored row by row; row r prints columns 0..r.
void DruckeDreieckMatrix(std::FILE* datei, const char* titel, std::span<const double> a, int n);
// The same with int entries; a negative entry prints as "***".
void DruckeDreieckMatrixInt(std::FILE* datei, const char* titel, std::span<const int> a, int n);
// Upper triangle of order n stored row by row; row r prints columns r..n−1.
void DruckeOberesDreieck(std::FILE* datei, const char* titel, std::span<const double> a, int n);
// Full matrix of `zeilen` × `spalten` stored column by column.
void DruckeVolleMatrix(std::FILE* datei, const char* titel, std::span<const double> a, int zeilen,
                       int spalten);

}  // namespace fem

// Numeric helpers of the geometry kernel: decimal rounding, rounding to a step,
// angle normalisation and classification (radians, polar angles in the global
// XY plane), segment counts for polygonising arcs, ordering and sorting, and the
// real roots of polynomials up to degree three.
#pragma once

#include <cstdint>

// x split into integer part i and fraction f (both with the sign of x):
// i + floor(10^n · f + 0.51) / 10^n.
double RoundDecimals(double x, std::uint16_t n);
// RoundDecimals(fmod(RoundDecimals(a, n), RoundDecimals(b, n)), n).
double RoundedFmod(double a, double b, int n);
// Rounds |v| to a multiple of 1/n (a remainder of half a step or more rounds
// away from zero), cleaned to the decimals of the step; returns the number of
// decimals. 0 with v unchanged for n ≤ 0.
int RoundToStep(int n, double& v);
// r = |fractional part of angle / (π/2)| · π/2; 1 when r ≤ GEO_TOL.
int QuarterTurnRemainder(double angle, double& r);
// The polar angle of (cos a, sin a), 0 ≤ result < 2π (2π itself up to rounding).
double NormaliseAngle(double a);
// 1 when a ≥ −π/3 and (a ≤ 2π/3 or a ≥ 5π/3).
int IsReadableAngle(double a);
// The direction turned by π when text along a would read upside down, normalised.
double GetReadableAngle(double a);
// 0..3 for the quarter of the normalised angle.
int GetQuadrant(double a);
// Segments for an arc of the given angle when a full circle has n segments;
// |n| for n ≤ 0.
int SegmentCount(double angle, int n);

void SwapValues(double& a, double& b);
void SwapValues(int& a, int& b);
void SwapValues(char& a, char& b);
void OrderAscending(double& a, double& b);
void OrderAscending(int& a, int& b);
void OrderDescending(double& a, double& b);
void OrderDescending(int& a, int& b);

// Shell sort in place: ascending when the flag is non-zero, else descending;
// the forms without a flag sort descending. Equal values are never swapped. Returns 0.
int ShellSort(int* a, int n, int ascending);
int ShellSort(double* a, int n, int ascending);
int ShellSort(int* a, int n);
int ShellSort(double* a, int n);

// Real roots of a3 x³ + a2 x² + a1 x + a0 = 0 written to roots; returns their
// count (a double root is written twice, a triple root three times). The
// leading coefficient counts as zero when |a| ≤ GEO_TOL.
int SolveCubic(double a3, double a2, double a1, double a0, double roots[3]);

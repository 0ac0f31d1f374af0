#pragma once
// The angle unit of the trigonometric formula functions.
//
// The user sets it for the whole suite in the per-user registry key
// "Software\Vomo\morv2005", text value "angleUnit": 0 radians, 1 degrees,
// 2 gon; any other number acts as radians, a missing key or value as 0. It is
// read once per process, on first use.

// -1 until first needed, then the unit read from the registry.
extern int g_angleUnit;

inline constexpr int kAngleRadians = 0;
inline constexpr int kAngleDegrees = 1;
inline constexpr int kAngleGon = 2;

// The unit, read from the registry on the first call.
int GetAngleUnit();

// Forgets the unit, so that the next call of GetAngleUnit reads the registry
// again. For tests and for a settings dialog that has just changed the value.
void ReloadAngleUnit();

// Converts an angle argument given in the angle unit to radians.
double AngleArgumentToRadians(double angle);

// Converts an angle result in radians to the angle unit.
double RadiansToAngleResult(double radians);

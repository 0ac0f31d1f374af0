#pragma once
// The angle unit of the trigonometric formula functions.
//
// The user sets it for the whole suite in the per-user registry key
// "Software\Vomo\morv2005", text value "angleUnit": 0 radians, 1 degrees,
// 2 gon; any other number acts as radians, a missing key or value as 0. A
// position reads it when it is made and hands it to its variable table, which
// passes it to every evaluation (CVariableTable::SetAngleUnit); nothing holds
// it for the whole process.

inline constexpr int kAngleRadians = 0;
inline constexpr int kAngleDegrees = 1;
inline constexpr int kAngleGon = 2;

// The user's unit as the registry holds it at the call.
int ReadAngleUnit();

// Converts an angle argument given in `unit` to radians.
double AngleArgumentToRadians(double angle, int unit);

// Converts an angle result in radians to `unit`.
double RadiansToAngleResult(double radians, int unit);

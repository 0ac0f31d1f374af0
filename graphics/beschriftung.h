#pragma once
// Label texts of the 2D and 3D system drawings. Numbers with two decimals and a
// decimal point whatever the locale. Content types (TypSchrift…): 0 number
// only, 1 number and value, 2 value only; any other value as 0. Lengths in m,
// areas in m², coordinates in m; support springs in kN/m (point) or kN/m/m
// (line), rotational springs in kNm/rad (point) or kNm/rad/m (line); load values
// in the unit of their kind.

#include <initializer_list>
#include <string>
#include <string_view>

struct CKelfAuflager;
struct CKelfLast;

namespace kelf::grafik {

// "1.00": two decimals, '.' as decimal point, "-0.00" printed as "0.00".
std::string Zahl2(double wert);

// A text of the drawings in the user's language (the German text when no translation exists).
// Formats are translated before their numbers are put in.
std::string Tx(std::string_view deutsch);
// The format with its "%d" and "%.2lf" filled from the values in order (integers and two
// decimals, '.' as decimal point); any other "%" is kept as written.
std::string Fuelle(std::string_view format, std::initializer_list<double> werte);

// The prefix names the kind: "P" points, "K" finite-element nodes; "L" lines, "SL" section lines.
std::string PunktText(int typ, int nummer, double x, double y, std::string_view praefix = "P");
std::string LinienText(int typ, int nummer, double laenge, std::string_view praefix = "L");
std::string RegionText(int typ, int nummer, bool loch, double flaeche);

// "vz=fest" below 0, "vz=frei" below 1e-6, else the spring with its unit.
std::string LagerBedingung(const char* name, double wert, bool linienlager, bool drehung);
std::string AuflagerText(int typ, const CKelfAuflager& auflager);

// Loads by TypSchriftLast 0..6 (others as 0); the values are Pza and Pze.
std::string LastText(int typ, const CKelfLast& last, double pza, double pze);

}  // namespace kelf::grafik

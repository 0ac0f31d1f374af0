#include "graphics/beschriftung.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/kelf_auflager.h"
#include "model/kelf_last.h"

namespace kelf::grafik {

std::string Zahl2(double wert) {
    if (!std::isfinite(wert)) return "?";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    if (s == "-0.00") s = "0.00";
    return s;
}

namespace {

std::string Nr(int n) {
    return std::to_string(n);
}

// Joins the pieces (a plain append loop: GCC 12 warns falsely on literal + string chains).
std::string Text(std::initializer_list<std::string_view> teile) {
    std::string s;
    for (const std::string_view t : teile) s.append(t);
    return s;
}

std::string Koordinaten(double x, double y) {
    return Text({"(x=", Zahl2(x), " y=", Zahl2(y), ")"});
}

}  // namespace

std::string PunktText(int typ, int nummer, double x, double y, std::string_view praefix) {
    if (typ == 1) return Text({praefix, Nr(nummer), Koordinaten(x, y)});
    if (typ == 2) return Koordinaten(x, y);
    return Text({praefix, Nr(nummer)});
}

std::string LinienText(int typ, int nummer, double laenge, std::string_view praefix) {
    const std::string wert = Text({"(l=", Zahl2(laenge), " m)"});
    if (typ == 1) return Text({praefix, Nr(nummer), wert});
    if (typ == 2) return wert;
    return Text({praefix, Nr(nummer)});
}

std::string RegionText(int typ, int nummer, bool loch, double flaeche) {
    const std::string name = Text({(loch ? "Loch" : "Platte"), Nr(nummer)});
    const std::string wert = Text({"(F=", Zahl2(flaeche), " m²)"});
    if (typ == 1) return Text({name, wert});
    if (typ == 2) return wert;
    return name;
}

std::string LagerBedingung(const char* name, double wert, bool linienlager, bool drehung) {
    const std::string n = name;
    if (wert < 0.0) return Text({n, "=fest"});
    if (!(wert >= 1e-6)) return Text({n, "=frei"});
    std::string einheit = drehung ? "kNm/rad" : "kN/m";
    if (linienlager) einheit.append("/m");
    return Text({n, "=", Zahl2(wert), einheit});
}

std::string AuflagerText(int typ, const CKelfAuflager& a) {
    const bool linie = a.AuflagerTyp != CKelfAuflager::kPunktlager;
    const std::string werte =
        Text({"(", LagerBedingung("vz", a.vz, linie, false), " ", LagerBedingung("rx", a.rx, linie, true),
              " ", LagerBedingung("ry", a.ry, linie, true), ")"});
    if (typ == 1) return Text({"RB", Nr(a.AuflagerNummer), werte});
    if (typ == 2) return werte;
    return Text({"RB", Nr(a.AuflagerNummer)});
}

std::string LastText(int typ, const CKelfLast& l, double pza, double pze) {
    const std::string nr = Nr(l.LastNummer), lf = Text({"(LF", Nr(l.LastFallnummer), ")"});
    std::string wert;
    bool klammer = false;
    switch (l.LastTyp) {
        case CKelfLast::kPunktlast:
        case CKelfLast::kGeomPunktlast:
            wert = Text({"Pz=", Zahl2(pza), " kN"});
            break;
        case CKelfLast::kLinienlast:
            wert = Text({"Pza=", Zahl2(pza), " kN/m Pze=", Zahl2(pze), " kN/m"});
            klammer = true;
            break;
        case CKelfLast::kFlaechenlast:
            wert = Text({"Pz=", Zahl2(pza), " kN/m²"});
            break;
        case CKelfLast::kVolumenlast:
            wert = Text({"Pz=", Zahl2(pza), " kN/m³"});
            break;
        default:
            wert = Text({"Pza=", Zahl2(pza), " kN/m"});
            klammer = true;
            break;
    }
    // The value without its leading "Pz" for the forms that put the number or load case between.
    const std::string rest = klammer ? Text({"=(", wert, ")"}) : wert.substr(2);
    switch (typ) {
        case 1:
            return Text({"Pz", lf});
        case 2:
            return wert;
        case 3:
            return Text({"Pz", nr, lf});
        case 4:
            return Text({"Pz", nr, rest});
        case 5:
            return Text({"Pz", nr, lf, rest});
        case 6:
            return Text({"Pz", lf, rest});
        default:
            return Text({"Pz", nr});
    }
}

}  // namespace kelf::grafik

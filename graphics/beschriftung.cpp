/*
 * Builds the label texts of points, lines, regions, supports and loads. Point, line and region
 * labels translate a whole pattern through Tx and then let Fuelle put in the numbers; support and
 * load labels are joined from finished pieces. In each of them typ chooses how much is told, and
 * an unknown typ falls back to name and number. Measured values are written by Zahl2, so their
 * digits do not depend on the locale.
 */
#include "graphics/beschriftung.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "model/kelf_auflager.h"
#include "model/kelf_last.h"
#include "platform/tramo/tramo.h"

namespace kelf::grafik {

std::string Zahl2(double wert) {
    if (!std::isfinite(wert)) return "?";
    // A label stays short whatever the value: beyond a billion the digits
    // before the point would crowd the drawing, so an exponent takes over
    // (at most "-1.00e+308", ten characters).
    char buf[32];
    // Below 1e9 the fixed form needs at most 14 characters with its sign, so buf holds either
    // form.
    const auto format = std::fabs(wert) < 1e9 ? std::chars_format::fixed : std::chars_format::scientific;
    const auto r = std::to_chars(buf, buf + sizeof buf, wert, format, 2);
    if (r.ec != std::errc{}) return "?";
    std::string s(buf, r.ptr);
    // -0.004 would otherwise read "-0.00".
    if (s == "-0.00") s = "0.00";
    return s;
}

// The three leading names are the same for every label, so the German wording alone tells one
// entry from another; changing a pattern changes what is looked up.
std::string Tx(std::string_view deutsch) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfData", deutsch);
}

std::string Fuelle(std::string_view format, std::initializer_list<double> werte) {
    std::string s;
    auto wert = werte.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        // Both kinds of placeholder draw on the same list in order, so a translated pattern must
        // keep their sequence. "P%d(x=%.2lf y=%.2lf)" with {7, 1.5, 2} gives "P7(x=1.50 y=2.00)";
        // placeholders beyond the last value stay as text.
        if (wert != werte.end() && rest.starts_with("%d")) {
            const double w = *wert++;
            // The limit keeps llround within the range of long long; NaN fails the comparison and
            // becomes "?" through Zahl2.
            s += std::fabs(w) < 1e15 ? std::to_string(static_cast<long long>(std::llround(w))) : Zahl2(w);
            // One less than the placeholder's length, since the loop adds the last step.
            i += 1;
        } else if (wert != werte.end() && rest.starts_with("%.2lf")) {
            s += Zahl2(*wert++);
            i += 4;
        } else {
            s += format[i];
        }
    }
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

}  // namespace

std::string PunktText(int typ, int nummer, double x, double y, std::string_view praefix) {
    // The prefix joins the pattern before translation, so each prefix needs entries of its own.
    const std::string p(praefix);
    if (typ == 1) return Fuelle(Tx(p + "%d(x=%.2lf y=%.2lf)"), {double(nummer), x, y});
    if (typ == 2) return Fuelle(Tx("(x=%.2lf y=%.2lf)"), {x, y});
    return Fuelle(Tx(p + "%d"), {double(nummer)});
}

std::string LinienText(int typ, int nummer, double laenge, std::string_view praefix) {
    const std::string p(praefix);
    if (typ == 1) return Fuelle(Tx(p + "%d(l=%.2lf m)"), {double(nummer), laenge});
    if (typ == 2) return Fuelle(Tx("(l=%.2lf m)"), {laenge});
    return Fuelle(Tx(p + "%d"), {double(nummer)});
}

std::string RegionText(int typ, int nummer, bool loch, double flaeche) {
    const std::string name = loch ? "Loch" : "Platte";
    if (typ == 1) return Fuelle(Tx(name + "%d(F=%.2lf m²)"), {double(nummer), flaeche});
    if (typ == 2) return Fuelle(Tx("(F=%.2lf m²)"), {flaeche});
    return Fuelle(Tx(name + "%d"), {double(nummer)});
}

std::string LagerBedingung(const char* name, double wert, bool linienlager, bool drehung) {
    const std::string n = name;
    // Any negative value means fixed, and this test must come first, or the next one would call it
    // free. Then -1 gives "vz=fest", 0 or NaN "vz=frei", and 5000 on a line support
    // "vz=5000.00kN/m/m".
    if (wert < 0.0) return Text({n, "=", Tx("fest")});
    if (!(wert >= 1e-6)) return Text({n, "=", Tx("frei")});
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
    // Set where the value begins with "Pza". Cutting "Pz" off that would leave a stray "a", so it
    // is bracketed whole: "Pz3=(Pza=5.00 kN/m Pze=2.00 kN/m)", against "Pz3=5.00 kN" for a point
    // load.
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
            // Other load types show the first value only; pze is not used.
            wert = Text({"Pza=", Zahl2(pza), " kN/m"});
            klammer = true;
            break;
    }
    // The value without its leading "Pz" for the forms that put the number or load case between.
    const std::string rest = klammer ? Text({"=(", wert, ")"}) : wert.substr(2);
    // For load 3 in load case 2 with 5 kN at a point, typ 5 gives "Pz3(LF2)=5.00 kN" and typ 6
    // "Pz(LF2)=5.00 kN".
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

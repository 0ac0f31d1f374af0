/*
 * Flattens the settings into one string, so that comparing two states is a plain text comparison.
 * A small writer turns each value into text and appends it; LKEingabeStand feeds it in a fixed
 * order, scalars first and then each list behind its element count. No field names are written, so
 * a value is identified by its position alone.
 */
#include "common/loadcomb/lk_eingabe_stand.h"

#include <charconv>

#include "common/loadcomb/lk_data.h"

namespace {

class Schreiber {
public:
    Schreiber& operator<<(int v) { return Zahl(v); }
    // Written as 1 or 0, since std::to_chars has no usable overload for bool.
    Schreiber& operator<<(bool v) { return Zahl(v ? 1 : 0); }
    Schreiber& operator<<(double v) { return Zahl(v); }
    Schreiber& operator<<(const std::string& s) {
        // Length first, so that no text can imitate a separator.
        Zahl(static_cast<int>(s.size()));
        text_ += s;
        return *this;
    }
    std::string Text() && { return std::move(text_); }

private:
    template <class T>
    Schreiber& Zahl(T v) {
        char buf[32];
        // For a double this gives the shortest text that reads back to the same value, independent
        // of the locale, so different values never share a text; 32 characters hold the longest
        // one.
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        text_.append(buf, r.ptr);
        text_ += ';';
        return *this;
    }
    std::string text_;
};

}  // namespace

std::string LKEingabeStand(const CLKData& lk) {
    Schreiber s;
    s << lk.lknorm << lk.modus << lk.locked << lk.nachweisMitGammaInf << lk.mitAlternativLasten
      << lk.mitAlternativGruppen << lk.showGroupKind5 << lk.showGroupKind6 << lk.schneeHoehe << lk.psi2_kran
      << lk.GInfFactor;
    for (const bool on : lk.checkSwitches) s << on;
    // The count keeps neighbouring lists apart: one name "ab" gives "1;2;ab", and the count of the
    // values follows directly.
    s << static_cast<int>(lk.varNames.size());
    for (const std::string& n : lk.varNames) s << n;
    s << static_cast<int>(lk.varValues.size());
    for (const double v : lk.varValues) s << v;
    s << static_cast<int>(lk.lastfaelle.size());
    for (const LKLastfall& l : lk.lastfaelle) s << l.lf << l.einw;
    s << static_cast<int>(lk.einwirkungen.size());
    for (const LKEinwirkung& a : lk.einwirkungen)
        s << a.einw << a.lastfaelle << a.indexGruppe << a.indexGruppeHHHH << a.indexKategorie << a.indexKLED
          << a.einwNichtAufteilen << a.alternativgruppe;
    return std::move(s).Text();
}

#include "tools/dxf2bg/dxf_pruefung.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace dxf2bg {

namespace {

bool Leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmen(std::string_view s) {
    while (!s.empty() && Leerzeichen(s.front())) s.remove_prefix(1);
    while (!s.empty() && Leerzeichen(s.back())) s.remove_suffix(1);
    return s;
}

// A value cut to what the library can read, never inside a UTF-8 sequence.
std::string_view Gekuerzt(std::string_view s) {
    if (s.size() <= kLaengsterWert) return s;
    std::size_t n = kLaengsterWert;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

struct Paar {
    int code = 0;
    std::string_view wert;
};

// The group code / value pairs of a text, from a given place on.
class Paare {
public:
    explicit Paare(std::string_view t, std::size_t ab = 0) : t_(t), pos_(ab) {}

    // False at the end of the text or on an error (then `fehler` is set).
    bool Naechstes(Paar& p, std::string& fehler) {
        std::string_view code;
        do {
            if (!Zeile(code)) return false;
        } while (code.empty());  // a blank line where a code belongs is noise
        int c = 0;
        const auto [e, ec] = std::from_chars(code.data(), code.data() + code.size(), c);
        if (ec != std::errc{} || e != code.data() + code.size() || c < 0 || c > 1071) {
            fehler = "ungültiger Gruppencode \"" + std::string(Gekuerzt(code).substr(0, 40)) + "\"";
            return false;
        }
        std::string_view wert;
        if (!Zeile(wert)) {
            fehler = "die Datei endet mitten in einem Eintrag";
            return false;
        }
        p.code = c;
        p.wert = Gekuerzt(wert);
        return true;
    }
    std::size_t Stelle() const { return pos_; }

private:
    bool Zeile(std::string_view& zeile) {
        if (pos_ >= t_.size()) return false;
        const std::size_t ende = t_.find('\n', pos_);
        const std::size_t bis = ende == std::string_view::npos ? t_.size() : ende;
        zeile = Trimmen(t_.substr(pos_, bis - pos_));
        pos_ = bis + 1;
        return true;
    }

    std::string_view t_;
    std::size_t pos_ = 0;
};

// The library ends the entity or variable it reads at every pair of code 0 or 9 and takes the
// value as the name of what follows, in any section: an entity named after code 9 is read, and
// reserves memory, as one named after code 0.
bool Grenze(int code) {
    return code == 0 || code == 9;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool Reell(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) ||
           (c >= 460 && c <= 469) || (c >= 1010 && c <= 1059);
}

// A real value as the library reads it (a decimal comma counts as a point);
// false unless the whole value is one finite number.
bool EndlicheZahl(std::string_view s) {
    std::string t(s);
    std::replace(t.begin(), t.end(), ',', '.');
    const char* a = t.data();
    const char* b = t.data() + t.size();
    if (a != b && *a == '+') ++a;
    double v = 0;
    const auto [e, ec] = std::from_chars(a, b, v);
    return ec == std::errc{} && e == b && a != b && std::isfinite(v);
}

// A count: a whole decimal number without sign.
bool Anzahl(std::string_view s, long long& n) {
    const char* a = s.data();
    const char* b = s.data() + s.size();
    if (a != b && *a == '+') ++a;
    const auto [e, ec] = std::from_chars(a, b, n);
    return ec == std::errc{} && e == b && a != b && n >= 0;
}

// The count groups the library reserves memory for, per entity type, and the
// group whose pairs carry the counted items (0: the items are nested, only
// the entity's size bounds them).
struct Zaehlung {
    std::string_view typ;
    int anzahlCode;
    int elementCode;
};
constexpr std::array kZaehlungen = {
    Zaehlung{"LWPOLYLINE", 90, 10}, Zaehlung{"SPLINE", 72, 40}, Zaehlung{"SPLINE", 73, 10},
    Zaehlung{"SPLINE", 74, 11},     Zaehlung{"LEADER", 76, 10}, Zaehlung{"HATCH", 91, 0},
    Zaehlung{"HATCH", 93, 0},       Zaehlung{"HATCH", 95, 0},   Zaehlung{"HATCH", 96, 0},
    Zaehlung{"HATCH", 97, 0},       Zaehlung{"HATCH", 98, 0},   Zaehlung{"HATCH", 78, 0},
    Zaehlung{"HATCH", 79, 0},
};

// Checks one entity (the pairs after the pair that names it up to the next boundary).
bool PruefeObjekt(std::string_view text, std::size_t ab, std::string_view typ, std::string& fehler) {
    bool gezaehlt = false;
    for (const Zaehlung& z : kZaehlungen) gezaehlt = gezaehlt || GleichOhneGross(z.typ, typ);
    if (!gezaehlt) return true;
    Paare paare(text, ab);
    Paar p;
    long long paarAnzahl = 0, summe = 0;
    std::array<long long, kZaehlungen.size()> angekuendigt{}, gefunden{}, gruppen{};
    while (paare.Naechstes(p, fehler) && !Grenze(p.code)) {
        ++paarAnzahl;
        for (std::size_t i = 0; i < kZaehlungen.size(); ++i) {
            const Zaehlung& z = kZaehlungen[i];
            if (!GleichOhneGross(z.typ, typ)) continue;
            if (p.code == z.anzahlCode) {
                long long n = 0;
                if (!Anzahl(p.wert, n) || n > std::numeric_limits<int>::max()) {
                    fehler = "ungültige Anzahl \"" + std::string(p.wert.substr(0, 40)) + "\" in " +
                             std::string(typ);
                    return false;
                }
                if (z.elementCode != 0 && ++gruppen[i] > 1) {
                    fehler = "ein Objekt " + std::string(typ) + " kündigt seine Anzahl (Gruppe " +
                             std::to_string(z.anzahlCode) + ") zweimal an";
                    return false;
                }
                angekuendigt[i] = n;
                summe += n;
            }
            if (z.elementCode != 0 && p.code == z.elementCode) ++gefunden[i];
        }
    }
    if (!fehler.empty()) return false;
    for (std::size_t i = 0; i < kZaehlungen.size(); ++i) {
        const Zaehlung& z = kZaehlungen[i];
        if (z.elementCode != 0 && angekuendigt[i] > gefunden[i]) {
            fehler = "ein Objekt " + std::string(typ) +
                     " kündigt mehr Eckpunkte oder Werte an, als die Datei "
                     "enthält (Gruppe " +
                     std::to_string(z.anzahlCode) + ": " + std::to_string(angekuendigt[i]) + ", vorhanden " +
                     std::to_string(gefunden[i]) + ")";
            return false;
        }
    }
    if (summe > paarAnzahl) {
        fehler = "ein Objekt " + std::string(typ) + " kündigt " + std::to_string(summe) +
                 " Einträge an, enthält aber nur " + std::to_string(paarAnzahl) + " Angaben";
        return false;
    }
    return true;
}

void Schreibe(std::string& aus, const Paar& p) {
    char puffer[8];
    const auto [e, ec] = std::to_chars(puffer, puffer + sizeof puffer, p.code);
    aus.append(puffer, e);
    aus += '\n';
    aus.append(p.wert);
    aus += '\n';
}

}  // namespace

bool BereiteDxfVor(const std::string& text, std::string& geprueft, std::string& fehler) {
    geprueft.clear();
    fehler.clear();
    if (text.size() > kGroesteDatei) {
        fehler = "die Datei ist größer als " + std::to_string(kGroesteDatei >> 20) + " MiB";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        fehler = "keine DXF-Datei im Textformat";
        return false;
    }
    geprueft.reserve(text.size());
    Paare paare(text);
    Paar p;
    bool eof = false;
    bool erstes = true;
    while (paare.Naechstes(p, fehler)) {
        if (erstes && p.code != 0 && p.code != 999) {
            fehler = "keine DXF-Datei im Textformat";
            return false;
        }
        erstes = false;
        if (Reell(p.code) && !EndlicheZahl(p.wert)) {
            fehler = "ungültige Zahl \"" + std::string(p.wert.substr(0, 40)) + "\" (Gruppe " +
                     std::to_string(p.code) + ")";
            return false;
        }
        Schreibe(geprueft, p);
        if (!Grenze(p.code)) continue;
        if (p.code == 0 && GleichOhneGross(p.wert, "EOF")) {
            eof = true;
            break;
        }
        if (!PruefeObjekt(text, paare.Stelle(), p.wert, fehler)) return false;
    }
    if (!fehler.empty()) return false;
    if (!eof) {
        fehler = "die Datei ist unvollständig (kein Ende \"EOF\")";
        return false;
    }
    return true;
}

bool PruefeDxfText(const std::string& text, std::string& fehler) {
    std::string geprueft;
    return BereiteDxfVor(text, geprueft, fehler);
}

}  // namespace dxf2bg

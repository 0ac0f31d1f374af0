#include "tools/dxf2bg/dxf_pruefung.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace dxf2bg {

namespace {

std::string_view Trimmen(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

class Zeilen {
public:
    explicit Zeilen(std::string_view t) : t_(t) {}
    bool Naechste(std::string_view& zeile) {
        if (pos_ >= t_.size()) return false;
        const std::size_t ende = t_.find('\n', pos_);
        const std::size_t bis = ende == std::string_view::npos ? t_.size() : ende;
        zeile = Trimmen(t_.substr(pos_, bis - pos_));
        pos_ = bis + 1;
        return true;
    }

private:
    std::string_view t_;
    std::size_t pos_ = 0;
};

bool Ganzzahl(std::string_view s, long long& wert) {
    const auto [p, e] = std::from_chars(s.data(), s.data() + s.size(), wert);
    return e == std::errc{} && p == s.data() + s.size();
}

}  // namespace

bool PruefeDxfText(const std::string& text, std::string& fehler) {
    if (text.find("AC1") == std::string::npos && text.rfind("0", 0) != 0 &&
        text.find("SECTION") == std::string::npos) {
        fehler = "keine DXF-Datei im Textformat";
        return false;
    }
    Zeilen z(text);
    std::string_view code, wert;
    bool eof = false;
    bool imLwPolylinie = false;
    long long angekuendigt = 0, gefunden = 0;
    const auto polylinieEnde = [&] {
        if (imLwPolylinie && angekuendigt > gefunden) {
            fehler = "eine Polylinie kündigt mehr Eckpunkte an, als die Datei enthält";
            return false;
        }
        return true;
    };
    while (z.Naechste(code)) {
        if (code.empty() && !z.Naechste(code)) break;
        long long c = 0;
        if (!Ganzzahl(code, c)) {
            fehler = "ungültiger Gruppencode \"" + std::string(code) + "\"";
            return false;
        }
        if (!z.Naechste(wert)) {
            fehler = "die Datei endet mitten in einem Eintrag";
            return false;
        }
        if (c == 0) {
            if (!polylinieEnde()) return false;
            imLwPolylinie = wert == "LWPOLYLINE";
            angekuendigt = gefunden = 0;
            if (wert == "EOF") {
                eof = true;
                break;
            }
        } else if (imLwPolylinie && c == 90) {
            if (!Ganzzahl(wert, angekuendigt) || angekuendigt < 0) {
                fehler = "ungültige Eckpunktanzahl";
                return false;
            }
        } else if (imLwPolylinie && c == 10) {
            ++gefunden;
        }
    }
    if (!eof) {
        fehler = "die Datei ist unvollständig (kein Ende \"EOF\")";
        return false;
    }
    return true;
}

}  // namespace dxf2bg

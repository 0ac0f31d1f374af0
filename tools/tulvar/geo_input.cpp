#include "tools/tulvar/geo_input.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <system_error>

namespace kelf::tulvar {
namespace {

// Coordinates beyond this are not a building slab, and they would make the
// tolerances of the checks meaningless.
constexpr double kMaxCoordinate = 1.0e6;  // m
constexpr int kMaxRelaxations = 100;

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Calls fn(lineNumber, words) for every non-empty line; stops at the first error.
template <class Fn>
MeshError forEachLine(std::string_view text, Fn fn) {
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        ++lineNumber;
        auto words = splitWords(text.substr(pos, end - pos));
        pos = end + 1;
        if (words.empty()) continue;
        MeshError e = fn(lineNumber, words);
        if (e.failed()) return e;
    }
    return MeshError::none();
}

bool parseInt(std::string_view word, int& value) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

bool parseDouble(std::string_view word, double& value) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size() && std::isfinite(value);
}

MeshError malformed(int lineNumber, std::string_view what) {
    return {err::kInputFile, "Zeile " + std::to_string(lineNumber) + ": " + std::string(what)};
}

}  // namespace

MeshError parseGeo(std::string_view text, GeoInput& out) {
    out = GeoInput{};
    if (text.size() > kMaxInputBytes) return {err::kInputFile, "Datei zu gross"};
    std::set<int> pointNumbers, lineNumbers, regionNumbers;
    // The loop that the next "b" line belongs to.
    GeoLoop* current = nullptr;

    return forEachLine(text, [&](int ln, const std::vector<std::string_view>& w) -> MeshError {
        const std::string_view key = w[0];
        auto expect = [&](std::size_t fields) { return w.size() == fields + 1; };
        auto positiveInts = [&](std::size_t from, std::size_t to, int* values) {
            for (std::size_t i = from; i <= to; ++i) {
                if (!parseInt(w[i], values[i - from]) || values[i - from] <= 0) return false;
            }
            return true;
        };
        if (key.size() != 1) return {err::kWrongKeyLetter, "Zeile " + std::to_string(ln)};
        switch (key[0]) {
            case 'c': {
                GeoPoint p;
                double z = 0.0;
                if (!expect(4) || !parseInt(w[1], p.number) || p.number <= 0 || !parseDouble(w[2], p.x) ||
                    !parseDouble(w[3], p.y) || !parseDouble(w[4], z)) {
                    return malformed(ln, "Punkt erwartet: c Nummer x y z");
                }
                if (std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate) {
                    return malformed(ln, "Koordinate ausserhalb des zulaessigen Bereichs");
                }
                if (!pointNumbers.insert(p.number).second) {
                    return {err::kNodeExists, "Punkt " + std::to_string(p.number) + " doppelt"};
                }
                out.points.push_back(p);
                current = nullptr;
                return {};
            }
            case 'e': {
                int v[4];
                int zero1 = 0, zero2 = 0;
                if (!expect(6) || !positiveInts(1, 4, v) || !parseInt(w[5], zero1) ||
                    !parseInt(w[6], zero2)) {
                    return malformed(ln, "Kante erwartet: e Nummer Punkt Punkt Nummer 0 0");
                }
                if (v[3] != v[0]) return malformed(ln, "Kantennummer nicht zweimal gleich");
                if (!lineNumbers.insert(v[0]).second) {
                    return {err::kEdgeExists, "Linie " + std::to_string(v[0]) + " doppelt"};
                }
                out.lines.push_back({v[0], v[1], v[2]});
                current = nullptr;
                return {};
            }
            case 'r':
            case 'h': {
                int v[2];
                if (!expect(2) || !positiveInts(1, 2, v))
                    return malformed(ln, "Region erwartet: r|h Nummer Nummer");
                if (key[0] == 'r' && v[1] != v[0]) return malformed(ln, "Regionsnummer nicht zweimal gleich");
                if (!regionNumbers.insert(v[0]).second) {
                    return {err::kRegionExists, "Region " + std::to_string(v[0]) + " doppelt"};
                }
                auto& list = key[0] == 'r' ? out.plates : out.holes;
                list.push_back({v[0], v[1], {}});
                current = &list.back();
                return {};
            }
            case 'l': {
                int v[2];
                if (!expect(2) || !positiveInts(1, 2, v))
                    return malformed(ln, "Innenlinie erwartet: l Nummer Region");
                out.interiorLines.push_back({v[0], v[1], {}});
                current = &out.interiorLines.back();
                return {};
            }
            case 'b': {
                int v[1];
                if (!expect(1) || !positiveInts(1, 1, v))
                    return malformed(ln, "Randlinie erwartet: b Nummer");
                if (current == nullptr) return {err::kNoRegion, "Zeile " + std::to_string(ln)};
                current->lines.push_back(v[0]);
                return {};
            }
            case 'p': {
                int v[2];
                if (!expect(2) || !positiveInts(1, 2, v))
                    return malformed(ln, "Innenpunkt erwartet: p Punkt Region");
                out.interiorPoints.push_back({v[0], v[1]});
                current = nullptr;
                return {};
            }
            default:
                return {err::kWrongKeyLetter, "Zeile " + std::to_string(ln)};
        }
    });
}

MeshError parseControl(std::string_view text, ControlInput& out) {
    out = ControlInput{};
    if (text.size() > kMaxInputBytes) return {err::kInputFile, "Steuerdatei zu gross"};
    std::vector<std::vector<std::string_view>> lines;
    MeshError e = forEachLine(text, [&](int, const std::vector<std::string_view>& w) {
        if (lines.size() < 6) lines.push_back(w);
        return MeshError::none();
    });
    if (e.failed()) return e;
    if (lines.size() < 5) return {err::kInputFile, "Steuerdatei hat weniger als 5 Zeilen"};
    for (const auto& w : lines) {
        if (w.size() != 1) return {err::kInputFile, "Steuerdatei: ein Wert je Zeile erwartet"};
    }
    const std::string_view name = lines[0][0];
    // The base name becomes a file name in the work folder: nothing that could
    // reach another folder.
    bool plain = name.size() <= 64 && name != "." && name != "..";
    for (char ch : name) {
        const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '-' || ch == '.';
        plain = plain && ok;
    }
    if (!plain) return {err::kInputFile, "Steuerdatei: unzulaessiger Dateiname"};
    out.baseName = std::string(name);
    if (!parseInt(lines[1][0], out.mode)) return {err::kInputFile, "Steuerdatei: Zeile 2"};
    if (!parseDouble(lines[2][0], out.maxSize) || !parseDouble(lines[3][0], out.minSize)) {
        return {err::kInputFile, "Steuerdatei: Elementgroesse"};
    }
    if (!parseInt(lines[4][0], out.relaxations) || out.relaxations < 0 || out.relaxations > kMaxRelaxations) {
        return {err::kInputFile, "Steuerdatei: Anzahl der Relaxationen"};
    }
    if (!(out.maxSize > 0.0) || !(out.minSize > 0.0) || out.maxSize > kMaxCoordinate) {
        return {err::kUserInput, "Elementgroesse muss groesser als 0 und hoechstens 1000000 m sein"};
    }
    if (out.minSize > out.maxSize) return {err::kUserInput, "kleinste Elementgroesse ueber der groessten"};
    if (lines.size() > 5 && (lines[5].size() != 1 || !parseInt(lines[5][0], out.highestPointNumber) ||
                             out.highestPointNumber < 0)) {
        return {err::kInputFile, "Steuerdatei: hoechste Punktnummer"};
    }
    return MeshError::none();
}

}  // namespace kelf::tulvar

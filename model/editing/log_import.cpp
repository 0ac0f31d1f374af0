// CKelfData::ImportLogDatei: the points and curves of a text log of the
// finite-element program as the slab's geometry.
//
// The log is a parenthesised notation, one definition per line:
//   (kpt-define 'name (x y z) ...)           a point at x, y (m); z unused
//   (cv-define 'name 'start 'end ...)        a curve between two named points
//   (cv-discrete 'name 'start 'end ...)      the same
// Keywords and names are compared without regard to case. The log's y axis
// points the other way: a point (x, y) becomes the model point (x, -y).
//
// The file is read whole before the model changes: a file that cannot be
// read, holds no point definition or ends in the middle of a definition
// changes nothing.

#include "model/editing/log_import.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/linien_geometrie.h"
#include "model/editing/punkte_linien.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "model/punkt_grenze.h"
#include "platform/qxdom/file_io.h"

namespace kelf {

namespace {

constexpr std::size_t kZeileMax = 10000;

std::string Klein(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Leer(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The token right after the next `zeichen` (white space after the delimiter
// skipped, up to the next white space); the rest of the line follows it.
std::optional<std::string_view> WortNach(std::string_view& zeile, char zeichen) {
    const std::size_t stelle = zeile.find(zeichen);
    if (stelle == std::string_view::npos) return std::nullopt;
    std::string_view rest = zeile.substr(stelle + 1);
    std::size_t a = 0;
    while (a < rest.size() && Leer(rest[a])) ++a;
    std::size_t e = a;
    while (e < rest.size() && !Leer(rest[e]) && rest[e] != '(' && rest[e] != ')' && rest[e] != '\'') ++e;
    if (e == a) return std::nullopt;
    zeile = rest.substr(e);
    return rest.substr(a, e - a);
}

std::optional<double> Zahl(std::string_view wort) {
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc{} || ende != wort.data() + wort.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<double> ZahlNach(std::string_view& zeile, char zeichen) {
    const auto wort = WortNach(zeile, zeichen);
    if (!wort) return std::nullopt;
    return Zahl(*wort);
}

// The distinct points by place: two points closer than kGleicherPunkt in x and in y are one, and
// such a pair lies in one cell of that size or in neighbouring ones. A cell holds at most one
// distinct point (any two in it are closer than the tolerance).
class PunktRaster {
public:
    // The index of the first point at `p`, or -1.
    std::ptrdiff_t Finde(const std::vector<EbenenPunkt>& punkte, const EbenenPunkt& p) const {
        const auto [cx, cy] = Zelle(p);
        std::ptrdiff_t erster = -1;
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = zellen_.find(Schluessel(cx + dx, cy + dy));
                if (it == zellen_.end() || !GleicherPunkt(punkte[it->second], p)) continue;
                const auto i = static_cast<std::ptrdiff_t>(it->second);
                if (erster < 0 || i < erster) erster = i;
            }
        return erster;
    }
    void Neu(const EbenenPunkt& p, std::size_t index) {
        const auto [cx, cy] = Zelle(p);
        zellen_.emplace(Schluessel(cx, cy), index);
    }

private:
    // Coordinates within kMaxLogKoordinate give cells within ±2^31.
    static std::pair<std::int64_t, std::int64_t> Zelle(const EbenenPunkt& p) {
        return {static_cast<std::int64_t>(std::floor(p.x / kGleicherPunkt)),
                static_cast<std::int64_t>(std::floor(p.y / kGleicherPunkt))};
    }
    static std::uint64_t Schluessel(std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx + (std::int64_t{1} << 31)) << 32) ^
               static_cast<std::uint64_t>(cy + (std::int64_t{1} << 31));
    }
    std::unordered_map<std::uint64_t, std::size_t> zellen_;
};

// Round brackets of the line balance: a line cut short does not.
bool Geschlossen(std::string_view zeile) {
    int tiefe = 0;
    for (const char c : zeile) {
        if (c == '(') ++tiefe;
        if (c == ')' && --tiefe < 0) return false;
    }
    return tiefe == 0;
}

}  // namespace

LogGeometrie LiesLogDatei(std::istream& in) {
    LogGeometrie g;
    std::map<std::string, std::size_t> punktVonName;
    PunktRaster raster;
    std::size_t gelesen = 0;
    int kurven = 0;
    std::size_t nummer = 0;
    bool letzteOffen = false;
    auto fehlerhaft = [&g](std::size_t zeile, std::string_view grund) {
        g.fehlerhafteZeilen.push_back(EditText("Zeile %d", static_cast<int>(zeile)) + ": " + EditText(grund));
    };
    std::string zeile;
    for (;;) {
        // Bounded read: a line longer than the buffer is kept to its start and
        // counted as malformed, never grown without limit.
        zeile.clear();
        bool zuLang = false, ende = true;
        for (int c; (c = in.get()) != EOF;) {
            ende = false;
            // Counted within the line too: a stream without line ends (a device) is no log either.
            if (++gelesen > kMaxLogBytes) break;
            if (c == '\n') break;
            if (zeile.size() < kZeileMax)
                zeile.push_back(static_cast<char>(c));
            else
                zuLang = true;
        }
        if (ende && zeile.empty()) break;
        if (gelesen > kMaxLogBytes ||
            static_cast<std::size_t>(g.punktDefinitionen) + g.linien.size() >= kMaxLogDefinitionen) {
            g.zuGross = true;
            break;
        }
        ++nummer;
        while (!zeile.empty() && Leer(zeile.back())) zeile.pop_back();
        if (zeile.empty()) continue;
        // Every definition starts with "(" and its keyword.
        std::string_view rest = zeile;
        const std::optional<std::string_view> wort = WortNach(rest, '(');
        const std::string schluessel = wort ? Klein(*wort) : std::string();
        const bool punkt = schluessel == "kpt-define";
        const bool kurve = schluessel == "cv-define" || schluessel == "cv-discrete";
        letzteOffen = false;
        if (!punkt && !kurve) continue;
        letzteOffen = !Geschlossen(zeile);
        if (zuLang || letzteOffen) {
            fehlerhaft(nummer, "Die Zeile ist unvollständig.");
            continue;
        }
        if (punkt) {
            const auto name = WortNach(rest, '\'');
            const auto x = ZahlNach(rest, '(');
            const auto y = ZahlNach(rest, ' ');
            if (!name || !x || !y) {
                fehlerhaft(nummer, "Punktdefinition ohne Name oder Koordinaten.");
                continue;
            }
            if (std::fabs(*x) > kMaxLogKoordinate || std::fabs(*y) > kMaxLogKoordinate) {
                fehlerhaft(nummer, "Die Koordinaten liegen nicht zwischen -100000 und 100000 m.");
                continue;
            }
            ++g.punktDefinitionen;
            // 0 - y, not -y: a point on the axis must not read "-0.00" in the tables.
            const EbenenPunkt lage{*x, 0.0 - *y};
            // A second definition at the same place names the point already there.
            std::ptrdiff_t index = raster.Finde(g.punkte, lage);
            if (index < 0) {
                index = static_cast<std::ptrdiff_t>(g.punkte.size());
                raster.Neu(lage, g.punkte.size());
                g.punkte.push_back(lage);
            }
            punktVonName[Klein(*name)] = static_cast<std::size_t>(index);
        } else {
            const auto name = WortNach(rest, '\'');
            const auto von = WortNach(rest, '\'');
            const auto bis = WortNach(rest, '\'');
            if (!name || !von || !bis) {
                fehlerhaft(nummer, "Kurvendefinition ohne Name oder Endpunkte.");
                continue;
            }
            const int kurve = ++kurven;
            const auto a = punktVonName.find(Klein(*von));
            const auto b = punktVonName.find(Klein(*bis));
            if (a == punktVonName.end() || b == punktVonName.end()) {
                fehlerhaft(nummer, "Die Kurve nennt einen Punkt, der vorher nicht definiert wurde.");
                continue;
            }
            if (a->second == b->second) {
                fehlerhaft(nummer, "Die Kurve beginnt und endet im selben Punkt.");
                continue;
            }
            g.linien.push_back({kurve, a->second, b->second});
        }
    }
    // The last definition cut short: the file ends in the middle of writing.
    g.abgeschnitten = letzteOffen;
    return g;
}

}  // namespace kelf

kelf::EditErgebnis CKelfData::ImportLogDatei(const std::string& pfad, const FrageSenke& frage) {
    // Only a regular file of bounded size is read, whole and at once: a device or a FIFO under the
    // name would be read without end or wait for a writer.
    std::vector<char> inhalt;
    std::string grund;
    if (!qxdom::ReadWholeFile(pfad, kelf::kMaxLogBytes, inhalt, grund))
        return kelf::Ablehnung(
            kelf::EditText("Die Datei kann nicht gelesen werden. Nichts wurde importiert.") + " (" + grund +
            ")\n" + pfad);
    std::istringstream datei(std::string(inhalt.data(), inhalt.size()));
    const kelf::LogGeometrie g = kelf::LiesLogDatei(datei);
    if (g.zuGross)
        return kelf::Ablehnung(
            kelf::EditText("Die Logdatei ist zu groß (mehr als %d Punkte und Kurven oder "
                           "64 MB). Nichts wurde importiert.",
                           static_cast<int>(kelf::kMaxLogDefinitionen)));
    if (g.abgeschnitten)
        return kelf::Abgelehnt("Die Logdatei endet mitten in einer Definition. Nichts wurde importiert.");
    if (g.punkte.empty())
        return kelf::Abgelehnt("Die Datei enthält keine Punktdefinitionen. Nichts wurde importiert.");
    if (g.punkte.size() > kelf::kMaxPunkte)
        return kelf::Ablehnung(
            std::to_string(g.punkte.size()) + " " +
            kelf::EditText("Punkte in der Logdatei, höchstens %d sind möglich. Nichts wurde "
                           "importiert.",
                           static_cast<int>(kelf::kMaxPunkte)));
    if (!Punkte.IsEmpty() || !Linien.IsEmpty() || !Regionen.IsEmpty()) {
        const Rueckfrage ersetzen{
            FrageArt::OkAbbrechen,
            kelf::EditText("Die vorhandene Geometrie wird durch die importierte ersetzt.")};
        if (frage && !frage(ersetzen)) {
            kelf::EditErgebnis e;
            e.ok = false;
            return e;
        }
    }

    // Everything that names the old geometry goes with it; the position's
    // settings, design code, variables and combination settings stay.
    Punkte.RemoveAll();
    Linien.RemoveAll();
    Regionen.RemoveAll();
    Auflager.RemoveAll();
    Lasten.RemoveAll();
    Balken.RemoveAll();
    BalkenErgebnisse.clear();
    BalkenKnoten.clear();
    Massketten.RemoveAll();
    Bettung.Clear();
    BettungsErgebnis.Clear();
    KnotenFedern.clear();
    KnotenBettungsziffer.clear();
    Grundbewehrung.clear();
    Robustheit.clear();
    PurnDaten.clear();
    PurnAZmaxLK.clear();
    Kollektive.clear();
    Lastfaelle.clear();
    MultiSelektion.clear();
    GrafikSelektion.clear();
    PickId = 0;
    DeleteErgebnisse();
    CountLastfaelle();

    // The points are distinct and the list is empty: each is added as it is, numbered in order
    // (searching the list for each point was quadratic).
    std::vector<CKelfListPos<CKelfPunkt>> punkte;
    punkte.reserve(g.punkte.size());
    for (const kelf::EbenenPunkt& p : g.punkte) {
        CKelfPunkt punkt;
        punkt.PunktNummer = static_cast<int>(punkte.size()) + 1;
        punkt.PunktUID = kelf::ObjektId(punkt.PunktNummer, kelf::kObjektPunkt);
        punkt.X.SetVariableTable(m_varTable);
        punkt.Y.SetVariableTable(m_varTable);
        punkt.X = p.x;
        punkt.Y = p.y;
        punkte.push_back(Punkte.AddTail(std::move(punkt)));
    }
    for (const kelf::LogLinie& l : g.linien) {
        CKelfLinie linie;
        linie.LinienNummer = l.nummer;
        linie.LinienUID = kelf::ObjektId(l.nummer, kelf::kObjektLinie);
        linie.StartPunkt = punkte[l.von];
        linie.EndPunkt = punkte[l.bis];
        kelf::RechneLinienMasse(linie);
        Linien.AddTail(std::move(linie));
    }
    kelf::ZeigeAenderung(*this);

    kelf::EditErgebnis e;
    e.nummer = static_cast<int>(g.punkte.size());
    if (!g.fehlerhafteZeilen.empty()) {
        std::string text = kelf::EditText("Diese Zeilen wurden übersprungen:");
        for (std::size_t i = 0; i < g.fehlerhafteZeilen.size() && i < kelf::kGenannteFehler; ++i)
            text += "\n" + g.fehlerhafteZeilen[i];
        if (g.fehlerhafteZeilen.size() > kelf::kGenannteFehler)
            text += std::string("\n") +
                    kelf::EditText("und %d weitere",
                                   static_cast<int>(g.fehlerhafteZeilen.size() - kelf::kGenannteFehler));
        kelf::Vermerke(e, text);
    }
    return e;
}

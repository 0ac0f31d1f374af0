/*
 * Drives an external quadrilateral mesher through text files in a work folder and turns its output
 * into the model's nodes and elements. GenerateMesh writes the geometry and control texts, lets
 * the mesher run, judges how it ended, and passes its node and element file through LiesMeshQua to
 * ImportiereMesh. The order is fixed by the data: the element size needs the MeshGeoInfo gathered
 * while the geometry is written, and the import needs the file's node numbers kept in
 * MeshRohdaten. Each stage reports a status and a message, and the first failure ends the call
 * with both counts at 0.
 */
#include "fem/mesh/mesh_generator.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "fem/mesh/knoten_positionen.h"
#include "fem/mesh/mesh_fehlertext.h"
#include "fem/mesh/mesh_import.h"
#include "fem/mesh/mesher_start.h"
#include "foundation/geometry/geo_polygon.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_geometrie.h"
#include "model/kelf_netz.h"
#include "platform/os/folders.h"
#include "platform/os/process.h"
#include "platform/tramo/tramo.h"

namespace fem {

namespace fs = std::filesystem;

namespace {

constexpr const char* kKategorie = "Vomo Eingabe";
constexpr const char* kModul = "morv_i_kelf";
constexpr const char* kKlasse = "CKelfCalc";
// Longest word of "Mesh.qua" accepted: numbers and short key words only.
constexpr std::size_t kMaxWortLaenge = 64;

std::string Tr(std::string_view text) {
    return TRAMO_Translate(kKategorie, kModul, kKlasse, text);
}

// The result is cut at 1023 characters, so this serves single records and short messages; longer
// texts are built by appending. The arguments must match the conversions in the format by type and
// order, also where the format itself comes from a translation.
std::string Format(const char* format, auto... werte) {
    char puffer[1024];
    std::snprintf(puffer, sizeof puffer, format, werte...);
    return puffer;
}

// One boundary line as it is walked: the pair gives the direction of travel, which may be the
// reverse of the line's stored start and end. The pointers are borrowed from the model and stay
// valid only as long as its points do.
struct Schritt {
    const CKelfPunkt* von;
    const CKelfPunkt* nach;
};

// The listed lines walked as one closed chain (see IsCounterClockwise). Empty when a line or
// one of its points is missing.
std::vector<Schritt> Kette(int anzahl, const int* linien, const CKelfEingabe& model) {
    std::vector<Schritt> kette;
    if (anzahl <= 0) return kette;
    std::vector<const CKelfLinie*> l;
    // All lines are looked up before the walk starts, so the code below can compare and use their
    // end points without null checks.
    for (int i = 0; i < anzahl; ++i) {
        const CKelfLinie* linie = model.GetLinie(linien[i]);
        if (linie == nullptr || linie->StartPunkt.Get() == nullptr || linie->EndPunkt.Get() == nullptr)
            return {};
        l.push_back(linie);
    }
    const CKelfPunkt* a = l[0]->StartPunkt.Get();
    const CKelfPunkt* b = l[0]->EndPunkt.Get();
    // The first line has no predecessor, so the second one decides its direction. With lines
    // stored as P2→P1 and P2→P3, the end P1 does not occur in the second line; the swap gives
    // P1→P2, and the walk continues with P2→P3.
    if (anzahl > 1 && b != l[1]->StartPunkt.Get() && b != l[1]->EndPunkt.Get()) std::swap(a, b);
    kette.push_back({a, b});
    const CKelfPunkt* aktuell = b;
    for (int i = 1; i < anzahl; ++i) {
        const CKelfPunkt* s = l[i]->StartPunkt.Get();
        const CKelfPunkt* e = l[i]->EndPunkt.Get();
        // A line that does not start at the current point is walked backwards, without a test that
        // its end really lies there. The listed lines must therefore already be in boundary order.
        if (aktuell == s) {
            kette.push_back({s, e});
            aktuell = e;
        } else {
            kette.push_back({e, s});
            aktuell = s;
        }
    }
    return kette;
}

// Boundary polygon of a region in the XY plane.
CGeoPolygon Randpolygon(const CKelfRegion& region, const CKelfEingabe& model) {
    std::vector<double> u, v;
    // Only the start of each step becomes a vertex, because the end of one step is the start of
    // the next; the first vertex is not repeated at the end. A region whose chain is empty gives a
    // polygon without vertices.
    for (const Schritt& s : Kette(region.RegionMaxLinien, region.RegLinienNummer.data(), model)) {
        u.push_back(s.von->X.GetValue());
        v.push_back(s.von->Y.GetValue());
    }
    CGeoPolygon polygon;
    polygon.SetVertices(CGeoPlane(0, CGeoPoint(0, 0, 0)), u, v);
    return polygon;
}

// A count outside 0..kMaxLinien is cut to that range, so a negative one gives an empty boundary
// instead of a wrong loop bound.
int ReglinienAnzahl(const CKelfRegion& r) {
    return std::clamp(r.RegionMaxLinien, 0, CKelfRegion::kMaxLinien);
}

void SchreibeRand(std::string& text, const CKelfRegion& r, bool umgekehrt) {
    const int n = ReglinienAnzahl(r);
    for (int i = 0; i < n; ++i) text += Format("b %d\n", r.RegLinienNummer[umgekehrt ? n - 1 - i : i]);
}

// False with the system's reason (a full disk) in `grund`.
bool SchreibeDatei(const fs::path& pfad, const std::string& text, std::string& grund) {
    // Cleared first, so that a value left by an earlier call is not reported as the reason of this
    // failure.
    errno = 0;
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the stream is tested: buffered text is written out here, and a full disk may
    // show only at this point.
    out.close();
    if (out) return true;
    grund = pfad.string() + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
    return false;
}

// Bounded reader of whitespace-separated words ("C" locale white space) from
// the whole text of a file: a mesh of a million nodes is some 100 MB of text,
// read character by character from a stream it cost seconds.
class WortLeser {
public:
    // Keeps a view, not a copy: the text must outlive the reader and the words it hands out as
    // views.
    explicit WortLeser(std::string_view text) : text_(text) {}
    // False at the end of the text; `zuLang` is set when a word exceeds the bound.
    bool Wort(std::string_view& wort) {
        while (pos_ < text_.size() && Leer(text_[pos_])) ++pos_;
        if (pos_ == text_.size()) return false;
        const std::size_t anfang = pos_;
        while (pos_ < text_.size() && !Leer(text_[pos_])) {
            // A word of exactly 64 characters passes; the 65th sets the flag. The return value is
            // then the same as at the end of the text, so a caller that loops until false must
            // look at `zuLang` afterwards.
            if (pos_ - anfang >= kMaxWortLaenge) {
                zuLang = true;
                return false;
            }
            ++pos_;
        }
        wort = text_.substr(anfang, pos_ - anfang);
        return true;
    }
    bool Wort(std::string& wort) {
        std::string_view w;
        if (!Wort(w)) return false;
        wort.assign(w);
        return true;
    }
    bool Int(int& wert) { return Zahl(wert); }
    bool Double(double& wert) { return Zahl(wert); }
    bool zuLang = false;

private:
    static bool Leer(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    template <typename T>
    bool Zahl(T& wert) {
        std::string_view w;
        if (!Wort(w)) return false;
        // The word must be used up completely: "12x", or "1.5" read as an int, is refused, and so
        // is a number outside the type's range. The result does not depend on the locale.
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), wert);
        return ec == std::errc() && p == w.data() + w.size();
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Lets a unique_ptr close the file on every way out. It is not called for a null pointer, so a
// failed fopen needs no special handling.
struct DateiZu {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, DateiZu>;

}  // namespace

int IsCounterClockwise(int anzahl, const int* linien, const CKelfEingabe& model) {
    // The sum is twice the signed area of the chain. For the unit square (0,0), (1,0), (1,1),
    // (0,1) the terms are 0, 1, 1 and 0, so 2 and the result 1; walked the other way it is −2 and
    // the result −1.
    double summe = 0.0;
    for (const Schritt& s : Kette(anzahl, linien, model))
        summe += s.von->X.GetValue() * s.nach->Y.GetValue() - s.nach->X.GetValue() * s.von->Y.GetValue();
    return summe > 0.0 ? 1 : -1;
}

MeshStatus SchreibeMeshGeo(const CKelfEingabe& model, std::string& text, MeshGeoInfo& info,
                           std::string& meldung) {
    text.clear();
    info = MeshGeoInfo{};
    std::vector<int> frei;  // points that still need an interior-point line
    for (const CKelfPunkt& p : model.Punkte) {
        bool schreiben = true;
        // A point for which this returns 1 is written only when a line starts or ends at it, and
        // it never becomes a candidate for an interior point. Every other point is written and put
        // on `frei`.
        if (model.IsGeomLastPunkt(p.PunktNummer) == 1) {
            schreiben = std::any_of(model.Linien.begin(), model.Linien.end(), [&](const CKelfLinie& l) {
                return l.StartPunkt.Get() == &p || l.EndPunkt.Get() == &p;
            });
        } else {
            frei.push_back(p.PunktNummer);
        }
        if (schreiben)
            text += Format("c %d %.6lf %.6lf 0.00\n", p.PunktNummer, p.X.GetValue(), p.Y.GetValue());
    }
    for (const CKelfLinie& l : model.Linien) {
        info.kuerzesteLinie = std::min(info.kuerzesteLinie, kelf::LinienLaenge(l));
        const CKelfPunkt* s = l.StartPunkt.Get();
        const CKelfPunkt* e = l.EndPunkt.Get();
        if (s == nullptr || e == nullptr) continue;
        bool vorwaerts = true;
        if (l.Region1 != 0)
            if (const CKelfRegion* r = model.GetRegion(l.Region1))
                vorwaerts = IsCounterClockwise(ReglinienAnzahl(*r), r->RegLinienNummer.data(), model) == 1;
        const int erster = vorwaerts ? s->PunktNummer : e->PunktNummer;
        const int zweiter = vorwaerts ? e->PunktNummer : s->PunktNummer;
        text += Format("e %d %d %d %d 0 0\n", l.LinienNummer, erster, zweiter, l.LinienNummer);
        // The end points of a written line are part of the mesh through that line. Only points
        // that belong to no line stay on the list.
        std::erase(frei, s->PunktNummer);
        std::erase(frei, e->PunktNummer);
    }
    for (const CKelfRegion& r : model.Regionen) {
        if (r.IstLoch()) continue;
        info.duennstePlatte = std::min(info.duennstePlatte, static_cast<double>(r.RegionDicke));
        text += Format("r %d %d\n", r.RegionsNummer, r.RegionsNummer);
        // The records only name lines, so turning a boundary round means listing them backwards: a
        // plate given clockwise as 4, 5, 6 is written as 6, 5, 4. Holes below use the opposite
        // test.
        SchreibeRand(text, r, IsCounterClockwise(ReglinienAnzahl(r), r.RegLinienNummer.data(), model) != 1);
    }
    for (const CKelfRegion& r : model.Regionen) {
        if (!r.IstLoch()) continue;
        text += Format("h %d %d\n", r.RegionsNummer, r.LochinRegion.Get()->RegionsNummer);
        SchreibeRand(text, r, IsCounterClockwise(ReglinienAnzahl(r), r.RegLinienNummer.data(), model) == 1);
    }
    std::vector<std::pair<const CKelfRegion*, CGeoPolygon>> polygone;
    // Built once for all regions, since both the interior lines and the free points are tested
    // against each of them.
    for (const CKelfRegion& r : model.Regionen) polygone.emplace_back(&r, Randpolygon(r, model));
    int innen = 0;
    for (const CKelfLinie& l : model.Linien) {
        // A line that belongs to no region is a candidate for an interior line. It is assigned to
        // the first region that contains both of its end points; if there is none, it gets no
        // record.
        if (l.Region1 != 0 || l.Region2 != 0 || l.StartPunkt.IsNull() || l.EndPunkt.IsNull()) continue;
        const CGeoPoint a(l.StartPunkt.Get()->X.GetValue(), l.StartPunkt.Get()->Y.GetValue(), 0.0);
        const CGeoPoint b(l.EndPunkt.Get()->X.GetValue(), l.EndPunkt.Get()->Y.GetValue(), 0.0);
        for (const auto& [region, polygon] : polygone) {
            if (!polygon.Contains(a) || !polygon.Contains(b)) continue;
            // Only the two end points are tested against the border. The return leaves `text` and
            // `info` partly filled, so the caller must not go on with them.
            if (polygon.IsOnBorder(a) || polygon.IsOnBorder(b)) {
                meldung = Format(
                    "Linie %d liegt in Region %d und hat als\nStart- oder Endpunkt einen Umfangspunkt der "
                    "Fläche.\n"
                    "Linien in Flächen müssen Abstand zum Rand haben. Bitte ändern.",
                    l.LinienNummer, region->RegionsNummer);
                return MeshStatus::InnenlinieAmRand;
            }
            text += Format("l %d %d\nb %d\n", ++innen, region->RegionsNummer, l.LinienNummer);
            break;
        }
    }
    for (const int nummer : frei) {
        // The numbers on the list were taken from the model's own points, so the lookup is
        // expected to succeed. A point on the border of a region is not interior to it, and the
        // search goes on with the next region.
        const CKelfPunkt* p = model.GetPunkt(nummer);
        const CGeoPoint q(p->X.GetValue(), p->Y.GetValue(), 0.0);
        for (const auto& [region, polygon] : polygone) {
            if (polygon.Contains(q) && !polygon.IsOnBorder(q)) {
                text += Format("p %d %d\n", nummer, region->RegionsNummer);
                break;
            }
        }
    }
    return MeshStatus::Ok;
}

double BestimmeElementgroesse(double netzgroesse, const MeshGeoInfo& info,
                              const std::function<bool(const std::string&)>& kuerzereSeite) {
    // With no size given and a thinnest plate of 20 cm the size is 0.03 × 20 = 0.6 m. If the
    // shortest line measures 0.45 m, the question comes up, and agreeing or having no callback
    // gives 0.45; refusing keeps 0.6.
    double groesse = netzgroesse > 0.0 ? netzgroesse : 0.03 * info.duennstePlatte;
    if (groesse > info.kuerzesteLinie) {
        const std::string frage = Format(Tr("Die max. Elementseitenlänge ist mit %.2lf [m]\ngrößer als die "
                                            "kürzeste Linien mit %.2lf [m].\n"
                                            "Soll als min. Seitenlänge %.2lf verwendet werden?")
                                             .c_str(),
                                         groesse, info.kuerzesteLinie, info.kuerzesteLinie);
        // The shorter size is the safe answer: it is what the command line takes.
        if (!kuerzereSeite || kuerzereSeite(frage)) groesse = info.kuerzesteLinie;
    }
    return groesse;
}

std::string TulvarIn(double elementgroesse, int hoechstePunktnummer) {
    // The shortest text that reads back as the same double: a size below 0.005 m must not reach the
    // mesher as 0, and a size like 0.125 must not be rounded to another mesh.
    char zahl[32];
    // The shortest form of a double has at most 24 characters, so the buffer suffices and the
    // error code is not looked at. to_chars writes no terminating zero, which is why the string is
    // built from the two pointers.
    const auto ende = std::to_chars(zahl, zahl + sizeof zahl, elementgroesse).ptr;
    const std::string groesse(zahl, ende);
    std::string text = "Mesh\n1\n" + groesse + "\n" + groesse + "\n3\n";
    if (hoechstePunktnummer > 0) text += std::to_string(hoechstePunktnummer) + "\n";
    return text;
}

bool ReadLine(std::FILE* datei, std::string& zeile) {
    zeile.clear();
    // An int, because EOF must stay distinct from every character value.
    int c;
    bool etwas = false;
    while ((c = std::fgetc(datei)) != EOF) {
        // Set by the line feed as well, so a blank line returns true with empty text and differs
        // from the end of the file.
        etwas = true;
        if (c == '\n') break;
        zeile.push_back(static_cast<char>(c));
        // Stops after 4097 characters. The rest of the line stays in the file, and the next call
        // would return it as a line of its own.
        if (zeile.size() > 4096) break;  // a message line, not a file
    }
    return etwas;
}

std::string MeshErrMeldung(const fs::path& pfad, int& nummer) {
    nummer = 0;
    Datei f(std::fopen(pfad.c_str(), "r"));
    if (!f) return {};
    std::string kopf, text;
    ReadLine(f.get(), kopf);
    // "Fehler <number>"; a head without a number (or with nothing after the blank) leaves 0.
    if (const auto leer = kopf.find_first_of(" \t"); leer != std::string::npos) {
        if (const auto anfang = kopf.find_first_not_of(" \t", leer); anfang != std::string::npos)
            std::from_chars(kopf.data() + anfang, kopf.data() + kopf.size(), nummer);
    }
    ReadLine(f.get(), text);
    // A blank line ending in a carriage return must count as empty here, or the fallbacks below
    // would not be reached. They apply in order: the file's own text, the table text for the
    // number, then a general sentence. An unknown number leaves `text` empty and so leads to the
    // last one.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) GetMeshErrorText(nummer, text);
    if (text.empty()) text = Tr("Der Netzgenerator meldet einen Fehler ohne Beschreibung.");
    if (nummer == 26)
        text += Tr("\nNetzgröße bitte über die Schaltfläche Einstellungen Karteikarte Ergebnis verkleinern.");
    return text;
}

int CopyFileWithStatus(const fs::path& ziel, const fs::path& quelle) {
    std::error_code ec;
    // The calls here take an error code, so a missing source gives 0 and no exception.
    // GenerateMesh relies on this for a file that need not exist.
    if (!fs::is_regular_file(quelle, ec)) return 0;
    if (!fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing, ec)) return 0;
    // Time stamp and permissions do not affect the result: once the contents are copied, a failure
    // here still returns 1.
    fs::last_write_time(ziel, fs::last_write_time(quelle, ec), ec);
    fs::permissions(ziel, fs::status(quelle, ec).permissions(), ec);
    return 1;
}

MeshStatus LiesMeshQua(const fs::path& pfad, CKelfNetz& netz, int& knotenAnzahl, int& elementAnzahl,
                       MeshRohdaten& roh, std::string& meldung) {
    // Emptied before the file is opened, so that even a missing file leaves no nodes or elements
    // of an earlier mesh behind.
    knotenAnzahl = elementAnzahl = 0;
    roh = MeshRohdaten{};
    netz.FEKnoten.clear();
    netz.FEElemente.clear();
    std::string text;
    {
        Datei f(std::fopen(pfad.c_str(), "rb"));
        if (!f) {
            meldung = Tr("Der Netzgenerator hat kein Netz geliefert.");
            return MeshStatus::NetzFehler;
        }
        // Room for the whole file first: a text grown 64 KiB at a time was copied into fresh memory
        // over and over (a large mesh's file has tens of megabytes).
        std::error_code ec;
        // The size only serves to reserve memory. If it cannot be found out, the text simply grows
        // while it is read.
        if (const auto groesse = fs::file_size(pfad, ec); !ec)
            text.reserve(static_cast<std::size_t>(groesse));
        char puffer[1 << 16];
        for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f.get())) > 0;) text.append(puffer, n);
    }
    // Common way out for a malformed file: it also drops the records already read and the counts,
    // so the caller never gets half a mesh.
    const auto fehler = [&](const std::string& was) {
        meldung = Tr("Das Netz des Netzgenerators ist fehlerhaft:") + " " + was;
        netz.FEKnoten.clear();
        netz.FEElemente.clear();
        knotenAnzahl = elementAnzahl = 0;
        return MeshStatus::NetzFehler;
    };
    WortLeser leser(text);
    std::string w;
    // The header is read by word count, not by line: 8 words are skipped, then come four groups of
    // two words and a count, then 7 more words are skipped. A change in this layout would shift
    // everything that follows.
    for (int i = 0; i < 8; ++i)
        if (!leser.Wort(w)) return fehler("Kopf");
    int kopfKnoten = -1, kopfElemente = -1;
    for (int i = 0; i < 4; ++i) {
        std::string schluessel;
        int anzahl = 0;
        if (!leser.Wort(w) || !leser.Wort(schluessel) || !leser.Int(anzahl) || anzahl < 0)
            return fehler("Kopf");
        // The second word of a group is its key. Groups with another key must still hold a valid
        // count, but it is not used. The start value −1 shows below that a key did not occur,
        // while a count of 0 passes there and is refused at the end as an empty mesh.
        if (schluessel == "c") kopfKnoten = anzahl;
        if (schluessel == "q") kopfElemente = anzahl;
    }
    for (int i = 0; i < 7; ++i)
        if (!leser.Wort(w)) return fehler("Kopf");
    if (kopfKnoten < 0 || kopfElemente < 0) return fehler("Kopf");
    knotenAnzahl = kopfKnoten;
    elementAnzahl = kopfElemente;
    // The header's counts reserve storage only as far as the text can hold
    // records (a node record is at least 9 characters, an element record 23).
    KnotenPositionen nummern(std::min<std::size_t>(kopfKnoten, text.size() / 9));
    // Both counts are known to be 0 or more here, so the conversion to an unsigned type cannot
    // wrap. For a text of 9000 characters and a header count of 2000000, room for 1000 nodes is
    // reserved.
    netz.FEKnoten.reserve(std::min<std::size_t>(kopfKnoten, text.size() / 9));
    roh.knotenNummern.reserve(std::min<std::size_t>(kopfKnoten, text.size() / 9));
    netz.FEElemente.reserve(std::min<std::size_t>(kopfElemente, text.size() / 23));
    std::string_view wort;
    // Words other than the two record keys are passed over. The loop also ends at a word that is
    // too long, which is why the flag is tested right after it.
    while (leser.Wort(wort)) {
        if (wort == "c") {
            int nummer = 0;
            double x = 0, y = 0, z = 0;
            if (!leser.Int(nummer) || !leser.Double(x) || !leser.Double(y) || !leser.Double(z))
                return fehler("Knoten " + std::to_string(netz.FEKnoten.size() + 1));
            // Registers the number with the index the node is about to get, so this must come
            // before the push_back. A number below 1 is refused because numbers in the file start
            // at 1.
            if (nummer < 1 || !nummern.Neu(nummer, static_cast<int>(netz.FEKnoten.size())))
                return fehler("Knotennummer " + std::to_string(nummer));
            if (static_cast<int>(netz.FEKnoten.size()) >= kopfKnoten)
                return fehler("mehr Knoten als angegeben");
            CKelfFEKnoten k;
            // Numbers are stored less 1 from here on. They are still the file's numbers, possibly
            // with gaps, and not positions in the array; ImportiereMesh makes that step.
            k.Nummer = nummer - 1;
            k.x = x;
            k.y = y;
            netz.FEKnoten.push_back(k);
            roh.knotenNummern.push_back(nummer);
            roh.hoechsteNummer = std::max(roh.hoechsteNummer, nummer);
        } else if (wort == "q") {
            // Element number, region, four corners and four edge codes, followed by one more
            // value. The last is read to reach the next key word but is not stored.
            int v[11];
            for (int& x : v)
                if (!leser.Int(x)) return fehler("Element " + std::to_string(netz.FEElemente.size() + 1));
            if (static_cast<int>(netz.FEElemente.size()) >= kopfElemente)
                return fehler("mehr Elemente als angegeben");
            CKelfFEElement e;
            e.Nummer = v[0];
            e.RegionsNummer = v[1];
            for (int k = 0; k < 4; ++k) {
                e.Knoten[k] = v[2 + k] - 1;
                e.Kantencode[k] = v[6 + k];
            }
            netz.FEElemente.push_back(e);
        }
    }
    if (leser.zuLang) return fehler("Wort zu lang");
    // Surplus records were already refused in the loop; this catches a file with too few.
    if (static_cast<int>(netz.FEKnoten.size()) != kopfKnoten ||
        static_cast<int>(netz.FEElemente.size()) != kopfElemente)
        return fehler("Anzahl der Knoten oder Elemente");
    // Corners can be checked only now, since an element record may stand before the records of its
    // nodes. Adding 1 gives back the number in the file.
    for (const CKelfFEElement& e : netz.FEElemente)
        for (const int k : e.Knoten)
            if (nummern.Position(k + 1) < 0)
                return fehler("Element " + std::to_string(e.Nummer) + " Knoten " + std::to_string(k + 1));
    if (kopfKnoten == 0 || kopfElemente == 0) return fehler("leeres Netz");
    return MeshStatus::Ok;
}

MeshStatus GenerateMesh(const CKelfEingabe& model, CKelfNetz& netz, int& knotenAnzahl, int& elementAnzahl,
                        Diagnosen& meldungen, const MeshOptionen& optionen) {
    // A mesh that cannot be made is a warning unless the mesher or its output failed.
    const auto melde = [&meldungen](std::string text, Schwere schwere = Schwere::Warnung) {
        Melde(meldungen, std::move(text), schwere);
    };
    knotenAnzahl = elementAnzahl = 0;
    const fs::path mesher = optionen.mesher.empty() ? FindeMesher() : optionen.mesher;
    // The mesher started ahead runs in its own work folder already.
    std::optional<VorgestarteterMesher> vor = VorgestartetenMesherNehmen(mesher);
    // Only the folder is moved out of `vor`; its program and options are used further down. The
    // folder object must live until the output has been read.
    os::PrivateTempFolder ordner = vor ? std::move(vor->ordner) : os::PrivateTempFolder("kelf-netz");
    if (!ordner.valid()) {
        melde(Tr("Arbeitsordner für den Netzgenerator kann nicht angelegt werden:") + " " + ordner.error());
        return MeshStatus::OrdnerFehler;
    }
    const fs::path& arbeit = ordner.path();
    CopyFileWithStatus(arbeit / "kwibo.dat",
                       os::ProgramFolder() / "kwibo.dat");  // only older meshers need it

    std::string geo, meldung;
    MeshGeoInfo info;
    // Must come before the element size is chosen, because it fills the shortest line and the
    // thinnest plate in `info`.
    if (SchreibeMeshGeo(model, geo, info, meldung) != MeshStatus::Ok) {
        melde(meldung);
        return MeshStatus::InnenlinieAmRand;
    }
    const double groesse = BestimmeElementgroesse(model.Netzgroesse, info, optionen.kuerzereSeite);
    std::string grund;
    // Both files must be complete before the mesher runs or is told to start. The second is not
    // attempted when the first fails, so `grund` belongs to the file that failed.
    if (!SchreibeDatei(arbeit / "Mesh.geo", geo, grund) ||
        !SchreibeDatei(arbeit / "tulvar.in", TulvarIn(groesse, model.NeuePunktNummer() - 1), grund)) {
        melde(Tr("Eingabedateien des Netzgenerators können nicht geschrieben werden.") + " (" + grund + ")");
        return MeshStatus::OrdnerFehler;
    }

    // A mesher started ahead keeps the options it was started with, so that the messages below
    // describe the limits it really ran under. Only the time limit comes from this call.
    os::RunOptions run = vor ? vor->optionen : MesherLaufOptionen(arbeit);
    run.timeout = optionen.zeitLimit;
    os::RunResult ergebnis;
    if (vor) {
        // One that has ended meanwhile cannot take the line: its end says why.
        vor->programm.Send("start\n");
        ergebnis = vor->programm.Wait(run.timeout);
    } else {
        ergebnis = os::RunProcess({mesher.string(), "tulvar"}, run);
    }

    // A run that was stopped or ended by a signal (under a memory bound: usually that bound) says
    // so, whatever error file it left behind (the mesher writes one at its start, "vorzeitig
    // beendet"); a run that ended reports through its error file first.
    const bool gestoppt = ergebnis.exitCode < 0;
    std::error_code ec;
    // For a run that ended by itself the error file counts before the exit code: even code 0 is a
    // failure if the file exists, and a positive code is then explained by the mesher's own text.
    if (!gestoppt && fs::exists(arbeit / "mesh.err", ec)) {
        int nummer = 0;
        melde(MeshErrMeldung(arbeit / "mesh.err", nummer));
        return MeshStatus::MesherFehler;
    }
    if (ergebnis.exitCode != 0) {
        std::string was;
        // The two named codes are tested before the general negative case, so each gets its own
        // text. The memory limit is shifted from bytes to MiB: 536870912 becomes 512.
        if (ergebnis.exitCode == os::kNotStarted)
            was = Tr("Der Netzgenerator kann nicht gestartet werden:") + " " + mesher.string() + " " +
                  ergebnis.message +
                  (run.memoryLimit ? " (Speichergrenze " + std::to_string(*run.memoryLimit >> 20) + " MiB)"
                                   : "");
        else if (ergebnis.exitCode == os::kTimedOut)
            was = Tr("Der Netzgenerator wurde nach Ablauf der Zeitgrenze beendet.");
        else if (ergebnis.exitCode < 0)
            was = Tr("Der Netzgenerator wurde abgebrochen.") + " " + os::DescribeEnd(ergebnis, run);
        else
            was = Format(Tr("Der Netzgenerator endete mit dem Code %d.").c_str(), ergebnis.exitCode);
        melde(was, Schwere::Fehler);
        return MeshStatus::ProgrammFehler;
    }
    MeshRohdaten roh;
    if (LiesMeshQua(arbeit / "Mesh.qua", netz, knotenAnzahl, elementAnzahl, roh, meldung) != MeshStatus::Ok) {
        melde(meldung, Schwere::Fehler);
        return MeshStatus::NetzFehler;
    }
    MeshImportBericht bericht;
    if (ImportiereMesh(model, netz, roh, bericht, meldung) != MeshStatus::Ok) {
        melde(meldung, Schwere::Fehler);
        // The import does not know the counts that LiesMeshQua has set, so they are reset here.
        knotenAnzahl = elementAnzahl = 0;
        return MeshStatus::NetzFehler;
    }
    // A support or a load without a node would carry nothing: the slab would be designed without it.
    if (!bericht.Leer()) {
        // A point on a line between its end points is a node of the line (the mesher splits it there):
        // what is left lies beside the plates or in an opening.
        melde(bericht.Meldung() + Tr("Ein Punktlager oder eine Punktlast ohne FE-Knoten trüge nichts; die "
                                     "Berechnung wird nicht durchgeführt. Ein solcher Punkt liegt außerhalb "
                                     "der Platten oder in einer Öffnung: bitte den Punkt verschieben."),
              Schwere::Fehler);
        knotenAnzahl = elementAnzahl = 0;
        return MeshStatus::NetzFehler;
    }
    // The counts remain those of the file's header. Copies made at line supports and nodes removed
    // by the import change netz.FEKnoten, but not these two values.
    return MeshStatus::Ok;
}

}  // namespace fem

// Reader and writer of the beam section record.
#include "design/beam/querschnitt_satz.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace design {

namespace {

// Numbers of the exchange text, one after the other, without regard to line breaks.
class Zahlen {
public:
    explicit Zahlen(std::string_view text) : text_(text) {}
    int status() const { return status_; }

    // The whole field must be consumed: "12" passes, "12.5" stops at the point and is refused, and
    // so is a number beyond the range of int. On failure the return is 0, so the caller can read
    // on without testing.
    int Int() {
        const std::string_view t = Naechstes();
        int v = 0;
        if (status_ != QLESE_OK) return 0;
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || p != t.data() + t.size()) status_ = QLESE_UNGUELTIGE_ZAHL;
        return status_ == QLESE_OK ? v : 0;
    }
    double Double() {
        std::string_view t = Naechstes();
        double v = 0.0;
        if (status_ != QLESE_OK) return 0.0;
        // from_chars accepts a minus but no leading plus, so "+1.5" is cut to "1.5" first.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // from_chars also scans "inf" and "nan" as doubles; the isfinite test refuses them.
        if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v))
            status_ = QLESE_UNGUELTIGE_ZAHL;
        return status_ == QLESE_OK ? v : 0.0;
    }
    // A count that must lie in 0 ... room.
    int Anzahl(int raum) {
        // A refused count comes back as 0, so the loop it controls does not run and no index
        // leaves its array. With room 100, the count 100 passes, while 101 and -1 set
        // QLESE_ZU_VIELE.
        const int v = Int();
        if (status_ == QLESE_OK && (v < 0 || v > raum)) status_ = QLESE_ZU_VIELE;
        return status_ == QLESE_OK ? v : 0;
    }

private:
    std::string_view Naechstes() {
        if (status_ != QLESE_OK) return {};
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ >= text_.size()) {
            // Blanks have been skipped by now, so a line end after the last number is no field of
            // its own; the caller wanted a number that is not there.
            status_ = QLESE_ABGESCHNITTEN;
            return {};
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // A view, not a copy: the text must outlive this object.
    std::string_view text_;
    std::size_t pos_ = 0;
    // The first error stays. From then on Naechstes() returns an empty view and the number
    // functions return 0 before they could set another status, so Lese() can run through the
    // record and test once.
    int status_ = QLESE_OK;
};

// Counts by the stored layer. A definition with a layer other than 1 or 2 goes into neither
// number, so n1 + n2 can be smaller than randAnzahl.
void Lagenzahlen(const CQUERSCHNITT& q, int& n1, int& n2) {
    n1 = n2 = 0;
    if (q.qtyp == 7) {
        n1 = n2 = 1;
        return;
    }
    for (int k = 0; k < q.randAnzahl; ++k) {
        const int lage = q.rand[static_cast<std::size_t>(k)].lage;
        if (lage == 1) ++n1;
        if (lage == 2) ++n2;
    }
}

void Zahl(std::string& s, int v) {
    char puffer[16];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v);
    // The blank in front separates the fields; a line therefore starts with one, which the reader
    // skips.
    s += ' ';
    s.append(puffer, r.ptr);
}

void Zahl(std::string& s, double v) {
    char puffer[64];
    // Fixed form rounds: 0.1234567 is written as 0.123457, so writing and reading back can change
    // a value. The decimal sign is a point whatever the locale, as from_chars expects.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 6);
    s += ' ';
    s.append(puffer, r.ptr);
}

}  // namespace

const char* QuerschnittLeseText(int status) {
    switch (status) {
        case QLESE_OK:
            return "Querschnitt gelesen";
        case QLESE_KEINE_DATEI:
            return "Querschnittsdatei fehlt";
        case QLESE_ABGESCHNITTEN:
            return "Querschnittsdatei endet vor dem Ende des Querschnitts";
        case QLESE_UNGUELTIGE_ZAHL:
            return "Querschnittsdatei enthält eine ungültige Zahl";
        case QLESE_ZU_VIELE:
            return "Querschnittsdatei: eine Anzahl überschreitet den Platz des Querschnitts";
        default:
            return "Querschnittsdatei unbekannter Fehler";
    }
}

// Fills a local record and moves it over *this after the last field has passed; this is how a
// refused text leaves the record alone. The order of the reads is the file format and must match
// Text().
int CQUERSCHNITT::Lese(std::string_view text, int& n1, int& n2) {
    Zahlen z(text);
    CQUERSCHNITT q;
    // The name is not in the text and would be lost when the move replaces the whole record.
    q.NAME = NAME;
    q.norm = z.Int();
    q.qtyp = z.Int();
    q.n = z.Anzahl(kMaxKontur);
    q.reserviert = z.Int();
    // The field is read to keep the position in the text, then its value is dropped.
    q.reserviert = 0;
    q.weiterer = z.Int();
    q.beton = z.Int();
    q.material2 = z.Int();
    q.stahl = z.Int();
    for (int i = 0; i < q.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The type read above decides how many numbers an entry takes: with n = 4, type 1 takes
        // four and type 6 takes eight.
        if (q.qtyp > 5) {
            q.y[k] = z.Double();
            q.z[k] = z.Double();
        } else {
            q.werte[k] = z.Double();
        }
    }
    q.teilAnzahl = z.Anzahl(kMaxTeile);
    for (int t = 0; t < q.teilAnzahl; ++t) {
        TeilPolygon& p = q.teile[static_cast<std::size_t>(t)];
        p.art = z.Int();
        if (p.art > 1) {
            p.punktAnzahl = z.Anzahl(kMaxTeilPunkte);
            // c points fill p[0] to p[2c - 1]. At the limit of 9 that ends at p[17], which leaves
            // p[18] and p[19] for the reference point.
            for (int i = 0; i < 2 * p.punktAnzahl; ++i) p.p[i] = z.Double();
            if (p.art == 3) {
                p.p[18] = z.Double();
                p.p[19] = z.Double();
            }
        } else {
            for (int i = 0; i < 4; ++i) p.p[i] = z.Double();
        }
    }
    q.torsion.anzahl = z.Anzahl(Zusatzpolygon::kMaxPunkte);
    q.torsion.tef = z.Double();
    q.torsion.bauteiltyp = z.Int();
    q.torsionFrei1 = z.Int();
    q.torsion.zwang = z.Int();
    q.torsion.iwk = z.Int();
    q.torsion.ctgtheta = z.Double();
    q.torsionFrei2 = z.Double();
    q.torsionFrei3 = z.Int();
    // The torsion block has no steel field of its own, so the grade comes from the head of the
    // record.
    q.torsion.stahl = q.stahl;
    for (int i = 0; i < q.torsion.anzahl; ++i) {
        q.torsion.y[static_cast<std::size_t>(i)] = z.Double();
        q.torsion.z[static_cast<std::size_t>(i)] = z.Double();
    }
    q.randAnzahl = z.Anzahl(kMaxRand);
    q.randWeiterer = z.Int();
    for (int k = 0; k < q.randAnzahl; ++k) {
        Randbewehrung& r = q.rand[static_cast<std::size_t>(k)];
        r.stahl = z.Int();
        r.frei = z.Int();
        r.lage = z.Int();
        r.durchmesser = z.Int();
        r.fall = z.Int();
        r.umkehren = z.Int();
        r.s = z.Double();
        r.as = z.Double();
        r.g = z.Double();
        r.wert1 = z.Double();
        r.wert2 = z.Double();
    }
    q.einzelAnzahl = z.Anzahl(kMaxEinzel);
    for (int k = 0; k < q.einzelAnzahl; ++k) {
        Einzelstab& e = q.einzel[static_cast<std::size_t>(k)];
        e.y = z.Double();
        e.z = z.Double();
        e.as = z.Double();
        e.stahl = z.Int();
        e.lage = z.Int();
        e.frei = z.Int();
        e.wert1 = z.Double();
        e.wert2 = z.Double();
    }
    q.kriechAnzahl = z.Anzahl(kMaxKriech);
    q.zement = z.Int();
    for (int k = 0; k < q.kriechAnzahl; ++k) {
        Kriechzeile& r = q.kriech[static_cast<std::size_t>(k)];
        r.RH = z.Int();
        r.tks = z.Double();
        r.wert1 = z.Double();
        r.wert2 = z.Double();
        r.t0 = z.Double();
        r.ts = z.Double();
    }
    // The one test for all reads above. Text after the last expected number is not looked at.
    if (z.status() != QLESE_OK) return z.status();
    *this = std::move(q);
    Lagenzahlen(*this, n1, n2);
    return QLESE_OK;
}

int CQUERSCHNITT::LeseSchreibe(std::FILE* datei, int modus, int& n1, int& n2) {
    if (datei == nullptr) return QLESE_KEINE_DATEI;
    if (modus != 1) {
        n1 = n2 = qtyp == 7 ? 1 : 0;
        return QLESE_OK;
    }
    std::string text;
    char puffer[4096];
    // Everything from the current position to the end of the file is consumed, so another call on
    // the same file would not find a second record behind the first.
    std::size_t gelesen;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0) text.append(puffer, gelesen);
    return Lese(text, n1, n2);
}

// Mirrors Lese() field by field; a change to one needs the same change in the other.
std::string CQUERSCHNITT::Text() const {
    std::string s;
    for (int v : {norm, qtyp, n, 0, weiterer}) Zahl(s, v);
    s += '\n';
    for (int v : {beton, material2, stahl}) Zahl(s, v);
    s += '\n';
    // The second bound keeps the index inside the array if a record filled in code has a count
    // above its room.
    for (int i = 0; i < n && i < kMaxKontur; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (qtyp > 5) {
            Zahl(s, y[k]);
            Zahl(s, z[k]);
        } else {
            Zahl(s, werte[k]);
        }
        s += '\n';
    }
    Zahl(s, teilAnzahl);
    s += '\n';
    for (int t = 0; t < teilAnzahl && t < kMaxTeile; ++t) {
        const TeilPolygon& p = teile[static_cast<std::size_t>(t)];
        Zahl(s, p.art);
        if (p.art > 1) {
            Zahl(s, p.punktAnzahl);
            for (int i = 0; i < 2 * p.punktAnzahl && i < 18; ++i) Zahl(s, p.p[i]);
            if (p.art == 3) {
                Zahl(s, p.p[18]);
                Zahl(s, p.p[19]);
            }
        } else {
            for (int i = 0; i < 4; ++i) Zahl(s, p.p[i]);
        }
        s += '\n';
    }
    Zahl(s, torsion.anzahl);
    Zahl(s, torsion.tef);
    Zahl(s, torsion.bauteiltyp);
    Zahl(s, torsionFrei1);
    Zahl(s, torsion.zwang);
    Zahl(s, torsion.iwk);
    Zahl(s, torsion.ctgtheta);
    Zahl(s, torsionFrei2);
    Zahl(s, torsionFrei3);
    s += '\n';
    for (int i = 0; i < torsion.anzahl && i < Zusatzpolygon::kMaxPunkte; ++i) {
        Zahl(s, torsion.y[static_cast<std::size_t>(i)]);
        Zahl(s, torsion.z[static_cast<std::size_t>(i)]);
        s += '\n';
    }
    Zahl(s, randAnzahl);
    Zahl(s, randWeiterer);
    s += '\n';
    for (int k = 0; k < randAnzahl && k < kMaxRand; ++k) {
        const Randbewehrung& r = rand[static_cast<std::size_t>(k)];
        // The element type picks the Zahl() overload: ints are written without decimals, so that
        // Int() can scan them back.
        for (int v : {r.stahl, r.frei, r.lage, r.durchmesser, r.fall, r.umkehren}) Zahl(s, v);
        for (double v : {r.s, r.as, r.g, r.wert1, r.wert2}) Zahl(s, v);
        s += '\n';
    }
    Zahl(s, einzelAnzahl);
    s += '\n';
    for (int k = 0; k < einzelAnzahl && k < kMaxEinzel; ++k) {
        const Einzelstab& e = einzel[static_cast<std::size_t>(k)];
        // Unlike in the edge definitions, doubles come before the ints here.
        for (double v : {e.y, e.z, e.as}) Zahl(s, v);
        for (int v : {e.stahl, e.lage, e.frei}) Zahl(s, v);
        for (double v : {e.wert1, e.wert2}) Zahl(s, v);
        s += '\n';
    }
    Zahl(s, kriechAnzahl);
    Zahl(s, zement);
    s += '\n';
    for (int k = 0; k < kriechAnzahl && k < kMaxKriech; ++k) {
        const Kriechzeile& r = kriech[static_cast<std::size_t>(k)];
        Zahl(s, r.RH);
        for (double v : {r.tks, r.wert1, r.wert2, r.t0, r.ts}) Zahl(s, v);
        s += '\n';
    }
    return s;
}

}  // namespace design

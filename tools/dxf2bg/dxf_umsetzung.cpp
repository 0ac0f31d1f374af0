#include "tools/dxf2bg/dxf_umsetzung.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <streambuf>

#include "platform/rtfx/rtf_escape.h"

namespace dxf2bg {

namespace {

using kelf::system::HintergrundSatz;
using Ecke = std::array<float, 3>;

constexpr int kVonEbene = 256;  // colour index "by layer"
constexpr int kVonBlock = 0;    // colour index "by block"
constexpr int kPolylinieGeschlossen = 1;
constexpr int kPolylinieNetz = 16 | 64;  // polygon mesh, polyface mesh

// The pen colour (0x00BBGGRR, red in the low byte, as the plan's pens take it) of a colour index of
// the drawing (AutoCAD Color Index): 1 to 9 the named colours, 10 to 249 24 hues in 15° steps, each in
// five brightnesses (1, 0.65, 0.5, 0.3, 0.15), full and pale by the last digit, 250 to 255 greys. Index 7,
// white on a dark CAD screen, is drawn black on the plan's white.
int PenFarbe(int index) {
    const auto rgb = [](double r, double g, double b) {
        const auto k = [](double v) {
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
        };
        return k(r) | (k(g) << 8) | (k(b) << 16);
    };
    static constexpr int kBenannt[10][3] = {{0, 0, 0},       {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                            {0, 255, 255},   {0, 0, 255},    {255, 0, 255}, {0, 0, 0},
                                            {128, 128, 128}, {192, 192, 192}};
    if (index >= 0 && index <= 9)
        return kBenannt[index][0] | (kBenannt[index][1] << 8) | (kBenannt[index][2] << 16);
    if (index >= 250 && index <= 255) {
        const double grau = (51.0 + (index - 250) * 40.8) / 255.0;
        return rgb(grau, grau, grau);
    }
    if (index < 10 || index > 255) return 0;
    static constexpr double kHelligkeit[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double h = ((index / 10) - 1) * 15.0 / 60.0;  // hue in sixths of the circle
    const double v = kHelligkeit[(index % 10) / 2];
    const double s = index % 2 == 0 ? 1.0 : 0.5;
    // HSV to RGB.
    const int sektor = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    switch (sektor) {
        case 0:
            return rgb(v, t, p);
        case 1:
            return rgb(q, v, p);
        case 2:
            return rgb(p, v, t);
        case 3:
            return rgb(p, q, v);
        case 4:
            return rgb(t, p, v);
        default:
            return rgb(v, p, q);
    }
}

std::size_t LiesZeichen(const std::string& s, std::size_t i, char32_t& cp) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
        cp = static_cast<unsigned char>(s[i]);
        return 1;
    }
    return rtfx::DecodeUtf8(s, i, cp);
}

// The small letter of a capital of the scripts the drawings' code pages hold (Latin with its Western and
// Central European letters, Greek, Cyrillic); every other character stays.
char32_t Klein(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    // Latin Extended-A: capitals at even code points, except in U+0139 to U+0148 and U+0179 to U+017E.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) != 0 ? c + 1 : c;
    if (c == 0x178) return 0xFF;                                  // Ÿ
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;                // Cyrillic Ѐ to Џ
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic А to Я
    return c;
}

// Reads a text in place, without a copy.
class TextPuffer : public std::streambuf {
public:
    explicit TextPuffer(const std::string& t) {
        char* a = const_cast<char*>(t.data());
        setg(a, a, a + t.size());
    }
};

class Leser : public DL_CreationAdapter {
public:
    Leser(const Auswahl& auswahl, Umsetzung& aus) : auswahl_(auswahl), aus_(aus) {
        if (auswahl.ebenen) gewaehlt_.emplace(auswahl.ebenen->begin(), auswahl.ebenen->end());
    }

    const std::string& Fehler() const { return fehler_; }

    void Ende() { PolylinieAbschliessen(); }

    void addLayer(const DL_LayerData& data) override {
        // A layer that is switched off has a negative colour. A second entry of one layer in other
        // letters changes nothing: the first one's colour is the layer's.
        const std::string name = EbenenName(data.name);
        ebenen_.try_emplace(name, std::abs(getAttributes().getColor()));
        aus_.ebenen.try_emplace(name);
    }
    void setVariableInt(const std::string& name, int wert, int) override {
        if (name == "$INSUNITS") aus_.einheit = wert;
    }
    void addBlock(const DL_BlockData&) override {
        PolylinieAbschliessen();
        imBlock_ = true;
    }
    void endBlock() override { imBlock_ = false; }

    void addLine(const DL_LineData& d) override {
        if (!Beginne()) return;
        HintergrundSatz s;
        s.art = 3;
        s.farbe = Farbe();
        s.ecken = {Punkt(d.x1, d.y1, d.z1), Punkt(d.x2, d.y2, d.z2)};
        Speichere(std::move(s), ebene_);
    }
    void addPolyline(const DL_PolylineData& d) override {
        if (!Beginne()) return;
        if ((d.flags & kPolylinieNetz) != 0) {
            Zaehle();
            return;
        }
        HintergrundSatz s;
        s.geschlossen = (d.flags & kPolylinieGeschlossen) != 0;
        s.farbe = Farbe();
        polylinie_ = std::move(s);
        polylinienEbene_ = ebene_;
    }
    void addVertex(const DL_VertexData& d) override {
        if (!polylinie_ || !fehler_.empty()) return;
        if (polylinie_->ecken.size() >= kMeisteEcken) {
            fehler_ = "eine Polylinie hat mehr als " + std::to_string(kMeisteEcken) + " Eckpunkte";
            polylinie_.reset();
            return;
        }
        polylinie_->ecken.push_back(Punkt(d.x, d.y, d.z));
    }
    void endSequence() override { PolylinieAbschliessen(); }
    void add3dFace(const DL_3dFaceData& d) override { Flaeche(d, false); }
    void addSolid(const DL_SolidData& d) override { Flaeche(d, true); }

    void addPoint(const DL_PointData&) override { Ueberspringe(); }
    void addXLine(const DL_XLineData&) override { Ueberspringe(); }
    void addRay(const DL_RayData&) override { Ueberspringe(); }
    void addArc(const DL_ArcData&) override { Ueberspringe(); }
    void addCircle(const DL_CircleData&) override { Ueberspringe(); }
    void addEllipse(const DL_EllipseData&) override { Ueberspringe(); }
    void addSpline(const DL_SplineData&) override { Ueberspringe(); }
    void addInsert(const DL_InsertData&) override { Ueberspringe(); }
    void addTrace(const DL_TraceData&) override { Ueberspringe(); }
    void addMText(const DL_MTextData&) override { Ueberspringe(); }
    void addText(const DL_TextData&) override { Ueberspringe(); }
    void addArcAlignedText(const DL_ArcAlignedTextData&) override { Ueberspringe(); }
    void addAttribute(const DL_AttributeData&) override { Ueberspringe(); }
    void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Ueberspringe(); }
    void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Ueberspringe(); }
    void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Ueberspringe(); }
    void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { Ueberspringe(); }
    void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { Ueberspringe(); }
    void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { Ueberspringe(); }
    void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { Ueberspringe(); }
    void addLeader(const DL_LeaderData&) override { Ueberspringe(); }
    void addHatch(const DL_HatchData&) override { Ueberspringe(); }
    void addImage(const DL_ImageData&) override { Ueberspringe(); }

private:
    // A new entity ends a polyline whose vertices came before it; false
    // inside a block definition and on a layer that is not read.
    bool Beginne() {
        PolylinieAbschliessen();
        if (imBlock_ || !fehler_.empty()) return false;
        const std::string roh = getAttributes().getLayer();
        ebene_ = roh.empty() ? std::string("0") : EbenenName(roh);
        return !gewaehlt_ || gewaehlt_->count(ebene_) != 0;
    }
    // A coordinate the exchange file cannot hold stops the reading: a point at
    // infinity would reach the drawing as a line to nowhere.
    Ecke Punkt(double x, double y, double z) {
        const Ecke e{static_cast<float>(x * auswahl_.faktor + auswahl_.versatzX),
                     static_cast<float>(y * auswahl_.faktor + auswahl_.versatzY), static_cast<float>(z)};
        if (fehler_.empty() && !(std::isfinite(e[0]) && std::isfinite(e[1]) && std::isfinite(e[2])))
            fehler_ = "eine Koordinate liegt außerhalb des darstellbaren Bereichs";
        return e;
    }
    void Speichere(HintergrundSatz s, const std::string& ebene) {
        if (!fehler_.empty()) return;
        if (aus_.saetze.size() >= kMeisteObjekte) {
            fehler_ = "die Zeichnung enthält mehr als " + std::to_string(kMeisteObjekte) + " Objekte";
            return;
        }
        Ebene& e = aus_.ebenen[ebene];
        ++e.objekte;
        for (const Ecke& p : s.ecken) {
            const double x = p[0], y = p[1];
            if (!e.hatBereich) {
                e.hatBereich = true;
                e.xmin = e.xmax = x;
                e.ymin = e.ymax = y;
            }
            e.xmin = std::min(e.xmin, x), e.xmax = std::max(e.xmax, x);
            e.ymin = std::min(e.ymin, y), e.ymax = std::max(e.ymax, y);
        }
        aus_.saetze.push_back(std::move(s));
    }
    // An entity of a read layer that the exchange file cannot take.
    void Zaehle() {
        ++aus_.uebersprungen;
        ++aus_.ebenen[ebene_].uebersprungen;
    }
    void Ueberspringe() {
        if (Beginne()) Zaehle();
    }
    int Farbe() {
        const DL_Attributes a = getAttributes();
        const int farbe = a.getColor();
        if (farbe == kVonEbene || farbe == kVonBlock) {
            const auto e = ebenen_.find(ebene_);
            return PenFarbe(e != ebenen_.end() ? e->second : 7);
        }
        return PenFarbe(std::abs(farbe));
    }
    void PolylinieAbschliessen() {
        if (!polylinie_) return;
        HintergrundSatz s = std::move(*polylinie_);
        polylinie_.reset();
        const std::size_t n = s.ecken.size();
        if (s.geschlossen && (n == 3 || n == 4))
            s.art = n == 3 ? 1 : 2;
        else
            s.art = 3;
        Speichere(std::move(s), polylinienEbene_);
    }
    void Flaeche(const DL_TraceData& d, bool solid) {
        if (!Beginne()) return;
        std::vector<Ecke> ecken;
        const int folge[4] = {0, 1, solid ? 3 : 2, solid ? 2 : 3};
        for (const int i : folge) {
            const Ecke e = Punkt(d.x[i], d.y[i], d.z[i]);
            if (ecken.empty() ||
                (ecken.back()[0] != e[0] || ecken.back()[1] != e[1] || ecken.back()[2] != e[2]))
                ecken.push_back(e);
        }
        if (ecken.size() > 1 && ecken.back() == ecken.front()) ecken.pop_back();
        if (ecken.size() < 3) {
            Zaehle();
            return;
        }
        HintergrundSatz s;
        s.art = ecken.size() == 3 ? 1 : 2;
        s.geschlossen = true;
        s.farbe = Farbe();
        s.ecken = std::move(ecken);
        Speichere(std::move(s), ebene_);
    }

    const Auswahl& auswahl_;
    Umsetzung& aus_;
    std::string fehler_;
    std::string ebene_ = "0";  // of the entity being read
    std::string polylinienEbene_ = "0";
    std::optional<std::set<std::string, EbenenOrdnung>> gewaehlt_;
    std::map<std::string, int, EbenenOrdnung> ebenen_;  // the layer table's colour indices
    std::optional<HintergrundSatz> polylinie_;
    bool imBlock_ = false;
};

}  // namespace

std::string EbenenName(const std::string& roh) {
    // Valid UTF-8 stays; otherwise each byte is a Windows-1252 character (0x80 to 0x9F the printer's
    // quotes, dashes and the euro sign, the rest Latin-1).
    bool utf8 = true;
    char32_t cp = 0;
    for (std::size_t i = 0; i < roh.size() && utf8;) {
        const std::size_t n = static_cast<unsigned char>(roh[i]) < 0x80 ? 1 : rtfx::DecodeUtf8(roh, i, cp);
        utf8 = n != 0;
        i += n;
    }
    if (utf8) return roh;
    std::string aus;
    for (const char c : roh) rtfx::AppendUtf8(aus, rtfx::FromCp1252(static_cast<std::uint8_t>(c)));
    return aus;
}

std::string EbenenSchluessel(const std::string& name) {
    std::string aus;
    aus.reserve(name.size());
    char32_t cp = 0;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = LiesZeichen(name, i, cp);
        if (n == 0) {  // not UTF-8 (no name read from a drawing): kept byte for byte
            aus += name[i++];
            continue;
        }
        i += n;
        rtfx::AppendUtf8(aus, Klein(cp));
    }
    return aus;
}

bool SetzeUm(const std::string& geprueft, Umsetzung& aus, std::string& fehler) {
    return SetzeUm(geprueft, Auswahl{}, aus, fehler);
}

bool SetzeUm(const std::string& geprueft, const Auswahl& auswahl, Umsetzung& aus, std::string& fehler) {
    fehler.clear();
    // The library frees an array before it reserves the next one of an entity and keeps the old
    // pointer when the reservation fails, so its destructor would free that array a second time:
    // after such a failure the reader is given up instead of destroyed.
    auto dxf = std::make_unique<DL_Dxf>();
    try {
        Leser leser(auswahl, aus);
        TextPuffer puffer(geprueft);
        std::istream strom(&puffer);
        if (!dxf->in(strom, &leser)) {
            fehler = "die Datei kann nicht gelesen werden";
            return false;
        }
        leser.Ende();
        fehler = leser.Fehler();
    } catch (const std::bad_alloc&) {
        (void)dxf.release();
        fehler = "der Speicher reicht zum Lesen der Zeichnung nicht aus";
    } catch (const std::exception& e) {
        fehler = std::string("die Datei kann nicht gelesen werden (") + e.what() + ")";
    } catch (...) {
        fehler = "die Datei kann nicht gelesen werden";
    }
    if (!fehler.empty()) aus = Umsetzung{};
    return fehler.empty();
}

}  // namespace dxf2bg

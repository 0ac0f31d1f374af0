#include "punching/purn_bericht.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "design/material/material_gesetze.h"
#include "platform/vistra/scene2d.h"
#include "punching/purn_bericht_zeilen.h"
#include "punching/purn_beta.h"
#include "punching/purn_din1045.h"
#include "punching/purn_hilfen.h"
#include "punching/purn_norm.h"
#include "punching/purn_normname.h"
#include "punching/purn_situation.h"
#include "punching/purn_szene.h"

namespace fs = std::filesystem;
using namespace purn::bericht;

namespace {

constexpr double kBildCm = 6.0;
constexpr double kBildDpi = 3.0 * 96.0;  // 3 px per picture unit
constexpr int kBildRand = 5;

std::string Zeile(std::string_view text) {
    return "\\ql{" + std::string(text) + "}\\par ";
}

std::string Normname(int bemV) {
    const std::string_view name = purn::NormName(bemV);
    std::string text;
    if (!name.empty()) {
        text = " ";
        text += name;
    }
    return text;
}

double Wert(const CFormulaValue& v) {
    return v.GetValue();
}

void Werkstoffe(std::string& text, const CPurnDaten& f, const PurnDruckMaterial& m) {
    const PurnWerte& w = f.werte;
    // An input refused before the materials were read has no strengths: zeros
    // would read as values.
    if (w.ausgang == PurnAusgang::UngueltigeEingabe && (w.fck <= 0.0 || w.fyd <= 0.0)) {
        std::string z = Druck("Beton\t%s, Stahl %s :\t", {std::string_view(rtfx::Escape(m.beton)),
                                                          std::string_view(rtfx::Escape(m.stahl))});
        z += Druck("keine Festigkeiten ermittelt (ungültige Eingabe: %s)",
                   {std::string_view(rtfx::Escape(w.grund))});
        text += Zeile(z);
        return;
    }
    std::string beton = Druck("Beton\t%s :\t", {std::string_view(rtfx::Escape(m.beton))});
    if (f.BemV == purn::kDin1045) {
        beton += Druck("{\\f2 b}{\\sub R} = %.2f,\t", {w.fck});
        beton += Druck("{\\f2 b}{\\sub W,N} = %.2f MN/m{\\super 2} ", {Din1045BetaWN(f.Btg)});
    } else {
        beton += Druck("f {\\sub ck} = %.2f,\t", {w.fck});
        beton += Druck("f {\\sub cd} = %.2f MN/m{\\super 2} ", {w.fcd});
    }
    text += Zeile(beton);
    std::string stahl = Druck("Stahl\t%s :\t", {std::string_view(rtfx::Escape(m.stahl))});
    if (f.BemV == purn::kSia262)
        stahl += Druck("\tf {\\sub sd} = %.2f MN/m{\\super 2} ", {w.fyd});
    else if (f.BemV == purn::kDin1045)
        stahl += Druck("{\\f2 b}{\\sub S} = %.2f MN/m{\\super 2} ", {w.fyd});
    else
        stahl += Druck("f {\\sub yd} = %.2f MN/m{\\super 2} ", {w.fyd});
    text += Zeile(stahl);
}

// The left cell: the point's input, line by line.
std::string EingabeText(CPurnDaten& f, const PurnDruckMaterial& m) {
    PurnWerte& w = f.werte;
    std::string t;
    w.Zugseite = 'o';
    if (f.PlattenTyp == 1) {
        t += Zeile(Druck("Plattentyp\t\tBodenplatte"));
        w.Zugseite = 'u';
    } else {
        t += Zeile(Druck("Plattentyp\t\tDeckenplatte"));
        if (f.LastPkt != 0) w.Zugseite = 'u';
    }
    t += Zeile(Druck("Plattendicke\t\td{\\sub Pl} = %.1f cm", {Wert(f.D)}));

    const bool rechteck = purn::RechteckStuetze(f.Fall), kreis = purn::KreisStuetze(f.Fall);
    const std::string breite = kreis      ? Druck("Stützendurchmesser")
                               : rechteck ? Druck("Stützenbreite")
                                          : Druck("Wanddicke");
    std::string z = kreis
                        ? PurnFormat("%s\td{\\sub St} = %.1f cm", {std::string_view(breite), Wert(f.Dst)})
                        : PurnFormat("%s\t\td{\\sub St} = %.1f cm", {std::string_view(breite), Wert(f.Dst)});
    if (f.Fall == 1 || f.Fall == 3 || f.Fall == 5 || f.Fall == 6)
        z += Druck("\\line Randabstand\t\tR{\\sub b} = %.1f cm", {Wert(f.Rb)});
    t += Zeile(z);
    if (rechteck) {
        std::string d = Druck("Stützendicke\t\tb{\\sub St} = %.1f cm ", {Wert(f.Bst)});
        if (f.Fall == 2 || f.Fall == 3)
            d += Druck("\\line Randabstand\t\tR{\\sub d} = %.1f cm", {Wert(f.Rd)});
        t += Zeile(d);
        // d and b name the column's sides, as the edge positions do ("Rand || b").
        t += Zeile(Druck("(St: Stütze; d{\\sub St} ist die Seite d, b{\\sub St} die Seite b der Stütze)"));
        if (purn::VorgabeStuetze(f.Fall, Wert(f.Dst), Wert(f.Bst)))
            t += Zeile(Druck("(Stützenmaße: Vorgabe eines neuen Durchstanzpunktes, bitte prüfen)"));
    } else if (f.Fall == 6) {
        t += Zeile(Druck("\\line Randabstand\t\tR{\\sub d} = %.1f cm", {Wert(f.Rd)}));
    }
    // The spans are kept in metres.
    if (f.BemV == purn::kSia262) {
        t += Zeile(Druck("Stützweiten:\t\tl{\\sub x} = %.2f\tl{\\sub y} = %.2f m", {Wert(f.Lx), Wert(f.Ly)}));
        // The spans decide the rotation of the slab; the ones a new point gets are rarely the slab's.
        if (Wert(f.Lx) == purn::kVorgabeSpannweite && Wert(f.Ly) == purn::kVorgabeSpannweite)
            t += Zeile(Druck("(Stützweiten: Vorgabe eines neuen Durchstanzpunktes, bitte prüfen)"));
        // The code reduces the perimeter by ke; the check raises the load by 1/ke instead, and the
        // loads table prints only the percentage.
        const double beta = purn::BetaStandard(f.BemV, f.Fall);
        const bool standard =
            std::isfinite(beta) && !purn::Wand(f.Fall) &&
            std::all_of(f.Lasten.begin(), f.Lasten.begin() + std::clamp(f.Lf, 0, CPurnDaten::kMaxLasten),
                        [&](const PurnLast& l) {
                            const double lf = Wert(l.Lfakt);
                            return std::abs(lf) <= 0.001 ||
                                   std::abs(lf - purn::StandardErhoehung(f.BemV, f.Fall)) < 1e-6;
                        });
        if (standard)
            t += Zeile(
                Druck("Lastfaktor:\t\t1/k{\\sub e} = 1/%.2f = %.2f (SIA 262 4.3.6.2.5, k{\\sub e} der %s)",
                      {std::round(100.0 / beta) / 100.0, beta,
                       std::string_view(f.Fall == 0 || f.Fall == 4   ? "Innenstütze"
                                        : f.Fall == 3 || f.Fall == 6 ? "Eckstütze"
                                                                     : "Randstütze")}));
    }
    Werkstoffe(t, f, m);
    const int zs = w.Zugseite;
    t += Zeile(Druck("Stahlrandabstände:\tc{\\sub sx,%c} = %.2f\tc{\\sub sy,%c} = %.2f cm",
                     {zs, Wert(f.Dboeta), zs, Wert(f.Dboksi)}));
    // The ratio ρl is a mean over the code's band across the column: the piece says whose steel it is
    // and over which widths it was averaged.
    using Quelle = PurnBewehrungsHerkunft::Quelle;
    const PurnBewehrungsHerkunft& h = f.bewehrung;
    if (h.quelle == Quelle::ErgebnisseBand) {
        // A label as short as the others keeps both values and their unit on the line; the band is
        // named in the paragraph below.
        t += Zeile(Druck("erf. Bewehrung:\t\ta{\\sub sx,%c} = %.2f\ta{\\sub sy,%c} = %.2f cm{\\super 2}/m",
                         {zs, Wert(f.Asx), zs, Wert(f.Asy)}));
        t += Zeile(Druck(
            "(Mittel der erforderlichen Bewehrung, Extremum der Lastkombinationen, über den Streifen %s "
            "quer durch die Stütze: a{\\sub sx} über b{\\sub y} = %.2f m, a{\\sub sy} über "
            "b{\\sub x} = %.2f m, davon auf der Platte %.2f m und %.2f m)",
            {std::string_view(h.regel), h.bandX, h.bandY, h.aufPlatteX, h.aufPlatteY}));
    } else if (h.quelle == Quelle::Verlegebereich) {
        t += Zeile(Druck("verlegte Bewehrung:\ta{\\sub sx,%c} = %.2f\ta{\\sub sy,%c} = %.2f cm{\\super 2}/m",
                         {zs, Wert(f.Asx), zs, Wert(f.Asy)}) +
                   Druck(" (Verlegebereich %d)", {h.verlegebereich}));
    } else {
        t += Zeile(Druck("vorh. Bewehrung:\ta{\\sub sx,%c} = %.2f\ta{\\sub sy,%c} = %.2f cm{\\super 2}/m",
                         {zs, Wert(f.Asx), zs, Wert(f.Asy)}));
    }
    if (f.BemV == purn::kDin1045)
        t += Zeile(f.Ischub != 0 ? Druck("DIN 1045 Tab. 13 Z. 1a gestaffelte Bewehrung\n")
                                 : Druck("DIN 1045 Tab. 13 Z. 1b nicht gestaffelte Bewehrung\n"));
    if (f.StuV != 0) {
        t += Zeile(Druck("Stützenkopfverstärkung"));
        t +=
            Zeile(Druck("Höhe \t\t\tH{\\sub s}  = %.2f cm \\line Breite\t\t\tL{\\sub sx} = %.2f cm\tL{\\sub "
                        "sy} = %.2f cm",
                        {Wert(f.Hs), Wert(f.Lsx), Wert(f.Lsy)}));
    }
    if (Wert(f.Sal) > 0.0 || Wert(f.Slf) > 0.0 || f.Naus > 0)
        t += Zeile(Druck("Summe:\t\t{\\f2 D} u{\\sub i}  = %.1f cm\t{\\f2 D}{\\sub \\f2 a}    = %.1f °\n",
                         {Wert(f.Slf), Wert(f.Sal)}));
    return t;
}

void Aussparungen(Schreiber& s, const CPurnDaten& f) {
    s.Absatz(f.iUebDiff - 2, Druck("\\b Aussparungen"));
    // DIN 1045-1 and the EC2 family: each opening with its sides across (l1) and along (l2) the line
    // from the column, the width its tangents run to and the perimeter between them.
    const bool tangenten = purn::TangentenAbzug(f.BemV);
    if (tangenten) {
        const double breiten[] = {1.0, 1.9, 1.5, 1.5, 1.6, 1.6, 1.5, 1.5, 1.6, 1.6};
        s.Tabelle(breiten);
    } else {
        const double breiten[] = {1.6, 2.4, 2.4, 2.4, 2.4, 2.4};
        s.Tabelle(breiten);
    }
    s.Kopfzeilen(true);
    for (const char* k :
         {"\\qc Nr.", "\\qc Typ", "\\qc b\\sub x", "\\qc b\\sub y", "\\qc x\\sub s", "\\qc y\\sub s"})
        s.Text(Druck(k));
    if (tangenten)
        for (const char* k : {"\\qc l\\sub 1", "\\qc l\\sub 2", "\\qc Breite", "\\qc {\\f2 D}u"})
            s.Text(Druck(k));
    if (tangenten) {
        for (int i = 0; i < 10; ++i) s.Text(i < 2 ? "" : "\\qc [cm]");
    }
    s.Kopfzeilen(false);
    const PurnWerte& w = f.werte;
    for (int i = 0; i < f.Naus && i < CPurnDaten::kMaxAussparungen; ++i) {
        const PurnAussparung& a = f.Aussparungen[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        s.Ganz("@0", i + 1);
        s.Text(a.Typaus == 1 ? Druck("Kreis") : Druck("Rechteck"));
        s.Zahl("@2", Wert(a.Baus));
        if (a.Typaus == 1)
            s.Text(" ");
        else
            s.Zahl("@2", Wert(a.Daus));
        s.Zahl("@2", Wert(a.Xaus));
        s.Zahl("@2", Wert(a.Yaus));
        if (!tangenten) continue;
        if (w.l1Aus[k] > 0.0) {
            s.Zahl("@2", w.l1Aus[k]);
            s.Zahl("@2", w.l2Aus[k]);
            s.Zahl("@2", w.breiteAus[k]);
            s.Zahl("@2", w.duAus[k]);
        } else {
            // Out of reach of the column: it hides nothing.
            for (int j = 0; j < 3; ++j) s.Text("-");
            s.Zahl("@2", 0.0);
        }
    }
    s.TabelleEnde();
    if (tangenten)
        s.Absatz(
            0, Druck("Unwirksam ist der Rundschnitt zwischen den Tangenten vom Stützenmittelpunkt an die "
                     "Aussparung: l{\\sub 1} quer, l{\\sub 2} längs zur Verbindung mit der Stütze; bei "
                     "l{\\sub 1} > l{\\sub 2} laufen die Tangenten an die Breite √(l{\\sub 1}·l{\\sub 2})."));
}

void Lasten(Schreiber& s, const CPurnDaten& f) {
    s.Absatz(f.iUebDiff - 2, Druck("\\b Durchstanzlasten und Schnittgrößen"));
    const bool boden = f.PlattenTyp != 0;
    if (boden) {
        const double breiten[] = {1.6, 1.9, 1.9, 1.9, 1.9, 1.9, 1.9, 3.0};
        s.Tabelle(breiten);
    } else {
        const double breiten[] = {1.6, 2.4, 2.4, 2.4, 2.4, 2.4, 2.4};
        s.Tabelle(breiten);
    }
    s.Kopfzeilen(true);
    if (boden)
        for (const char* k : {"\\qc Einw.", "\\qc m\\sub x", "\\qc m\\sub y", "\\qc m\\sub xy", "\\qc A",
                              "\\qc A\\sub dyn", "\\qc Lastf.", "\\qc Bodenspannung"})
            s.Text(Druck(k));
    else
        for (const char* k : {"\\qc Einw.", "\\qc m\\sub xx", "\\qc m\\sub yy", "\\qc m\\sub xy",
                              "\\qc V\\sub ed", "\\qc V\\sub ed,dyn", "\\qc Lastf."})
            s.Text(Druck(k));
    for (const char* k :
         {"\\qc [-]", "\\qc [kNm/m]", "\\qc [kNm/m]", "\\qc [kNm/m]", "\\qc [kN]", "\\qc [%]", "\\qc [%]"})
        s.Text(k);
    if (boden) s.Text("\\qc [kN/m²]");
    s.Kopfzeilen(false);
    for (int i = 0; i < f.Lf && i < CPurnDaten::kMaxLasten; ++i) {
        const PurnLast& l = f.Lasten[static_cast<std::size_t>(i)];
        s.Ganz("@0", i + 1);
        for (const CFormulaValue* v : {&l.Mx, &l.My, &l.Mxy, &l.Aufla, &l.Adyn, &l.Lfakt})
            s.Zahl("@2", Wert(*v));
        if (boden) s.Zahl("@2", Wert(l.Pressung));
    }
    s.TabelleEnde();
}

// The situation plan as PNG in the folder; false when the case has no plan.
bool SituationsBild(CPurnDaten& f, const std::string& datei, RtfxStatus& status, std::string& grund) {
    vistra::Scene2D scene;
    PurnSzene szene(scene);
    if (!ZeichneSituation(&szene, f, 0, 0, kPurnBildGroesse, kPurnBildGroesse, kBildRand).Ok()) return false;
    const vistra::Status st = scene.SavePicture(datei, {kPurnBildGroesse, kPurnBildGroesse, kBildDpi, 1.0});
    if (!st.ok) {
        status = RtfxStatus::WriteFailed;
        grund = st.message;  // the picture's own reason (a full disk, a folder without rights)
    }
    return st.ok;
}

}  // namespace

PurnDruckKopf PurnDruckKopfAus(QXDOM_HANDLE doc) {
    PurnDruckKopf k;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return k;
    k.progname = QXDOM_GetString(root, "progname");
    k.version = QXDOM_GetDouble(root, "version");
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input != 0 && QXDOM_FindNextChild(input, "input") == 0) {
        k.startSeite = QXDOM_GetInt(input, "nPage");
        k.mitFreitext = true;
        k.freiText = QXDOM_GetString(input, "freeText");
    }
    return k;
}

PurnDruckMaterial PurnDruckMaterialAus(const design::MaterialQuelle& quelle, const CPurnDaten& fall) {
    PurnDruckMaterial m;
    const design::Materialnamen n = design::HoleMaterialnamen(quelle, fall.BemV);
    if (fall.Btg >= 0 && fall.Btg < static_cast<int>(n.betone.size()))
        m.beton = n.betone[static_cast<std::size_t>(fall.Btg)];
    if (fall.Stg >= 0 && fall.Stg < static_cast<int>(n.staehle.size()))
        m.stahl = n.staehle[static_cast<std::size_t>(fall.Stg)];
    return m;
}

PurnDruck PurnDrucken(const PurnDruckKopf& kopf, CPurnDaten& f, const PurnDruckMaterial& material,
                      const std::string& ordner) {
    PurnDruck ergebnis;
    std::array<char, 16> nr{};
    const auto r = std::to_chars(nr.data(), nr.data() + nr.size(), f.ipktnr);
    const fs::path pfad = fs::path(ordner) / ("Purn_" + std::string(nr.data(), r.ptr) + ".rtf");
    const fs::path bild = fs::path(ordner) / "HHHH.png";

    rtfx::Writer rtf;
    const std::string name = "Name=" + rtfx::Escape("QX-" + kopf.progname);
    const std::string titel = "Titel=" + rtfx::Escape(Rahmen("Durchstanznachweis"));
    const std::string version = "Version=" + PurnFormat("V %.2lf", {kopf.version});
    std::string frei = kopf.freiText;
    std::replace(frei.begin(), frei.end(), '\0', ' ');
    const std::string block = kopf.mitFreitext
                                  ? rtfx::HeaderBlock({name, titel, version, "@T=" + frei, "nologo"})
                                  : rtfx::HeaderBlock({name, titel, version, "nologo"});
    Schreiber s(rtf);
    s.Pruefe(rtf.BeginDocument(pfad.string(), kopf.startSeite, block));
    s.Absatz(-3, Rahmen("Eingabedaten für Durchstanznachweis am Plattenpunkt %d", {f.ipktnr}));

    // The input block: heading, then the table of the input and the plan.
    std::string typ;
    StuetzentypName(typ, f.Fall);
    s.Absatz(f.iUebDiff - 2, Druck("\\b Stützentyp: %s ", {std::string_view(typ)}) +
                                 Druck("\\b Bemessung nach ") + Druck(Normname(f.BemV)));
    const double breiten[] = {10.0, 6.0};
    s.Tabelle(breiten);
    s.Kopfzeilen(false);
    s.Text(EingabeText(f, material));
    RtfxStatus bildStatus = RtfxStatus::Ok;
    std::string bildGrund;
    if (SituationsBild(f, bild.string(), bildStatus, bildGrund)) {
        s.Bild(bild.string(), kBildCm, kBildCm);
    } else {
        s.Pruefe(bildStatus, bildGrund);
        s.Text(Druck("keine Darstellung: ungültige Eingabe"));
        if (bildStatus == RtfxStatus::Ok) f.werte.ausgang = PurnAusgang::UngueltigeEingabe;
    }
    s.TabelleEnde();
    if (f.Naus > 0) Aussparungen(s, f);
    Lasten(s, f);

    ErgebnisBlock(s, f);
    const RtfxStatus ende = rtf.EndDocument();
    s.Pruefe(ende);
    ergebnis.status = s.Status();
    ergebnis.fehler = s.Fehler();
    if (ergebnis.status != RtfxStatus::Ok && ergebnis.fehler.empty()) ergebnis.fehler = pfad.string();
    if (ergebnis.status == RtfxStatus::Ok) {
        ergebnis.pfad = pfad.string();
    } else {
        std::error_code ec;
        fs::remove(pfad, ec);
        fs::remove(bild, ec);
    }
    return ergebnis;
}

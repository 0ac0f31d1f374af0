// The punching report piece of a point: calculated fixture points of every
// code family written into a private folder and read back through LibreOffice
// (text export), the situation plan beside each piece, and a folder that
// cannot be written. Materials: C30/37 with B500 (SIA 262: τcd = 1.1), B 35
// with BSt 420 for DIN 1045 (1988).
#include "punching/purn_bericht.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/os/folders.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "platform/rtfx/rtfx.h"
#include "punching/purn_berechnen.h"
#include "punching/purn_format.h"
#include "punching/purn_norm.h"
#include "purn_fixture.h"
#include "tests/design/plate/test_materialien.h"
#include "tests/platform/rtfx/picture_fixtures.h"
#include "tests/platform/vistra/png_probe.h"

namespace {

namespace fs = std::filesystem;
using rtfx_test::ReadFile;

const design::MaterialTabelle& Material() {
    static const design::MaterialTabelle t = design::test::TestMaterialien();
    return t;
}

CPurnDaten Punkt(int bemV, double v, int fall = 0, int btg = 0) {
    CPurnDaten f = purntest::Stuetze(bemV, 40.0, 40.0, fall);
    f.Btg = btg;
    f.Asx = 20.0;
    f.Asy = 20.0;
    f.Sauf = 2;
    f.Lx = 6.0;
    f.Ly = 6.0;
    f.iUebDiff = -1;
    f.Lasten[static_cast<std::size_t>(f.Lf++)].Aufla = v;
    return f;
}

// Every text in `wanted`, found one after the other in `text`.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& wanted) {
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        const auto p = text.find(w, at);
        ASSERT_NE(p, std::string::npos) << "\"" << w << "\" missing or out of order in:\n" << text;
        at = p + w.size();
    }
}

class PurnBericht : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.valid());
        ASSERT_TRUE(arbeit_.valid());
        alt_ = fs::current_path();
        fs::current_path(arbeit_.path());
    }
    void TearDown() override { fs::current_path(alt_); }

    static PurnDruckKopf Kopf() {
        PurnDruckKopf k;
        k.progname = "Kelf";
        k.version = 1.5;
        return k;
    }

    // Calculates and prints the point; returns the piece.
    std::string Drucke(CPurnDaten& f, PurnAusgang erwartet) {
        PurnBerechnen(f, Material());
        EXPECT_EQ(f.werte.ausgang, erwartet) << f.ResultText;
        const PurnDruck d =
            PurnDrucken(Kopf(), f, PurnDruckMaterialAus(Material(), f), ordner_.path().string());
        EXPECT_EQ(d.status, RtfxStatus::Ok) << d.fehler;
        EXPECT_TRUE(fs::exists(d.pfad));
        return d.pfad;
    }

    // The text LibreOffice reads from each piece.
    std::vector<std::string> Texte(const std::vector<std::string>& pieces) {
        const fs::path aus = ordner_.path() / "txt";
        os::RunOptions o;
        o.timeout = std::chrono::seconds(240);
        o.stdoutFile = (ordner_.path() / "soffice.out").string();
        o.stderrFile = (ordner_.path() / "soffice.err").string();
        os::PrepareOfficeProfile(ordner_.path() / "p");
        std::vector<std::string> argv = {
            "soffice",      "--headless",
            "--norestore",  "-env:UserInstallation=file://" + (ordner_.path() / "p").string(),
            "--convert-to", "txt:Text (encoded):UTF8",
            "--outdir",     aus.string()};
        argv.insert(argv.end(), pieces.begin(), pieces.end());
        const os::RunResult r = os::RunProcess(argv, o);
        EXPECT_TRUE(r.started()) << "LibreOffice (soffice) is needed for this test: " << r.message;
        EXPECT_EQ(r.exitCode, 0) << ReadFile(o.stderrFile);
        std::vector<std::string> t;
        for (const std::string& p : pieces) {
            // A value keeps its symbol and unit on its line through non-breaking blanks; read, they are
            // blanks.
            std::string text = ReadFile((aus / fs::path(p).stem()).string() + ".txt");
            for (std::size_t a = text.find("\xC2\xA0"); a != std::string::npos; a = text.find("\xC2\xA0", a))
                text.replace(a, 2, " ");
            t.push_back(std::move(text));
        }
        return t;
    }

    os::PrivateTempFolder ordner_{"purn-bericht"};
    os::PrivateTempFolder arbeit_{"purn-cwd"};
    fs::path alt_;
};

TEST_F(PurnBericht, OnePiecePerCodeFamilyThroughTheOfficeSuite) {
    std::vector<std::string> pieces;
    // DIN 1045-1, point 7: an edge column with the edge parallel to b, a circular
    // opening, stud rails of 16 mm.
    CPurnDaten a = Punkt(purn::kDin1045_1, 420.0, 2);
    a.ipktnr = 7;
    a.Lage = 0;
    a.Rd = 30.0;
    a.IbTyp = 3;
    a.Bdur = 3;
    purntest::Aussparung(a, 1, 20.0, 0.0, 80.0, 0.0);
    pieces.push_back(Drucke(a, PurnAusgang::Duebelleisten));
    EXPECT_EQ(fs::path(pieces.back()).filename(), "Purn_7.rtf");
    // The 16 mm column of the anchor table is bold.
    const std::string rtf = ReadFile(pieces.back());
    EXPECT_NE(rtf.find("\\b " + std::to_string(a.werte.nic[3])), std::string::npos);
    EXPECT_EQ(rtf.find("\\b " + std::to_string(a.werte.nic[2])), std::string::npos);
    EXPECT_TRUE(fs::exists(ordner_.path() / "HHHH.png"));

    // SIA 262: a circular corner column at a load point, overloaded.
    CPurnDaten b = Punkt(purn::kSia262, 1500.0, 6);
    b.ipktnr = 8;
    b.LastPkt = 1;
    b.Rd = 30.0;
    b.Rb = 20.0;
    b.IbTyp = 1;
    pieces.push_back(Drucke(b, PurnAusgang::GrenzeUeberschritten));

    // French annex: shear reinforcement with its table of sections.
    CPurnDaten c = Punkt(purn::kEc2Fr, 700.0);
    c.ipktnr = 9;
    c.IbTyp = 1;
    pieces.push_back(Drucke(c, PurnAusgang::Schubbewehrung));

    // DIN 1045 (1988), B 35 and BSt 420: raising alone does not suffice (μg = 1.5 %,
    // τr = 450/(204.83·20)·10 = 1.10 > 0.78·√1.5 = 0.955 MN/m²) ...
    CPurnDaten d = Punkt(purn::kDin1045, 450.0, 0, 2);
    d.ipktnr = 10;
    d.IbTyp = 0;
    pieces.push_back(Drucke(d, PurnAusgang::ErhoehungReichtNicht));
    // ... and with stirrups: τr = 400/(204.83·20)·10 = 0.98 > τR1 = 0.78 MN/m² (μ = 1 %),
    // Asw = 0.75·400/(42/1.75) = 12.50 cm².
    CPurnDaten e = Punkt(purn::kDin1045, 400.0, 0, 2);
    e.ipktnr = 11;
    e.IbTyp = 1;
    pieces.push_back(Drucke(e, PurnAusgang::Schubbewehrung));

    // Stud rails of 10 mm under 1.05·1450 kN on an 80 × 80 column: 45 anchors,
    // more than the 40 of the largest arrangement.
    CPurnDaten g = Punkt(purn::kDin1045_1, 1450.0);
    g.Dst = 80.0;
    g.Bst = 80.0;
    g.ipktnr = 12;
    g.IbTyp = 3;
    g.Bdur = 0;
    pieces.push_back(Drucke(g, PurnAusgang::AnordnungPasstNicht));

    // EC2, interior 40 × 40 column, hm = 25 − 5 = 20 cm, β = 1.15, C30/37 (γc 1.5):
    // u1 = 2·(40 + 40) + 2π·2·20 = 411.33 cm, vEd = 345/(4.1133·0.2) = 419.37 kN/m²;
    // at the column face u0 = 160 cm, vEd,0 = 345/(1.60·0.2) = 1078.125 kN/m² (printed 1078.12), below
    // vRd,max = 0.4·ν·fcd = 0.4·0.6·(1 − 30/250)·1.0·30/1.5 = 4.224 MN/m² = 4224 kN/m².
    CPurnDaten h = Punkt(purn::kEc2, 300.0);
    h.ipktnr = 13;
    h.IbTyp = 1;
    pieces.push_back(Drucke(h, PurnAusgang::OhneBewehrung));
    // A 20 × 20 column under 800 kN fails at its face: u0 = 80 cm,
    // vEd,0 = 1.15·800/(0.80·0.2) = 5750 kN/m² > 4224; at u1 = 80 + 80π = 331.33 cm
    // vEd = 920/(3.3133·0.2) = 1388.35 kN/m².
    CPurnDaten i = Punkt(purn::kEc2, 800.0);
    i.Dst = i.Bst = 20.0;
    i.ipktnr = 14;
    i.IbTyp = 1;
    pieces.push_back(Drucke(i, PurnAusgang::GrenzeUeberschritten));
    // Refused before the materials are read (hm < 0): its reason, no strengths of 0.
    CPurnDaten j = Punkt(purn::kEc2, 300.0);
    j.D = 4.0;
    j.ipktnr = 15;
    pieces.push_back(Drucke(j, PurnAusgang::UngueltigeEingabe));

    // Nothing went into the current folder.
    EXPECT_TRUE(fs::is_empty(arbeit_.path()));

    const std::vector<std::string> t = Texte(pieces);
    ASSERT_EQ(t.size(), 9u);
    ExpectInOrder(t[0], {"Eingabedaten für Durchstanznachweis am Plattenpunkt 7",
                         "Rechteck-Randstütze Rand || b", "DIN 1045-1:2008", "Stützenbreite", "Stützendicke",
                         "Randabstand", "C30/37", "Aussparungen", "Kreis", "20.00", " ", "80.00",
                         "Durchstanzlasten", "420.00", "Ergebnis", "Bemessung mit Dübelleisten",
                         "Ankerdurchmesser", "gewählte Ausführung mit Ankerdurchmesser 16 mm"});
    EXPECT_EQ(t[0].find("Rb = "), std::string::npos);
    // A = 201 mm² in the resistance: rails × 2 × 201 × 0.435 / 1.0.
    const double vrdsy = a.werte.leisten * 2 * 201.0 * 0.435;
    EXPECT_NE(t[0].find(PurnFormat("%.2f kN", {vrdsy})), std::string::npos) << t[0];

    ExpectInOrder(t[1], {"Kreis-Eckstütze", "SIA 262", "Stützendurchmesser", "Randabstand", "Randabstand",
                         "Stützweiten", "sx,u", "sy,u", "Durchstanzlasten", "Ergebnis",
                         "Grenztragfähigkeit überschritten"});
    EXPECT_EQ(t[1].find("Aussparungen"), std::string::npos);
    // The spans are metres (the record keeps Lx, Ly in m).
    const std::size_t spannweiten = t[1].find("Stützweiten");
    const std::string zeile = t[1].substr(spannweiten, t[1].find('\n', spannweiten) - spannweiten);
    EXPECT_EQ(zeile.substr(zeile.size() - 2), " m") << zeile;
    EXPECT_NE(zeile.find(PurnFormat("%.2f", {b.Lx.GetValue()})), std::string::npos) << zeile;
    EXPECT_EQ(t[1].find("Schubbewehrung erforderlich"), std::string::npos);

    ExpectInOrder(t[2], {"EC2 NA (F)", "Ergebnis", "Schubbewehrung erforderlich", "Schnittnr.",
                         "Stützenrand [cm]", "Äuß. Schnitt"});

    ExpectInOrder(t[3], {"DIN 1045", "Tab. 13 Z. 1b", "Ergebnis", "Bewehrungsgrad",
                         "Erhöhung der Längsbewehrung reicht nicht aus"});
    EXPECT_EQ(t[3].find("Schubbewehrung erforderlich"), std::string::npos);
    EXPECT_EQ(t[3].find("Grenztragfähigkeit"), std::string::npos);

    ExpectInOrder(t[4], {"B 35", "BSt 420", "Ergebnis", "τr = 0.98", "τR1 = 0.78",
                         "Schubbewehrung erforderlich", "12.50", "Äuß. Schnitt"});
    ExpectInOrder(t[5], {"Bemessung mit Dübelleisten", "Leistenanordnung passt nicht"});
    // The double arrow of the result lines is the symbol, never the Latin letter of its byte.
    for (const std::string& text : t) EXPECT_EQ(text.find("Þ"), std::string::npos) << text;
    EXPECT_NE(t[4].find("⇒ τr = 0.98"), std::string::npos) << t[4];

    // EC2: the check at the column face always, with both values, units and verdict; vRd,max
    // stands there and not beside vEd at u1.
    ExpectInOrder(t[6],
                  {"krit. Rundschnitt u1 = 4.11 m ⇒ vSd = 419.37 kN/m²",
                   "Stützenumfang u0 = 1.60 m ⇒ vEd,0 = 1078.12 kN/m² < vRd,max = 0.4·ν·fcd = 4224.00 kN/m²",
                   "Nachweis erfüllt", "Grenzwert vRd,c = ", "keine Schubbewehrung nötig"});
    ExpectInOrder(t[7],
                  {"krit. Rundschnitt u1 = 3.31 m ⇒ vSd = 1388.35 kN/m²",
                   "Stützenumfang u0 = 0.80 m ⇒ vEd,0 = 5750.00 kN/m² > vRd,max = 0.4·ν·fcd = 4224.00 kN/m²",
                   "Nachweis nicht erfüllt", "Grenztragfähigkeit überschritten",
                   "vEd,0 = 5750.00 kN/m² > vRd,max = 4224.00 kN/m²"});
    for (const std::size_t k : {6u, 7u}) {
        const std::size_t u1 = t[k].find("krit. Rundschnitt u1");
        const std::string zeile = t[k].substr(u1, t[k].find('\n', u1) - u1);
        EXPECT_EQ(zeile.find("Rd,max"), std::string::npos) << zeile;
    }
    ExpectInOrder(t[8], {"Plattenpunkt 15", "keine Festigkeiten ermittelt (ungültige Eingabe: ",
                         "Ungültige Eingabe, kein Nachweis: "});
    for (const char* null : {"ck = 0.00", "cd = 0.00", "yd = 0.00"})
        EXPECT_EQ(t[8].find(null), std::string::npos) << t[8];
}

TEST_F(PurnBericht, FolderThatCannotBeWritten) {
    CPurnDaten f = Punkt(purn::kEc2, 300.0);
    PurnBerechnen(f, Material());
    const std::string fehlt = (ordner_.path() / "fehlt" / "nicht").string();
    const PurnDruck d = PurnDrucken({}, f, {}, fehlt);
    EXPECT_NE(d.status, RtfxStatus::Ok);
    EXPECT_TRUE(d.pfad.empty());
    EXPECT_FALSE(fs::exists(fehlt));
    EXPECT_TRUE(fs::is_empty(arbeit_.path()));
}

TEST_F(PurnBericht, NoPlanForAnInvalidCase) {
    CPurnDaten f = Punkt(purn::kEc2, 300.0);
    f.D = 4.0;  // hm < 0
    PurnBerechnen(f, Material());
    const PurnDruck d = PurnDrucken({}, f, {}, ordner_.path().string());
    ASSERT_EQ(d.status, RtfxStatus::Ok);
    EXPECT_FALSE(fs::exists(ordner_.path() / "HHHH.png"));
    const std::string rtf = ReadFile(d.pfad);
    EXPECT_NE(rtf.find("keine Darstellung: ung"), std::string::npos);
    EXPECT_EQ(f.werte.ausgang, PurnAusgang::UngueltigeEingabe);
}

TEST_F(PurnBericht, PlanIsSixCentimetresAtThreePixelsPerUnit) {
    CPurnDaten f = Punkt(purn::kEc2, 300.0);
    PurnBerechnen(f, Material());
    ASSERT_EQ(PurnDrucken({}, f, {}, ordner_.path().string()).status, RtfxStatus::Ok);
    vistra_test::PngProbe png((ordner_.path() / "HHHH.png").string());
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.Width(), 720);
    EXPECT_EQ(png.Height(), 720);
}

}  // namespace

#include "tests/model/document/kelf_document_fixture.h"

#include <array>
#include <cstdio>

#include "platform/ui/message_service.h"

namespace kelftest {

QXDOM_HANDLE Dokument::Element(const std::string& pfad) const {
    QXDOM_HANDLE e = root();
    std::size_t start = 0;
    while (e != 0 && start <= pfad.size()) {
        const std::size_t ende = pfad.find('/', start);
        const std::string teil =
            pfad.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        e = QXDOM_FindFirstChild(e, teil);
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    return e;
}

std::string Dokument::Fingerabdruck(QXDOM_HANDLE element) const {
    unsigned char d[16] = {};
    QXDOM_GetFingerPrint(element, d);
    std::string out;
    char hex[3];
    for (unsigned char c : d) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        out += hex;
    }
    return out;
}

namespace {

CFormulaValue Formel(const char* text) {
    CFormulaValue v;
    v.SetText(text);
    v.GetValue();
    return v;
}

}  // namespace

void FuelleModell(CKelfData& m) {
    m.m_info.norm = 1;
    const double xy[5][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}, {3, 2}};
    for (int i = 0; i < 5; ++i) {
        CKelfPunkt p;
        p.PunktNummer = i + 1;
        p.PunktUID = (i + 1) * 9;
        p.X = xy[i][0];
        p.Y = xy[i][1];
        m.Punkte.AddTail(p);
    }
    m.Punkte.GetTail()->X = Formel("1.5*2");  // point 5 at x = 3 as an expression
    for (int i = 0; i < 4; ++i) {
        CKelfLinie l;
        l.LinienNummer = i + 1;
        l.LinienUID = (i + 1) * 9 + 1;
        l.StartPunkt = m.Punkte.PosOf(m.GetPunkt(i + 1));
        l.EndPunkt = m.Punkte.PosOf(m.GetPunkt((i + 1) % 4 + 1));
        l.Laenge = i % 2 == 0 ? 6.0 : 4.0;
        l.Winkel = 90.0 * i;
        l.Region1 = 1;
        m.Linien.AddTail(l);
    }
    CKelfRegion platte;
    platte.RegionsNummer = 1;
    platte.RegionsUID = 11;
    platte.RegionGeschlossen = 1;
    platte.RegionHatLoch = 1;
    platte.RegionBetonID = 7;
    platte.RegionStahlID = 1;
    platte.RegionDicke = 22.5f;
    platte.RegionCox = 2.5f;
    platte.RegionCoy = 3.0f;
    platte.RegionCux = 3.5f;
    platte.RegionCuy = 4.0f;
    platte.Winkel_xu = 30.0;
    platte.Winkel_xv = 120.0;
    platte.RegionMaxLinien = 4;
    platte.RegLinienNummer = {1, 2, 3, 4};
    // The values of its grades, C45/55 and B500B of the German annex, as reading takes them.
    platte.Material = {0.2f, 45.0f, 1.5f, 36000.0f, 200000.0f, 1.15f, 500.0f, 1e-5f};
    const CKelfListPos<CKelfRegion> plattePos = m.Regionen.AddTail(platte);
    CKelfRegion loch;
    loch.RegionsNummer = 3;  // region numbers with a gap
    loch.RegionsUID = 29;
    loch.LochinRegion = plattePos;
    loch.RegionMaxLinien = 1;
    loch.RegLinienNummer[0] = 4;
    m.Regionen.AddTail(loch);

    CKelfDXFPunkt dp;
    dp.DXFPunktNummer = 1;
    dp.DXFPunktUID = 16;
    dp.DXFPunktColor = 255;
    dp.X = -1.0;
    dp.Y = -2.0;
    m.DXFPunkte.AddTail(dp);
    dp.DXFPunktNummer = 2;
    dp.DXFPunktUID = 25;
    dp.X = 8.0;
    m.DXFPunkte.AddTail(dp);
    CKelfDXFLinie dl;
    dl.DXFLinienNummer = 1;
    dl.DXFLinienColor = 65280;
    dl.StartDXFPunkt = m.DXFPunkte.PosOf(m.DXFPunkte.GetHead());
    dl.EndDXFPunkt = m.DXFPunkte.PosOf(m.DXFPunkte.GetTail());
    m.DXFLinien.AddTail(dl);

    CKelfMasskette mk;
    mk.Nummer = 1;
    mk.UID = 15;
    mk.BinX = 0;
    mk.PktArray = {1, 4};
    mk.XArray = {0.0, 0.0};
    mk.YArray = {0.0, 4.0};
    mk.vx = -0.5;
    mk.vy = 0.25;
    m.Massketten.AddTail(mk);

    CKelfAuflager pa;
    pa.AuflagerNummer = 1;
    pa.AuflagerUID = 12;
    pa.AuflagerTyp = CKelfAuflager::kPunktlager;
    pa.AuflagerExport = 0;
    pa.vz = -1.0;
    pa.rx = 0.0;
    pa.ry = 1500.0;
    pa.Liste = "5";
    m.Auflager.AddTail(pa);
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 0, 1, "3");
    CKelfAuflager la;
    la.AuflagerNummer = 2;
    la.AuflagerUID = 21;
    la.AuflagerTyp = CKelfAuflager::kLinienlager;
    la.vz = -1.0;
    la.Liste = "1,3";
    m.Auflager.AddTail(la);
    CKelfNetz::SetzeKnoten(m.AuflagerKnoten, 1, 2, "0,1");

    CKelfBalken b;
    b.Nummer = 1;
    b.UID = 9;
    b.Lage = CKelfBalken::kUeberzug;
    b.BetonID = 7;
    b.StahlID = 3;
    b.Breite = Formel("0.3*100");
    b.Hoehe = 60.0;
    b.Co = 3.0;
    b.Cu = 3.5;
    b.Theta = 40.0;
    b.Teff = 8.0;
    b.Gmod = 13750.0;
    b.Emod = 33000.0;
    b.alfat = 1e-5;
    b.Iz = 0.001;
    b.It = 0.002;
    b.IyFakt = 80.0;
    b.bFertig = 1;
    b.bGeom = 1;
    b.bTorsion = 1;
    b.Liste = "2";
    m.Balken.AddTail(b);

    const char* listen[] = {"5", "2", "1", "1", "5", "1,2", "1"};
    for (int typ = 1; typ <= 7; ++typ) {
        CKelfLast l;
        l.LastNummer = typ;
        l.LastFallnummer = typ % 2 + 1;
        l.Lasttext = "Last " + std::to_string(typ);
        l.LastTyp = typ;
        l.LastUID = typ * 9 + 4;
        l.Pza = 1.5 * typ;
        l.Pze = typ == CKelfLast::kLinienlast ? Formel("2*4") : CFormulaValue(0.0);
        l.Liste = listen[typ - 1];
        m.Lasten.AddTail(l);
    }
    m.Lastfaelle = {{1, "Eigengewicht", "1"}, {2, "Nutzlast", "2"}};
    m.AnzahlLastfaelle = 2;
    m.Kollektive = {{"LF1", "Extremum", 0}, {"1.35*LF1+1.5*LF2", "GZT", 1}, {"LF1+LF2", "GZG", 2}};
    m.TragSV = 1;
    m.TragA = 1;
    m.staendig = 1;
    m.haeufig = 0;
    m.nichthaeufig = 1;
    m.selten = 1;

    m.Netzgroesse = 0.5;
    m.Norm = 10;
    m.Bildungsart = 1;
    m.IDLagerMatte = 2;
    m.ProgressDlg = 1;
    m.Drillweich = 1;

    CBettungsWerte w;
    w.Bettungsziffer = Formel("5000*2");
    w.BodenID = {1, 2, 0, 0, 0, 0, 0, 0, 0, 4};
    w.BodenName = "Kies";
    w.Bsteife = 1;
    w.ErsatzBreite = 4.0;
    w.ErsatzFlaeche = 24.0;
    w.ErsatzLaenge = 6.0;
    w.Nummer = 1;
    w.RegionsListe = "1";
    w.Steifeziffer[0] = 80000.0;
    w.Steifeziffer[9] = 1.0;
    w.Tiefe[0] = 2.0;
    w.Tiefe[9] = 20.0;
    w.xs = 3.0;
    w.ys = 2.0;
    m.Bettung.Werte.push_back(w);
    m.Bettung.BettungsID = 2;
    m.Bettung.m_id_GZ2 = 1;
    m.BettungsErgebnis.ZugMsg = "Zugfeder an Knoten 3";
    m.BettungsErgebnis.Feld.Alloc(4, 2, 3, 4);
    m.BettungsErgebnis.Feld.Set(2, 1, 0, 37.5);

    // Display settings and remarks.
    m.Anmerkungen[0] = "erste";
    m.Anmerkungen[9] = "letzte Anmerkung";
    m.Nachkommastellen = 3;
    m.AuflagerSchriftAnz = 2;
    m.Lastverhaeltnisfaktor = -2;
    CKelfDarstellung& d = m.Darstellung;
    d.DrawTyp = 4;
    d.DXFPunkt = 1;
    d.SymbolPlatte = 1;
    d.SchriftLast = 0;
    d.Bemassung = 1;
    d.LKManuell = 1;
    d.SchriftErgebnis3d = 0;
    d.Bemassung3d = 1;
    d.ShowMesh = 1;
    d.ColorObjektLoch = CKelfDarstellung::RGB(1, 2, 3);
    d.ColorSymbolLast = CKelfDarstellung::RGB(4, 5, 6);
    d.ColorSchriftBemassung = CKelfDarstellung::RGB(7, 8, 9);
    d.TypSchriftAuflager = 3;
    d.SchriftGroesseErgebnis = 11;
    d.BildBreite = 800;
    d.BildHoehe = 500;
    d.ErgFaktor = 2.5;
    d.Zoom_xmin_2D = -1.0;
    d.Zoom_ymin_2D = -2.0;
    d.Zoom_xmax_2D = 7.0;
    d.Zoom_ymax_2D = 5.0;
    for (std::size_t i = 0; i < d.Grafik3D.size(); ++i) d.Grafik3D[i] = static_cast<std::uint8_t>(i * 3 + 1);

    // Mesh and results.
    const double knoten[4][2] = {{0, 0}, {6, 0}, {6, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) m.FEKnoten.push_back({i, 1, i, 0, knoten[i][0], knoten[i][1]});
    m.FEKnoten[3].DOFKnoten = 0;
    m.FEElemente.push_back({17, 1, {0, 1, 2, 3}, {1 - 1024, 0, 3 - 1024, 4 - 1024}});
    m.ListeAusKnoten = "1,3";
    CKelfLagerLinie ll;
    ll.LinienNummer = 1;
    ll.Mittelungstyp = 2;
    ll.AnzAnfang = 1;
    ll.AnzEnde = 2;
    ll.LinienLaenge = 6.0;
    ll.Knotendaten = {0, 1};
    ll.Laengendaten = {3.0, 3.0};
    m.LagerLinien.push_back(ll);

    CKelfBalkenErgebnis bc;
    bc.LinienNummer = 2;
    bc.BetonID = 7;
    bc.StahlID = 3;
    bc.Ueberzug = 1;
    bc.Breite = Formel("0.3*100");
    bc.Hoehe = 60.0;
    bc.IyFakt = 80.0;
    bc.Co = 3.0;
    bc.Cu = 3.5;
    bc.Theta = 40.0;
    bc.Teff = 8.0;
    bc.Emod = 33000.0;
    bc.alfat = 1.2e-5;
    bc.Gmod = 13750.0;
    bc.Iz = 0.001;
    bc.It = 0.002;
    bc.Torsion = 1;
    for (auto* a :
         {&bc.MxArray, &bc.MyArray, &bc.QArray, &bc.vArray, &bc.AsuArray, &bc.AsoArray, &bc.AssArray,
          &bc.Eps1bArray, &bc.Eps2bArray, &bc.VrdctArray, &bc.VrdmaxArray, &bc.AstArray})
        for (int i = 0; i < 14; ++i) a->push_back(0.125 * i - static_cast<double>(a->size()));
    m.BalkenErgebnisse.push_back(bc);
    m.BalkenKnoten.push_back({2, {1, 2}, {2.0, 2.0}});

    CKelfSchnittlinie s;
    s.Nummer = 1;
    s.UID = 14;
    s.StartX = 0.5;
    s.StartY = 2.0;
    s.EndeX = 5.5;
    s.EndeY = 2.0;
    m.SetzeSchnittVerlauf(*m.Schnittlinien.AddTail(s).Get(), {{0, 1}, {3, 2}, {0.0, 5.0}}, {-12.5, 7.25});

    CKelfVerlegebereich vb;
    vb.Nummer = 1;
    vb.LKNummer = 2;
    vb.wkid = 3;
    vb.UID = 4;
    vb.Typ = 5;
    vb.Draw = 1;
    vb.Fertig = 1;
    vb.Gerechnet = 1;
    vb.Nachweis = 2;
    vb.Risstext = 1;
    vb.StartX = 1.0;
    vb.StartY = 1.0;
    vb.DeltaX = 2.0;
    vb.DeltaY = 1.5;
    vb.aso_req_u = 1.1;
    vb.asu_gew_v = 2.2;
    vb.ass_req_v = 3.3;
    vb.aso_idDurch_u = 2;
    vb.asu_abst_v = 150;
    vb.ass_idDurch_v = 0;
    CKelfVerlegeKnoten vk;
    vk.Knoten = 2;
    for (int i = 0; i < CKelfVerlegeKnoten::kDoubles; ++i) vk.Werte[static_cast<std::size_t>(i)] = 0.5 * i;
    vk.IntWerte = {1, 2, 3, 4};
    vb.Knotendaten = {vk, vk};
    vb.Knotendaten[1].Knoten = 3;
    m.Verlegebereiche.AddTail(vb);

    CKelfVerformung vf;
    vf.Typ = 1;
    vf.Nummer = 1;
    vf.li = 4.2;
    vf.dicke = 22.5;
    vf.moflaeche = 0.75;
    vf.Arbeitswert1 = 2.0;   // the span's direction v
    vf.Arbeitswert2 = 2.62;  // its steel, cm²/m
    m.Verformungen.AddTail(vf);
    // Each layer with its own demand, the plate's the largest of them.
    m.Robustheit.push_back({1, 3.92, std::array<double, 4>{3.92, 3.70, 3.85, 3.61}});
    m.AusgabeCodes = {100000, 200010, 300020};
    m.BildBreite = 14.5;
    m.BildBreiteSetzen = 1;
    m.AusgabeSchubMitVed = 1;
    m.AusgabeRasterUV = 1;
    CKelfDarstellung bild = d;
    bild.DrawTyp = 7;
    m.Ausgabe2D[200010] = bild;
    bild.ErgFaktor = 9.0;
    m.Ausgabe3D[300020] = bild;
    CKelfGrundbewehrung g0;
    g0.Eigene = 1;
    g0.SchubModus = 1;
    CKelfGrundbewehrung g1;
    g1.Eigene = 1;
    g1.SchubModus = 2;
    g1.Eingabeart = {2, 3, 1, 1};
    g1.Durchmesser = {4, 5, 0, 0};
    g1.Abstand = {150, 200, 100, 100};
    g1.Mattentyp = {0, 6, 0, 0};
    g1.AsVorhanden = {5.24, 3.35, 0.0, 1.0};
    g1.AsErfMax = {4.1, 2.2, 0.3, 0.4};
    m.Grundbewehrung = {g0, g1};

    m.Raster_x = 0.5;
    m.Raster_y = 0.75;
    m.SystemGrafikFrei = 1;
    m.maxNode = 4;
    m.Ergebnis.Alloc(4, 2, 3, CKelfData::kErgebnisKomponenten);
    for (int n = 0; n < 9; ++n)
        for (int s2 = 0; s2 < 7; ++s2) m.Ergebnis.Set(n, s2, (n + s2) % 36, n * 100.0 + s2 + 0.5);
    m.PurnAZmaxLK = {3, 4, 3, 5};

    m.PurnLochGesetzt = 1;
    m.VedAusLast = {120.0, 95.5};
    auto fall = std::make_unique<TestPurnFall>();
    fall->stuetze = Formel("0.4*1");
    fall->vRd = 0.612;
    fall->text = "Nachweis erfüllt";
    m.PurnDaten.push_back(std::move(fall));
}

namespace {

void ErwarteFormel(const CFormulaValue& a, const CFormulaValue& b, const char* was) {
    EXPECT_EQ(a.GetValue(), b.GetValue()) << was;
    EXPECT_EQ(a.IsNumber(), b.IsNumber()) << was;
    if (!a.IsNumber()) {
        EXPECT_EQ(a.GetExpression(), b.GetExpression()) << was;
    }
}

template <class T, class F>
void ErwarteListe(const CKelfList<T>& a, const CKelfList<T>& b, F vergleiche) {
    ASSERT_EQ(a.GetCount(), b.GetCount());
    auto ib = b.begin();
    for (const T& x : a) vergleiche(x, *ib++);
}

void ErwarteFeld(const CErgebnisFeld& a, const CErgebnisFeld& b) {
    ASSERT_EQ(a.HasData(), b.HasData());
    EXPECT_EQ(a.GetNodeCount(), b.GetNodeCount());
    EXPECT_EQ(a.GetLoadCaseCount(), b.GetLoadCaseCount());
    EXPECT_EQ(a.GetCombinationCount(), b.GetCombinationCount());
    EXPECT_EQ(a.GetComponentCount(), b.GetComponentCount());
    EXPECT_EQ(a.ToBytes(), b.ToBytes());
}

}  // namespace

void ErwarteGleich(const CKelfData& a, const CKelfData& b) {
    EXPECT_EQ(a.Netzgroesse, b.Netzgroesse);
    EXPECT_EQ(a.Norm, b.Norm);
    EXPECT_EQ(a.Bildungsart, b.Bildungsart);
    EXPECT_EQ(a.IDLagerMatte, b.IDLagerMatte);
    EXPECT_EQ(a.ProgressDlg, b.ProgressDlg);
    EXPECT_EQ(a.Drillweich, b.Drillweich);

    ErwarteListe(a.Punkte, b.Punkte, [](const CKelfPunkt& x, const CKelfPunkt& y) {
        EXPECT_EQ(x.PunktNummer, y.PunktNummer);
        EXPECT_EQ(x.PunktUID, y.PunktUID);
        ErwarteFormel(x.X, y.X, "XKoord");
        ErwarteFormel(x.Y, y.Y, "YKoord");
    });
    ErwarteListe(a.Linien, b.Linien, [](const CKelfLinie& x, const CKelfLinie& y) {
        EXPECT_EQ(x.LinienNummer, y.LinienNummer);
        EXPECT_EQ(x.LinienUID, y.LinienUID);
        ASSERT_NE(y.StartPunkt.Get(), nullptr);
        ASSERT_NE(y.EndPunkt.Get(), nullptr);
        EXPECT_EQ(x.StartPunkt.Get()->PunktNummer, y.StartPunkt.Get()->PunktNummer);
        EXPECT_EQ(x.EndPunkt.Get()->PunktNummer, y.EndPunkt.Get()->PunktNummer);
        EXPECT_EQ(x.Laenge, y.Laenge);
        EXPECT_EQ(x.Winkel, y.Winkel);
        EXPECT_EQ(x.Region1, y.Region1);
        EXPECT_EQ(x.Region2, y.Region2);
    });
    ErwarteListe(a.Regionen, b.Regionen, [](const CKelfRegion& x, const CKelfRegion& y) {
        EXPECT_EQ(x.RegionsNummer, y.RegionsNummer);
        EXPECT_EQ(x.RegionsUID, y.RegionsUID);
        EXPECT_EQ(x.RegionGeschlossen, y.RegionGeschlossen);
        EXPECT_EQ(x.IstLoch(), y.IstLoch());
        if (x.IstLoch()) {
            EXPECT_EQ(x.LochinRegion.Get()->RegionsNummer, y.LochinRegion.Get()->RegionsNummer);
        }
        EXPECT_EQ(x.RegionHatLoch, y.RegionHatLoch);
        EXPECT_EQ(x.RegionBetonID, y.RegionBetonID);
        EXPECT_EQ(x.RegionStahlID, y.RegionStahlID);
        EXPECT_EQ(x.RegionDicke, y.RegionDicke);
        EXPECT_EQ(x.RegionCox, y.RegionCox);
        EXPECT_EQ(x.RegionCoy, y.RegionCoy);
        EXPECT_EQ(x.RegionCux, y.RegionCux);
        EXPECT_EQ(x.RegionCuy, y.RegionCuy);
        EXPECT_EQ(x.Winkel_xu, y.Winkel_xu);
        EXPECT_EQ(x.Winkel_xv, y.Winkel_xv);
        EXPECT_EQ(x.RegionMaxLinien, y.RegionMaxLinien);
        EXPECT_EQ(x.RegLinienNummer, y.RegLinienNummer);
        EXPECT_EQ(x.Material.nue, y.Material.nue);
        EXPECT_EQ(x.Material.fck, y.Material.fck);
        EXPECT_EQ(x.Material.GammaC, y.Material.GammaC);
        EXPECT_EQ(x.Material.EModulBeton, y.Material.EModulBeton);
        EXPECT_EQ(x.Material.EModulStahl, y.Material.EModulStahl);
        EXPECT_EQ(x.Material.GammaS, y.Material.GammaS);
        EXPECT_EQ(x.Material.fyk, y.Material.fyk);
        EXPECT_EQ(x.Material.alfat, y.Material.alfat);
    });
    ErwarteListe(a.DXFPunkte, b.DXFPunkte, [](const CKelfDXFPunkt& x, const CKelfDXFPunkt& y) {
        EXPECT_EQ(x.DXFPunktNummer, y.DXFPunktNummer);
        EXPECT_EQ(x.DXFPunktUID, y.DXFPunktUID);
        EXPECT_EQ(x.DXFPunktColor, y.DXFPunktColor);
        ErwarteFormel(x.X, y.X, "DXF X");
        ErwarteFormel(x.Y, y.Y, "DXF Y");
    });
    ErwarteListe(a.DXFLinien, b.DXFLinien, [](const CKelfDXFLinie& x, const CKelfDXFLinie& y) {
        EXPECT_EQ(x.DXFLinienNummer, y.DXFLinienNummer);
        EXPECT_EQ(x.DXFLinienColor, y.DXFLinienColor);
        ASSERT_NE(y.StartDXFPunkt.Get(), nullptr);
        ASSERT_NE(y.EndDXFPunkt.Get(), nullptr);
        EXPECT_EQ(x.StartDXFPunkt.Get()->DXFPunktNummer, y.StartDXFPunkt.Get()->DXFPunktNummer);
        EXPECT_EQ(x.EndDXFPunkt.Get()->DXFPunktNummer, y.EndDXFPunkt.Get()->DXFPunktNummer);
    });
    ErwarteListe(a.Massketten, b.Massketten, [](const CKelfMasskette& x, const CKelfMasskette& y) {
        EXPECT_EQ(x.Nummer, y.Nummer);
        EXPECT_EQ(x.UID, y.UID);
        EXPECT_EQ(x.BinX, y.BinX);
        EXPECT_EQ(x.PktArray, y.PktArray);
        EXPECT_EQ(x.XArray, y.XArray);
        EXPECT_EQ(x.YArray, y.YArray);
        EXPECT_EQ(x.vx, y.vx);
        EXPECT_EQ(x.vy, y.vy);
    });
    ErwarteListe(a.Auflager, b.Auflager, [](const CKelfAuflager& x, const CKelfAuflager& y) {
        EXPECT_EQ(x.AuflagerNummer, y.AuflagerNummer);
        EXPECT_EQ(x.AuflagerUID, y.AuflagerUID);
        EXPECT_EQ(x.AuflagerTyp, y.AuflagerTyp);
        EXPECT_EQ(x.AuflagerExport, y.AuflagerExport);
        EXPECT_EQ(x.vz, y.vz);
        EXPECT_EQ(x.rx, y.rx);
        EXPECT_EQ(x.ry, y.ry);
        EXPECT_EQ(x.Liste, y.Liste);
    });
    std::size_t auflager = 0;
    for (const CKelfAuflager& x : a.Auflager) {
        EXPECT_EQ(a.AuflagerFEKnoten(auflager, x.AuflagerNummer),
                  b.AuflagerFEKnoten(auflager, x.AuflagerNummer))
            << "Auflager " << x.AuflagerNummer;
        ++auflager;
    }
    ErwarteListe(a.Balken, b.Balken, [](const CKelfBalken& x, const CKelfBalken& y) {
        EXPECT_EQ(x.Nummer, y.Nummer);
        EXPECT_EQ(x.UID, y.UID);
        EXPECT_EQ(x.Lage, y.Lage);
        EXPECT_EQ(x.BetonID, y.BetonID);
        EXPECT_EQ(x.StahlID, y.StahlID);
        ErwarteFormel(x.Breite, y.Breite, "Breite");
        ErwarteFormel(x.Hoehe, y.Hoehe, "Hoehe");
        ErwarteFormel(x.Co, y.Co, "Co");
        ErwarteFormel(x.Cu, y.Cu, "Cu");
        ErwarteFormel(x.Theta, y.Theta, "Theta");
        ErwarteFormel(x.Teff, y.Teff, "Teff");
        ErwarteFormel(x.IyFakt, y.IyFakt, "IyFakt");
        EXPECT_EQ(x.Gmod, y.Gmod);
        EXPECT_EQ(x.Emod, y.Emod);
        EXPECT_EQ(x.alfat, y.alfat);
        EXPECT_EQ(x.Iz, y.Iz);
        EXPECT_EQ(x.It, y.It);
        EXPECT_EQ(x.bFertig, y.bFertig);
        EXPECT_EQ(x.bGeom, y.bGeom);
        EXPECT_EQ(x.bTorsion, y.bTorsion);
        EXPECT_EQ(x.Liste, y.Liste);
    });
    ErwarteListe(a.Lasten, b.Lasten, [](const CKelfLast& x, const CKelfLast& y) {
        EXPECT_EQ(x.LastNummer, y.LastNummer);
        EXPECT_EQ(x.LastFallnummer, y.LastFallnummer);
        EXPECT_EQ(x.Lasttext, y.Lasttext);
        EXPECT_EQ(x.LastTyp, y.LastTyp);
        EXPECT_EQ(x.LastUID, y.LastUID);
        ErwarteFormel(x.Pza, y.Pza, "Pza");
        ErwarteFormel(x.Pze, y.Pze, "Pze");
        EXPECT_EQ(x.Liste, y.Liste);
    });
    ASSERT_EQ(a.Lastfaelle.size(), b.Lastfaelle.size());
    for (std::size_t i = 0; i < a.Lastfaelle.size(); ++i) {
        EXPECT_EQ(a.Lastfaelle[i].Typ, b.Lastfaelle[i].Typ);
        EXPECT_EQ(a.Lastfaelle[i].Titel, b.Lastfaelle[i].Titel);
        EXPECT_EQ(a.Lastfaelle[i].Text, b.Lastfaelle[i].Text);
    }
    EXPECT_EQ(a.AnzahlLastfaelle, b.AnzahlLastfaelle);
    ASSERT_EQ(a.Kollektive.size(), b.Kollektive.size());
    for (std::size_t i = 0; i < a.Kollektive.size(); ++i) {
        EXPECT_EQ(a.Kollektive[i].Formel, b.Kollektive[i].Formel);
        EXPECT_EQ(a.Kollektive[i].Name, b.Kollektive[i].Name);
        EXPECT_EQ(a.Kollektive[i].Typ, b.Kollektive[i].Typ);
    }
    EXPECT_EQ(a.TragSV, b.TragSV);
    EXPECT_EQ(a.TragA, b.TragA);
    EXPECT_EQ(a.staendig, b.staendig);
    EXPECT_EQ(a.haeufig, b.haeufig);
    EXPECT_EQ(a.nichthaeufig, b.nichthaeufig);
    EXPECT_EQ(a.selten, b.selten);

    // Bedding.
    EXPECT_EQ(a.Bettung.BettungsID, b.Bettung.BettungsID);
    EXPECT_EQ(a.Bettung.m_id_GZ2, b.Bettung.m_id_GZ2);
    EXPECT_EQ(a.BettungsErgebnis.ZugMsg, b.BettungsErgebnis.ZugMsg);
    ASSERT_EQ(a.Bettung.Werte.size(), b.Bettung.Werte.size());
    for (std::size_t i = 0; i < a.Bettung.Werte.size(); ++i) {
        const CBettungsWerte& x = a.Bettung.Werte[i];
        const CBettungsWerte& y = b.Bettung.Werte[i];
        ErwarteFormel(x.Bettungsziffer, y.Bettungsziffer, "Bettungsziffer");
        EXPECT_EQ(x.BodenID, y.BodenID);
        EXPECT_EQ(x.BodenName, y.BodenName);
        EXPECT_EQ(x.Bsteife, y.Bsteife);
        EXPECT_EQ(x.ErsatzBreite, y.ErsatzBreite);
        EXPECT_EQ(x.ErsatzFlaeche, y.ErsatzFlaeche);
        EXPECT_EQ(x.ErsatzLaenge, y.ErsatzLaenge);
        EXPECT_EQ(x.Nummer, y.Nummer);
        EXPECT_EQ(x.RegionsListe, y.RegionsListe);
        EXPECT_EQ(x.Steifeziffer, y.Steifeziffer);
        EXPECT_EQ(x.Tiefe, y.Tiefe);
        EXPECT_EQ(x.xs, y.xs);
        EXPECT_EQ(x.ys, y.ys);
    }
    ErwarteFeld(a.BettungsErgebnis.Feld, b.BettungsErgebnis.Feld);

    // Display settings.
    EXPECT_EQ(a.Anmerkungen, b.Anmerkungen);
    EXPECT_EQ(a.Nachkommastellen, b.Nachkommastellen);
    EXPECT_EQ(a.AuflagerSchriftAnz, b.AuflagerSchriftAnz);
    EXPECT_EQ(a.Lastverhaeltnisfaktor, b.Lastverhaeltnisfaktor);
    EXPECT_EQ(a.Darstellung, b.Darstellung);

    // Results.
    EXPECT_EQ(a.ListeAusKnoten, b.ListeAusKnoten);
    ASSERT_EQ(a.FEKnoten.size(), b.FEKnoten.size());
    for (std::size_t i = 0; i < a.FEKnoten.size(); ++i) {
        EXPECT_EQ(a.FEKnoten[i].Nummer, b.FEKnoten[i].Nummer);
        EXPECT_EQ(a.FEKnoten[i].RegionsNummer, b.FEKnoten[i].RegionsNummer);
        EXPECT_EQ(a.FEKnoten[i].DOFKnoten, b.FEKnoten[i].DOFKnoten);
        EXPECT_EQ(a.FEKnoten[i].x, b.FEKnoten[i].x);
        EXPECT_EQ(a.FEKnoten[i].y, b.FEKnoten[i].y);
    }
    ASSERT_EQ(a.FEElemente.size(), b.FEElemente.size());
    for (std::size_t i = 0; i < a.FEElemente.size(); ++i) {
        EXPECT_EQ(a.FEElemente[i].Nummer, b.FEElemente[i].Nummer);
        EXPECT_EQ(a.FEElemente[i].RegionsNummer, b.FEElemente[i].RegionsNummer);
        EXPECT_EQ(a.FEElemente[i].Knoten, b.FEElemente[i].Knoten);
        EXPECT_EQ(a.FEElemente[i].Kantencode, b.FEElemente[i].Kantencode);
    }
    ASSERT_EQ(a.LagerLinien.size(), b.LagerLinien.size());
    for (std::size_t i = 0; i < a.LagerLinien.size(); ++i) {
        const CKelfLagerLinie& x = a.LagerLinien[i];
        const CKelfLagerLinie& y = b.LagerLinien[i];
        EXPECT_EQ(x.LinienNummer, y.LinienNummer);
        EXPECT_EQ(x.Mittelungstyp, y.Mittelungstyp);
        EXPECT_EQ(x.AnzAnfang, y.AnzAnfang);
        EXPECT_EQ(x.AnzEnde, y.AnzEnde);
        EXPECT_EQ(x.LinienLaenge, y.LinienLaenge);
        EXPECT_EQ(x.Knotendaten, y.Knotendaten);
        EXPECT_EQ(x.Laengendaten, y.Laengendaten);
    }
    ASSERT_EQ(a.BalkenErgebnisse.size(), b.BalkenErgebnisse.size());
    for (std::size_t i = 0; i < a.BalkenErgebnisse.size(); ++i) {
        const CKelfBalkenErgebnis& x = a.BalkenErgebnisse[i];
        const CKelfBalkenErgebnis& y = b.BalkenErgebnisse[i];
        EXPECT_EQ(a.BalkenKnotenAn(x.LinienNummer).KnotenArray, b.BalkenKnotenAn(y.LinienNummer).KnotenArray);
        EXPECT_EQ(a.BalkenKnotenAn(x.LinienNummer).AbstandArray,
                  b.BalkenKnotenAn(y.LinienNummer).AbstandArray);
        EXPECT_EQ(x.MxArray, y.MxArray);
        EXPECT_EQ(x.MyArray, y.MyArray);
        EXPECT_EQ(x.QArray, y.QArray);
        EXPECT_EQ(x.vArray, y.vArray);
        EXPECT_EQ(x.AsuArray, y.AsuArray);
        EXPECT_EQ(x.AsoArray, y.AsoArray);
        EXPECT_EQ(x.AssArray, y.AssArray);
        EXPECT_EQ(x.Eps1bArray, y.Eps1bArray);
        EXPECT_EQ(x.Eps2bArray, y.Eps2bArray);
        EXPECT_EQ(x.VrdctArray, y.VrdctArray);
        EXPECT_EQ(x.VrdmaxArray, y.VrdmaxArray);
        EXPECT_EQ(x.AstArray, y.AstArray);
        EXPECT_EQ(x.LinienNummer, y.LinienNummer);
        EXPECT_EQ(x.BetonID, y.BetonID);
        EXPECT_EQ(x.StahlID, y.StahlID);
        EXPECT_EQ(x.Ueberzug, y.Ueberzug);
        ErwarteFormel(x.Breite, y.Breite, "BC Breite");
        ErwarteFormel(x.Hoehe, y.Hoehe, "BC Hoehe");
        ErwarteFormel(x.IyFakt, y.IyFakt, "BC IyFakt");
        ErwarteFormel(x.Co, y.Co, "BC Co");
        ErwarteFormel(x.Cu, y.Cu, "BC Cu");
        ErwarteFormel(x.Theta, y.Theta, "BC Theta");
        ErwarteFormel(x.Teff, y.Teff, "BC Teff");
        EXPECT_EQ(x.Emod, y.Emod);
        EXPECT_EQ(x.alfat, y.alfat);
        EXPECT_EQ(x.Gmod, y.Gmod);
        EXPECT_EQ(x.Iz, y.Iz);
        EXPECT_EQ(x.It, y.It);
        EXPECT_EQ(x.Torsion, y.Torsion);
    }
    // Each line as entered, with the crossings and values kept for it.
    ErwarteListe(
        a.Schnittlinien, b.Schnittlinien, [&](const CKelfSchnittlinie& x, const CKelfSchnittlinie& y) {
            EXPECT_EQ(x, y);
            const CKelfSchnittKreuzungen *kx = a.SchnittKreuzungenVon(x), *ky = b.SchnittKreuzungenVon(y);
            ASSERT_EQ(kx == nullptr, ky == nullptr);
            if (kx != nullptr) {
                EXPECT_EQ(*kx, *ky);
            }
            const std::vector<double>*wx = a.SchnittWerteVon(x), *wy = b.SchnittWerteVon(y);
            ASSERT_EQ(wx == nullptr, wy == nullptr);
            if (wx != nullptr) {
                EXPECT_EQ(*wx, *wy);
            }
        });
    ErwarteListe(
        a.Verlegebereiche, b.Verlegebereiche, [](const CKelfVerlegebereich& x, const CKelfVerlegebereich& y) {
            for (auto f : {&CKelfVerlegebereich::Nummer,        &CKelfVerlegebereich::LKNummer,
                           &CKelfVerlegebereich::wkid,          &CKelfVerlegebereich::UID,
                           &CKelfVerlegebereich::Typ,           &CKelfVerlegebereich::Draw,
                           &CKelfVerlegebereich::Fertig,        &CKelfVerlegebereich::Gerechnet,
                           &CKelfVerlegebereich::Nachweis,      &CKelfVerlegebereich::Risstext,
                           &CKelfVerlegebereich::aso_abst_u,    &CKelfVerlegebereich::aso_abst_v,
                           &CKelfVerlegebereich::aso_idDurch_u, &CKelfVerlegebereich::aso_idDurch_v,
                           &CKelfVerlegebereich::asu_abst_u,    &CKelfVerlegebereich::asu_abst_v,
                           &CKelfVerlegebereich::asu_idDurch_u, &CKelfVerlegebereich::asu_idDurch_v,
                           &CKelfVerlegebereich::ass_abst_u,    &CKelfVerlegebereich::ass_abst_v,
                           &CKelfVerlegebereich::ass_idDurch_u, &CKelfVerlegebereich::ass_idDurch_v}) {
                EXPECT_EQ(x.*f, y.*f);
            }
            for (auto f : {&CKelfVerlegebereich::StartX, &CKelfVerlegebereich::StartY,
                           &CKelfVerlegebereich::DeltaX, &CKelfVerlegebereich::DeltaY,
                           &CKelfVerlegebereich::aso_req_u, &CKelfVerlegebereich::aso_req_v,
                           &CKelfVerlegebereich::asu_req_u, &CKelfVerlegebereich::asu_req_v,
                           &CKelfVerlegebereich::ass_req_u, &CKelfVerlegebereich::ass_req_v,
                           &CKelfVerlegebereich::aso_gew_u, &CKelfVerlegebereich::aso_gew_v,
                           &CKelfVerlegebereich::asu_gew_u, &CKelfVerlegebereich::asu_gew_v,
                           &CKelfVerlegebereich::ass_gew_u, &CKelfVerlegebereich::ass_gew_v}) {
                EXPECT_EQ(x.*f, y.*f);
            }
            ASSERT_EQ(x.Knotendaten.size(), y.Knotendaten.size());
            for (std::size_t i = 0; i < x.Knotendaten.size(); ++i) {
                EXPECT_EQ(x.Knotendaten[i].Knoten, y.Knotendaten[i].Knoten);
                EXPECT_EQ(x.Knotendaten[i].Werte, y.Knotendaten[i].Werte);
                EXPECT_EQ(x.Knotendaten[i].IntWerte, y.Knotendaten[i].IntWerte);
            }
        });
    ErwarteListe(a.Verformungen, b.Verformungen, [](const CKelfVerformung& x, const CKelfVerformung& y) {
        EXPECT_EQ(x.Typ, y.Typ);
        EXPECT_EQ(x.Nummer, y.Nummer);
        EXPECT_EQ(x.li, y.li);
        EXPECT_EQ(x.dicke, y.dicke);
        EXPECT_EQ(x.moflaeche, y.moflaeche);
        EXPECT_EQ(x.Arbeitswert1, y.Arbeitswert1);
        EXPECT_EQ(x.Arbeitswert2, y.Arbeitswert2);
    });
    ASSERT_EQ(a.Robustheit.size(), b.Robustheit.size());
    for (std::size_t i = 0; i < a.Robustheit.size(); ++i) {
        EXPECT_EQ(a.Robustheit[i].nummer, b.Robustheit[i].nummer);
        EXPECT_EQ(a.Robustheit[i].as, b.Robustheit[i].as);
        EXPECT_EQ(a.Robustheit[i].lagen, b.Robustheit[i].lagen);
    }
    EXPECT_EQ(a.AusgabeCodes, b.AusgabeCodes);
    EXPECT_EQ(a.BildBreite, b.BildBreite);
    EXPECT_EQ(a.BildBreiteSetzen, b.BildBreiteSetzen);
    EXPECT_EQ(a.AusgabeSchubMitVed, b.AusgabeSchubMitVed);
    EXPECT_EQ(a.AusgabeRasterUV, b.AusgabeRasterUV);
    EXPECT_EQ(a.Ausgabe2D, b.Ausgabe2D);
    EXPECT_EQ(a.Ausgabe3D, b.Ausgabe3D);
    EXPECT_EQ(a.Grundbewehrung, b.Grundbewehrung);
    EXPECT_EQ(a.Raster_x, b.Raster_x);
    EXPECT_EQ(a.Raster_y, b.Raster_y);
    EXPECT_EQ(a.SystemGrafikFrei, b.SystemGrafikFrei);
    EXPECT_EQ(a.maxNode, b.maxNode);
    ErwarteFeld(a.Ergebnis, b.Ergebnis);
    EXPECT_EQ(a.PurnAZmaxLK, b.PurnAZmaxLK);
    EXPECT_EQ(a.PurnLochGesetzt, b.PurnLochGesetzt);
    EXPECT_EQ(a.VedAusLast, b.VedAusLast);
    ASSERT_EQ(a.PurnDaten.size(), b.PurnDaten.size());
    for (std::size_t i = 0; i < a.PurnDaten.size(); ++i) {
        const auto* x = dynamic_cast<const TestPurnFall*>(a.PurnDaten[i].get());
        const auto* y = dynamic_cast<const TestPurnFall*>(b.PurnDaten[i].get());
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        ErwarteFormel(x->stuetze, y->stuetze, "Stuetze");
        EXPECT_EQ(x->vRd, y->vRd);
        EXPECT_EQ(x->text, y->text);
    }
}

std::vector<std::string> Meldungen() {
    std::vector<std::string> out;
    for (const ui::MessageRecord& r : ui::MessageService::instance().records()) out.push_back(r.text);
    return out;
}

std::vector<std::string> Meldungen(const CBaseData& position) {
    std::vector<std::string> out;
    for (const PositionsMeldung& m : position.m_meldungen) out.push_back(m.text);
    return out;
}

}  // namespace kelftest

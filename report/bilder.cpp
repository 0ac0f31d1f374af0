// The report's pictures: the system picture, the load pictures and the result
// pictures, drawn through the graph layer into PNG files of the run's private
// folder and embedded. A picture's logical size is BildBreite × BildHoehe
// pixels at 100 dpi; its size in cm and the font divisor SchriftFaktor follow
// from that, and the PNG is rendered at kBildDpi on top, so that text sizes do
// not depend on the render resolution. Widths and heights passed to the RTF
// writer are cm.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "graphics/ergebnis_ansicht.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/modell3d.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"
#include "platform/vistra/scene3d.h"
#include "report/bild_masse.h"
#include "report/rtf_ausgabe.h"
#include "report/system_bild.h"

namespace kelf::bericht {

namespace {

struct ErgebnisGruppe {
    int gruppe;
    int typ;
    const char* titel;
    bool lager;  // support pictures get no legend
};

constexpr ErgebnisGruppe kGruppen[] = {
    {21, 0, "Verschiebung [cm]", false},
    {22, 1, "Moment mxx [kNm/m]", false},
    {23, 2, "Moment myy [kNm/m]", false},
    {24, 3, "Moment mxy [kNm/m]", false},
    {25, 4, "Querkraft vx [kN/m]", false},
    {26, 5, "Querkraft vy [kN/m]", false},
    {32, 8, "Auflagerkraft Az [kN]", true},
    {33, 9, "Auflagermoment Rx [kNm]", true},
    {34, 10, "Auflagermoment Ry [kNm]", true},
    {36, 11, "Auflagerreaktion Azr [kN/m]", true},
    {37, 12, "Auflagerreaktion Rxr [kNm/m]", true},
    {38, 13, "Auflagerreaktion Ryr [kNm/m]", true},
    {40, 14, "gem. Auflagerreaktion Azm [kN/m]", true},
    {41, 15, "gem. Auflagerreaktion Rxm [kNm/m]", true},
    {42, 16, "gem. Auflagerreaktion Rym [kNm/m]", true},
    {51, 17, "Bewehrung unten Rtg. u [cm²/m]", false},
    {52, 18, "Bewehrung unten Rtg. v [cm²/m]", false},
    {53, 19, "Bewehrung oben Rtg. u [cm²/m]", false},
    {54, 20, "Bewehrung oben Rtg. v [cm²/m]", false},
    {55, 23, "Schubbewehrung durch Lotrechte Bügel Rtg. u [cm²/m]", false},
    {56, 24, "Schubbewehrung durch Lotrechte Bügel Rtg. v [cm²/m]", false},
    {71, 37, "Bodenspannung [kN/m²]", false},
    {90, 7, "bem. Querkraft ved [kN/m]", false},
};

const ErgebnisGruppe* Gruppe(int gruppe) {
    for (const ErgebnisGruppe& g : kGruppen)
        if (g.gruppe == gruppe) return &g;
    return nullptr;
}

// The view-only call of the output chapter: the model's views show the picture's own kind and case
// (the plain field, no section, no check view), as the report will draw it.
void ZeigeBildAnsicht(CKelfData& m, int art, int fall) {
    m.ErgebnisKomponente = art;
    m.ErgebnisFall = fall;
    m.NachweisAnsicht = -1;
    m.SchnittlinieAnsicht = 0;
}

// The legend picture in logical pixels (96 per inch): 1.4 cm, the picture cell of the 1.5 cm column,
// by 8 cm.
constexpr int kLegendeBreitePx = 52;
constexpr int kLegendeHoehePx = 302;

// The case of a picture's caption. Reinforcement of load cases is designed on their characteristic
// forces, which its caption says, as the tables' headings do: it is no design result.
std::string FallText(int nummer, int lastfall, int gruppe) {
    if (lastfall == 1) {
        std::string t = nummer > 0 ? MitZahl(Tr("Lastfall %d"), nummer) : Tr("extremum Lastfälle");
        if (gruppe >= 51 && gruppe <= 56) t += " (" + Tr("charakteristisch") + ")";
        return t;
    }
    return nummer > 0 ? MitZahl(Tr("Lastkollektiv %d"), nummer) : Tr("extremum Lastkollektive");
}

std::string LastBildTitel(int nummer, int lastfall) {
    return lastfall == 1 ? MitZahl(Tr("Belastung Lastfall %d"), nummer) : Tr("Belastung Lastkollektiv");
}

}  // namespace

std::string ErgebnisBildTitel(int gruppe, int nummer, int lastfall, bool /*dreiD*/) {
    const ErgebnisGruppe* g = Gruppe(gruppe);
    if (g == nullptr) return {};
    std::string titel = Tr(g->titel);
    if (gruppe == 71 && nummer == 0) titel = Tr("Bodenspannung max.[kN/m²]");
    // A blank between the quantity and the case, so that the unit does not run into it.
    return titel + " " + FallText(nummer, lastfall, gruppe);
}

void Crtf_Ausgabe::PixelsToCm(int breitePx, int hoehePx, double* breiteCm, double* hoeheCm) {
    constexpr double kDpi = 100.0;  // the report's pictures are laid out for a 100 dpi screen
    if (breiteCm != nullptr) *breiteCm = breitePx * 2.54 / kDpi;
    if (hoeheCm != nullptr) *hoeheCm = hoehePx * 2.54 / kDpi;
}

double Crtf_Ausgabe::CalcBildFaktor(double breiteCm, double hoeheCm) {
    if (!(breiteCm > 0.0) || !(hoeheCm > 0.0)) return 1.0;
    if (hoeheCm / breiteCm >= 22.5 / 16.0) return 22.5 / hoeheCm;
    return 16.0 / breiteCm;
}

double Crtf_Ausgabe::BildBreiteCm() const {
    return BildBreiteCmVon(*m_pKelfData);
}

std::optional<std::string> Crtf_Ausgabe::SeitenDatei(const std::string& name) {
    if (m_bildZaehler >= m_hoechstensBilder) {
        if (!m_zuVieleBilder)
            m_rtf.Melde(
                MitZahl(Tr("Der Bericht bräuchte mehr als %d Bilder; bitte weniger Kapitel, Lastfälle "
                           "oder Kollektive auswählen."),
                        m_hoechstensBilder));
        m_zuVieleBilder = true;
        return std::nullopt;
    }
    if (!m_temp) m_temp.emplace("kelf-bericht");
    if (!m_temp->valid()) {
        m_rtf.Melde(Tr("Kein temporärer Ordner für die Bilder: ") + m_temp->error());
        return std::nullopt;
    }
    return (m_temp->path() / (std::to_string(++m_bildZaehler) + "_" + name)).string();
}

Crtf_Ausgabe::Auslassungen Crtf_Ausgabe::ZeichneSpaeter(vistra::Scene2D&& szene, const std::string& datei,
                                                        const vistra::PictureOptions& optionen) {
    if (!m_bilder) m_bilder = std::make_unique<BildAuftraege>();
    // Written by the picture's thread, read once every picture is done (WarteAufBilder).
    auto ausgelassen = std::make_shared<std::size_t>(0);
    m_bilder->Gib([s = std::make_shared<const vistra::Scene2D>(std::move(szene)), datei, optionen,
                   ausgelassen] { return s->SavePicture(datei, optionen, ausgelassen.get()); });
    return ausgelassen;
}

void Crtf_Ausgabe::AuslassungsHinweis(const Auslassungen& ausgelassen) {
    if (!ausgelassen) return;
    const std::string eine =
        Tr("Hinweis: 1 Beschriftung ist im Bild ausgelassen (kein freier Platz neben ihrem Objekt).");
    const std::string mehrere =
        Tr("Hinweis: %d Beschriftungen sind im Bild ausgelassen (kein freier Platz neben ihren Objekten).");
    m_rtf.SpaeterAbsatz(0, [ausgelassen, eine, mehrere]() -> std::string {
        if (*ausgelassen == 0) return {};
        return *ausgelassen == 1 ? eine : MitZahl(mehrere, static_cast<int>(*ausgelassen));
    });
}

void Crtf_Ausgabe::ZeichneSpaeter(vistra::Scene3D&& szene, const std::string& datei,
                                  const vistra::PictureOptions& optionen) {
    if (!m_bilder) m_bilder = std::make_unique<BildAuftraege>();
    m_bilder->Gib([s = std::make_shared<const vistra::Scene3D>(std::move(szene)), datei, optionen] {
        return s->SavePicture(datei, optionen);
    });
}

void Crtf_Ausgabe::WarteAufBilder() {
    if (!m_bilder) return;
    for (const std::string& fehler : m_bilder->Warte()) m_rtf.Melde(Tr("Bild nicht geschrieben: ") + fehler);
}

// Draws the model's system view (with the loads the display settings switch on) and saves it.
Crtf_Ausgabe::Auslassungen Crtf_Ausgabe::SpeichereSystemBild(const std::string& datei, int breitePx,
                                                             int hoehePx, bool zoom) {
    CKelfData& m = *m_pKelfData;
    double bcm = 0.0, hcm = 0.0;
    PixelsToCm(breitePx, hoehePx, &bcm, &hcm);
    vistra::Scene2D graph;
    std::vector<std::string> warnungen;
    ZeichneModellBild(m, m_ansicht, CalcBildFaktor(bcm, hcm), graph, zoom,
                      [&](const std::string& w) { warnungen.push_back(w); });
    for (const std::string& w : warnungen) Hinweis(Tr("Bild: ") + w, false);
    return ZeichneSpaeter(std::move(graph), datei,
                          vistra::PictureOptions{breitePx, hoehePx, kBildDpi, 1.0, true});
}

void Crtf_Ausgabe::WriteBild2D(int gruppe, int nummer, int lastfall, int schreiben) {
    CKelfData& m = *m_pKelfData;

    if (gruppe == 13) {
        // The view-only call of the output chapter writes nothing.
        if (schreiben == 0) return;
        const CKelfDarstellung gemerkt = m.Darstellung;
        CKelfDarstellung& d = m.Darstellung;
        SetzeSystemBildDarstellung(m);
        m.Redraw2D();
        m_rtf.Absatz(0, "");
        const auto [b, h] = BildPixelVon(d);
        Auslassungen ausgelassen;
        if (const auto datei = SeitenDatei("system.png"); datei) {
            ausgelassen = SpeichereSystemBild(*datei, b, h, true);
            m_rtf.SpaetesBild(*datei, BildBreiteCm(), kBildHoehe);
        }
        m_rtf.Absatz(-12, "Systembeschreibung");
        AuslassungsHinweis(ausgelassen);
        // The labels' prefixes, so that "RB2" or "TR1" in the picture can be found in the tables.
        std::string legende = Tr("Bezeichnungen im Bild: P Punkt, L Linie");
        if (!m.Auflager.IsEmpty()) legende += ", " + Tr("RB Auflager (Tabelle Lagerung)");
        if (!m.Balken.IsEmpty()) legende += ", " + Tr("TR Balken (Kapitel Balkenergebnisse)");
        m_rtf.BenutzerAbsatz(0, legende);
        m.Darstellung = gemerkt;
        return;
    }

    if (gruppe == 15) {
        m_ansicht.DargestellterLastfall = lastfall == 1 ? nummer : 0;
        const std::string titel = LastBildTitel(nummer, lastfall);
        if (const auto it = m.Ausgabe2D.find(150003); it != m.Ausgabe2D.end()) m.Darstellung = it->second;
        if (schreiben == 0) {
            // The load picture is the system with its loads: no result field, check or section over it,
            // and the load arrows the printed picture always has.
            ZeigeBildAnsicht(m, -1, m.ErgebnisFall);
            m.Darstellung.SymbolLast = 1;
        }
        m.Redraw2D();
        if (schreiben != 0) {
            m_rtf.Absatz(0, "");
            CKelfDarstellung& d = m.Darstellung;
            const int symbolLast = d.SymbolLast;
            d.SymbolLast = 1;
            const auto [b, h] = BildPixelVon(d);
            Auslassungen ausgelassen;
            if (const auto datei = SeitenDatei("last.png"); datei) {
                ausgelassen = SpeichereSystemBild(*datei, b, h, true);
                m_rtf.SpaetesBild(*datei, BildBreiteCm(), kBildHoehe);
            }
            m_rtf.BenutzerAbsatz(-12, titel);
            AuslassungsHinweis(ausgelassen);
            d.SymbolLast = symbolLast;
        }
        m_ansicht.DargestellterLastfall = 0;
        return;
    }

    const ErgebnisGruppe* g = Gruppe(gruppe);
    if (g == nullptr || (schreiben != 0 && FallUngueltig(nummer, lastfall))) return;
    // Result array slots: the load cases, then one per combination entry (entry 0 stands for the
    // extremum over the load cases), then the extremum over the combinations.
    const int nLF = m.AnzahlLastfaelle;
    const int nLK = static_cast<int>(m.Kollektive.size());
    const int fall =
        lastfall == 1 ? (nummer > 0 ? nummer - 1 : nLF) : (nummer > 0 ? nLF + nummer : nLF + nLK);
    const auto einstellungen = m.Ausgabe2D.find(gruppe * 10000 + 3);
    if (einstellungen != m.Ausgabe2D.end()) m.Darstellung = einstellungen->second;
    if (schreiben == 0) ZeigeBildAnsicht(m, g->typ, fall);
    m.Redraw2D();
    if (schreiben == 0) return;

    // Both directions of a reinforcement in one raster picture.
    const bool beide = gruppe >= 51 && gruppe <= 56 && einstellungen != m.Ausgabe2D.end() &&
                       einstellungen->second.DrawTyp == 2 && m.AusgabeRasterUV == 1;
    int art = g->typ, art2 = -1;
    std::string titel = ErgebnisBildTitel(gruppe, nummer, lastfall, false);
    if (beide) {
        static constexpr const char* kBeide[] = {"Bewehrung unten Rtg. u und v [cm²/m]",
                                                 "Bewehrung oben Rtg. u und v [cm²/m]",
                                                 "Schubbewehrung durch Lotrechte Bügel Rtg. u und v [cm²/m]"};
        const int paar = (gruppe - 51) / 2;
        art = 17 + 2 * paar + (paar == 2 ? 2 : 0);
        art2 = art + 1;
        titel = Tr(kBeide[paar]) + " " + FallText(nummer, lastfall, gruppe);
    }
    ErgebnisBild(gruppe, art, art2, fall, 0, titel);

    // Second pictures: the minimum soil pressure of an extremum, the longitudinal shear bars.
    if (gruppe == 71 && nummer == 0) {
        ErgebnisBild(gruppe, art, -1, fall, 1,
                     Tr(lastfall == 1 ? "Bodenspannung min.[kN/m²] extremum Lastfälle"
                                      : "Bodenspannung min.[kN/m²] extremum Lastkollektive"));
    } else if (gruppe == 55 || gruppe == 56) {
        const bool v = gruppe == 56;
        std::string laengs = beide ? "Schubbewehrung durch Längseisen Rtg. u und v [cm²/m]"
                                   : (v ? "Schubbewehrung durch Längseisen Rtg. v [cm²/m]"
                                        : "Schubbewehrung durch Längseisen Rtg. u [cm²/m]");
        ErgebnisBild(gruppe, beide ? 21 : (v ? 22 : 21), beide ? 22 : -1, fall, 0,
                     Tr(laengs) + " " + FallText(nummer, lastfall, gruppe));
    }
}

// A result that prints alike everywhere (the moments of supports free to rotate, a shear
// reinforcement nothing needs, the settlement of a raft under an even load) takes one line instead of
// a page; its 2D and 3D pictures share it.
bool Crtf_Ausgabe::NurNull(const grafik::ErgebnisAnsicht& ansicht, const std::string& titel) {
    const CKelfData& m = *m_pKelfData;
    const auto e = grafik::EinheitlicherWertVon(m, ansicht);
    if (!e) return false;
    if (!m_nullZeilen.insert(titel).second) return true;
    const std::string wert = grafik::UnterAnzeige(e->wert, e->stellen) ? grafik::Zahl(0.0, m.Nachkommastellen)
                                                                       : grafik::Zahl(e->wert, e->stellen);
    m_rtf.BenutzerAbsatz(0, titel + ": " + Tr("alle Werte") + " " + wert);
    return true;
}

bool Crtf_Ausgabe::ErgebnisBild(int gruppe, int art, int art2, int fall, int bettung,
                                const std::string& titel) {
    CKelfData& m = *m_pKelfData;
    const ErgebnisGruppe* g = Gruppe(gruppe);
    grafik::ErgebnisAnsicht ansicht;
    ansicht.ErgebnisTyp = art;
    ansicht.ErgebnisTyp2 = art2;
    ansicht.ErgebnisFall = fall;
    ansicht.BettungsKomponente = bettung;
    const auto [b, h] = BildPixelVon(m.Darstellung);
    double bcm = 0.0, hcm = 0.0;
    PixelsToCm(b, h, &bcm, &hcm);
    const double faktor = CalcBildFaktor(bcm, hcm);
    if (!m_raster) m_raster = std::make_unique<grafik::ErgebnisRaster>();
    if (NurNull(ansicht, titel)) return true;

    m_rtf.Absatz(0, "\\keep0 ");
    vistra::Scene2D bild;
    bild.SetClientArea(0, 0, b, h);
    bild.SetInteractive(false);
    if (!grafik::ZeichneErgebnisBild2D(m, ansicht, faktor, false, bild, m_raster.get())) {
        Hinweis(Tr("Ergebnisbild nicht enthalten (nicht darstellbar): ") + titel);
        return false;
    }
    const auto datei = SeitenDatei("ergebnis.png");
    if (!datei) return false;
    const Auslassungen ausgelassen =
        ZeichneSpaeter(std::move(bild), *datei, vistra::PictureOptions{b, h, kBildDpi, 1.0, true});
    // A legend beside the colour field of a field picture; support pictures and iso lines get none.
    bool legende = false;
    if (m.Darstellung.DrawTyp == 0 && g != nullptr && !g->lager) {
        vistra::Scene2D leg;
        // The legend at its printed size (the cell of the 1.5 cm column, 8 cm high), so that its
        // texts print at their point size.
        const grafik::LegendenMass mass = grafik::LegendeFuer(kLegendeHoehePx, kLegendeBreitePx);
        const int lb = mass.breitePx, lh = mass.hoehePx;
        leg.SetClientArea(0, 0, lb, lh);
        leg.SetInteractive(false);
        const auto legDatei = SeitenDatei("legende.png");
        if (legDatei && grafik::ZeichneErgebnisBild2D(m, ansicht, faktor, true, leg, m_raster.get(), &mass)) {
            ZeichneSpaeter(std::move(leg), *legDatei, vistra::PictureOptions{lb, lh, kBildDpi, 1.0, true});
            const double spalte = m.BildBreiteSetzen != 0 ? m.BildBreite - 1.5 : 14.5;
            m_rtf.Tabelle(std::array{spalte, 1.5});
            m_rtf.SpaetesZellenBild(*datei, spalte - 0.1, kBildHoehe);
            m_rtf.SpaetesZellenBild(*legDatei, -1.5, 8.0);
            m_rtf.TabellenEnde();
            legende = true;
        }
    }
    if (!legende) m_rtf.SpaetesBild(*datei, BildBreiteCm(), kBildHoehe);
    m_rtf.BenutzerAbsatz(-12, titel);
    AuslassungsHinweis(ausgelassen);
    return true;
}

bool Crtf_Ausgabe::SpeichereBild3D(const std::string& datei, const grafik::ModellAnsicht2D& sicht,
                                   int breitePx, int hoehePx) {
    std::vector<std::string> warnungen;
    vistra::Scene3D graph;
    const grafik::Modell3DBericht bericht =
        ZeichneModellBild3D(*m_pKelfData, m_ansicht, sicht, breitePx, hoehePx, graph,
                            [&](const std::string& w) { warnungen.push_back(w); });
    for (const std::string& w : warnungen) Hinweis(Tr("Bild: ") + w, false);
    if (!bericht.gezeichnet) return false;
    // At print resolution with a palette, as the 2D pictures: a report with every 3D picture stays small.
    ZeichneSpaeter(std::move(graph), datei, vistra::PictureOptions{breitePx, hoehePx, kBildDpi, 1.0, true});
    return true;
}

bool Crtf_Ausgabe::ErgebnisBild3D(int gruppe, int art, int art2, int fall, int bettung,
                                  const std::string& titel) {
    CKelfData& m = *m_pKelfData;
    const ErgebnisGruppe* g = Gruppe(gruppe);
    grafik::ModellAnsicht2D sicht;
    sicht.ergebnis.ErgebnisTyp = art;
    sicht.ergebnis.ErgebnisTyp2 = art2;
    sicht.ergebnis.ErgebnisFall = fall;
    sicht.ergebnis.BettungsKomponente = bettung;
    const auto [b, h] = BildPixelVon(m.Darstellung);
    if (NurNull(sicht.ergebnis, titel)) return true;
    m_rtf.Absatz(0, "\\keep0 ");
    const auto datei = SeitenDatei("ergebnis3d.png");
    if (!datei) return false;
    if (!SpeichereBild3D(*datei, sicht, b, h)) {
        Hinweis(Tr("3D-Ergebnisbild nicht enthalten (nicht darstellbar): ") + titel);
        return false;
    }
    // The colour legend beside the picture, also for iso lines (the 3D surface is coloured); support
    // pictures and the raster get none.
    bool legende = false;
    if (m.Darstellung.DrawTyp != 2 && g != nullptr && !g->lager) {
        double bcm = 0.0, hcm = 0.0;
        PixelsToCm(b, h, &bcm, &hcm);
        const double faktor = CalcBildFaktor(bcm, hcm);
        vistra::Scene2D leg;
        const grafik::LegendenMass mass = grafik::LegendeFuer(kLegendeHoehePx, kLegendeBreitePx);
        const int lb = mass.breitePx, lh = mass.hoehePx;
        leg.SetClientArea(0, 0, lb, lh);
        leg.SetInteractive(false);
        const auto legDatei = SeitenDatei("legende3d.png");
        if (!m_raster) m_raster = std::make_unique<grafik::ErgebnisRaster>();
        if (legDatei &&
            grafik::ZeichneErgebnisBild2D(m, sicht.ergebnis, faktor, true, leg, m_raster.get(), &mass)) {
            ZeichneSpaeter(std::move(leg), *legDatei, vistra::PictureOptions{lb, lh, kBildDpi, 1.0, true});
            const double spalte = m.BildBreiteSetzen != 0 ? m.BildBreite - 1.5 : 14.5;
            m_rtf.Tabelle(std::array{spalte, 1.5});
            m_rtf.SpaetesZellenBild(*datei, spalte - 0.1, kBildHoehe);
            m_rtf.SpaetesZellenBild(*legDatei, 1.4, 8.0);
            m_rtf.TabellenEnde();
            legende = true;
        }
    }
    if (!legende) m_rtf.SpaetesBild(*datei, BildBreiteCm(), kBildHoehe);
    m_rtf.BenutzerAbsatz(-12, titel);
    return true;
}

void Crtf_Ausgabe::WriteBild3D(int gruppe, int nummer, int lastfall, int schreiben) {
    CKelfData& m = *m_pKelfData;
    // The system is pictured in 2D only.
    if (gruppe == 13) return;
    const int code = gruppe * 10000 + 4;
    if (const auto it = m.Ausgabe3D.find(code); it != m.Ausgabe3D.end()) m.Darstellung = it->second;

    if (gruppe == 15) {
        m_ansicht.DargestellterLastfall = lastfall == 1 ? nummer : 0;
        m.Redraw3D();
        if (schreiben != 0) {
            const std::string titel = LastBildTitel(nummer, lastfall);
            m_rtf.Absatz(0, "");
            CKelfDarstellung& d = m.Darstellung;
            const int symbolLast = d.SymbolLast;
            d.SymbolLast = 1;
            const auto [b, h] = BildPixelVon(d);
            if (const auto datei = SeitenDatei("last3d.png");
                datei && SpeichereBild3D(*datei, grafik::ModellAnsicht2D{}, b, h))
                m_rtf.SpaetesBild(*datei, BildBreiteCm(), kBildHoehe);
            m_rtf.BenutzerAbsatz(-12, titel);
            d.SymbolLast = symbolLast;
        }
        m_ansicht.DargestellterLastfall = 0;
        return;
    }

    const ErgebnisGruppe* g = Gruppe(gruppe);
    if (g == nullptr || (schreiben != 0 && FallUngueltig(nummer, lastfall))) return;
    const int nLF = m.AnzahlLastfaelle;
    const int nLK = static_cast<int>(m.Kollektive.size());
    const int fall =
        lastfall == 1 ? (nummer > 0 ? nummer - 1 : nLF) : (nummer > 0 ? nLF + nummer : nLF + nLK);
    if (schreiben == 0) ZeigeBildAnsicht(m, g->typ, fall);
    m.Redraw3D();
    if (schreiben == 0) return;
    m_ansicht.DargestellterLastfall = lastfall == 1 ? nummer : 0;
    ErgebnisBild3D(gruppe, g->typ, -1, fall, 0, ErgebnisBildTitel(gruppe, nummer, lastfall, true));
    if (gruppe == 71 && nummer == 0) {
        ErgebnisBild3D(gruppe, g->typ, -1, fall, 1,
                       Tr(lastfall == 1 ? "Bodenspannung min.[kN/m²] extremum Lastfälle"
                                        : "Bodenspannung min.[kN/m²] extremum Lastkollektive"));
    } else if (gruppe == 55 || gruppe == 56) {
        const bool v = gruppe == 56;
        ErgebnisBild3D(gruppe, v ? 22 : 21, -1, fall, 0,
                       Tr(v ? "Schubbewehrung durch Längseisen Rtg. v [cm²/m]"
                            : "Schubbewehrung durch Längseisen Rtg. u [cm²/m]") +
                           " " + FallText(nummer, lastfall, gruppe));
    }
    m_ansicht.DargestellterLastfall = 0;
}

}  // namespace kelf::bericht

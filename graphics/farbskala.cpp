#include "graphics/farbskala.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphics/ansicht2d.h"
#include "graphics/beschriftung.h"
#include "graphics/ergebnis2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"
#include "platform/vistra/scene2d.h"

namespace kelf::grafik {

int Skalenteilung(int anzahlFarben) {
    return std::clamp(anzahlFarben, 1, 33);
}

std::vector<std::string> SkalenBeschriftung(double vMin, double vMax, int anzahlFarben, double faktor,
                                            int nachkommastellen) {
    if (vMax < vMin) std::swap(vMin, vMax);
    const int n = Skalenteilung(anzahlFarben);
    const auto beschrifte = [&](int stellen) {
        std::vector<std::string> texte;
        texte.reserve(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) texte.push_back(Zahl((vMin + i * (vMax - vMin) / n) * faktor, stellen));
        return texte;
    };
    std::vector<std::string> texte = beschrifte(nachkommastellen);
    // A range that prints as zero stays as it is (drawn flat).
    if (texte.front() == texte.back()) return texte;
    // Each label gives the value of its boundary: a small range (a deflection of 0.03 cm in ten bands)
    // gets the decimals that tell neighbouring boundaries apart ("0.003, 0.006, …", not "0.00, 0.01,
    // 0.01"), never fewer than the tables'.
    const auto verschieden = [](const std::vector<std::string>& t) {
        return std::adjacent_find(t.begin(), t.end()) == t.end();
    };
    for (int stellen = std::max(nachkommastellen, 0) + 1; !verschieden(texte) && stellen <= 8; ++stellen)
        texte = beschrifte(stellen);
    return texte;
}

std::string StellenHinweis(const std::vector<std::string>& texte, int nachkommastellen, double spanne,
                           int anzahlFarben, double faktor, const std::string& einheit) {
    if (texte.empty()) return {};
    const std::string& t = texte.front();
    const std::size_t punkt = t.find('.');
    const int stellen = punkt == std::string::npos ? 0 : static_cast<int>(t.size() - punkt - 1);
    if (stellen <= std::max(nachkommastellen, 0)) return {};
    return Tx("Stufe") + " " + Zahl(std::fabs(spanne) / Skalenteilung(anzahlFarben) * faktor, stellen) + " " +
           einheit + ", " + Tx("daher") + " " + std::to_string(stellen) + " " + Tx("Stellen");
}

namespace {

void Balken(CVistra2D& g, const CKelfData& model, int art, double vMax, double vMin, double schriftFaktor) {
    const CKelfDarstellung& d = model.Darstellung;
    if (vMax < vMin) std::swap(vMin, vMax);
    const int n = Skalenteilung(d.DrawAnzColor);
    const double b = 0.1 * n, h = n;
    const std::array<double, 18> dreiecke{0, 0, vMin, b, 0, vMin, b, h, vMax,
                                          0, 0, vMin, 0, h, vMax, b, h, vMax};
    g.DrawIsoAreas(dreiecke, vMin, vMax, std::max(d.DrawAnzColor, 1), d.DrawGray);
    g.Refresh();
    const double halb = 0.5 * g.GetTextWidth(d.SchriftGroessePunkt, "1");
    const std::vector<std::string> texte =
        SkalenBeschriftung(vMin, vMax, d.DrawAnzColor, Anzeigefaktor(art), model.Nachkommastellen);
    const int groesse = Schriftgroesse(d.SchriftGroessePunkt, schriftFaktor);
    // A field that prints alike everywhere has one value, and one label says it.
    const std::size_t erstes = texte.front() == texte.back() ? texte.size() - 1 : 0;
    for (std::size_t i = erstes; i < texte.size(); ++i)
        g.DrawText(0.12 * n, static_cast<double>(i) - halb, 0, groesse, texte[i]);
    g.Refresh();
}

}  // namespace

void DrawFarbskala(CVistra2D& g, const CKelfData& model, int art, double vMax, double vMin,
                   double schriftFaktor) {
    const int n = Skalenteilung(model.Darstellung.DrawAnzColor);
    g.Clear();
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.SetViewWindow(0, -0.1 * n, n, 1.1 * n);
    g.SetPen(0, 0, 3, false);
    Balken(g, model, art, vMax, vMin, schriftFaktor);
}

LegendenMass BildschirmLegende(CVistra2D& g) {
    LegendenMass mass;
    // The legend graph's own pixels, which the page sized; a graph that keeps no size (a recording)
    // gets the print size.
    if (const auto* s = dynamic_cast<const vistra::Scene2D*>(&g); s != nullptr) {
        if (s->ClientWidth() > 0) mass.breitePx = s->ClientWidth();
        if (s->ClientHeight() > 0) mass.hoehePx = s->ClientHeight();
    }
    mass.schriftPunkt = kBildschirmSchriftPunkt;
    return mass;
}

void DrawVorschauLegende2D(CVistra2D* g, const CKelfData& model, int art, double vMax, double vMin,
                           int nichtBemessen) {
    if (g == nullptr) return;
    // The legend the pictures and `kelf draw --legend` carry, drawn into the page's legend graph: its
    // own coordinate system and window, so that the labels stand beside their bands in rising order
    // whatever the page's graph held before.
    DrawDruckLegende(*g, model, art, vMax, vMin, BildschirmLegende(*g), nichtBemessen);
}

void DrawVorschauZweifarbenLegende(CVistra2D* g, const CKelfData& model, int nachweisAnsicht) {
    if (g == nullptr) return;
    if (!DrawZweifarbenLegende(*g, model, nachweisAnsicht, BildschirmLegende(*g))) {
        g->Clear();
        g->Refresh();
    }
}

bool HatLegende(const CKelfData& model, const ErgebnisAnsicht& a) {
    return IstFeldArt(a.ErgebnisTyp) && !model.FEElemente.empty() && model.Darstellung.DrawTyp == 0 &&
           a.NachweisAnsicht < 0;
}

bool DrawLegende2D(CVistra2D& g, const CKelfData& model, const ErgebnisAnsicht& a,
                   std::span<const double> werte, double schriftFaktor, const LegendenMass* mass) {
    if (!HatLegende(model, a) || PruefeAnsicht(model, a)) return false;
    const Wertebereich b = Farbbereich(model, a, werte);
    if (mass != nullptr)
        DrawDruckLegende(g, model, a.ErgebnisTyp, b.vMax, b.vMin, *mass, AnzahlNichtBemessen(werte));
    else
        DrawFarbskala(g, model, a.ErgebnisTyp, b.vMax, b.vMin, schriftFaktor);
    return true;
}

std::vector<int> GedruckteGrenzen(int baender, double balkenHoehePx, double textHoehePx) {
    const int n = std::max(baender, 1);
    const double abstand = balkenHoehePx / n;
    // Every k-th boundary, k so that neighbouring labels stand a text height and a little apart.
    const int k = abstand > 0.0 ? std::max(1, static_cast<int>(std::ceil((textHoehePx + 1.0) / abstand))) : n;
    std::vector<int> grenzen;
    for (int i = 0; i < n; i += k)
        // The top label always stands; one too close below it gives way.
        if (i == 0 || (n - i) * abstand >= textHoehePx + 1.0) grenzen.push_back(i);
    grenzen.push_back(n);
    return grenzen;
}

void DrawDruckLegende(CVistra2D& g, const CKelfData& model, int art, double vMax, double vMin,
                      const LegendenMass& mass, int nichtBemessen) {
    const CKelfDarstellung& d = model.Darstellung;
    if (vMax < vMin) std::swap(vMin, vMax);
    const double b = std::max(mass.breitePx, 20), h = std::max(mass.hoehePx, 40);
    g.Clear();
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    // Drawing units are the picture's pixels.
    g.SetViewWindow(0, 0, b, h);
    g.SetPen(0, 0, 3, false);
    const int n = Skalenteilung(d.DrawAnzColor);
    const std::vector<std::string> texte =
        SkalenBeschriftung(vMin, vMax, d.DrawAnzColor, Anzeigefaktor(art), model.Nachkommastellen);
    std::string einheit = "[";
    einheit += Einheit(art);
    einheit += ']';
    const double rand = 2.0, balken = std::clamp(0.18 * b, 6.0, 16.0), luecke = 3.0;
    // The largest size at which the widest label fits beside the bar, and the unit over it.
    int punkt = std::max(mass.schriftPunkt, 5);
    const auto breite = [&](int p, const std::string& t) { return g.GetTextWidth(p, t); };
    for (; punkt > 5; --punkt) {
        double w = breite(punkt, einheit) - (balken + luecke);
        for (const std::string& t : texte) w = std::max(w, breite(punkt, t));
        if (rand + balken + luecke + w + rand <= b) break;
    }
    const double th = punkt * 96.0 / 72.0 * 1.15;  // a line's height in pixels
    // A text in lines that fit the width, broken at its blanks only where the width asks.
    const auto umbrochen = [&](const std::string& teil, std::vector<std::string>& zeilen) {
        std::string zeile;
        for (std::size_t p = 0; p <= teil.size();) {
            const std::size_t e = std::min(teil.find(' ', p), teil.size());
            const std::string wort = teil.substr(p, e - p);
            if (!zeile.empty() && breite(punkt, zeile + " " + wort) > b - 2.0 * rand) {
                zeilen.push_back(zeile);
                zeile.clear();
            }
            zeile += (zeile.empty() ? "" : " ") + wort;
            p = e + 1;
        }
        if (!zeile.empty()) zeilen.push_back(zeile);
    };
    // Nodes not designed: their mark and count stand under the bar, in lines that fit the width.
    std::vector<std::string> nb;
    if (nichtBemessen > 0)
        // "nicht bemessen:" over "7 Knoten".
        for (const std::string& teil :
             {Tx("nicht bemessen:"), std::to_string(nichtBemessen) + " " + Tx("Knoten")})
            umbrochen(teil, nb);
    // Labels in more decimals than the position's tables say so under the unit, with the band's step
    // that needs them: "0.049" beside tables of "0.05" would read as a value of its own.
    std::vector<std::string> hinweis;
    if (const std::string text =
            StellenHinweis(texte, model.Nachkommastellen, vMax - vMin, n, Anzeigefaktor(art), einheit);
        !text.empty())
        umbrochen(text, hinweis);
    // From the foot up: the lines of the count, a line's room apart (the picture moves texts that
    // touch), the mark with "n. b." beside it, and room for the bar's lowest label.
    const double kasten = std::max(th, 8.0), zeile = 1.4 * th;
    const double y0 = rand + 0.3 * th + static_cast<double>(nb.size()) * zeile, y1 = y0 + kasten;
    const double oben = h - rand - (2.0 + 1.2 * static_cast<double>(hinweis.size())) * th,
                 unten = nb.empty() ? rand + 0.5 * th : y1 + 1.3 * th;
    const std::array<double, 18> dreiecke{rand,          unten, vMin, rand + balken, unten, vMin,
                                          rand + balken, oben,  vMax, rand,          unten, vMin,
                                          rand,          oben,  vMax, rand + balken, oben,  vMax};
    g.DrawIsoAreas(dreiecke, vMin, vMax, std::max(d.DrawAnzColor, 1), d.DrawGray);
    g.SetPen(0, 0, 3, false);
    g.DrawRectangle(rand, unten, rand + balken, oben);
    g.DrawText(rand, h - rand - 0.8 * th, 0, punkt, einheit);
    for (std::size_t k = 0; k < hinweis.size(); ++k)
        g.DrawText(rand, h - rand - (2.0 + 1.2 * static_cast<double>(k)) * th, 0, punkt, hinweis[k]);
    // A field that prints alike everywhere has one value, and one label says it.
    const bool einheitlich = texte.front() == texte.back();
    for (const int i : GedruckteGrenzen(n, oben - unten, th)) {
        if (einheitlich && i != n) continue;
        const double y = unten + (oben - unten) * i / n;
        g.DrawLine(rand + balken, y, rand + balken + 2.0, y);
        // The label's middle level with its boundary (a text stands on its anchor).
        g.DrawText(rand + balken + luecke, y - 0.3 * th, 0, punkt, texte[static_cast<std::size_t>(i)]);
    }
    if (!nb.empty()) {
        // The mark as the picture draws it: grey, crossed.
        const std::array<double, 4> xs{rand, rand + kasten, rand + kasten, rand}, ys{y0, y0, y1, y1};
        g.SetPen(kNichtBemessenFarbe, 0, 0, true);
        g.DrawPolygon(xs, ys);
        g.SetPen(kNichtBemessenKreuz, 0, 3, false);
        g.DrawLine(rand, y0, rand + kasten, y1);
        g.DrawLine(rand, y1, rand + kasten, y0);
        g.SetPen(0, 0, 3, false);
        g.DrawRectangle(rand, y0, rand + kasten, y1);
        // Laid out line by line: the picture may not move them apart from their mark.
        g.KeepTexts(true);
        g.DrawText(rand + kasten + luecke, y0 + 0.1 * th, 0, punkt, kNichtBemessenKurz);
        for (std::size_t i = 0; i < nb.size(); ++i)
            g.DrawText(rand, y0 - (static_cast<double>(i) + 1.0) * zeile, 0, punkt, nb[i]);
        g.KeepTexts(false);
    }
    g.Refresh();
}

bool DrawZweifarbenLegende(CVistra2D& g, const CKelfData& model, int nachweis, const LegendenMass& mass) {
    if (nachweis != 0 && nachweis != 1) return false;
    const CKelfDarstellung& d = model.Darstellung;
    const double b = std::max(mass.breitePx, 20), h = std::max(mass.hoehePx, 40);
    g.Clear();
    g.SetCoordinateSystem(0, 0, 1, 0, 0, -1);
    g.SetViewWindow(0, 0, b, h);
    const int punkt = std::max(mass.schriftPunkt, 5);
    const double th = punkt * 96.0 / 72.0 * 1.15, rand = 2.0, kasten = std::max(th, 8.0);
    // Upper band first: the band above the sign limit is "needed" / positive.
    const std::array<const char*, 2> texte = nachweis == 0
                                                 ? std::array<const char*, 2>{"notwendig", "nicht notwendig"}
                                                 : std::array<const char*, 2>{"> 0", "<= 0"};
    g.DrawText(rand, h - rand - th, 0, punkt, Tx(nachweis == 0 ? "Verlegebereich" : "Hauptmoment"));
    for (int i = 0; i < 2; ++i) {
        const double y1 = h - rand - (2.5 + 2.0 * i) * th, y0 = y1 - kasten;
        const double v = i == 0 ? 1.0 : -1.0;
        const std::array<double, 18> dreiecke{rand, y0, v, rand + kasten, y0, v, rand + kasten, y1, v,
                                              rand, y0, v, rand,          y1, v, rand + kasten, y1, v};
        g.DrawIsoAreas(dreiecke, -1.0, 1.0, 2, d.DrawGray);
        g.SetPen(0, 0, 3, false);
        g.DrawRectangle(rand, y0, rand + kasten, y1);
        g.DrawText(rand + kasten + 3.0, y0 + 0.1 * th, 0, punkt, Tx(texte[static_cast<std::size_t>(i)]));
    }
    g.Refresh();
    return true;
}

}  // namespace kelf::grafik

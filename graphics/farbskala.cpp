#include "graphics/farbskala.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "graphics/ansicht2d.h"
#include "model/kelf_data.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

int Skalenteilung(int anzahlFarben) {
    return std::clamp(anzahlFarben, 1, 33);
}

std::vector<std::string> SkalenBeschriftung(double vMin, double vMax, int anzahlFarben, double faktor,
                                            int nachkommastellen) {
    if (vMax < vMin) std::swap(vMin, vMax);
    const int n = Skalenteilung(anzahlFarben);
    std::vector<std::string> texte;
    texte.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        texte.push_back(Zahl((vMin + i * (vMax - vMin) / n) * faktor, nachkommastellen));
    return texte;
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
    for (std::size_t i = 0; i < texte.size(); ++i)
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

void DrawVorschauLegende2D(CVistra2D* g, const CKelfData& model, int art, double vMax, double vMin,
                           double schriftFaktor) {
    if (g == nullptr) return;
    g->Clear();
    Balken(*g, model, art, vMax, vMin, schriftFaktor);
}

bool HatLegende(const CKelfData& model, const ErgebnisAnsicht& a) {
    return IstFeldArt(a.ErgebnisTyp) && !model.FEElemente.empty() && model.Darstellung.DrawTyp == 0 &&
           a.NachweisAnsicht < 0;
}

bool DrawLegende2D(CVistra2D& g, const CKelfData& model, const ErgebnisAnsicht& a,
                   std::span<const double> werte, double schriftFaktor) {
    if (!HatLegende(model, a) || PruefeAnsicht(model, a)) return false;
    const Wertebereich b = Farbbereich(model, a, werte);
    DrawFarbskala(g, model, a.ErgebnisTyp, b.vMax, b.vMin, schriftFaktor);
    return true;
}

}  // namespace kelf::grafik

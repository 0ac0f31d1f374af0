/*
 * Runs the slenderness check for deflections in two steps that the caller triggers in order. The
 * first rebuilds the model's deflection records, measures spans between the zero lines of the
 * normalised principal moments and stores a picture of them in the document. The second only
 * confirms the check, and does so only if records exist. The same node values feed both the span
 * computation and the picture, so the two agree.
 */
#include "evaluation/verformung_nachweis.h"

#include <algorithm>
#include <cmath>

#include "evaluation/nachweis_flags.h"
#include "graphics/beschriftung.h"
#include "graphics/ergebnis2d.h"
#include "graphics/ergebnis_bild.h"
#include "graphics/modell2d.h"
#include "graphics/nachweis_ansichten.h"
#include "graphics/nulllinien_spannweite.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/vistra/picture_options.h"
#include "platform/vistra/scene2d.h"

namespace kelf::nachweise {

std::vector<double> NormierteHauptmomente(const CKelfData& model) {
    return grafik::NormierteHauptmomente(model);
}

void ZeichneVerformungsbild(CKelfData& model, const std::vector<double>& knotenwerte, vistra::Scene2D& bild) {
    constexpr int kBreite = 800, kHoehe = 600;
    bild.SetClientArea(0, 0, kBreite, kHoehe);
    bild.SetInteractive(false);
    // The two signs and their zero lines over the slab as the result pictures show it: outline, lines,
    // supports, the axes, and the span li of each plate as the line it was measured along.
    grafik::BeginGraph2D(model, bild);
    // The sign field and the zero lines are drawn from one set of triangles, so the lines follow
    // the colour boundaries.
    const std::vector<double> dreiecke = grafik::FeldDreiecke(model, knotenwerte);
    grafik::DrawVorzeichenFeld(bild, dreiecke, 0);
    grafik::DrawNulllinien(bild, dreiecke);
    // The supports and lines show whatever the display settings of the screen say.
    struct Zurueck {
        // Holds the display settings as they were before the changes below and puts them back when
        // the function is left, also by an exception.
        CKelfDarstellung& d;
        const CKelfDarstellung alt;
        ~Zurueck() { d = alt; }
    } zurueck{model.Darstellung, model.Darstellung};
    model.Darstellung.SymbolAuflager = model.Darstellung.SchriftAuflager = model.Darstellung.SymbolLinie = 1;
    grafik::Ansicht2D ansicht;
    ansicht.SchriftFaktor = grafik::BildFaktor(kBreite, kHoehe);
    grafik::ErgebnisAnsicht nulllinien;
    nulllinien.NachweisAnsicht = 1;
    grafik::DrawAuflager2D(model, ansicht, bild, {});
    grafik::DrawErgebnisSchichten2D(model, ansicht, nulllinien, bild);
    const int schrift = grafik::Schriftgroesse(model.Darstellung.SchriftGroessePunkt, ansicht.SchriftFaktor);
    for (const CKelfVerformung& v : model.Verformungen) {
        // Records without a usable span, 0.1 m or less or NaN, get no line and no label.
        if (!(v.li > 0.1)) continue;
        const auto strecke = grafik::Spannweitenstrecke(model, v.XArray, v.YArray);
        if (!strecke) continue;
        const auto [x1, y1, x2, y2] = *strecke;
        bild.SetPen(0, 0, 3, true);
        bild.DrawLine(x1, y1, x2, y2);
        bild.DrawText(0.5 * (x1 + x2), 0.5 * (y1 + y2), 0, schrift, grafik::Fuelle("li = %.2lf m", {v.li}));
    }
    grafik::BildFenster(model, bild, false);
}

bool SpeichereVerformungsbild(CKelfData& model, const std::vector<double>& knotenwerte) {
    if (model.m_hDoc == 0) return false;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(model.m_hDoc);
    if (root == 0) return false;
    // The folder has to outlive the store call at the end, because the PNG is read from it there;
    // it is removed when this object goes out of scope.
    os::PrivateTempFolder ordner("kelf-verformung");
    if (!ordner.valid()) return false;
    vistra::Scene2D bild;
    ZeichneVerformungsbild(model, knotenwerte, bild);
    const std::filesystem::path datei = ordner.path() / "Verformung.png";
    // The picture is on disk before the document is touched, so a failed save leaves the earlier
    // picture in place.
    if (!bild.SaveAsFile(datei.string()).ok) return false;
    // The search starts again from the root after each deletion, since the deleted element's
    // handle can't be used to go on.
    for (QXDOM_HANDLE alt = QXDOM_FindFirstChild(root, "BildVerform"); alt != 0;
         alt = QXDOM_FindFirstChild(root, "BildVerform"))
        QXDOM_DeleteElement(alt);
    const QXDOM_HANDLE element = QXDOM_AddChildElement(root, "BildVerform");
    return element != 0 && QXDOM_StoreFileInAttr(element, "Bild", datei.string(), 1) == 1;
}

VerformungSchritt1 FuehreVerformungSchritt1(CKelfData& model, int anforderung) {
    VerformungSchritt1 s;
    // Without results the old records and the current view stay as they are, and the returned ok
    // is false.
    if (!model.HatErgebnisse()) return s;
    model.NachweisAnsicht = 1;
    model.Verformungen = CKelfList<CKelfVerformung>{};
    s.knotenwerte = NormierteHauptmomente(model);
    for (const CKelfRegion& r : model.Regionen) {
        if (r.IstLoch()) continue;
        CKelfVerformung v;
        v.Platte = model.Regionen.PosOf(&r);
        v.Typ = anforderung;
        v.Nummer = r.RegionsNummer;
        // The effective depth in cm: thickness 20 with bottom covers 3 and 4 gives 16.
        v.dicke = r.RegionDicke - std::max(r.RegionCux, r.RegionCuy);
        model.Verformungen.AddTail(std::move(v));
    }
    // Needs the records made above, and comes before the picture because that draws each record's
    // li.
    s.spannweiten = grafik::BerechneNulllinienSpannweiten(model, s.knotenwerte);
    s.bildGespeichert = SpeichereVerformungsbild(model, s.knotenwerte);
    // A picture that could not be stored does not fail the step; bildGespeichert reports it
    // separately.
    s.ok = true;
    return s;
}

bool FuehreVerformungSchritt2(CKelfData& model) {
    // An empty list means step 1 has left nothing to confirm, so the flag and the view stay
    // unchanged.
    if (model.Verformungen.IsEmpty()) return false;
    model.NachweisAnsicht = 0;
    SetzeNachweisFlag(model, NachweisArt::Verformung);
    return true;
}

}  // namespace kelf::nachweise

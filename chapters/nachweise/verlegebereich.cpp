#include "chapters/nachweise/verlegebereich.h"

#include <algorithm>
#include <cmath>

#include "chapters/ausgabe/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"

namespace kelf::nachweise {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgNachweise");
}

}  // namespace

BereichErgebnis AddVerlegebereich(CKelfData& model, double x1, double y1, double x2, double y2, int nummer,
                                  int wkid, const std::function<bool(CKelfVerlegebereich&)>& bestaetige) {
    BereichErgebnis e;
    if (std::fabs(x2 - x1) <= 1e-6 || std::fabs(y2 - y1) <= 1e-6) {
        ui::MessageBox(T("Verlegebereich ohne Breite oder Höhe wird nicht angelegt!"));
        return e;
    }
    CKelfVerlegebereich b;
    int groesste = 0;
    for (const CKelfVerlegebereich& v : model.Verlegebereiche) groesste = std::max(groesste, v.Nummer);
    b.Nummer = nummer > 0 ? nummer : groesste + 1;
    b.StartX = x1;
    b.StartY = y1;
    b.DeltaX = x2 - x1;
    b.DeltaY = y2 - y1;
    b.Draw = 1;
    b.wkid = wkid;
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2), ymin = std::min(y1, y2),
                 ymax = std::max(y1, y2);
    const int fall = model.Ergebnis.SlotCombinationExtremum();
    for (std::size_t i = 0; i < model.FEKnoten.size(); ++i) {
        const CKelfFEKnoten& k = model.FEKnoten[i];
        if (!(k.x > xmin && k.x < xmax && k.y > ymin && k.y < ymax)) continue;
        CKelfVerlegeKnoten eintrag;
        eintrag.Knoten = static_cast<std::int32_t>(i);
        b.Knotendaten.push_back(eintrag);
        const int n = static_cast<int>(i);
        b.asu_req_u = std::max(b.asu_req_u, model.Ergebnis.Get(n, fall, 17));
        b.asu_req_v = std::max(b.asu_req_v, model.Ergebnis.Get(n, fall, 18));
        b.aso_req_u = std::max(b.aso_req_u, model.Ergebnis.Get(n, fall, 19));
        b.aso_req_v = std::max(b.aso_req_v, model.Ergebnis.Get(n, fall, 20));
        b.ass_req_u = std::max(b.ass_req_u, model.Ergebnis.Get(n, fall, 23));
        b.ass_req_v = std::max(b.ass_req_v, model.Ergebnis.Get(n, fall, 24));
    }
    if (b.Knotendaten.empty()) {
        ui::MessageBox(T("Verlegebereich ausserhalb der Geometrie!"));
        return e;
    }
    if (bestaetige && !bestaetige(b)) return e;
    b.Fertig = 1;
    b.Gerechnet = 1;
    model.Verlegebereiche.AddTail(b);
    e.ok = true;
    e.nummer = b.Nummer;
    return e;
}

bool LoescheVerlegebereich(CKelfData& model, int nummer) {
    CKelfVerlegebereich* b =
        model.Verlegebereiche.Find([&](const CKelfVerlegebereich& v) { return v.Nummer == nummer; });
    if (b == nullptr) return false;
    return model.Verlegebereiche.RemoveAt(model.Verlegebereiche.PosOf(b));
}

bool HatVorgabe(const CKelfVerlegebereich& b) {
    for (const int d : {b.asu_idDurch_u, b.asu_idDurch_v, b.aso_idDurch_u, b.aso_idDurch_v})
        if (d >= 0) return true;
    return false;
}

}  // namespace kelf::nachweise

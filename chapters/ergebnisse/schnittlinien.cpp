#include "chapters/ergebnisse/schnittlinien.h"

#include <algorithm>
#include <cmath>

#include "chapters/ausgabe/ausgabe_text.h"
#include "graphics/ergebnis_ansicht.h"
#include "graphics/schnitt_diagramm.h"
#include "platform/ui/message_service.h"

namespace kelf::ergebnisse {

namespace {

std::string T(std::string_view text) {
    return ausgabe::Tr(text, "CKelfDlgErgebnisse");
}

}  // namespace

CKelfSchnittlinie* FindeSchnittlinie(CKelfData& model, int nummer) {
    return model.Schnittlinien.Find([&](const CKelfSchnittlinie& s) { return s.Nummer == nummer; });
}

SchnittErgebnis AddSchnittlinie(CKelfData& model, double x1, double y1, double x2, double y2, int nummer) {
    SchnittErgebnis e;
    if (!model.HatErgebnisse()) return e;
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L < 0.001) {
        ui::MessageBox(T("Schnittlinie mit Länge < 0.001 wird nicht dargestellt!"));
        return e;
    }
    if (nummer > 0 && FindeSchnittlinie(model, nummer) == nullptr) return e;
    CKelfSchnittlinie linie;
    linie.StartX = x1;
    linie.StartY = y1;
    linie.EndeX = x2;
    linie.EndeY = y2;
    // The crossings with the mesh, with any result that can be drawn: they depend on the mesh only.
    grafik::ErgebnisAnsicht netz;
    netz.ErgebnisTyp = 1;
    netz.ErgebnisFall = 0;
    grafik::BerechneSchnittProben(model, netz, linie);
    if (linie.Laengendaten.empty()) {
        ui::MessageBox(T("Schnittlinie ausserhalb der Geometrie!"));
        return e;
    }
    const double s0 = linie.Laengendaten.front() / L, s1 = linie.Laengendaten.back() / L;
    linie.StartX = x1 + s0 * (x2 - x1);
    linie.StartY = y1 + s0 * (y2 - y1);
    linie.EndeX = x1 + s1 * (x2 - x1);
    linie.EndeY = y1 + s1 * (y2 - y1);
    grafik::ErgebnisAnsicht aktuell;
    aktuell.ErgebnisTyp = model.ErgebnisKomponente;
    aktuell.ErgebnisFall = model.ErgebnisFall;
    if (!grafik::BerechneSchnittProben(model, aktuell, linie)) {
        // No result chosen yet: the crossings stay, the values come with the first choice.
        grafik::BerechneSchnittProben(model, netz, linie);
        linie.Ergebnisdaten.assign(linie.Ergebnisdaten.size(), 0.0);
    }
    if (nummer > 0) {
        linie.Nummer = nummer;
        *FindeSchnittlinie(model, nummer) = linie;
    } else {
        int groesste = 0;
        for (const CKelfSchnittlinie& s : model.Schnittlinien) groesste = std::max(groesste, s.Nummer);
        linie.Nummer = groesste + 1;
        model.Schnittlinien.AddTail(linie);
    }
    e.ok = true;
    e.nummer = linie.Nummer;
    return e;
}

bool LoescheSchnittlinie(CKelfData& model, int nummer) {
    CKelfSchnittlinie* s = FindeSchnittlinie(model, nummer);
    if (s == nullptr) return false;
    model.Schnittlinien.RemoveAt(model.Schnittlinien.PosOf(s));
    if (model.SchnittlinieAnsicht == nummer) model.SchnittlinieAnsicht = 0;
    return true;
}

}  // namespace kelf::ergebnisse

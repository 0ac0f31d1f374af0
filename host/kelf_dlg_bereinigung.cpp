// Model maintenance of the main dialog's tab switch (declared in
// host/kelf_dlg.h): line angles, coincident points and lines, free points
// outside every plate, and the self-weight load of a new slab.
//
// Coordinates in m. Two points coincide when X and Y both differ by less
// than 1e-6 m. Number lists of supports and loads change by whole entries only.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/kelf_dlg.h"
#include "model/editing/liste_text.h"
#include "model/kelf_geometrie.h"
#include "model/kelf_liste.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace {

constexpr double kGleichePunkte = 1e-6;  // m
constexpr double kEigengewicht = 25.0;   // kN/m³, reinforced concrete

std::string Uebersetze(const char* text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg", text);
}

// Replaces the entry `alt` by `neu` in a number list; an entry `neu` already
// present is not repeated. Lists without `alt` stay as written.
void ErsetzeEintrag(std::string& liste, int alt, int neu) {
    if (!kelf::ListeEnthaelt(liste, alt)) return;
    std::vector<int> zahlen;
    for (const int z : kelf::ParseListe(liste)) {
        const int n = z == alt ? neu : z;
        if (std::find(zahlen.begin(), zahlen.end(), n) == zahlen.end()) zahlen.push_back(n);
    }
    liste = kelf::ListeText(zahlen);
}

void EntferneEintrag(std::string& liste, int nummer) {
    kelf::ListeFiltern(liste, [nummer](int z) { return z != nummer; });
}

bool NenntPunkte(const CKelfLast& l) {
    return l.LastTyp == CKelfLast::kPunktlast || l.IstGeometrisch();
}

}  // namespace

void CKelfDlg::UpdateLinienWinkel() {
    for (CKelfLinie& l : m_model.Linien) l.Winkel = kelf::LinienWinkel(l);
}

int CKelfDlg::DeletePunkteAusserhalb() {
    CKelfData& m = m_model;

    // 1. Coincident points: lines, supports and loads move to the first one.
    for (CKelfPunkt& p : m.Punkte) {
        const double x = p.X.GetValue(), y = p.Y.GetValue();
        std::vector<const CKelfPunkt*> doppelte;
        bool danach = false;
        for (const CKelfPunkt& q : m.Punkte) {
            if (&q == &p) {
                danach = true;
                continue;
            }
            if (danach && std::abs(q.X.GetValue() - x) < kGleichePunkte &&
                std::abs(q.Y.GetValue() - y) < kGleichePunkte)
                doppelte.push_back(&q);
        }
        const CKelfListPos<CKelfPunkt> erster = m.Punkte.PosOf(&p);
        for (const CKelfPunkt* d : doppelte) {
            for (CKelfLinie& l : m.Linien) {
                if (l.StartPunkt.Get() == d) l.StartPunkt = erster;
                if (l.EndPunkt.Get() == d) l.EndPunkt = erster;
            }
            for (CKelfAuflager& a : m.Auflager)
                if (a.AuflagerTyp == CKelfAuflager::kPunktlager)
                    ErsetzeEintrag(a.Liste, d->PunktNummer, p.PunktNummer);
            for (CKelfLast& l : m.Lasten)
                if (NenntPunkte(l)) ErsetzeEintrag(l.Liste, d->PunktNummer, p.PunktNummer);
            m.Punkte.Remove(d);
        }
    }

    // 2. Duplicate lines (the same two points, either direction).
    for (CKelfLinie& l : m.Linien) {
        std::vector<const CKelfLinie*> doppelte;
        bool danach = false;
        for (const CKelfLinie& k : m.Linien) {
            if (&k == &l) {
                danach = true;
                continue;
            }
            const bool gleich = (k.StartPunkt == l.StartPunkt && k.EndPunkt == l.EndPunkt) ||
                                (k.StartPunkt == l.EndPunkt && k.EndPunkt == l.StartPunkt);
            if (danach && gleich && !l.StartPunkt.IsNull() && !l.EndPunkt.IsNull()) doppelte.push_back(&k);
        }
        for (const CKelfLinie* d : doppelte) {
            for (CKelfRegion& r : m.Regionen)
                for (std::int32_t& nr : r.RegLinienNummer)
                    if (nr == d->LinienNummer) nr = l.LinienNummer;
            for (CKelfAuflager& a : m.Auflager)
                if (a.AuflagerTyp == CKelfAuflager::kLinienlager)
                    ErsetzeEintrag(a.Liste, d->LinienNummer, l.LinienNummer);
            for (CKelfLast& last : m.Lasten)
                if (last.LastTyp == CKelfLast::kLinienlast)
                    ErsetzeEintrag(last.Liste, d->LinienNummer, l.LinienNummer);
            m.Linien.Remove(d);
        }
    }

    // 3. Free points (end of no line) outside every plate. A point on a
    // plate's outline is inside; a point only geometric loads use stays.
    std::vector<const CKelfPunkt*> ausserhalb;
    for (const CKelfPunkt& p : m.Punkte) {
        const bool frei = m.Linien.Find([&p](const CKelfLinie& l) {
            return l.StartPunkt.Get() == &p || l.EndPunkt.Get() == &p;
        }) == nullptr;
        if (!frei || m.IsGeomLastPunkt(p.PunktNummer) != 0) continue;
        if (m.FindRegionForPunkt(p) == nullptr) ausserhalb.push_back(&p);
    }
    if (ausserhalb.empty()) return 0;

    // 4. Deleting is the user's decision, asked once; the default keeps them.
    std::string nummern;
    for (const CKelfPunkt* p : ausserhalb)
        nummern += (nummern.empty() ? "" : ", ") + std::to_string(p->PunktNummer);
    std::string text = Uebersetze(
        "Folgende Punkte liegen außerhalb aller Platten: %s\nSollen sie gelöscht werden? Lasten und Lager "
        "verlieren dann diese Punkte.");
    if (const auto pos = text.find("%s"); pos != std::string::npos) text.replace(pos, 2, nummern);
    const ui::MsgAnswer antwort =
        ui::MessageService::instance().show(text, Uebersetze("Punkte außerhalb"), ui::MsgButtons::YesNo,
                                            ui::MsgIcon::Question, ui::MsgAnswer::No);
    if (antwort != ui::MsgAnswer::Yes) return 0;

    for (const CKelfPunkt* p : ausserhalb) {
        const int nr = p->PunktNummer;
        for (CKelfLast& l : m.Lasten)
            if (l.LastTyp == CKelfLast::kPunktlast) EntferneEintrag(l.Liste, nr);
        for (CKelfAuflager& a : m.Auflager)
            if (a.AuflagerTyp == CKelfAuflager::kPunktlager) EntferneEintrag(a.Liste, nr);
        m.Punkte.Remove(p);
    }
    return static_cast<int>(ausserhalb.size());
}

void CKelfDlg::SetzeEigengewicht() {
    m_model.CountLastfaelle();
    if (m_model.AnzahlLastfaelle >= 1) return;
    CKelfLast last;
    last.LastNummer = 1;
    last.LastFallnummer = 1;
    last.LastTyp = CKelfLast::kVolumenlast;
    last.Pza = kEigengewicht;
    last.Pze = 0.0;
    last.Lasttext = Uebersetze("Eigengewicht");
    std::vector<int> platten;
    for (const CKelfRegion& r : m_model.Regionen)
        if (!r.IstLoch()) platten.push_back(r.RegionsNummer);
    last.Liste = kelf::ListeText(platten);
    m_model.Lasten.AddTail(std::move(last));
    m_model.CountLastfaelle();
}

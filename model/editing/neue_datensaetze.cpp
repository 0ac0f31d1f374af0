/*
 * Makes the numbers and records that editing operations append to the model. A new region or load
 * number is one above the highest found, so gaps below it are not filled. Outlines are built in
 * two steps: PunktAn gives the list position of each corner, and NeueLinie stores two such
 * positions in the line it appends.
 */
#include "model/editing/neue_datensaetze.h"

#include <algorithm>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/linien_geometrie.h"
#include "model/kelf_data.h"
#include "model/kelf_liste.h"
#include "model/kelf_objekt_id.h"

// Load and bedding lists count as well as the regions themselves. With regions 1 and 2 and an area
// load still naming 5 the result is 6, so a new region does not pick up that load.
int CKelfEingabe::NeueRegionsNummer() const {
    int hoechste = 0;
    for (const CKelfRegion& r : Regionen) hoechste = std::max(hoechste, static_cast<int>(r.RegionsNummer));
    auto ausListe = [&hoechste](const std::string& liste) {
        for (const int n : kelf::ParseListe(liste)) hoechste = std::max(hoechste, n);
    };
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kFlaechenlast || l.LastTyp == CKelfLast::kVolumenlast ||
            l.LastTyp == CKelfLast::kTemperaturlast)
            ausListe(l.Liste);
    for (const CBettungsWerte& w : Bettung.Werte) ausListe(w.RegionsListe);
    return hoechste + 1;
}

namespace kelf {

int NeueLastNummer(const CKelfData& model) {
    int hoechste = 0;
    for (const CKelfLast& l : model.Lasten) hoechste = std::max(hoechste, static_cast<int>(l.LastNummer));
    return hoechste + 1;
}

CKelfListPos<CKelfPunkt> PunktAn(CKelfData& model, const EbenenPunkt& p) {
    if (CKelfPunkt* vorhanden =
            model.Punkte.Find([&p](const CKelfPunkt& q) { return GleicherPunkt(PunktLage(q), p); }))
        return model.Punkte.PosOf(vorhanden);
    const int nummer = model.AddPunkt(p.x, p.y);
    CKelfPunkt* neu = model.Punkte.GetTail();
    neu->PunktUID = ObjektId(nummer, kObjektPunkt);
    return model.Punkte.PosOf(neu);
}

CKelfLinie& NeueLinie(CKelfData& model, const CKelfListPos<CKelfPunkt>& a, const CKelfListPos<CKelfPunkt>& b,
                      int r1, int r2) {
    CKelfLinie l;
    l.LinienNummer = model.NeueLinienNummer();
    l.LinienUID = ObjektId(l.LinienNummer, kObjektLinie);
    l.Region1 = r1;
    l.Region2 = r2;
    l.StartPunkt = a;
    l.EndPunkt = b;
    // Needs both end points set, because angle and length come from them.
    RechneLinienMasse(l);
    model.Linien.AddTail(std::move(l));
    return *model.Linien.GetTail();
}

}  // namespace kelf

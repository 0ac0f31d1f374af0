#include "model/editing/linien_teilung_folgen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/editing/ebenen_geometrie.h"
#include "model/editing/liste_text.h"
#include "model/editing/neue_datensaetze.h"
#include "model/kelf_data.h"
#include "model/kelf_liste.h"
#include "model/kelf_objekt_id.h"

void CKelfData::AddLinieToLinienlager(int alteLinie, int neueLinie) {
    // Every support on the old line: one left out would lose the second half
    // of its line.
    for (CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kLinienlager && kelf::ListeEnthaelt(a.Liste, alteLinie) &&
            !kelf::ListeEnthaelt(a.Liste, neueLinie))
            kelf::ListeAnhaengen(a.Liste, neueLinie);
}

void CKelfData::SplitLinienlasten(int alteLinie, int neueLinie) {
    const CKelfLinie* alt = GetLinie(alteLinie);
    const CKelfLinie* neu = GetLinie(neueLinie);
    // Parameter of the split point on the old line as it was (0 at its start,
    // 1 at the new line's end).
    double t = 0.5;
    if (alt != nullptr && neu != nullptr && !alt->StartPunkt.IsNull() && !neu->StartPunkt.IsNull() &&
        !neu->EndPunkt.IsNull())
        t = kelf::Parameter(kelf::PunktLage(*neu->StartPunkt.Get()), kelf::PunktLage(*alt->StartPunkt.Get()),
                            kelf::PunktLage(*neu->EndPunkt.Get()));

    // The loads as they stand before the first new one is appended.
    std::vector<CKelfLast*> lasten;
    for (CKelfLast& l : Lasten) lasten.push_back(&l);
    std::vector<const CKelfLast*> entfernen;
    for (CKelfLast* l : lasten) {
        if (l->LastTyp != CKelfLast::kLinienlast) continue;
        std::vector<int> zahlen = kelf::ParseListe(l->Liste);
        const auto it = std::find(zahlen.begin(), zahlen.end(), alteLinie);
        if (it == zahlen.end()) continue;
        if (std::fabs(l->Pza - l->Pze) < kelf::kTrapezGrenze) {
            if (std::find(zahlen.begin(), zahlen.end(), neueLinie) == zahlen.end())
                kelf::ListeAnhaengen(l->Liste, neueLinie);
            continue;
        }
        const double v = l->Pza.GetValue() + (l->Pze.GetValue() - l->Pza.GetValue()) * t;
        auto neueLast = [&](int linie) {
            CKelfLast n;
            n.LastNummer = kelf::NeueLastNummer(*this);
            n.LastUID = kelf::ObjektId(n.LastNummer, kelf::kObjektLast);
            n.LastFallnummer = l->LastFallnummer;
            n.Lasttext = l->Lasttext;
            n.LastTyp = l->LastTyp;
            n.Pza = l->Pza;
            n.Pze = l->Pze;
            n.Liste = std::to_string(linie);
            return n;
        };
        CKelfLast erste = neueLast(alteLinie);
        erste.Pze = v;
        Lasten.AddTail(std::move(erste));
        CKelfLast zweite = neueLast(neueLinie);
        zweite.Pza = v;
        Lasten.AddTail(std::move(zweite));
        zahlen.erase(it);
        if (zahlen.empty())
            entfernen.push_back(l);
        else
            l->Liste = kelf::ListeText(zahlen);
    }
    for (const CKelfLast* l : entfernen) Lasten.Remove(l);
}

namespace kelf {

void BalkenAufNeueLinie(CKelfData& model, int alteLinie, int neueLinie) {
    for (CKelfBalken& b : model.Balken)
        if (ListeEnthaelt(b.Liste, alteLinie) && !ListeEnthaelt(b.Liste, neueLinie))
            ListeAnhaengen(b.Liste, neueLinie);
}

}  // namespace kelf

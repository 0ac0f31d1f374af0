#include "chapters/system/hintergrund_uebernahme.h"

#include <vector>

#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace kelf::system {

void UebernimmHintergrund(CKelfData& model, const Hintergrund& zeichnung) {
    model.DXFLinien.RemoveAll();
    model.DXFPunkte.RemoveAll();
    std::vector<CKelfListPos<CKelfDXFPunkt>> positionen;
    positionen.reserve(zeichnung.punkte.size());
    std::int32_t nummer = 0;
    for (const HintergrundPunkt& p : zeichnung.punkte) {
        CKelfDXFPunkt d;
        d.DXFPunktNummer = ++nummer;
        d.DXFPunktUID = ObjektId(nummer, kObjektDXFPunkt);
        d.DXFPunktColor = p.farbe;
        d.X = p.x;
        d.Y = p.y;
        positionen.push_back(model.DXFPunkte.AddTail(std::move(d)));
    }
    nummer = 0;
    for (const HintergrundLinie& l : zeichnung.linien) {
        CKelfDXFLinie d;
        d.DXFLinienNummer = ++nummer;
        d.StartDXFPunkt = positionen.at(l.von);
        d.EndDXFPunkt = positionen.at(l.bis);
        d.DXFLinienColor = l.farbe;
        model.DXFLinien.AddTail(std::move(d));
    }
}

}  // namespace kelf::system

#include "graphics/auswahl_regeln.h"

#include <cmath>

#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"

namespace kelf::grafik {

int Schriftgroesse(int einstellung, double schriftFaktor) {
    const double f = (std::isfinite(schriftFaktor) && schriftFaktor > 0.0) ? schriftFaktor : 1.0;
    return static_cast<int>(einstellung / f);
}

namespace {

// The delete filter of each pickable kind, -1 for kinds without one.
int LoeschFilter(int objektTyp) {
    switch (objektTyp) {
        case kObjektPunkt:
        case kObjektDXFPunkt:
            return 11;
        case kObjektLinie:
            return 12;
        case kObjektRegion:
            return 13;
        case kObjektAuflager:
        case kObjektBalken:  // beams stay pickable while supports are deleted
            return 14;
        case kObjektLast:
            return 15;
        default:
            return -1;
    }
}

bool In(int wert, std::initializer_list<int> liste) {
    for (const int w : liste)
        if (w == wert) return true;
    return false;
}

}  // namespace

bool Waehlbar(int objektTyp, int auswahlmodus) {
    if (objektTyp == kObjektSchnittlinie) return false;
    if (objektTyp == kObjektMasskette) return auswahlmodus == 0 || auswahlmodus == 17;
    // The support, averaging-form and load inputs collect points, lines and plates: a support's or a
    // load's symbol under the click would swallow it (an arrow on a plate's centre took the click meant
    // for the plate), so the click reaches what lies beneath.
    if ((auswahlmodus == 20 || auswahlmodus == 21 || auswahlmodus == 30) &&
        (objektTyp == kObjektAuflager || objektTyp == kObjektLast))
        return false;
    // The punching pick takes a point: a column is a point under its support's symbol and often under a
    // load's arrow on the plate's centre, and either took the click meant for the point.
    if (auswahlmodus == 22) return objektTyp == kObjektPunkt;
    // The multi-selection for deleting (16) picks objects of every kind it can delete.
    if (auswahlmodus < 10 || auswahlmodus > 19 || auswahlmodus == 16) return true;
    return auswahlmodus == LoeschFilter(objektTyp);
}

std::vector<std::int32_t> HervorgehobeneIds(const CKelfData& model, const Ansicht2D& a) {
    std::vector<std::int32_t> ids;
    if (a.AuswahlId <= 0) return ids;
    const int typ = ObjektTyp(a.AuswahlId), nr = ObjektNummer(a.AuswahlId), m = a.Auswahlmodus;
    bool markiert = false;
    switch (typ) {
        case kObjektPunkt:
            markiert = !In(m, {2, 3, 12, 13}) && model.GetPunkt(nr) != nullptr;
            break;
        case kObjektLinie:
            markiert = !In(m, {1, 4, 11, 13}) && model.GetLinie(nr) != nullptr;
            break;
        case kObjektRegion:
            markiert = In(m, {0, 4, 13}) && model.GetRegion(nr) != nullptr;
            break;
        case kObjektAuflager:
            markiert = In(m, {0, 14});
            break;
        case kObjektLast:
            markiert = In(m, {0, 15});
            break;
        case kObjektMasskette:
            markiert = m == 17;
            break;
        default:
            break;
    }
    if (markiert) ids.push_back(a.AuswahlId);
    const auto existiert = [&](int id) {
        return ObjektTyp(id) == kObjektPunkt ? model.GetPunkt(ObjektNummer(id)) != nullptr
                                             : model.GetLinie(ObjektNummer(id)) != nullptr;
    };
    if (m == 20)
        for (const int id : a.AuflagerAuswahl)
            if (existiert(id)) ids.push_back(id);
    if (m == 21)
        for (const int id : a.AuflagerAuswahl)
            if (ObjektTyp(id) == kObjektLinie && existiert(id)) ids.push_back(id);
    if (m == 30)
        for (const int id : a.LastAuswahl)
            if ((ObjektTyp(id) == kObjektPunkt || ObjektTyp(id) == kObjektLinie) && existiert(id))
                ids.push_back(id);
    return ids;
}

}  // namespace kelf::grafik

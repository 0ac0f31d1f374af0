// Supports and loads made from the objects picked in the graphic input, and
// deleting single supports and loads.
//
// Picked ids: number × 9 + type (model/kelf_objekt_id.h); id 0 is the
// background pick that ends an input. New supports are rigid in vz and free in
// rx, ry (stiffness -1 rigid, 0 free); new loads carry 5 (kN, kN/m, kN/m²) as
// a value the user edits, the self weight 25 kN/m³.

#include <algorithm>
#include <string>
#include <vector>

#include "model/belastung/lasten_bearbeitung.h"
#include "model/editing/auflager_bearbeitung.h"
#include "model/editing/edit_meldung.h"
#include "model/editing/liste_text.h"
#include "model/editing/punkte_linien.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "model/lastfall_grenze.h"

namespace {

// The numbers of the picked objects of one type in pick order, each once.
std::vector<int> Nummern(const std::vector<std::int32_t>& ids, int typ) {
    std::vector<int> n;
    for (const std::int32_t id : ids) {
        if (id <= 0 || kelf::ObjektTyp(id) != typ) continue;
        const int nummer = kelf::ObjektNummer(id);
        if (std::find(n.begin(), n.end(), nummer) == n.end()) n.push_back(nummer);
    }
    return n;
}

// The first picked object of the types that names no record any more; 0 when
// every pick is sound.
int FehlendesObjekt(const CKelfData& m, const std::vector<std::int32_t>& ids,
                    std::initializer_list<int> typen) {
    for (const std::int32_t id : ids) {
        if (id <= 0) continue;
        const int typ = kelf::ObjektTyp(id);
        if (std::find(typen.begin(), typen.end(), typ) == typen.end()) continue;
        const int n = kelf::ObjektNummer(id);
        const bool da = (typ == kelf::kObjektPunkt && m.GetPunkt(n) != nullptr) ||
                        (typ == kelf::kObjektLinie && m.GetLinie(n) != nullptr) ||
                        (typ == kelf::kObjektRegion && m.GetRegion(n) != nullptr);
        if (!da) return id;
    }
    return 0;
}

kelf::EditErgebnis FehlendAbgelehnt(int id) {
    static constexpr const char* kArt[] = {"Punkt %d", "Linie %d", "Bereich %d"};
    const std::string was = kelf::EditText(kArt[kelf::ObjektTyp(id)], kelf::ObjektNummer(id));
    return kelf::Ablehnung(
        was + ": " + kelf::EditText("Das gewählte Objekt ist nicht mehr vorhanden. Nichts wurde angelegt."));
}

}  // namespace

kelf::EditErgebnis CKelfData::AddAuflagerFromSelection() {
    // Only points and lines carry supports; a region or load picked on the way
    // is no line.
    if (const int fehlt = FehlendesObjekt(*this, MultiSelektion, {kelf::kObjektPunkt, kelf::kObjektLinie}))
        return FehlendAbgelehnt(fehlt);
    const std::vector<int> punkte = Nummern(MultiSelektion, kelf::kObjektPunkt);
    const std::vector<int> linien = Nummern(MultiSelektion, kelf::kObjektLinie);
    int naechste = 1;
    for (const CKelfAuflager& a : Auflager) naechste = std::max(naechste, a.AuflagerNummer + 1);
    kelf::EditErgebnis e;
    auto neu = [&](std::int32_t typ, const std::vector<int>& liste) {
        CKelfAuflager a;
        a.AuflagerTyp = typ;
        a.AuflagerNummer = naechste++;
        a.AuflagerUID = kelf::ObjektId(a.AuflagerNummer, kelf::kObjektAuflager);
        a.vz = -1.0;
        a.rx = 0.0;
        a.ry = 0.0;
        a.AuflagerExport = 1;
        a.Liste = kelf::ListeText(liste);
        if (e.nummer == 0) e.nummer = a.AuflagerNummer;
        Auflager.AddTail(std::move(a));
    };
    if (!punkte.empty()) neu(CKelfAuflager::kPunktlager, punkte);
    if (!linien.empty()) neu(CKelfAuflager::kLinienlager, linien);
    kelf::ZeigeAenderung(*this);
    return e;
}

kelf::EditErgebnis CKelfData::AddLastFromSelection() {
    if (const int fehlt = FehlendesObjekt(*this, GrafikSelektion,
                                          {kelf::kObjektPunkt, kelf::kObjektLinie, kelf::kObjektRegion}))
        return FehlendAbgelehnt(fehlt);
    CountLastfaelle();
    kelf::EditErgebnis e;
    int nummer = 0, fall = 0;
    for (const CKelfLast& l : Lasten) {
        nummer = std::max(nummer, static_cast<int>(l.LastNummer));
        fall = std::max(fall, static_cast<int>(l.LastFallnummer));
    }
    struct Art {
        int objekt;
        std::int32_t typ;
        double pza, pze;
    };
    static constexpr Art kArten[] = {{kelf::kObjektPunkt, CKelfLast::kPunktlast, 5.0, 0.0},
                                     {kelf::kObjektLinie, CKelfLast::kLinienlast, 5.0, 5.0},
                                     {kelf::kObjektRegion, CKelfLast::kFlaechenlast, 5.0, 0.0}};
    // The first load case of a slab is its self weight over every plate.
    const std::string platten = AnzahlLastfaelle < 1 ? kelf::belastung::AllePlatten(*this) : std::string();
    int neueFaelle = platten.empty() ? 0 : 1;
    for (const Art& art : kArten)
        if (!Nummern(GrafikSelektion, art.objekt).empty()) ++neueFaelle;
    // Each new load opens a load case of its own; one beyond the last the calculation addresses would
    // only be refused at saving, with all the input made since. Nothing of this pick is made then.
    if (neueFaelle > 0 && fall + neueFaelle > kelf::kHoechsterLastfall)
        return kelf::Ablehnung(
            kelf::EditText("Die Last wurde nicht angelegt: eine Position hat höchstens "
                           "%d Lastfälle, jede neue Last öffnet einen eigenen Lastfall.",
                           kelf::kHoechsterLastfall));
    bool eigengewicht = false;
    if (!platten.empty()) {
        CKelfLast g;
        g.LastNummer = ++nummer;
        g.LastFallnummer = ++fall;
        g.LastTyp = CKelfLast::kVolumenlast;
        g.Pza = 25.0;
        g.Pze = 0.0;
        g.Lasttext = kelf::EditText("Eigengewicht");
        g.LastUID = kelf::ObjektId(g.LastNummer, kelf::kObjektLast);
        g.Liste = platten;
        Lasten.AddTail(std::move(g));
        eigengewicht = true;
        e.nummer = nummer;
    }
    for (const Art& art : kArten) {
        const std::vector<int> liste = Nummern(GrafikSelektion, art.objekt);
        if (liste.empty()) continue;
        CKelfLast l;
        l.LastNummer = ++nummer;
        l.LastFallnummer = ++fall;
        l.LastTyp = art.typ;
        l.Pza = art.pza;
        l.Pze = art.pze;
        l.Lasttext = eigengewicht ? std::string() : std::string(" ");
        l.LastUID = kelf::ObjektId(l.LastNummer, kelf::kObjektLast);
        l.Liste = kelf::ListeText(liste);
        Lasten.AddTail(std::move(l));
        if (e.nummer == 0) e.nummer = nummer;
    }
    CountLastfaelle();
    kelf::ZeigeAenderung(*this);
    return e;
}

kelf::EditErgebnis CKelfData::DeleteAuflager(int nr) {
    if (!kelf::LoescheAuflager(*this, nr).ok)
        return kelf::Ablehnung(kelf::EditText("Auflager %d ist nicht vorhanden.", nr));
    kelf::ZeigeAenderung(*this);
    return {};
}

kelf::EditErgebnis CKelfData::DeleteLast(int nr, const FrageSenke& frage) {
    const std::string position = m_hDoc != 0 ? QXDOM_GetCompleteFileName(m_hDoc) : std::string();
    kelf::EditErgebnis e;
    const Rueckmeldung an{[&e](const PositionsMeldung& m) { e.meldungen.push_back(m); }, frage};
    switch (kelf::belastung::LoescheLast(*this, nr, position, an)) {
        case kelf::belastung::LoeschErgebnis::NichtGefunden:
            return kelf::Ablehnung(kelf::EditText("Last %d ist nicht vorhanden.", nr));
        case kelf::belastung::LoeschErgebnis::Abgebrochen:
            e.ok = false;
            return e;
        case kelf::belastung::LoeschErgebnis::Geloescht:
            break;
    }
    kelf::ZeigeAenderung(*this);
    return e;
}

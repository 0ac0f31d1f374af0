// The children of "result": mesh, support lines, beam results, section lines,
// laying areas, checks, output choices, basic reinforcement, the result array
// and the punching-shear cases.

#include <algorithm>
#include <array>
#include <string>

#include "model/document/balken_class_daten.h"
#include "model/document/kelf_document_parts.h"
#include "model/document/kelf_dom.h"
#include "model/document/kelf_felder.h"
#include "model/document/kelf_purn_roh.h"
#include "model/document/ungueltige_faelle.h"
#include "model/kelf_data.h"
#include "model/lastfall_grenze.h"

using namespace kelf::dom;
using kelf::doc::FeldLeser;
using kelf::doc::FeldSchreiber;

namespace {

// The robustness demand of each layer of a plate (bottom u, bottom v, top u, top v), named as the
// laying areas name their layers.
constexpr std::array<const char*, 4> kRobustheitsLagen = {"asu_u", "asu_v", "aso_u", "aso_v"};

// Children of "result" that are deleted and rewritten; one is added only when
// there is something to write.
QXDOM_HANDLE NeuesElement(QXDOM_HANDLE result, const char* name, bool schreiben) {
    DeleteAll(result, name);
    return schreiben ? QXDOM_AddChildElement(result, name) : 0;
}

template <class Io, class L>
void LagerLinienFelder(Io&& io, L& l) {
    io.Int("LinienNummer", l.LinienNummer);
    io.Int("Mittelungstyp", l.Mittelungstyp);
    io.Int("AnzAnfang", l.AnzAnfang);
    io.Int("AnzEnde", l.AnzEnde);
    io.Double("LinienLaenge", l.LinienLaenge);
    io.Int32sWennDa("Knotendaten", l.Knotendaten);
    io.DoublesWennDa("Laengendaten", l.Laengendaten);
}

// One "Linie" of "Schnittlinien": the line as entered, then its crossings of the mesh and the
// values there, each left out when empty.
template <class Io, class S, class K, class W>
void SchnittlinienFelder(Io&& io, S& s, K& kreuzungen, W& werte) {
    io.Int("Nummer", s.Nummer);
    io.Int("UID", s.UID);
    io.Double("StartX", s.StartX);
    io.Double("StartY", s.StartY);
    io.Double("EndeX", s.EndeX);
    io.Double("EndeY", s.EndeY);
    io.Int32sWennDa("Knoten1daten", kreuzungen.Knoten1daten);
    io.Int32sWennDa("Knoten2daten", kreuzungen.Knoten2daten);
    io.DoublesWennDa("Laengendaten", kreuzungen.Laengendaten);
    io.DoublesWennDa("Ergebnisdaten", werte);
}

template <class Io, class V>
void VerformungsFelder(Io&& io, V& v) {
    io.Double("dicke", v.dicke);
    io.Double("li", v.li);
    io.Double("moflaeche", v.moflaeche);
    io.Int("Typ", v.Typ);
    io.Int("Nummer", v.Nummer);
    // The checks chapter's two working values: the span's direction and its steel.
    io.Double("richtung", v.Arbeitswert1);
    io.Double("asFeld", v.Arbeitswert2);
}

// The output settings of "Ausgabedaten".
template <class Io, class D>
void AusgabeFelder(Io&& io, D& m) {
    io.Double("BildBreite", m.BildBreite);
    io.Int("BildBreiteSetzen", m.BildBreiteSetzen);
    io.Int("AusgabeSchubMitVed", m.AusgabeSchubMitVed);
    io.Int("AusgabeRasterUV", m.AusgabeRasterUV);
    io.Int32s("Ausgabe", m.AusgabeCodes);
}

// Output values the engineer set in a position that selects no chapter yet (the picture width of the
// control values): they are kept as the chosen chapters are, not only beside them.
bool AusgabeWerteGesetzt(const CKelfData& m) {
    const CKelfAnsicht neu;
    return m.BildBreiteSetzen != neu.BildBreiteSetzen || m.BildBreite != neu.BildBreite ||
           m.AusgabeSchubMitVed != neu.AusgabeSchubMitVed || m.AusgabeRasterUV != neu.AusgabeRasterUV;
}

// The four attributes of one reinforcement group and direction of a laying area.
struct BereichGruppe {
    const char* gruppe;
    const char* richtung;
    double CKelfVerlegebereich::*gew;
    double CKelfVerlegebereich::*req;
    std::int32_t CKelfVerlegebereich::*idDurch;
    std::int32_t CKelfVerlegebereich::*abst;
};

using V = CKelfVerlegebereich;
constexpr BereichGruppe kGruppen[] = {
    {"aso", "u", &V::aso_gew_u, &V::aso_req_u, &V::aso_idDurch_u, &V::aso_abst_u},
    {"asu", "u", &V::asu_gew_u, &V::asu_req_u, &V::asu_idDurch_u, &V::asu_abst_u},
    {"ass", "u", &V::ass_gew_u, &V::ass_req_u, &V::ass_idDurch_u, &V::ass_abst_u},
    {"aso", "v", &V::aso_gew_v, &V::aso_req_v, &V::aso_idDurch_v, &V::aso_abst_v},
    {"asu", "v", &V::asu_gew_v, &V::asu_req_v, &V::asu_idDurch_v, &V::asu_abst_v},
    {"ass", "v", &V::ass_gew_v, &V::ass_req_v, &V::ass_idDurch_v, &V::ass_abst_v},
};

std::string GruppenName(const BereichGruppe& g, const char* teil) {
    return std::string(g.gruppe) + "_" + teil + "_" + g.richtung;
}

using IntFeldV = std::pair<const char*, std::int32_t V::*>;
constexpr IntFeldV kBereichInts[] = {
    {"Nummer", &V::Nummer},     {"LKNummer", &V::LKNummer},
    {"wkid", &V::wkid},         {"UID", &V::UID},
    {"Typ", &V::Typ},           {"Draw", &V::Draw},
    {"Fertig", &V::Fertig},     {"Gerechnet", &V::Gerechnet},
    {"Nachweis", &V::Nachweis}, {"Risstext", &V::Risstext},
};
using DoubleFeldV = std::pair<const char*, double V::*>;
constexpr DoubleFeldV kBereichDoubles[] = {
    {"StartX", &V::StartX}, {"StartY", &V::StartY}, {"DeltaX", &V::DeltaX}, {"DeltaY", &V::DeltaY}};

void SchreibeBereich(QXDOM_HANDLE e, const CKelfVerlegebereich& b) {
    for (const auto& [name, feld] : kBereichInts) QXDOM_SetInt(e, name, b.*feld);
    for (const auto& [name, feld] : kBereichDoubles) QXDOM_SetDouble(e, name, b.*feld);
    for (const BereichGruppe& g : kGruppen) {
        QXDOM_SetDouble(e, GruppenName(g, "gew"), b.*g.gew);
        QXDOM_SetDouble(e, GruppenName(g, "req"), b.*g.req);
        QXDOM_SetInt(e, GruppenName(g, "idDurch"), b.*g.idDurch);
        QXDOM_SetInt(e, GruppenName(g, "abst"), b.*g.abst);
    }
    if (!b.Knotendaten.empty()) SetRecords<CKelfVerlegeKnoten>(e, "Knotendaten", b.Knotendaten);
}

// An area holds at most `knoten` nodes, the mesh's.
CKelfVerlegebereich LeseBereich(QXDOM_HANDLE e, const MeldungsSenke& melde, std::size_t knoten) {
    CKelfVerlegebereich b;
    for (const auto& [name, feld] : kBereichInts) b.*feld = QXDOM_GetInt(e, name);
    for (const auto& [name, feld] : kBereichDoubles) b.*feld = QXDOM_GetDouble(e, name);
    for (const BereichGruppe& g : kGruppen) {
        b.*g.gew = QXDOM_GetDouble(e, GruppenName(g, "gew"));
        b.*g.req = QXDOM_GetDouble(e, GruppenName(g, "req"));
        b.*g.idDurch = QXDOM_GetInt(e, GruppenName(g, "idDurch"));
        b.*g.abst = QXDOM_GetInt(e, GruppenName(g, "abst"));
    }
    b.Knotendaten = GetRecords<CKelfVerlegeKnoten>(e, "Knotendaten", melde, knoten);
    return b;
}

void SchreibeDarstellungen(QXDOM_HANDLE e, const char* kind,
                           const std::map<std::int32_t, CKelfDarstellung>& map) {
    for (const auto& [nummer, block] : map) {
        const QXDOM_HANDLE c = QXDOM_AddChildElement(e, kind);
        QXDOM_SetInt(c, "Nummer", nummer);
        QXDOM_SetInt(c, "Laenge", CKelfDarstellung::kByteSize);
        std::vector<std::uint8_t> bytes;
        block.AppendBytes(bytes);
        QXDOM_SetBinData(c, "Werte", bytes.size(), bytes.data(), 1);
    }
}

void LeseDarstellungen(QXDOM_HANDLE e, const char* kind, std::map<std::int32_t, CKelfDarstellung>& map) {
    map.clear();
    for (const QXDOM_HANDLE c : Children(e, kind)) {
        if (QXDOM_GetInt(c, "Laenge") <= 0) continue;
        if (QXDOM_GetBinDataLength(c, "Werte") != CKelfDarstellung::kByteSize) continue;
        const std::vector<std::uint8_t> bytes = QXDOM_GetBinDataVector(c, "Werte");
        map[QXDOM_GetInt(c, "Nummer")] = CKelfDarstellung::FromBytes(bytes.data());
    }
}

// Basic reinforcement of a document older than the stored form: the defaults,
// one entry per region number up to the highest (entries are indexed by
// region number, which can have gaps).
std::vector<CKelfGrundbewehrung> StandardGrundbewehrung(const CKelfData& m) {
    int hoechste = 0;
    for (const CKelfRegion& r : m.Regionen) hoechste = std::max(hoechste, static_cast<int>(r.RegionsNummer));
    return std::vector<CKelfGrundbewehrung>(static_cast<std::size_t>(hoechste) + 1);
}

// What the result records of a position can hold, from its input and the counts its results were made
// with: a packed array longer than its record allows is refused from its stored length before it is
// unpacked (a few bytes in the file can stand for gigabytes).
struct Schranken {
    std::size_t knoten = 0;      // nodes of the mesh
    std::size_t lastfaelle = 0;  // load cases
    std::size_t kollektive = 0;  // combinations
};

Schranken SchrankenDerErgebnisse(const CKelfData& m, QXDOM_HANDLE ergebnisdaten) {
    const auto anzahl = [](int n) { return static_cast<std::size_t>(std::max(n, 0)); };
    Schranken s;
    // The results hold every node of the mesh they were calculated on; a mesh without results is
    // bounded by what no slab reaches.
    s.knoten = ergebnisdaten != 0 ? anzahl(QXDOM_GetInt(ergebnisdaten, "maxNode")) : 0;
    if (s.knoten == 0) s.knoten = std::size_t{10'000'000};
    s.lastfaelle = anzahl(kelf::kHoechsterLastfall);
    // The combinations as the input has them or as the results were made: generous for results of
    // another input.
    s.kollektive = anzahl(m.AnzahlKollektive());
    if (ergebnisdaten != 0)
        s.kollektive = std::max(s.kollektive, anzahl(QXDOM_GetInt(ergebnisdaten, "maxLK")));
    return s;
}

// False when the stored array does not match its header (counts, length).
bool LeseErgebnisdaten(CKelfData& m, QXDOM_HANDLE e, const MeldungsSenke& melde, const Schranken& grenzen) {
    m.Raster_x = QXDOM_GetDouble(e, "Raster_x");
    m.Raster_y = QXDOM_GetDouble(e, "Raster_y");
    m.SystemGrafikFrei = QXDOM_GetInt(e, "SystemGrafikFrei");
    m.maxNode = QXDOM_GetInt(e, "maxNode");
    // One combination number per node of the results (of the mesh, where the results are gone).
    const std::size_t knoten = m.maxNode >= 1        ? static_cast<std::size_t>(m.maxNode)
                               : !m.FEKnoten.empty() ? m.FEKnoten.size()
                                                     : grenzen.knoten;
    m.PurnAZmaxLK = GetInt32Array(e, "PurnAZmaxLK", melde, knoten);
    // The invalid cases are read where they are printed; here they are measured, so that a list longer
    // than the cases there are is named once and never unpacked.
    kelf::doc::PruefeUngueltigeFaelle(e, melde);
    if (m.maxNode < 1) {
        m.Ergebnis.Free();
        return true;
    }
    const int maxLF = QXDOM_GetInt(e, "maxLF");
    // The counts the results were calculated with are stored beside them;
    // older documents lack "maxLK" and were made with the input's count.
    const int maxLK = QXDOM_HasAttr(e, "maxLK") != 0 ? QXDOM_GetInt(e, "maxLK") : m.AnzahlKollektive();
    const std::int64_t erwartet =
        CErgebnisFeld::ByteSizeFor(m.maxNode, maxLF, maxLK, CKelfData::kErgebnisKomponenten);
    const std::size_t laenge = QXDOM_GetBinDataLength(e, "Ergebnis");
    if (erwartet <= 0 || static_cast<std::int64_t>(laenge) != erwartet) {
        m.Ergebnis.Free();
        return false;
    }
    if (!m.ErgebnisfelderLesen) {
        m.Ergebnis.Free();
    } else if (m.Ergebnis.Alloc(m.maxNode, maxLF, maxLK, CKelfData::kErgebnisKomponenten)) {
        if (!m.Ergebnis.FuellenAus([e](std::uint8_t* ziel, std::size_t n) {
                return QXDOM_GetBinData(e, "Ergebnis", ziel, n);
            })) {
            m.Ergebnis.Free();
            return false;
        }
    } else {
        m.Ergebnis.Free();
        return false;
    }
    if (maxLK != m.AnzahlKollektive() || maxLF != m.AnzahlLastfaelle) m.ErgebnisVeraltet = 1;
    return true;
}

void LeseDurchstanz(CKelfData& m, QXDOM_HANDLE e, const MeldungsSenke& melde, const Schranken& grenzen) {
    m.PurnLochGesetzt = QXDOM_GetInt(e, "PurnLochGesetzt");
    const int anz = QXDOM_GetInt(e, "AnzVedAusLast");
    // A load per point of the system and combination.
    const std::size_t punkte = static_cast<std::size_t>(std::max<long>(m.Punkte.GetCount(), 0));
    if (anz > 0 && anz % 8 == 0 && QXDOM_GetBinDataLength(e, "VedAusLast") == static_cast<std::size_t>(anz))
        m.VedAusLast = GetDoubleArray(e, "VedAusLast", melde, punkte * grenzen.kollektive);
    for (const QXDOM_HANDLE c : Children(e, "PurnDaten")) {
        std::unique_ptr<IKelfPurnFall> fall = m.Anbindung().NeuerPurnFall();
        if (!fall) fall = std::make_unique<CKelfPurnFallRoh>();
        fall->ReadData(c);
        m.PurnDaten.push_back(std::move(fall));
    }
    // The punching library's reader measures openings of older documents from
    // the column centre as it reads them; cases kept as stored (no reader) keep
    // the document's flag, so they are written back as they came.
    if (std::none_of(m.PurnDaten.begin(), m.PurnDaten.end(), [](const std::unique_ptr<IKelfPurnFall>& f) {
            return dynamic_cast<const CKelfPurnFallRoh*>(f.get()) != nullptr;
        }))
        m.PurnLochGesetzt = 1;
    m.Anbindung().SetPurnPunktIndex(0);
}

}  // namespace

namespace kelf::doc {

void SchreibeErgebnisse(const CKelfData& m, QXDOM_HANDLE result) {
    // "Netzdaten": found or added, never deleted.
    const QXDOM_HANDLE netz = FindOrAdd(result, "Netzdaten");
    if (!m.FEKnoten.empty() && !m.FEElemente.empty()) {
        QXDOM_SetString(netz, "ListeAusKnoten", m.ListeAusKnoten);
        SetRecords<CKelfFEKnoten>(netz, "Knotendaten", m.FEKnoten);
        SetRecords<CKelfFEElement>(netz, "Elementdaten", m.FEElemente);
    } else {
        QXDOM_DeleteAttr(netz, "Knotendaten");
        QXDOM_DeleteAttr(netz, "Elementdaten");
    }

    if (const QXDOM_HANDLE e =
            NeuesElement(result, "Lagerkraefte", !m.LagerLinien.empty() || !m.Auflager.IsEmpty())) {
        for (const CKelfLagerLinie& l : m.LagerLinien) {
            LagerLinienFelder(FeldSchreiber(QXDOM_AddChildElement(e, "Linie")), l);
        }
        std::size_t index = 0;
        for (const CKelfAuflager& a : m.Auflager) {
            const QXDOM_HANDLE c = QXDOM_AddChildElement(e, "Knoten");
            QXDOM_SetInt(c, "AuflagerNummer", a.AuflagerNummer);
            QXDOM_SetString(c, "Liste", m.AuflagerFEKnoten(index++, a.AuflagerNummer));
        }
    }

    if (const QXDOM_HANDLE e = NeuesElement(result, "BalkenClass", !m.BalkenErgebnisse.empty()))
        for (const CKelfBalkenErgebnis& b : m.BalkenErgebnisse)
            kelf::doc::SchreibeBalkenClassDaten(QXDOM_AddChildElement(e, "BalkenClassDaten"),
                                                m.BalkenKnotenAn(b.LinienNummer), b);

    if (const QXDOM_HANDLE e = NeuesElement(result, "Schnittlinien", !m.Schnittlinien.IsEmpty())) {
        // Crossings and values are written only for the line they were made for.
        static const CKelfSchnittKreuzungen keineKreuzungen;
        static const std::vector<double> keineWerte;
        std::size_t index = 0;
        for (const CKelfSchnittlinie& s : m.Schnittlinien) {
            const CKelfSchnittKreuzungen* k = m.SchnittlinienKreuzungen.Von(index, s);
            const std::vector<double>* w = m.SchnittlinienWerte.Von(index, s);
            SchnittlinienFelder(FeldSchreiber(QXDOM_AddChildElement(e, "Linie")), s, k ? *k : keineKreuzungen,
                                w ? *w : keineWerte);
            ++index;
        }
    }

    if (const QXDOM_HANDLE e = NeuesElement(result, "Verlegebereiche", !m.Verlegebereiche.IsEmpty()))
        for (const CKelfVerlegebereich& b : m.Verlegebereiche)
            SchreibeBereich(QXDOM_AddChildElement(e, "Bereich"), b);

    if (const QXDOM_HANDLE e = NeuesElement(result, "NachweisVerformung", !m.Verformungen.IsEmpty())) {
        for (const CKelfVerformung& v : m.Verformungen) {
            VerformungsFelder(FeldSchreiber(QXDOM_AddChildElement(e, "Platte")), v);
        }
    }

    if (const QXDOM_HANDLE e = NeuesElement(result, "NeuZuFuehren",
                                            m.VerformungNeuZuFuehren >= 0 || m.RobustheitNeuZuFuehren != 0)) {
        QXDOM_SetInt(e, "Verformung", m.VerformungNeuZuFuehren);
        QXDOM_SetInt(e, "Robustheit", m.RobustheitNeuZuFuehren);
    }

    if (const QXDOM_HANDLE e = NeuesElement(result, "NachweisRobustheit", !m.Robustheit.empty())) {
        for (const CKelfRobustheit& r : m.Robustheit) {
            const QXDOM_HANDLE c = QXDOM_AddChildElement(e, "Platte");
            QXDOM_SetDouble(c, "as", r.as);
            QXDOM_SetInt(c, "nummer", r.nummer);
            if (r.lagen)
                for (std::size_t j = 0; j < kRobustheitsLagen.size(); ++j)
                    QXDOM_SetDouble(c, kRobustheitsLagen[j], (*r.lagen)[j]);
        }
    }

    if (const QXDOM_HANDLE e =
            NeuesElement(result, "Ausgabedaten", !m.AusgabeCodes.empty() || AusgabeWerteGesetzt(m)))
        AusgabeFelder(FeldSchreiber(e), m);

    if (const QXDOM_HANDLE e = NeuesElement(result, "Ausgabe2Ddaten", !m.Ausgabe2D.empty()))
        SchreibeDarstellungen(e, "Ausgabe2D", m.Ausgabe2D);
    if (const QXDOM_HANDLE e = NeuesElement(result, "Ausgabe3Ddaten", !m.Ausgabe3D.empty()))
        SchreibeDarstellungen(e, "Ausgabe3D", m.Ausgabe3D);

    if (const QXDOM_HANDLE e = NeuesElement(result, "Grundbewehrung", !m.Grundbewehrung.empty()))
        SetRecords<CKelfGrundbewehrung>(e, "Grundbewehrung", m.Grundbewehrung);

    // "Ergebnisdaten": found or added, never deleted. The raster and the
    // picture switch are written also without results, since the reader
    // always reads them.
    const QXDOM_HANDLE erg = FindOrAdd(result, "Ergebnisdaten");
    QXDOM_SetDouble(erg, "Raster_x", m.Raster_x);
    QXDOM_SetDouble(erg, "Raster_y", m.Raster_y);
    if (m.Ergebnis.HasData()) {
        QXDOM_SetInt(erg, "maxNode", m.Ergebnis.GetNodeCount());
        QXDOM_SetInt(erg, "SystemGrafikFrei", m.SystemGrafikFrei);
        if (!m.PurnAZmaxLK.empty())
            SetInt32Array(erg, "PurnAZmaxLK", m.PurnAZmaxLK, 0);
        else
            QXDOM_DeleteAttr(erg, "PurnAZmaxLK");
        QXDOM_SetInt(erg, "maxLF", m.Ergebnis.GetLoadCaseCount());
        QXDOM_SetInt(erg, "maxLK", m.Ergebnis.GetCombinationCount());
        m.Ergebnis.MitBytes([erg](const std::uint8_t* daten, std::size_t laenge) {
            QXDOM_SetBinData(erg, "Ergebnis", laenge, daten, 1);
        });
    } else {
        QXDOM_SetInt(erg, "SystemGrafikFrei", m.SystemGrafikFrei);
        QXDOM_SetInt(erg, "maxNode", 0);
        QXDOM_SetInt(erg, "maxLF", 0);
        QXDOM_DeleteAttr(erg, "maxLK");
        QXDOM_DeleteAttr(erg, "PurnAZmaxLK");
        QXDOM_DeleteAttr(erg, "Ergebnis");
        // The invalid cases the calculation kept beside its results go with them.
        LoescheUngueltigeFaelle(erg);
    }

    if (const QXDOM_HANDLE e = NeuesElement(result, "Durchstanznachweis", !m.PurnDaten.empty())) {
        QXDOM_SetInt(e, "PurnLochGesetzt", m.PurnLochGesetzt);
        if (!m.VedAusLast.empty()) {
            QXDOM_SetInt(e, "AnzVedAusLast", static_cast<int>(8 * m.VedAusLast.size()));
            SetDoubleArray(e, "VedAusLast", m.VedAusLast, 0);
        }
        for (const auto& fall : m.PurnDaten)
            if (fall) fall->WriteData(QXDOM_AddChildElement(e, "PurnDaten"));
    }
}

bool LeseErgebnisse(CKelfData& m, QXDOM_HANDLE result, double version) {
    const MeldungsSenke melde = [&m](const PositionsMeldung& meldung) { m.Melde(meldung); };
    const Schranken grenzen = SchrankenDerErgebnisse(m, FindUnique(result, "Ergebnisdaten"));
    if (const QXDOM_HANDLE e = FindUnique(result, "Netzdaten")) {
        m.ListeAusKnoten = QXDOM_GetString(e, "ListeAusKnoten");
        m.FEKnoten = GetRecords<CKelfFEKnoten>(e, "Knotendaten", melde, grenzen.knoten);
        // A mesh of quadrilaterals (a triangle is one with two corners alike) covering a plane has
        // fewer than two elements per node.
        const std::size_t knoten = m.FEKnoten.empty() ? grenzen.knoten : m.FEKnoten.size();
        m.FEElemente = GetRecords<CKelfFEElement>(e, "Elementdaten", melde, 2 * knoten);
    }

    m.LagerLinien.clear();
    if (const QXDOM_HANDLE e = FindUnique(result, "Lagerkraefte")) {
        for (const QXDOM_HANDLE c : Children(e, "Linie")) {
            CKelfLagerLinie l;
            LagerLinienFelder(FeldLeser(c, melde), l);
            m.LagerLinien.push_back(std::move(l));
        }
        std::size_t index = 0;
        for (const CKelfAuflager& a : m.Auflager) {
            const QXDOM_HANDLE c =
                QXDOM_FindFirstChildWithAttr(e, "AuflagerNummer", std::to_string(a.AuflagerNummer));
            if (c != 0)
                CKelfNetz::SetzeKnoten(m.AuflagerKnoten, index, a.AuflagerNummer,
                                       QXDOM_GetString(c, "Liste"));
            ++index;
        }
    }

    if (const QXDOM_HANDLE e = FindUnique(result, "BalkenClass")) {
        m.BalkenErgebnisse.clear();
        m.BalkenKnoten.clear();
        // A beam line has no more nodes than the mesh and a value per node for each load case, each
        // combination and the two extremes.
        const std::size_t knoten = m.FEKnoten.empty() ? grenzen.knoten : m.FEKnoten.size();
        const std::size_t faelle = grenzen.lastfaelle + grenzen.kollektive + 2;
        for (const QXDOM_HANDLE c : Children(e, "BalkenClassDaten")) {
            CKelfBalkenKnoten k;
            CKelfBalkenErgebnis b;
            kelf::doc::LeseBalkenClassDaten(c, k, b, melde, knoten, faelle);
            m.BalkenErgebnisse.push_back(std::move(b));
            m.SetzeBalkenKnoten(std::move(k));
        }
    }

    m.Schnittlinien.RemoveAll();
    m.SchnittlinienKreuzungen.Leeren();
    m.SchnittlinienWerte.Leeren();
    if (const QXDOM_HANDLE e = FindUnique(result, "Schnittlinien")) {
        std::size_t index = 0;
        for (const QXDOM_HANDLE c : Children(e, "Linie")) {
            CKelfSchnittlinie s;
            CKelfSchnittKreuzungen kreuzungen;
            std::vector<double> werte;
            SchnittlinienFelder(FeldLeser(c, melde), s, kreuzungen, werte);
            if (!kreuzungen.Knoten1daten.empty() || !kreuzungen.Knoten2daten.empty() ||
                !kreuzungen.Laengendaten.empty())
                m.SchnittlinienKreuzungen.Setze(index, s, std::move(kreuzungen));
            if (!werte.empty()) m.SchnittlinienWerte.Setze(index, s, std::move(werte));
            m.Schnittlinien.AddTail(std::move(s));
            ++index;
        }
    }

    m.Verlegebereiche.RemoveAll();
    if (const QXDOM_HANDLE e = FindUnique(result, "Verlegebereiche")) {
        if (version > kVersionVerlegebereiche) {
            const std::size_t knoten = m.FEKnoten.empty() ? grenzen.knoten : m.FEKnoten.size();
            for (const QXDOM_HANDLE c : Children(e, "Bereich"))
                m.Verlegebereiche.AddTail(LeseBereich(c, melde, knoten));
            // Laying areas outlive a calculation with their bars: the crack check has results only
            // where it ran on these.
            if (m.Verlegebereiche.Find([](const CKelfVerlegebereich& b) { return b.Gerechnet == 1; }) !=
                nullptr)
                m.NachweiseVorhanden += 100;
        } else {
            QXDOM_DeleteElement(e);
            m.Melde(Meldung("Versionsbedingt werden Ihre Rissnachweise gelöscht!"));
        }
    }

    m.Verformungen.RemoveAll();
    if (const QXDOM_HANDLE e = FindUnique(result, "NachweisVerformung")) {
        for (const QXDOM_HANDLE c : Children(e, "Platte")) {
            CKelfVerformung v;
            VerformungsFelder(FeldLeser(c, melde), v);
            m.Verformungen.AddTail(std::move(v));
        }
        if (!m.Verformungen.IsEmpty()) m.NachweiseVorhanden += 10;
    }

    m.VerformungNeuZuFuehren = -1;
    m.RobustheitNeuZuFuehren = 0;
    if (const QXDOM_HANDLE e = FindUnique(result, "NeuZuFuehren")) {
        // Only the two requirements and "none" are a deflection check to run again.
        const std::int32_t v = QXDOM_GetInt(e, "Verformung");
        m.VerformungNeuZuFuehren = v == 0 || v == 1 ? v : -1;
        m.RobustheitNeuZuFuehren = QXDOM_GetInt(e, "Robustheit") != 0 ? 1 : 0;
    }

    if (const QXDOM_HANDLE e = FindUnique(result, "NachweisRobustheit")) {
        m.Robustheit.clear();
        for (const QXDOM_HANDLE c : Children(e, "Platte")) {
            CKelfRobustheit r(QXDOM_GetInt(c, "nummer"), QXDOM_GetDouble(c, "as"));
            // The layers only whole: a record with some of them is read as one of before.
            if (std::all_of(kRobustheitsLagen.begin(), kRobustheitsLagen.end(),
                            [c](const char* a) { return QXDOM_HasAttr(c, a) != 0; })) {
                r.lagen.emplace();
                for (std::size_t j = 0; j < kRobustheitsLagen.size(); ++j)
                    (*r.lagen)[j] = QXDOM_GetDouble(c, kRobustheitsLagen[j]);
            }
            m.Robustheit.push_back(r);
        }
        if (!m.Robustheit.empty()) m.NachweiseVorhanden += 1;
    }

    m.AusgabeCodes.clear();
    if (const QXDOM_HANDLE e = FindUnique(result, "Ausgabedaten")) {
        AusgabeFelder(FeldLeser(e, melde), m);
    }

    m.Ausgabe2D.clear();
    m.Ausgabe3D.clear();
    if (const QXDOM_HANDLE e = FindUnique(result, "Ausgabe2Ddaten"))
        LeseDarstellungen(e, "Ausgabe2D", m.Ausgabe2D);
    if (const QXDOM_HANDLE e = FindUnique(result, "Ausgabe3Ddaten"))
        LeseDarstellungen(e, "Ausgabe3D", m.Ausgabe3D);

    m.Grundbewehrung.clear();
    if (const QXDOM_HANDLE e = FindUnique(result, "Grundbewehrung")) {
        if (version >= kVersionGrundbewehrung) {
            m.Grundbewehrung = GetRecords<CKelfGrundbewehrung>(e, "Grundbewehrung", melde);
        } else {
            m.Melde(Meldung("Versionsbedingt werden Ihre alten Grundbewehrungsdaten gelöscht."));
            m.Grundbewehrung = StandardGrundbewehrung(m);
        }
    }

    bool stimmig = true;
    if (version > kVersionErgebnisdaten)
        if (const QXDOM_HANDLE e = FindUnique(result, "Ergebnisdaten"))
            stimmig = LeseErgebnisdaten(m, e, melde, grenzen);

    m.PurnDaten.clear();
    m.VedAusLast.clear();
    if (const QXDOM_HANDLE e = FindUnique(result, "Durchstanznachweis")) LeseDurchstanz(m, e, melde, grenzen);

    // The mesh belongs to the array: nodes without elements (or the reverse) are
    // the rest of an unreadable record, and the array addresses nodes by number.
    if (m.FEKnoten.empty() != m.FEElemente.empty()) stimmig = false;
    if (m.Ergebnis.HasData() && static_cast<std::size_t>(m.Ergebnis.GetNodeCount()) > m.FEKnoten.size())
        stimmig = false;
    return stimmig;
}

}  // namespace kelf::doc

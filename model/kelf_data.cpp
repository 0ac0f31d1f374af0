#include "model/kelf_data.h"

#include <algorithm>
#include <cmath>

#include "model/kelf_liste.h"
#include "model/kelf_norm_tabelle.h"

namespace {

// Two positions are the same model point when they differ by less than this in
// x and in y, each coordinate by itself.
constexpr double kGleicherPunkt = 0.0001;

// Check switches of the load-combination settings for the combination kinds.
enum LKCheckSwitch : std::size_t {
    kSwitchTragSV = 0,
    kSwitchTragA = 1,
    kSwitchQuasiStaendig = 3,
    kSwitchHaeufig = 4,
    kSwitchNichtHaeufig = 5,
    kSwitchSelten = 6,
    kSwitchBettungGZ2 = 14,
    kSwitchBettungSTRGEO = 15,
};

}  // namespace

CKelfData::CKelfData() {
    m_progName = "KELF";
    m_moduleName.clear();
    m_version = 0.1;
    m_info.norm = 1;
    Darstellung.LKManuell = 0;
    Clear();
}

CKelfData::~CKelfData() {
    // Records refer to each other by weak positions only, so the members can go
    // in any order; Clear first keeps the order of a cleared model.
    m_anbindung.Leeren();
    Clear();
}

void CKelfData::Clear() {
    CBaseData::Clear();
    Bettung.Clear();
    Massketten.RemoveAll();

    const std::int32_t lkManuell = Darstellung.LKManuell;
    Darstellung.Clear();
    Darstellung.LKManuell = lkManuell;

    Raster_x = 1.0;
    Raster_y = 1.0;
    SystemGrafikFrei = 0;
    RasterBereich.fill(0.0);

    RasterGueltig = 0;
    ProgressDlg = 0;
    Drillweich = 0;
    Nachkommastellen = 2;
    Mittelungstyp = 1;
    PlattenFilter = 0;
    BewehrungsText = 0;
    // A new model's openings are measured from the column centre.
    PurnLochGesetzt = 1;
    ZeichenFaktor = 1.0;
    Verformungsfaktor3D = 1.0;
    ZeichenGroesse = 5.0;
    ZeichenTeiler = 1.0;
    Netzgroesse = -1.0;
    AnzahlLastfaelle = 1;
    LastfallAnzeige = 0;
    ErgebnisKomponente = ErgebnisFall = ErgebnisObjekt = -1;
    IDLagerMatte = 0;
    maxNode = 0;
    PickId = 0;
    Ziehen.fill(0.0);
    ZiehenBewegt = 0;
    EditModus = 0;
    AuswahlEintrag = 0;
    AuflagerSchriftAnz = 3;
    ErgebnisDarstellung = -1;
    ErgebnisTyp2 = -1;
    SchnittlinieAnsicht = 0;
    PunktWerteAnzeige = 0;
    NachweisAnsicht = -1;
    NachweiseVorhanden = 0;
    ErgebnisVeraltet = 0;
    AnzahlBalkenElemente = 0;
    Norm = 0;
    Bildungsart = 2;
    Lastverhaeltnisfaktor = 1;
    BildBreiteSetzen = AusgabeSchubMitVed = AusgabeRasterUV = 0;
    BildBreite = 10.0;
    AltesDokument = 0;
    FehlendeVerweise.clear();
    ListeAusKnoten.clear();
    Anbindung().SetPurnPunktIndex(-1);

    Punkte.RemoveAll();
    Linien.RemoveAll();
    DXFPunkte.RemoveAll();
    DXFLinien.RemoveAll();
    Regionen.RemoveAll();
    Auflager.RemoveAll();
    Lasten.RemoveAll();
    FEKnoten.clear();
    FEElemente.clear();
    Kollektive.clear();
    Lastfaelle.clear();
    RasterWerteX.clear();
    RasterWerteY.clear();
    VedAusLast.clear();
    MultiSelektion.clear();
    GrafikSelektion.clear();
    Schnittlinien.RemoveAll();
    LagerLinien.clear();
    Verlegebereiche.RemoveAll();
    Grundbewehrung.clear();
    Robustheit.clear();
    AusgabeCodes.clear();
    Ausgabe2D.clear();
    Ausgabe3D.clear();
    PurnDaten.clear();
    PurnAZmaxLK.clear();
    Balken.RemoveAll();
    BalkenClass.clear();
    // Deflection checks refer to plates; with the plates gone they go too.
    Verformungen.RemoveAll();

    Anmerkungen.assign(kAnmerkungen, std::string());
}

void CKelfData::UpdateVariables() {
    CBaseData::UpdateVariables();
    for (CKelfPunkt& p : Punkte) {
        p.X.SetVariableTable(m_varTable);
        p.Y.SetVariableTable(m_varTable);
    }
    for (CKelfLast& l : Lasten) {
        l.Pza.SetVariableTable(m_varTable);
        l.Pze.SetVariableTable(m_varTable);
    }
    for (auto& fall : PurnDaten)
        if (fall) fall->BindVariables(m_varTable);
}

void CKelfData::Redraw2D(int) {
    Anbindung().DrawGraph2D(*this);
}
void CKelfData::Redraw3D(int) {
    Anbindung().DrawGraph3D(*this);
}

bool CKelfData::CheckPlausibility(std::vector<std::string>&, int) {
    return true;
}

CKelfLKSchalter CKelfData::BerechneLKSchalter(int code) const {
    CKelfLKSchalter s;
    s.Norm = code;
    s.mitAlternativLasten = true;
    s.nachweisMitGammaInfAus = AltesDokument != 0;
    s.TragSV = TragSV != 0;
    s.TragA = TragA != 0;
    s.staendig = staendig != 0;
    s.haeufig = haeufig != 0;
    s.nichthaeufig = nichthaeufig != 0;
    s.selten = selten != 0 || (code == 3 && BettungsKombination != 0);
    if (Bettung.m_id_GZ2 == 0) {
        s.BettungGZ2 = code != 3 && BettungsKombination != 0;
        s.BettungSTRGEO = false;
    } else {
        s.BettungGZ2 = false;
        s.BettungSTRGEO = BettungsKombination != 0;
    }
    s.Modus = 3;
    return s;
}

int CKelfData::LKCodeAusNorm(int norm) {
    const kelf::NormEintrag* e = kelf::NormVonModell(norm);
    return e != nullptr ? e->lkCode : -1;
}

CKelfLKSchalter CKelfData::UpdateLKData(int code) {
    const CKelfLKSchalter s = BerechneLKSchalter(code);
    CLKData& lk = m_lkData;
    lk.SetNorm(code);
    lk.mitAlternativLasten = s.mitAlternativLasten;
    if (s.nachweisMitGammaInfAus) lk.nachweisMitGammaInf = false;
    lk.checkSwitches[kSwitchTragSV] = s.TragSV;
    lk.checkSwitches[kSwitchTragA] = s.TragA;
    lk.checkSwitches[kSwitchQuasiStaendig] = s.staendig;
    lk.checkSwitches[kSwitchHaeufig] = s.haeufig;
    lk.checkSwitches[kSwitchNichtHaeufig] = s.nichthaeufig;
    lk.checkSwitches[kSwitchSelten] = s.selten;
    lk.checkSwitches[kSwitchBettungGZ2] = s.BettungGZ2;
    lk.checkSwitches[kSwitchBettungSTRGEO] = s.BettungSTRGEO;
    lk.SetModus(s.Modus);
    return s;
}

void CKelfData::DeleteErgebnisse() {
    NachweiseVorhanden = 0;
    ErgebnisVeraltet = 0;
    FEKnoten.clear();
    FEElemente.clear();
    ListeAusKnoten.clear();
    LagerLinien.clear();

    for (CKelfAuflager& a : Auflager) a.FEKnotenListe.clear();
    for (CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast) l.FEKnotenListe.clear();

    BalkenClass.clear();
    // What the engineer entered stays: the section lines (their mesh crossings and values follow
    // the next mesh), the output selection with its picture settings, the basic reinforcement and
    // the punching points. A recalculation that dropped them lost input with every run. Laying
    // areas and the deflection and robustness checks are built from results, so they go with them.
    for (CKelfSchnittlinie& s : Schnittlinien) {
        s.Knoten1daten.clear();
        s.Knoten2daten.clear();
        s.Laengendaten.clear();
        s.Ergebnisdaten.clear();
    }
    Verlegebereiche.RemoveAll();
    Verformungen.RemoveAll();
    Robustheit.clear();
    PurnAZmaxLK.clear();

    Ergebnis.Free();
    VedAusLast.clear();
    if (!Bettung.Werte.empty()) Bettung.Ergebnis.Free();

    maxNode = 0;
    ErgebnisKomponente = ErgebnisFall = ErgebnisObjekt = -1;
    Darstellung.DrawTyp = 0;
}

std::vector<int> CKelfData::ParseListe(std::string_view text) {
    return kelf::ParseListe(text);
}

kelf::KollektivFaktoren CKelfData::ParseKollektivFormel(std::string_view formel) {
    return kelf::ParseKollektivFormel(formel);
}

void CKelfData::CountLastfaelle() {
    std::vector<std::int32_t> faelle;
    for (const CKelfLast& l : Lasten)
        if (std::find(faelle.begin(), faelle.end(), l.LastFallnummer) == faelle.end())
            faelle.push_back(l.LastFallnummer);
    AnzahlLastfaelle = static_cast<std::int32_t>(faelle.size());
}

void CKelfData::CalcDefaultNetzgroesse() {
    bool hatPlatte = false;
    double duennste = 1000.0;
    for (const CKelfRegion& r : Regionen) {
        if (r.IstLoch()) continue;
        hatPlatte = true;
        duennste = std::min(duennste, static_cast<double>(r.RegionDicke));
    }
    // Only holes (or nothing): the start value would give a 30 m mesh.
    if (hatPlatte) Netzgroesse = kNetzFaktor * duennste;
}

void CKelfData::CountLagerLinienAnschluesse() {
    auto endpunkte = [this](const CKelfLagerLinie& ll, const CKelfPunkt*& a, const CKelfPunkt*& e) {
        const CKelfLinie* linie = GetLinie(ll.LinienNummer);
        if (linie == nullptr) return false;
        a = linie->StartPunkt.Get();
        e = linie->EndPunkt.Get();
        return true;
    };
    for (std::size_t i = 0; i < LagerLinien.size(); ++i) {
        CKelfLagerLinie& ll = LagerLinien[i];
        ll.AnzAnfang = 1;
        ll.AnzEnde = 1;
        const CKelfPunkt* a = nullptr;
        const CKelfPunkt* e = nullptr;
        if (!endpunkte(ll, a, e)) continue;
        for (std::size_t j = 0; j < LagerLinien.size(); ++j) {
            if (j == i) continue;
            const CKelfPunkt* oa = nullptr;
            const CKelfPunkt* oe = nullptr;
            if (!endpunkte(LagerLinien[j], oa, oe)) continue;
            if (a != nullptr && (oa == a || oe == a)) ++ll.AnzAnfang;
            if (e != nullptr && (oa == e || oe == e)) ++ll.AnzEnde;
        }
    }
}

int CKelfData::IsGeomLastPunkt(int punkt) const {
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast && kelf::ListeEnthaelt(l.Liste, punkt)) return 0;
    // A point support needs a mesh node at its point whatever loads it carries.
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager && kelf::ListeEnthaelt(a.Liste, punkt)) return 0;
    for (const CKelfLast& l : Lasten)
        if (l.IstGeometrisch() && kelf::ListeEnthaelt(l.Liste, punkt)) return 1;
    return 0;
}

CKelfPunkt* CKelfData::GetPunkt(int nummer) {
    return Punkte.Find([nummer](const CKelfPunkt& p) { return p.PunktNummer == nummer; });
}
CKelfLinie* CKelfData::GetLinie(int nummer) {
    return Linien.Find([nummer](const CKelfLinie& l) { return l.LinienNummer == nummer; });
}
CKelfRegion* CKelfData::GetRegion(int nummer) {
    return Regionen.Find([nummer](const CKelfRegion& r) { return r.RegionsNummer == nummer; });
}
const CKelfPunkt* CKelfData::GetPunkt(int nummer) const {
    return Punkte.Find([nummer](const CKelfPunkt& p) { return p.PunktNummer == nummer; });
}
const CKelfLinie* CKelfData::GetLinie(int nummer) const {
    return Linien.Find([nummer](const CKelfLinie& l) { return l.LinienNummer == nummer; });
}
const CKelfRegion* CKelfData::GetRegion(int nummer) const {
    return Regionen.Find([nummer](const CKelfRegion& r) { return r.RegionsNummer == nummer; });
}

int CKelfData::FindPunkt(double x, double y) const {
    const CKelfPunkt* p = Punkte.Find([x, y](const CKelfPunkt& q) {
        return std::fabs(q.X.GetValue() - x) < kGleicherPunkt &&
               std::fabs(q.Y.GetValue() - y) < kGleicherPunkt;
    });
    return p != nullptr ? p->PunktNummer : 0;
}

int CKelfData::AddPunkt(double x, double y) {
    if (const int vorhanden = FindPunkt(x, y); vorhanden != 0) return vorhanden;
    CKelfPunkt p;
    p.PunktNummer = NeuePunktNummer();
    p.X.SetVariableTable(m_varTable);
    p.Y.SetVariableTable(m_varTable);
    p.X = x;
    p.Y = y;
    Punkte.AddTail(p);
    return p.PunktNummer;
}

namespace {

void HoechsteAusListe(std::string_view liste, int& hoechste) {
    for (const int n : kelf::ParseListe(liste)) hoechste = std::max(hoechste, n);
}

}  // namespace

int CKelfData::NeuePunktNummer() const {
    int hoechste = 0;
    for (const CKelfPunkt& p : Punkte) hoechste = std::max(hoechste, static_cast<int>(p.PunktNummer));
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kPunktlager) HoechsteAusListe(a.Liste, hoechste);
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kPunktlast || l.IstGeometrisch()) HoechsteAusListe(l.Liste, hoechste);
    return hoechste + 1;
}

int CKelfData::NeueLinienNummer() const {
    int hoechste = 0;
    for (const CKelfLinie& l : Linien) hoechste = std::max(hoechste, static_cast<int>(l.LinienNummer));
    for (const CKelfAuflager& a : Auflager)
        if (a.AuflagerTyp == CKelfAuflager::kLinienlager) HoechsteAusListe(a.Liste, hoechste);
    for (const CKelfLast& l : Lasten)
        if (l.LastTyp == CKelfLast::kLinienlast) HoechsteAusListe(l.Liste, hoechste);
    for (const CKelfBalken& b : Balken) HoechsteAusListe(b.Liste, hoechste);
    return hoechste + 1;
}

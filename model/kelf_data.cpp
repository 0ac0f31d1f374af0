#include "model/kelf_data.h"

#include "model/editing/verlegebereich_netz.h"
#include "model/kelf_lk_daten.h"
#include "model/lager_linien_anschluesse.h"

CKelfData::CKelfData() {
    m_progName = "KELF";
    m_moduleName.clear();
    m_version = 0.1;
    // The background drawing only helps to draw the slab; it is kept with the position.
    m_ohneFingerabdruck = {"DXFPunktDaten", "DXFLinienDaten"};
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
    BettungsErgebnis.Clear();
    KnotenFedern.clear();
    KnotenBettungsziffer.clear();
    AuflagerKnoten.clear();
    LastKnoten.clear();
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
    ErgebnisKapitel = false;
    NachweiseVorhanden = 0;
    ErgebnisVeraltet = 0;
    OhneGueltigeErgebnisse.clear();
    AnzahlBalkenElemente = 0;
    Norm = 0;
    Bildungsart = 2;
    Lastverhaeltnisfaktor = 1;
    BildBreiteSetzen = AusgabeSchubMitVed = AusgabeRasterUV = 0;
    BildBreite = 10.0;
    AltesDokument = 0;
    FehlendeVerweise.clear();
    UngueltigeWerte.clear();
    UnbekannteGueten.clear();
    LKNormHindernisse.clear();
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
    SchnittlinienKreuzungen.Leeren();
    SchnittlinienWerte.Leeren();
    LagerLinien.clear();
    Verlegebereiche.RemoveAll();
    Grundbewehrung.clear();
    Robustheit.clear();
    VerformungNeuZuFuehren = -1;
    RobustheitNeuZuFuehren = 0;
    AusgabeCodes.clear();
    Ausgabe2D.clear();
    Ausgabe3D.clear();
    PurnDaten.clear();
    PurnAZmaxLK.clear();
    Balken.RemoveAll();
    BalkenErgebnisse.clear();
    BalkenKnoten.clear();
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

std::optional<CKelfLKSchalter> CKelfData::UpdateLKData(int code) {
    return kelf::UpdateLKData(*this, m_lkData, code);
}

void CKelfData::DeleteErgebnisse() {
    NachweiseVorhanden = 0;
    ErgebnisVeraltet = 0;
    FEKnoten.clear();
    FEElemente.clear();
    ListeAusKnoten.clear();
    LagerLinien.clear();

    AuflagerKnoten.clear();
    LastKnoten.clear();

    BalkenErgebnisse.clear();
    BalkenKnoten.clear();
    // What the engineer entered stays: the section lines (their mesh crossings and values go with
    // this mesh), the output selection with its picture settings, the basic reinforcement and
    // the punching points, and the laying areas with their chosen bars. A recalculation that
    // dropped them lost input with every run. An area's nodes and its crack check go with this mesh
    // (the calculation lays it on the new one); the deflection and robustness checks are built from
    // results, so they go with them.
    SchnittlinienKreuzungen.Leeren();
    SchnittlinienWerte.Leeren();
    for (CKelfVerlegebereich& b : Verlegebereiche) kelf::VerlegebereichOhneErgebnisse(b);
    if (const CKelfVerformung* v = Verformungen.GetHead()) VerformungNeuZuFuehren = v->Typ;
    if (!Robustheit.empty()) RobustheitNeuZuFuehren = 1;
    Verformungen.RemoveAll();
    Robustheit.clear();
    PurnAZmaxLK.clear();

    Ergebnis.Free();
    VedAusLast.clear();
    if (!Bettung.Werte.empty()) BettungsErgebnis.Feld.Free();

    maxNode = 0;
    ErgebnisKomponente = ErgebnisFall = ErgebnisObjekt = -1;
    Darstellung.DrawTyp = 0;
}

void CKelfData::CountLagerLinienAnschluesse() {
    kelf::CountLagerLinienAnschluesse(*this, *this);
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

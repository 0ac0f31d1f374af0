#pragma once
// Crtf_Ausgabe: writes the report of one slab position as an RTF document.
//
// CreateRTF writes the header block, annotation 0, the position's variable
// definitions and then the selected chapters in ascending order of their
// chapter codes (a code selected twice once; a code that names nothing is
// passed over). Chapters that need results are skipped on an uncalculated
// position. Every side file (pictures, the variable-definition piece) lives in
// a private temporary folder of the run that is removed at its end.
//
// The writer reports: CreateRTF returns false when any part of the report could
// not be written (Fehler() says why), and no file is left under the report's
// name then. What a chapter leaves out (a laying area without nodes, a stored
// piece that cannot be read, ...) is named by a line in the report and listed
// in Hinweise().
//
// Lengths in the report are centimetres; point coordinates and lengths are
// printed in m, springs in MN/m, MNm/rad (per metre at line supports).
//
// One report at a time per process (the RTF writer holds one document).

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/ansicht2d.h"
#include "graphics/ergebnis_raster.h"
#include "graphics/modell2d.h"
#include "model/document/ungueltige_faelle.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "report/bericht.h"
#include "report/bild_auftraege.h"
#include "report/rtf_schreiber.h"

class CKelfData;
class CVistra2D;

namespace vistra {
class Scene2D;
class Scene3D;
struct PictureOptions;
}  // namespace vistra

namespace kelf::bericht {

struct ExtremalTabellen;

// A spring of a support as the supports table prints it: "starr" for any
// negative value, "frei" for 0, otherwise the value (kN/m or kNm/rad) in MN/m or
// MNm/rad with two decimals followed by a blank and `einheit`.
std::string FederText(double wert, const char* einheit);

// The caption of a result picture: the group's text followed by the case
// ("Moment mxx [kNm/m] Lastfall 3"); empty for a group without a result kind.
// `nummer` 0 is the extremum; `lastfall` 1 load cases, 0 combinations. Reinforcement of
// load cases adds " (charakteristisch)".
std::string ErgebnisBildTitel(int gruppe, int nummer, int lastfall, bool dreiD);

// The position's name as every page heads it: the document's file name without folder and extension.
std::string PositionsName(const std::string& pfad);
// The day as the page head prints it ("17.12.2026"), in local time.
std::string Datumstext(std::chrono::system_clock::time_point zeit);

class Crtf_Ausgabe {
public:
    Crtf_Ausgabe();
    virtual ~Crtf_Ausgabe();
    Crtf_Ausgabe(const Crtf_Ausgabe&) = delete;
    Crtf_Ausgabe& operator=(const Crtf_Ausgabe&) = delete;

    // The model to report on; not owned. It must have been read from `doc`
    // (the report reads the root's attributes and side pieces from it).
    void SetModel(CKelfData* model, QXDOM_HANDLE doc) {
        m_pKelfData = model;
        m_doc = doc;
    }
    // Where the report goes; empty: beside the position file, its extension replaced by ".rtf".
    void SetAusgabeDatei(std::string pfad) { m_ausgabe = std::move(pfad); }
    // More pictures refuse the report (kMaxBerichtBilder unless set).
    void SetHoechstensBilder(int anzahl) { m_hoechstensBilder = anzahl; }
    // Why the position counts as not calculated although it carried results (printed with the
    // line that names the missing result chapters).
    void SetGrundOhneErgebnisse(std::string grund) { m_grundOhneErgebnisse = std::move(grund); }
    // Leaves out the pictures of single combinations that a full report can spare: the 3D ones of
    // every combination, and the 2D ones of the serviceability combinations (those of the load cases,
    // of the design combinations and of both extremes stay, and every table). A full report would
    // otherwise run to hundreds of pages of pictures.
    void SetKompakteBilder(bool kompakt) { m_kompakteBilder = kompakt; }
    // A line printed before the first chapter (what the selection left out and how to get it).
    void SetVorbemerkung(std::string text) { m_vorbemerkung = std::move(text); }
    // Told as the report goes on (each chapter begun, the pictures awaited): one German line each.
    void SetFortschritt(std::function<void(const std::string&)> fortschritt) {
        m_fortschritt = std::move(fortschritt);
    }

    // Writes the whole report; false on any failure (see Fehler()).
    bool CreateRTF();

    const std::string& Ausgabedatei() const { return m_ausgabe; }
    const std::string& Fehler() const { return m_rtf.Fehler(); }
    // Lines naming what was left out (chapters without results, unreadable pieces).
    const std::vector<std::string>& Hinweise() const { return m_hinweise; }
    // True when chapters or pieces were skipped for want of results of this input.
    bool ErgebnisseFehlten() const { return m_ohneErgebnisse; }
    // Why they were skipped, each reason once ("die Position ist nicht berechnet", ...).
    const std::string& GrundFehlenderErgebnisse() const { return m_grundFehlend; }
    // True when the selection asks for checks the position does not hold (named in the report).
    bool NachweiseFehlten() const { return m_ohneNachweise; }
    // True when a selected punching point is left out because its check refuses it (no loads, a
    // position outside the plate, input out of range): named in the report.
    bool NachweiseAbgelehnt() const { return m_nachweisAbgelehnt; }
    // True when the results hold load cases or combinations the calculation left invalid (named on
    // the first page and in the design basis).
    bool UngueltigeFaelleGenannt() const { return m_ungueltigeFaelle; }

    // The checks the report found not fulfilled (listed on its first page), one line each.
    const std::vector<std::string>& NichtErfuellt() const { return m_nichtErfuellt; }
    // The nodes that are not designed, as the first page names them; "" when every node is.
    const std::string& NichtBemessen() const { return m_nichtBemessen; }

    // The sorted chapter codes of the last CreateRTF.
    const std::vector<std::int32_t>& SortierteCodes() const { return m_codes; }
    // The selection sorted ascending, each code once, zeros dropped.
    static std::vector<std::int32_t> SortiereCodes(const std::vector<std::int32_t>& auswahl);

    // ---- model-data chapters ----
    void WritePunkte();
    void WriteLinien();
    void WriteBereiche();
    void WriteLagerung();
    void WriteBalken();  // the beams' input, after the supports
    void WriteBelastung(std::size_t start);
    // After the load cases' table: the beams' own weight each listed load case carries.
    void BalkenEigengewichte();
    // What the design rests on (bemessungsgrundlagen.h), after the model data.
    void WriteBemessungsgrundlagen();
    // The statements a signer needs beside the numbers (angaben.h), closing the design basis.
    void SchreibeAngaben();

    // ---- pictures ----
    // group = code of the picture's group / 10000; number: load case or combination (0 the
    // extremum); lastfall 1 load case, 0 combination; schreiben 0 only sets the view.
    void WriteBild2D(int gruppe, int nummer, int lastfall, int schreiben);
    void WriteBild3D(int gruppe, int nummer, int lastfall, int schreiben);
    // The screen's 100 dots per inch: cm = pixels × 2.54 / 100.
    static void PixelsToCm(int breitePx, int hoehePx, double* breiteCm, double* hoeheCm);
    // Font divisor of a picture of that size: 22.5 / height when height / width is at
    // least 1.40625 (a 16 × 22.5 cm box), otherwise 16 / width.
    static double CalcBildFaktor(double breiteCm, double hoeheCm);

    // The view state the pictures leave behind (load case shown, font divisor).
    const grafik::Ansicht2D& Ansicht() const { return m_ansicht; }

private:
    void Anmerkung(int nr);
    void Hinweis(const std::string& text, bool imBericht = true);
    void Kapitel(std::int32_t code, std::size_t start);
    bool ErgebnisBild(int gruppe, int art, int art2, int fall, int bettung, const std::string& titel);
    bool ErgebnisBild3D(int gruppe, int art, int art2, int fall, int bettung, const std::string& titel);
    // True when the view prints as zero everywhere: one line stands for its picture (written once).
    bool NurNull(const grafik::ErgebnisAnsicht& ansicht, const std::string& titel);
    // The result chapters with node values, extremes and section tables (ergebnis_kapitel.h).
    void WriteErgebnisKapitel(std::int32_t code, std::size_t start);
    // The check chapters 610000 to 640000 (nachweise.h).
    void WriteNachweis(std::int32_t code);
    // The bedding chapter (bettung.h).
    void WriteBettung(std::size_t start);
    // The beam results stored in the document for the selected beams (balken_stuecke.cpp).
    void WriteBalkenergebnisse(std::size_t start);
    // "Der Balken auf Linie 5 wurde zu Ergebnissen einer früheren Eingabe bemessen; …"
    std::string VeralteterBalkenText(int linie) const;
    // Names every beam line without a stored design (a note in the chapter and on standard error).
    void NichtBemesseneBalkenNennen(QXDOM_HANDLE ausgabe);
    void VarDef();
    // Lists every check not fulfilled (evaluation/nachweis_urteile.h and the punching points
    // calculated for the report) on the first page.
    void NichtErfuellteNennen();
    std::string KopfBlock(int& startSeite) const;
    std::optional<std::string> SeitenDatei(const std::string& name);
    // Calculates every selected punching point and writes its piece into the
    // private folder, before the report's own document is begun; inserts it.
    void DurchstanzStuecke();
    void DurchstanzPunkt(int index);
    // The chapter's heading, why it holds no point where it holds none, and the point supports
    // without a punching point.
    void DurchstanzKapitel();
    // The line naming the point supports without a punching point; empty when every one has one.
    std::string OhneDurchstanzText() const;
    // How many labels a picture drawn on the picture threads had to leave out, known once it is drawn.
    using Auslassungen = std::shared_ptr<std::size_t>;
    // The note under a picture's caption on the labels it had to leave out (nothing when it left out
    // none), so that a missing value is never taken for one that is not there.
    void AuslassungsHinweis(const Auslassungen& ausgelassen);
    Auslassungen SpeichereSystemBild(const std::string& datei, int breitePx, int hoehePx, bool zoom);
    // The 3D drawing of the view, seen from the stored view block, as a PNG.
    bool SpeichereBild3D(const std::string& datei, const grafik::ModellAnsicht2D& sicht, int breitePx,
                         int hoehePx);
    double BildBreiteCm() const;
    // Draws the scene into `datei` on the picture threads; the caller places the file with
    // m_rtf.SpaetesBild or SpaetesZellenBild, and CreateRTF waits for every picture before the
    // document ends.
    Auslassungen ZeichneSpaeter(vistra::Scene2D&& szene, const std::string& datei,
                                const vistra::PictureOptions& optionen);
    void ZeichneSpaeter(vistra::Scene3D&& szene, const std::string& datei,
                        const vistra::PictureOptions& optionen);
    void WarteAufBilder();
    // Whether the picture of a case is left out by SetKompakteBilder.
    bool BildAusgelassen(int nummer, int lastfall, bool dreiD) const;

    CKelfData* m_pKelfData = nullptr;
    std::vector<std::int32_t> m_codes;
    std::vector<std::int32_t> m_liste1;  // load-case codes whose pictures are due
    std::vector<std::int32_t> m_liste2;
    std::vector<std::int32_t> m_liste3;
    std::vector<std::int32_t> m_liste4;
    std::vector<std::int32_t> m_liste5;

    QXDOM_HANDLE m_doc = 0;
    std::string m_ausgabe;
    RtfSchreiber m_rtf;
    std::optional<os::PrivateTempFolder> m_temp;
    // After m_temp: gone first, so that no picture is drawn into a removed folder.
    std::unique_ptr<BildAuftraege> m_bilder;
    int m_bildZaehler = 0;
    int m_hoechstensBilder = kMaxBerichtBilder;
    bool m_zuVieleBilder = false;
    grafik::Ansicht2D m_ansicht;
    std::unique_ptr<grafik::ErgebnisRaster> m_raster;  // kept across the raster pictures of one report
    std::set<std::string> m_nullZeilen;                // results of one report that printed as zero
    std::vector<std::string> m_hinweise;
    bool m_ohneErgebnisse = false;
    static constexpr const char* kNichtBerechnet = "die Position ist nicht berechnet";
    std::string m_grundFehlend;
    void ErgebnisseFehlen(const std::string& grund);
    // The stored results hold invalid cases: the first page warns, the design basis names them.
    bool m_ungueltigeFaelle = false;
    doc::UngueltigeFaelle m_ungueltigListe;
    std::int32_t m_kapitel = 0;  // the chapter being written
    std::set<std::tuple<std::int32_t, int, int>> m_ungueltigGenannt;
    // True for an invalid case (nummer from 1): the first time in a chapter it prints one line in
    // place of the case's tables and pictures.
    bool FallUngueltig(int nummer, int lastfall);
    // "keine Lager", for the chapters of a slab without supports.
    std::string OhneLagerText() const;
    bool m_ohneNachweise = false;
    bool m_nachweisAbgelehnt = false;  // a punching point was refused by its check
    bool m_kompakteBilder = false;
    bool m_vorzeichenGenannt = false;  // the support chapters' sign convention stands in the report
    std::string m_vorbemerkung;
    std::function<void(const std::string&)> m_fortschritt;
    void Fortschritt(const std::string& text) const {
        if (m_fortschritt) m_fortschritt(text);
    }
    std::string m_grundOhneErgebnisse;
    std::map<int, std::string> m_purnStuecke;            // record index → its piece
    std::map<int, std::string> m_purnAbgelehnt;          // record index → why it is not checked
    std::map<int, std::string> m_purnNormHinweis;        // record index → stored under another code
    std::map<int, std::string> m_purnNichtErfuellt;      // record index → its check not fulfilled
    std::map<int, std::string> m_purnBedingt;            // record index → the condition its check is met on
    std::vector<std::string> m_purnNichtGeprueft;        // points left out of the selection not checkable
    std::vector<std::string> m_nichtErfuellt;            // every check not fulfilled, as on the first page
    std::string m_nichtBemessen;                         // the nodes not designed, as on the first page
    std::shared_ptr<const ExtremalTabellen> m_extremal;  // built once per report, when first needed
};

}  // namespace kelf::bericht

#pragma once
// AusgabeKapitel: the numbering of the report's contents.
//
// Every item of the output tree carries one positive code. A chapter code is a
// multiple of 10000; the remainder is the sub-item offset within the chapter
// (tables, pictures, the folders of load cases, collectives and section lines
// and their marks). Punching points (650001 + i), beams (800001 + i) and the
// deflection picture 630001 are items of their own whose last digits are an
// index, not a sub-item offset.
//
// The scheme has room for 991 load cases (offsets 9 to 999), 7999 collective
// entries (1001 to 8999), 999 section lines (9001 to 9999), 49999 punching
// points and 9999 beams. Larger counts get no code: the items beyond the room
// are left out and AusgabeSchema::Ueberlauf says which counts were cut.
//
// The chapter, the templates, the assistant and the report writer share these
// functions; the tree they describe depends only on AusgabeUmfang, the few
// counts and flags of a slab that decide which items exist.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelf::ausgabe {

// AusgabeKapitel: the chapter codes and the fixed items.

inline constexpr std::int32_t KapModelldaten = 100000;
inline constexpr std::int32_t KapPunkte = 110000;
inline constexpr std::int32_t KapLinien = 120000;
inline constexpr std::int32_t KapBereiche = 130000;
inline constexpr std::int32_t KapAuflager = 140000;
inline constexpr std::int32_t KapBelastung = 150000;
inline constexpr std::int32_t KapErgebnisdaten = 190000;
inline constexpr std::int32_t KapSchnittgroessen = 200000;
inline constexpr std::int32_t KapVerschiebung = 210000;
inline constexpr std::int32_t KapMomentMxx = 220000;
inline constexpr std::int32_t KapMomentMyy = 230000;
inline constexpr std::int32_t KapMomentMxy = 240000;
inline constexpr std::int32_t KapQuerkraftVx = 250000;
inline constexpr std::int32_t KapQuerkraftVy = 260000;
inline constexpr std::int32_t KapAuflagerErgebnisse = 300000;
inline constexpr std::int32_t KapAuflagerkraefte = 310000;
inline constexpr std::int32_t KapAuflagerkraftAz = 320000;
inline constexpr std::int32_t KapAuflagerkraftRx = 330000;
inline constexpr std::int32_t KapAuflagerkraftRy = 340000;
inline constexpr std::int32_t KapAuflagerreaktionen = 350000;
inline constexpr std::int32_t KapAuflagerreaktionAzr = 360000;
inline constexpr std::int32_t KapAuflagerreaktionRxr = 370000;
inline constexpr std::int32_t KapAuflagerreaktionRyr = 380000;
inline constexpr std::int32_t KapGemittelteReaktionen = 390000;
inline constexpr std::int32_t KapGemReaktionAzm = 400000;
inline constexpr std::int32_t KapGemReaktionRxm = 410000;
inline constexpr std::int32_t KapGemReaktionRym = 420000;
inline constexpr std::int32_t KapBewehrung = 500000;
inline constexpr std::int32_t KapBiegeUntenU = 510000;
inline constexpr std::int32_t KapBiegeUntenV = 520000;
inline constexpr std::int32_t KapBiegeObenU = 530000;
inline constexpr std::int32_t KapBiegeObenV = 540000;
inline constexpr std::int32_t KapSchubU = 550000;
inline constexpr std::int32_t KapSchubV = 560000;
inline constexpr std::int32_t KapNachweise = 600000;
inline constexpr std::int32_t KapRissnachweisKnoten = 610000;
inline constexpr std::int32_t KapRissnachweisGlobal = 620000;
inline constexpr std::int32_t KapVerformungsnachweis = 630000;
inline constexpr std::int32_t KapVerformungsnachweisGrafik = 630001;
inline constexpr std::int32_t KapRobustheitsbewehrung = 640000;
inline constexpr std::int32_t KapDurchstanznachweis = 650000;
inline constexpr std::int32_t KapBettung = 700000;
inline constexpr std::int32_t KapBodenspannung = 710000;
inline constexpr std::int32_t KapBalken = 800000;

// AusgabeTeil: sub-item offsets within a chapter that has the standard sub-items.
inline constexpr std::int32_t TeilTabelleAlles = 1;
inline constexpr std::int32_t TeilTabelleExtremum = 2;
inline constexpr std::int32_t TeilGrafik2D = 3;
inline constexpr std::int32_t TeilGrafik3D = 4;
inline constexpr std::int32_t TeilLastfaelle = 5;
inline constexpr std::int32_t TeilLastkollektive = 6;
inline constexpr std::int32_t TeilTabelleAusgabePunkte = 7;
inline constexpr std::int32_t TeilLastfall = 8;  // + k: load case k; 8 itself: extremum over the load cases
inline constexpr std::int32_t TeilLastkollektiv =
    1000;  // + i: collective entry i; 1000 itself: extremum over the collectives
inline constexpr std::int32_t TeilSchnitte = 9000;  // + j: the j-th section line; 9000 itself: the folder

inline constexpr int kMaxLastfaelle = 991;
inline constexpr int kMaxKollektivEintraege = 7999;
inline constexpr int kMaxSchnitte = 999;
inline constexpr int kMaxPurnPunkte = 49999;
inline constexpr int kMaxBalken = 9999;

inline constexpr std::int32_t KapitelCode(std::int32_t code) {
    return code / 10000 * 10000;
}
inline constexpr std::int32_t TeilOffset(std::int32_t code) {
    return code % 10000;
}

// True for the chapters that carry the standard sub-items (tables, pictures,
// load-case, collective and section-line marks).
bool HatStandardTeile(std::int32_t kapitel);

// What a code stands for, decoded from its offset within its group alone
// (without asking whether the item exists for a given slab).
enum class CodeArt {
    Ungueltig,
    Kapitel,            // a chapter or a fixed item (Modelldaten, 630001, ...)
    Teil,               // offsets 1 to 7 and the folder "Schnitte"
    LastfallExtremum,   // offset 8
    Lastfall,           // offset 8 + k, index = k (1-based)
    KollektivExtremum,  // offset 1000
    Kollektiv,          // offset 1000 + i, index = i (entry of the model's collective arrays)
    Schnitt,            // offset 9000 + j, index = j (1-based position in the model's list)
    Durchstanzpunkt,    // 650001 + i, index = i (0-based record index)
    Balken,             // 800001 + i, index = i (0-based beam result record)
};

struct CodeBedeutung {
    CodeArt art = CodeArt::Ungueltig;
    std::int32_t kapitel = 0;  // the chapter the code belongs to
    std::int32_t teil = 0;     // offset 1 to 7 or 9000 for CodeArt::Teil
    int index = 0;
};
CodeBedeutung Dekodiere(std::int32_t code);

// The picture items: offsets 3 (2D) and 4 (3D) of a chapter with the standard
// sub-items. 630001, punching points and beams never are, whatever their last digit.
bool IstBildEintrag(std::int32_t code);
bool IstBild2D(std::int32_t code);
bool IstBild3D(std::int32_t code);

// The codes dropped from the selection when the item `code` is cleared in the
// output tree: the item with everything below it (a load-case or collective
// folder takes its marks along; a beam all beams, the deflection picture its
// table). Both ends are included. "Ergebnisdaten" takes the bedding along and
// "Nachweise" the punching points, which hang below them.
struct CodeBereich {
    std::int32_t von = 0;
    std::int32_t bis = 0;
    bool enthaelt(std::int32_t c) const { return c >= von && c <= bis; }
};
std::vector<CodeBereich> AbwahlBereiche(std::int32_t code);

// The counts and flags of a slab that decide which items exist.
struct AusgabeUmfang {
    int AnzLastfaelle = 0;
    // The model's collective entries; entry 0 stands for the extremum and gets
    // no item of its own. An empty list means there are no collectives.
    std::vector<std::string> KollektivNamen;
    std::vector<int> KollektivTypen;  // parallel to KollektivNamen; missing types count as 0
    std::vector<int> Schnittnummern;  // the section lines' own numbers in list order
    bool Bettung = false;             // bedding on
    int NachweisFlags = 0;            // 100 crack results + 10 deflection + 1 robustness
    std::vector<int> PurnPunkte;      // point number of each punching record, array order
    // The position document has "result"/"BalkenAusgabe": "Balken" exists.
    bool BalkenAusgabe = false;
    struct BalkenBericht {
        int linie = 0;            // line number of the beam result record
        bool hatAusgabe = false;  // a non-empty stored report
    };
    std::vector<BalkenBericht> Balken;  // per beam result record, array order
};

// Translates a German text (format strings before they are formatted); an
// empty function leaves the text as it is.
using Uebersetzer = std::function<std::string(std::string_view)>;

struct AusgabeEintrag {
    std::int32_t code = 0;
    std::int32_t eltern = 0;  // code of the parent item, 0 for a top-level item
    std::string text;         // the item's own text as the tree shows it
    std::string pfad;         // texts of its ancestors and its own, joined by backslashes
};

// Counts of the slab that the scheme had no room for (0: all fitted). Each
// holds the count that was asked for.
struct AusgabeUeberlauf {
    int lastfaelle = 0;
    int kollektive = 0;  // collective entries, without entry 0
    int schnitte = 0;
    int purnPunkte = 0;
    int balken = 0;
    bool any() const { return lastfaelle || kollektive || schnitte || purnPunkte || balken; }
};

// The whole tree of one slab: every item that exists, in the order of insertion
// (the order on screen).
class AusgabeSchema {
public:
    explicit AusgabeSchema(const AusgabeUmfang& umfang, const Uebersetzer& uebersetzer = {});

    const std::vector<AusgabeEintrag>& Eintraege() const { return eintraege_; }
    const AusgabeEintrag* Finde(std::int32_t code) const;
    bool Existiert(std::int32_t code) const { return Finde(code) != nullptr; }
    // Parent code (0 for a top-level item); nullopt when the code does not exist.
    std::optional<std::int32_t> Eltern(std::int32_t code) const;
    // The item's own text; empty when the code does not exist.
    std::string Text(std::int32_t code) const;
    // Position in the order of insertion; nullopt when the code does not exist.
    std::optional<std::size_t> Position(std::int32_t code) const;
    // The ancestors of a code from its parent up to the top-level item.
    std::vector<std::int32_t> Vorfahren(std::int32_t code) const;
    // Every existing code from `von` to `bis` (both included), ascending.
    std::vector<std::int32_t> Bereich(std::int32_t von, std::int32_t bis) const;
    // The items expanded after a build, in order of insertion.
    const std::vector<std::int32_t>& Aufgeklappt() const { return aufgeklappt_; }
    const AusgabeUeberlauf& Ueberlauf() const { return ueberlauf_; }

private:
    void Neu(std::int32_t code, std::int32_t eltern, std::string text);
    void StandardTeile(const AusgabeUmfang& u, std::int32_t a);

    Uebersetzer tr_;
    std::vector<AusgabeEintrag> eintraege_;
    std::map<std::int32_t, std::size_t> index_;  // ordered: Bereich walks it ascending
    std::vector<std::int32_t> aufgeklappt_;
    AusgabeUeberlauf ueberlauf_;
};

// The path of a chapter code as the output chapter lists it (say "Nachweise\Verformungsnachweis"),
// whether or not the slab has that chapter now: a selection outlives a calculation that dropped the
// checks, and whoever reports on it still names the chapter. Empty for a code that names no chapter.
std::string KapitelPfad(std::int32_t code);

}  // namespace kelf::ausgabe

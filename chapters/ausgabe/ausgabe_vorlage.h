#pragma once
// AusgabeVorlage: an output template, a document that stores a selection of
// the output tree as code ranges together with the output settings and the
// display settings of the selected pictures, so that one report layout serves
// any slab. Files end in ".KELF.vor".
//
// Layout: the root holds, in this order, "Ausgabebaum" (the six output
// settings as attributes, then one child "ID" per code range with the int
// attributes "Start" and "Ende", both included), "Ausgabe2D" and "Ausgabe3D"
// (one child "ID" per picture code with the picture's display settings).
// Picture sizes are pixels, zoom windows metres, "Grafik3D" a 60-byte block.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/qxdom/qxdom.h"

class CKelfData;
struct CKelfDarstellung;

namespace kelf::ausgabe {

inline constexpr const char* kVorlagenEndung = ".KELF.vor";
inline constexpr const char* kVorlagenFilter = "QX-KELF Zusammenstellung(*.KELF.vor)|*.KELF.vor";

// A chosen path with the template suffix: everything from the first dot of
// the file name on is replaced by ".KELF.vor" (appended when the name has no
// dot); dots in folder names do not count.
std::string MitVorlagenEndung(const std::string& pfad);

// The folder of the shipped templates: "Vorlagen" in the data folder, its name
// matched without regard to case.
std::filesystem::path VorlagenOrdner();
// A shipped template by name, matched without regard to case; empty when the
// folder has none of that name.
std::filesystem::path VorlagenDatei(const std::string& name);

// Replaces the model's selection and picture records by the template's.
// `baumCodes` are the codes of the current output tree: a range selects those
// of them that it covers, in ascending order (overlapping ranges select a code
// once per range). A document without a root changes nothing and gives false.
// A template read clears the position's output fingerprint, so that the next
// output is written anew; no file is deleted.
bool ReadVorlage(QXDOM_HANDLE doc, CKelfData& model, const std::vector<std::int32_t>& baumCodes);

// The output values a template sets beside its chapters: the report's picture width (cm), whether it
// is set, and the two switches of shear and raster pictures.
struct BildWerte {
    double breite = 10.0;
    std::int32_t breiteSetzen = 0;
    std::int32_t schubMitVed = 0;
    std::int32_t rasterUV = 0;
};
BildWerte BildWerteVon(const CKelfData& model);
void SetzeBildWerte(CKelfData& model, const BildWerte& werte);

// The preset the output chapter takes for a position without a selection ("Optimal.KELF.vor") read
// into the model as ReadVorlage does, but the model keeps its own output values (BildWerte): they
// were set for the position, not chosen with the preset; its name ("optimal"), or empty when it could
// not be read.
std::string VorlageOptimal(CKelfData& model, const std::vector<std::int32_t>& baumCodes);

// The codes of the tree (`baumCodes`) that the template's "Ausgabebaum" ranges select, in the order
// ReadVorlage takes them; empty for a document without a root.
std::vector<std::int32_t> VorlageCodes(QXDOM_HANDLE doc, const std::vector<std::int32_t>& baumCodes);

// Writes the model's selection (AusgabeCodes, ascending) with the settings and
// the picture entries into a freshly created document. False when the document
// holds "Ausgabebaum", "Ausgabe2D" or "Ausgabe3D" twice: the message names it
// and nothing further is written. With `bildfuellend` the picture entries ask
// for a picture filled by the structure (automatic factor, no zoom window, no
// 3D view).
bool WriteVorlage(QXDOM_HANDLE doc, const CKelfData& model, bool bildfuellend);

// The writer's steps, shared with the output assistant.
struct VorlageKnoten {
    QXDOM_HANDLE baum = 0;
    QXDOM_HANDLE bild2D = 0;
    QXDOM_HANDLE bild3D = 0;
};
// Finds or adds the three elements under the root and writes the six settings;
// false (with the message) when one of them occurs twice.
bool VorlageKnotenSchreiben(QXDOM_HANDLE doc, const CKelfData& model, VorlageKnoten& knoten);
// One range "ID" under "Ausgabebaum".
void WriteBereich(QXDOM_HANDLE baum, std::int32_t start, std::int32_t ende);
// The picture entry of `code` from the model's 2D or 3D records into `element`;
// a code without a record gives the message and no entry (false).
bool WriteBildEinstellungen(std::int32_t code, QXDOM_HANDLE element, bool dreiD, const CKelfData& model,
                            bool bildfuellend);

// A picture entry read into a record that starts as `basis`: every key of the
// entry is taken ("Nachkommastellen" is read and dropped); a "Grafik3D" that is
// not exactly 60 bytes leaves the basis's view.
CKelfDarstellung BildEinstellungenLesen(QXDOM_HANDLE element, const CKelfDarstellung& basis);

}  // namespace kelf::ausgabe

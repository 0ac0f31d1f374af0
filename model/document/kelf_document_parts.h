#pragma once
// The parts of the slab's document form (internal to model/document): each
// writes or reads one element of the position document for CKelfData. The
// elements of the input take the input part alone.

#include "common/position/positions_meldung.h"
#include "platform/qxdom/qxdom.h"

class CKelfData;
class CKelfEingabe;

namespace kelf::doc {

// Version gates of the stored "version".
inline constexpr double kVersionAnmerkungenInEinstellungen = 13.64;
inline constexpr double kVersionWinkel = 13.24;
inline constexpr double kVersionErgebnisse = 13.19;
inline constexpr double kVersionVerlegebereiche = 13.29;  // read above this version only
inline constexpr double kVersionGrundbewehrung = 13.24;
inline constexpr double kVersionErgebnisdaten = 13.07;  // read above this version only

// "Einstellungen" (display settings and the ten remarks).
void SchreibeEinstellungen(const CKelfData& model, QXDOM_HANDLE einstellungen);
void LeseEinstellungen(CKelfData& model, QXDOM_HANDLE einstellungen, bool mitAnmerkungen);
// The ten remarks "Anmerkung_0" .. "Anmerkung_9" of an element.
void LeseAnmerkungen(CKelfEingabe& model, QXDOM_HANDLE element);

// "system" with its lists; the children of "input" named after their element. Readers hand what
// they have to tell (a broken binary array) to `melde`.
void SchreibeSystem(CKelfEingabe& model, QXDOM_HANDLE system);
void LeseSystem(CKelfEingabe& model, QXDOM_HANDLE system, double version, const MeldungsSenke& melde);
void SchreibeAuflager(const CKelfEingabe& model, QXDOM_HANDLE auflager);
void LeseAuflager(CKelfEingabe& model, QXDOM_HANDLE auflager, const MeldungsSenke& melde);
void SchreibeBalken(const CKelfEingabe& model, QXDOM_HANDLE balken);
void LeseBalken(CKelfEingabe& model, QXDOM_HANDLE balken, const MeldungsSenke& melde);
void SchreibeBelastung(const CKelfEingabe& model, QXDOM_HANDLE belastung);
void LeseBelastung(CKelfEingabe& model, QXDOM_HANDLE belastung, const MeldungsSenke& melde);
void SchreibeEinwirkungen(const CKelfEingabe& model, QXDOM_HANDLE einwirkungen);
void LeseEinwirkungen(CKelfEingabe& model, QXDOM_HANDLE einwirkungen, const MeldungsSenke& melde);

// The children of "result" (everything but "ErgebnisBettung"). Reading returns
// false when the result array does not match its header or the mesh it belongs
// to; the caller then drops the results whole. Its messages go to the model's sink.
void SchreibeErgebnisse(const CKelfData& model, QXDOM_HANDLE result);
bool LeseErgebnisse(CKelfData& model, QXDOM_HANDLE result, double version);

}  // namespace kelf::doc

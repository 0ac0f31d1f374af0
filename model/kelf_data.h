#pragma once
// CKelfData: one slab position: its input (CKelfEingabe, what the document
// holds), the FE mesh of the last calculation (CKelfNetz), the results and
// check records found on it (CKelfErgebnisse), and how it is shown and edited
// (CKelfAnsicht), each a type of its own that the model is made of; together
// with the position-document base and the operations that span the parts:
// reading and writing the document, editing the geometry, removing the results.
//
// Ownership: the model owns every record by value; clearing or destroying it
// destroys them all. It is not copyable (records refer to each other by list
// position). Single-threaded: the user-interface thread only.
//
// The base part (header, variable table, calculation document, load-combination
// settings) is the suite's position-document base. The slab's document form
// (ReadData, WriteData, ReadResults, in model/document) writes every part of the
// model into the position document and reads it back.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/position/base_data.h"
#include "common/position/rueckfrage.h"
#include "model/editing/edit_ergebnis.h"
#include "model/kelf_anbindung.h"
#include "model/kelf_anbindung_verbund.h"
#include "model/kelf_ansicht.h"
#include "model/kelf_dokument_status.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_lk_schalter.h"
#include "model/kelf_netz.h"

class CKelfData : public CBaseData,
                  public CKelfEingabe,
                  public CKelfNetz,
                  public CKelfErgebnisse,
                  public CKelfAnsicht {
public:
    CKelfData();
    ~CKelfData() override;
    CKelfData(const CKelfData&) = delete;
    CKelfData& operator=(const CKelfData&) = delete;

    // Version of the document form this model writes. Readers gate older
    // forms by the stored version; the writer never stamps less than this.
    static constexpr double kDatenVersion = 13.64;

    // ---- virtual operations ----
    void Clear() override;
    // ---- position document (model/document) ----
    // Writes the whole model (common part, settings, input, results, bedding,
    // exports) into the document. Every element that must occur once is checked
    // first; a document that holds one twice is left untouched and the status
    // names the element (its message was shown).
    KelfDokumentStatus WriteDokument(QXDOM_HANDLE doc);
    // The virtual form of WriteDokument for the base's callers; the status of
    // the last call stays in LetzterSchreibStatus.
    void WriteData(QXDOM_HANDLE doc) override;
    // Clears the model, reads settings and input, then the common part (which
    // reads the results through ReadResults), then fits the load-combination
    // settings to the design code. 0 when the document has no root or "info".
    int ReadData(QXDOM_HANDLE doc) override;
    // Reads the stored results; results of documents older than 13.19 are
    // dropped with a message.
    void ReadResults(QXDOM_HANDLE doc) override;
    // The load-transfer values ("exports").
    void WriteExports(QXDOM_HANDLE doc);

    // The base part, then every formula value that may name variables is bound
    // to the position's table: point coordinates, load values and the punching
    // cases (beam and drawing values keep theirs).
    void UpdateVariables() override;
    // Draw the model into the preview's 2D / 3D graph (through the attached
    // subsystems; nothing without them).
    void Redraw2D(int unused = 0) override;
    void Redraw3D(int unused = 0) override;
    // No further checks of the slab: always true.
    bool CheckPlausibility(std::vector<std::string>& messages, int flag) override;

    // ---- connections to later subsystems ----
    // The users attached to this model (not owned), composed with the standard
    // users every model has (see CKelfAnbindungsVerbund). SetAnbindung replaces
    // the attached ones by one (null: none); AddAnbindung joins another user.
    void SetAnbindung(IKelfAnbindung* anbindung) {
        m_anbindung.Leeren();
        m_anbindung.Hinzufuegen(anbindung);
    }
    void AddAnbindung(IKelfAnbindung* anbindung) { m_anbindung.Hinzufuegen(anbindung); }
    void RemoveAnbindung(IKelfAnbindung* anbindung) { m_anbindung.Entfernen(anbindung); }
    IKelfAnbindung& Anbindung() { return m_anbindung; }

    // ---- small services ----
    // Prepares the load-combination switches for the combination code and
    // applies them to the position's load-combination settings; returns them. None when an
    // action has no counterpart in that code: the settings said which and stay as they were.
    std::optional<CKelfLKSchalter> UpdateLKData(int code);

    // Removes every calculation result and keeps the input.
    void DeleteErgebnisse();

    // AnzAnfang / AnzEnde of every support line: 1 plus the other support lines
    // whose line starts or ends at this line's start / end point.
    void CountLagerLinienAnschluesse();
    // Appends a point at (x, y) unless one lies within 0.0001 m there; returns
    // the number of the point at (x, y).
    int AddPunkt(double x, double y);

    // ---- editing of the geometry (model/editing) ----
    // Every operation checks first and then applies: a refusal returns its
    // message in the result (for the caller to show) and leaves the model as
    // it was. Numbers
    // of new records come from NeuePunktNummer, NeueLinienNummer and
    // NeueRegionsNummer; new records get their own UID (the object id).
    // A new line from (x1, y1) to (x2, y2): refused when it is shorter than the
    // same-point distance, lies along an existing line or meets a plate or hole
    // boundary anywhere but at a shared point; every interior line it crosses
    // or touches is split at the meeting point and the new line is split there
    // too (one point at each meeting). Result: the number of the first piece.
    kelf::EditErgebnis AddLinie(double x1, double y1, double x2, double y2);
    // The check of AddLinie without changing anything: refused, or the
    // splits the new line needs.
    kelf::LinienPruefung CheckNeueLinie(double x1, double y1, double x2, double y2) const;
    // Splits line |nr| at (x, y), which must lie on it between its ends: the
    // line ends at the split point (an existing point there is used), a new line
    // runs on to the old end point, every region that lists the line gets the
    // new line next to it in its own walking direction, and supports, loads and
    // beams on the line follow (AddLinieToLinienlager, SplitLinienlasten).
    // Result: the new line's number.
    kelf::EditErgebnis SplitLinie(int nr, double x, double y);
    // Follow-ups of a line split: every line support on the old line also
    // supports the new one; a constant line load (ends differing by less than
    // 0.1) is extended to the new line, a varying one is divided at the split
    // point into two new loads with the value interpolated there.
    void AddLinieToLinienlager(int alteLinie, int neueLinie);
    void SplitLinienlasten(int alteLinie, int neueLinie);
    // Deletes a point that no line uses / a line that no region uses.
    kelf::EditErgebnis DeletePunkt(int nr);
    kelf::EditErgebnis DeleteLinie(int nr);
    // Drops from supports, loads, beams and bedding value sets every number
    // that names no record any more, and brings Region1 / Region2 of the lines
    // in line with the regions' line lists.
    void UpdateReferences();
    // Clears the drag values; keeps the picked object only when it is picked
    // again or a support or load delete is running.
    void ResetSelection(int id);
    // The last region of the list (appended by the caller as plate, or as hole
    // with any containing-plate marker) gets the closed polygon (x[i], y[i]) as
    // its boundary: existing points and the lines joining them are reused, the
    // rest is made new. A refusal also removes that region record.
    kelf::EditErgebnis AddRegionFromPolygon(const std::vector<double>& x, const std::vector<double>& y);
    // Gives the hole to the first plate that holds it strictly inside; 1 when
    // one did.
    int FindPlatteForLoch(CKelfRegion& loch);
    // The first plate whose outline holds the point inside or on its border.
    CKelfRegion* FindRegionForPunkt(const CKelfPunkt& punkt);
    // Deletes a plate without holes, or a hole.
    kelf::EditErgebnis DeletePlatte(int nr);
    // Divides one plate into two along the polyline (x[i], y[i]): the plate
    // keeps its number, the new half follows it with the next number, and every
    // later region number and every reference to them moves up by one.
    kelf::EditErgebnis SplitPlatte(const std::vector<double>& x, const std::vector<double>& y);

    // ---- editing II: picks, drags, supports and loads from a selection, chains,
    // region defaults, log import (model/editing); the exports (model/document) ----
    // A drag event of the graphic input: the mouse offset (m) since the last
    // one. The picked point or line moves by whole raster pitches once the
    // offset reaches one; refused when the preview's position check refuses
    // or a plate outline would cross itself.
    kelf::EditErgebnis MoveSelection(double dx, double dy);
    // The edit gesture after a pick (object id `id`): runs the single-object
    // command of the edit mode on the object selected before, then selects.
    // Result: that command's (its messages for the caller to show); ok and
    // without messages when none ran. `frage` answers a delete's question.
    kelf::EditErgebnis EditPickedObject(int id, const FrageSenke& frage = {});
    // Supports / loads from the picked ids (MultiSelektion / GrafikSelektion).
    kelf::EditErgebnis AddAuflagerFromSelection();
    kelf::EditErgebnis AddLastFromSelection();
    kelf::EditErgebnis DeleteAuflager(int nr);
    // Deletes a load; emptying its load case renumbers the later ones and
    // removes the bedding companion file beside the position document.
    // Emptying a load case of a position with results asks `frage` first
    // (without one the results go).
    kelf::EditErgebnis DeleteLast(int nr, const FrageSenke& frage = {});
    // A dimension chain from the first three clicks (x[0..2], y[0..2]); a
    // further click; deleting one.
    kelf::EditErgebnis AddMasskette(const std::vector<double>& x, const std::vector<double>& y);
    kelf::EditErgebnis ExtendMasskette(double x, double y);
    kelf::EditErgebnis DeleteMasskette(int nr);
    // The averaging form Mittelungstyp to every support line picked (line ids
    // in MultiSelektion).
    kelf::EditErgebnis ApplyMittelungstyp();
    // A section line from (x1, y1) to (x2, y2), m: nr 0 makes a new one with
    // the next number, nr above 0 makes that line again (nothing when there is
    // none). Refused when shorter than 0.001 m or crossing no mesh edge;
    // nothing happens without results. The line is clipped to the mesh and
    // its values start at 0.0: the results chapter fills them
    // (IKelfAnbindung::ErgebnisWerteNeu). Deleting the shown line ends the
    // showing (SchnittlinieAnsicht 0).
    kelf::EditErgebnis AddSchnittlinie(double x1, double y1, double x2, double y2, int nr);
    kelf::EditErgebnis DeleteSchnittlinie(int nr);
    // The crossings and values kept for the section line `linie` (a record of Schnittlinien) as it
    // stands; nullptr when none were kept for it (also for a record that is not one of them).
    const CKelfSchnittKreuzungen* SchnittKreuzungenVon(const CKelfSchnittlinie& linie) const;
    const std::vector<double>* SchnittWerteVon(const CKelfSchnittlinie& linie) const;
    // Keeps both for that line as it stands now; nothing when it is not a record of Schnittlinien.
    void SetzeSchnittVerlauf(const CKelfSchnittlinie& linie, CKelfSchnittKreuzungen kreuzungen,
                             std::vector<double> werte);
    // A reinforcement laying area over the rectangle of the corners (x1, y1)
    // and (x2, y2), m, for the crack-width choice wkid: nr 0 the next number,
    // nr above 0 that number (an area of that number is replaced in its
    // place). Refused without width or height, or holding no FE node.
    // `bestaetige` is the prescribed-reinforcement dialog on the new area: it
    // may choose the bars; false (Cancel) stores nothing. Without it the area
    // is stored as computed.
    kelf::EditErgebnis AddVerlegebereich(double x1, double y1, double x2, double y2, int nr, int wkid,
                                         const std::function<bool(CKelfVerlegebereich&)>& bestaetige);
    kelf::EditErgebnis DeleteVerlegebereich(int nr);
    // Thickness, covers, materials and Poisson's ratio of a new plate or hole:
    // those of the last region, or for the first one from the exposure
    // classes and the design code.
    void SetRegionDefaults(CKelfRegion& region) const;
    // Replaces the geometry by the points and curves of a finite-element log
    // file; the model changes only after the whole file was read. Existing
    // geometry goes only when `frage` agrees (without one it goes). Skipped
    // lines are named in a message of the successful result.
    kelf::EditErgebnis ImportLogDatei(const std::string& pfad, const FrageSenke& frage = {});

    KelfDokumentStatus LetzterSchreibStatus;

private:
    CKelfAnbindungsVerbund m_anbindung;
};

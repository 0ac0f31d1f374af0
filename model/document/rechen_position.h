#pragma once
// RechenPosition: a slab position as a calculation reads it from its document and writes it back.
// The calculation sees its parts only: the input, the position's load-combination settings, the
// mesh and the results, each a type of its own; the document header, the variables, the display
// and the edit state travel along unseen, so that writing the position back keeps every part the
// document holds.
//
// Ownership: owns the whole position model (not copyable; records refer to each other by list
// position). Single-threaded.

#include <memory>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/position/positions_meldung.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"
#include "model/kombinationen_bilden.h"
#include "platform/qxdom/qxdom.h"

class CKelfData;

namespace kelf {

class RechenPosition {
public:
    // What reading and writing the document tells goes to `melde` as it arises; without a sink the
    // position keeps it unseen.
    explicit RechenPosition(MeldungsSenke melde = {});
    ~RechenPosition();
    RechenPosition(const RechenPosition&) = delete;
    RechenPosition& operator=(const RechenPosition&) = delete;

    // Reads the position from `doc` without the stored arrays of node results and soil pressures,
    // which a calculation replaces or drops (unpacking them only to drop them costs seconds on a
    // large slab). False when the document has no root or no "info".
    bool Lesen(QXDOM_HANDLE doc);
    // Writes every part of the position into `doc`. False when the writer refused the document
    // (a document that holds an element twice; its message went to the sink).
    bool Schreiben(QXDOM_HANDLE doc);
    // Removes the mesh and every result, soil pressures included; the input stays.
    void ErgebnisseEntfernen();
    // The results belong to this input: with results the input's fingerprint is kept, so that a
    // later change of the input shows; without, it is cleared.
    void FingerabdruckSetzen();

    // How the stored combinations stand against what the generator forms for the input now.
    KombinationsAbgleich KombinationenAbgleichen() const;
    // A bedded slab whose combinations lack the bedding's kinds gets them, as the input dialog
    // forms them before it calculates such a slab; the combinations the engineer wrote
    // (`abgleich.eigene`) stay behind the formed ones. False when the generator refused.
    bool BettungsKombinationenBilden(const KombinationsAbgleich& abgleich);

    // The input is only read: a calculation makes the mesh and the results anew from it.
    const CKelfEingabe& Eingabe() const;
    const CLKData& LKDaten() const;
    CKelfNetz& Netz();
    CKelfErgebnisse& Ergebnisse();
    // The punching points, for the module's step after a calculation that takes their loads
    // again from the new results (the document keeps them with the results).
    std::vector<std::unique_ptr<IKelfPurnFall>>& PurnFaelle();

private:
    std::unique_ptr<CKelfData> modell_;
};

}  // namespace kelf

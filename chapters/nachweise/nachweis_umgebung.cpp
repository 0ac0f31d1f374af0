#include "chapters/nachweise/nachweis_umgebung.h"

#include <memory>

#include "chapters/belastung/bewehrung_dialog_aufruf.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/riss_rechner.h"
#include "model/kelf_verlegebereich.h"

namespace kelf::nachweise {

namespace {

// The databases are opened on first use and stay open for the session.
struct Datenbanken {
    Datenbanken() { handler.melde = kelf::ZeigePositionsMeldung; }
    CMateHandler handler;
    CMateQuelle quelle{handler};
};

}  // namespace

const design::MaterialQuelle& INachweisUmgebung::Material() {
    static Datenbanken db;
    return db.quelle;
}

INachweisUmgebung::INachweisUmgebung() = default;
INachweisUmgebung::~INachweisUmgebung() = default;

bool INachweisUmgebung::AsSetzen(CKelfData& model, CKelfVerlegebereich& bereich) {
    CKelfVerlegebereich kopie = bereich;
    if (!belastung::BewehrungVorgeben(model, kopie)) return false;
    // The dialog lays bars only; an area that held a welded mesh now holds the chosen bars.
    kopie.Typ = 0;
    bereich = kopie;
    return true;
}

IRissRechner* INachweisUmgebung::RissRechner() {
    if (!rissRechner_) rissRechner_ = std::make_unique<BibliotheksRissRechner>(Material());
    return rissRechner_.get();
}

INachweisUmgebung& StandardNachweisUmgebung() {
    static INachweisUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::nachweise

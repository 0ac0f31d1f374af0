#include "chapters/nachweise/nachweis_umgebung.h"

#include <memory>

#include "chapters/belastung/bewehrung_dialog_aufruf.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/material/material_puffer.h"
#include "dialogs/diagnosen_zeigen.h"
#include "evaluation/riss_nachweis.h"
#include "evaluation/riss_rechner.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "model/kelf_verlegebereich.h"

namespace kelf::nachweise {

namespace {

struct Sitzungsdatenbanken {
    Sitzungsdatenbanken() { handler.melde = kelf::ZeigePositionsMeldung; }
    CMateHandler handler;
    CMateQuelle quelle{handler};
};

}  // namespace

const design::MaterialQuelle& INachweisUmgebung::Datenbanken() {
    static Sitzungsdatenbanken db;
    return db.quelle;
}

const design::MaterialQuelle& INachweisUmgebung::Material() {
    return laufMaterial_ ? *laufMaterial_ : Datenbanken();
}

INachweisUmgebung::Lauf::Lauf(INachweisUmgebung& umgebung, const CKelfData& model) : umgebung_(umgebung) {
    if (umgebung_.laufMaterial_) return;
    // The crack check reads the code it falls back on, robustness the model's own.
    const int normen[] = {RissBemNorm(model.Norm), kelf::BemNormVonModell(model.Norm)};
    umgebung_.laufMaterial_ = std::make_unique<design::MaterialPuffer>(umgebung_.Material(), normen);
    umgebung_.rissRechner_.reset();
    eigener_ = true;
}

INachweisUmgebung::Lauf::~Lauf() {
    if (!eigener_) return;
    umgebung_.rissRechner_.reset();
    umgebung_.laufMaterial_.reset();
}

INachweisUmgebung::INachweisUmgebung() = default;
INachweisUmgebung::~INachweisUmgebung() = default;

bool INachweisUmgebung::AsSetzen(CKelfData& model, CKelfVerlegebereich& bereich) {
    CKelfVerlegebereich kopie = bereich;
    if (!belastung::BewehrungVorgeben(model, kopie, nullptr, &Material())) return false;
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

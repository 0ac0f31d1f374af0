#include "chapters/nachweise/nachweis_umgebung.h"

#include <memory>

#include "chapters/nachweise/riss_rechner.h"
#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"

namespace kelf::nachweise {

namespace {

// The databases are opened on first use and stay open for the session.
struct Datenbanken {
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

IRissRechner* INachweisUmgebung::RissRechner() {
    if (!rissRechner_) rissRechner_ = std::make_unique<BibliotheksRissRechner>(Material());
    return rissRechner_.get();
}

INachweisUmgebung& StandardNachweisUmgebung() {
    static INachweisUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::nachweise

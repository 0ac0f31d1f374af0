#include "chapters/nachweise/nachweis_umgebung.h"

#include <memory>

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

INachweisUmgebung& StandardNachweisUmgebung() {
    static INachweisUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::nachweise

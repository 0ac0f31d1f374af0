#pragma once
// What the checks chapter asks of the subsystems around it: the preview, the
// prescribed-reinforcement dialog, the crack computation of the design library
// and the material databases. The standard answers serve a session without
// preview: no redraw, no graphic input; the prescribed-reinforcement dialog
// runs modally (bars only: the crack computation reads diameters and spacings);
// the crack computation is the design library's on the materials of the
// databases.

#include <memory>

class CKelfData;
struct CKelfVerlegebereich;

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

class IRissRechner;

class BibliotheksRissRechner;

class INachweisUmgebung {
public:
    INachweisUmgebung();
    virtual ~INachweisUmgebung();
    virtual void Neuzeichnen(CKelfData& /*model*/) {}
    virtual void SetEingabeModus(int /*modus*/) {}
    virtual void BeginVerlegebereichEingabe() {}
    // The prescribed-reinforcement dialog for an area; true on OK, when the area
    // holds the chosen bars. Cancel leaves the area as it was.
    virtual bool AsSetzen(CKelfData& model, CKelfVerlegebereich& bereich);
    virtual IRissRechner* RissRechner();
    virtual const design::MaterialQuelle& Material();

private:
    std::unique_ptr<BibliotheksRissRechner> rissRechner_;  // made on first use, on Material()
};

INachweisUmgebung& StandardNachweisUmgebung();

}  // namespace kelf::nachweise

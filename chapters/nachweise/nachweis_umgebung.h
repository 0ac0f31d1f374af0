#pragma once
// What the checks chapter asks of the subsystems around it: the preview, the
// prescribed-reinforcement dialog, the crack computation of the design library
// and the material databases. The standard answers serve a session without
// preview: no redraw, no graphic input; a new laying area is taken without
// prescribed bars; there is no crack computation (the check says so); the
// materials come from the databases.

class CKelfData;
struct CKelfVerlegebereich;

namespace design {
class MaterialQuelle;
}

namespace kelf::nachweise {

class IRissRechner;

class INachweisUmgebung {
public:
    virtual ~INachweisUmgebung() = default;
    virtual void Neuzeichnen(CKelfData& /*model*/) {}
    virtual void SetEingabeModus(int /*modus*/) {}
    virtual void BeginVerlegebereichEingabe() {}
    // The prescribed-reinforcement dialog for an area; true on OK.
    virtual bool AsSetzen(CKelfData& /*model*/, CKelfVerlegebereich& /*bereich*/) { return true; }
    virtual IRissRechner* RissRechner() { return nullptr; }
    virtual const design::MaterialQuelle& Material();
};

INachweisUmgebung& StandardNachweisUmgebung();

}  // namespace kelf::nachweise

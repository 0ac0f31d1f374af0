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
class MaterialPuffer;
}  // namespace design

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

    // One run of checks (a press of a button). The databases build a record anew on every question
    // and the crack computation asks at every node of every laying area, so while a run lasts
    // Material() and the standard crack computation answer from the materials of the model's code
    // read once when it began; after it they ask the databases again, which may have changed.
    class Lauf {
    public:
        Lauf(INachweisUmgebung& umgebung, const CKelfData& model);
        ~Lauf();
        Lauf(const Lauf&) = delete;
        Lauf& operator=(const Lauf&) = delete;

    private:
        INachweisUmgebung& umgebung_;
        bool eigener_ = false;  // false inside a run already begun, which keeps its materials
    };

protected:
    // The material databases, opened on first use and kept for the session.
    virtual const design::MaterialQuelle& Datenbanken();

private:
    std::unique_ptr<design::MaterialPuffer> laufMaterial_;  // during a run
    // Made on first use, on Material(); made again when a run begins and when it ends, since it
    // reads the materials it was made on.
    std::unique_ptr<BibliotheksRissRechner> rissRechner_;
};

INachweisUmgebung& StandardNachweisUmgebung();

}  // namespace kelf::nachweise

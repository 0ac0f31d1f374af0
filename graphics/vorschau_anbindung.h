#pragma once
// The preview's connection to the model: while attached (CKelfData::AddAnbindung),
// every redraw of the model (the end of each edit, CKelfData::Redraw2D /
// Redraw3D) draws it into the preview's own 2D and 3D scenes, in the view the
// model's view state names (result kind, case, section line, check view) and
// the preview's own state (mesh view, selection, legend graph).

#include <functional>

#include "graphics/modell2d.h"
#include "model/kelf_anbindung.h"

class CVistra2D;
class CVistra3D;

namespace kelf::grafik {

class VorschauAnbindung : public IKelfAnbindung {
public:
    VorschauAnbindung(CVistra2D& grafik2D, CVistra3D& grafik3D) : m_2d(grafik2D), m_3d(grafik3D) {}

    void DrawGraph2D(CKelfData& model) override;
    void DrawGraph3D(CKelfData& model) override;

    // The preview's own view state.
    Ansicht2D ansicht;
    bool NetzAnsicht = false;
    CVistra2D* legende = nullptr;
    CVistra2D* legende3D = nullptr;  // the 3D page's legend graph
    // Run before and after each 2D drawing: the graphic input hands the drawing its
    // selection and pick filter, and afterwards puts its own state of the graph back
    // (input mode, status line), which a drawing of the model starts afresh.
    std::function<void()> vorZeichnen2D;
    std::function<void()> nachZeichnen2D;

    // What the last 2D drawing showed.
    const Modell2DBericht& Letzte() const { return m_letzte; }

private:
    CVistra2D& m_2d;
    CVistra3D& m_3d;
    Modell2DBericht m_letzte;
};

// The view the model's view state names: kind ErgebnisKomponente, case ErgebnisFall, the second
// reinforcement kind, the section line and the check view.
ModellAnsicht2D SichtAusModell(const CKelfData& model, bool netzAnsicht);

}  // namespace kelf::grafik

#pragma once
// IKelfAnbindung: what the slab model calls in the subsystems that attach to it
// later: the 2D and 3D graphics, the chapters registered in the model and the
// punching chapter. Every operation does nothing by default; those subsystems
// connect by deriving from this class and attaching the object to the model
// (CKelfData::AddAnbindung, or for the whole process as a standard user, see
// CKelfAnbindungsVerbund). Until then a redraw or a refill shows nothing,
// which is all there is to show without them.

#include <memory>
#include <string>

#include "model/kelf_purn_fall.h"

class CKelfData;
struct CKelfRegion;

class IKelfAnbindung {
public:
    virtual ~IKelfAnbindung() = default;

    // Draws the whole model into the preview's 2D / 3D graph control. Waits for
    // the graphics subsystem.
    virtual void DrawGraph2D(CKelfData& model) { (void)model; }
    virtual void DrawGraph3D(CKelfData& model) { (void)model; }

    // Asks every registered view (system chapter, chapter grids) to refill
    // itself from the model. Waits for the chapters.
    virtual void RefillViews(CKelfData& model) { (void)model; }

    // Sets the current punching-point index of an open punching chapter (Clear
    // passes -1). Waits for the punching chapter.
    virtual void SetPurnPunktIndex(int index) { (void)index; }

    // A new, empty punching case to read a stored one into; the punching
    // library supplies it. Without one (nullptr) the model keeps each stored
    // case as it stands in the document and writes it back unchanged.
    virtual std::unique_ptr<IKelfPurnFall> NeuerPurnFall() { return nullptr; }

    // ---- what the editing operations ask of the graphic input and the
    // chapters (coordinates in m) ----
    // The preview's position check of a drag: true refuses moving the points
    // (x[i], y[i]) by (dx, dy). Waits for the graphic input.
    virtual bool PunktPositionAbgelehnt(CKelfData& model, double dx, double dy, const double* x,
                                        const double* y, int anzahl) {
        (void)model, (void)dx, (void)dy, (void)x, (void)y, (void)anzahl;
        return false;
    }
    // The two offsets typed into the preview's coordinate dialog, when it is
    // open in typed mode (true); the status line then shows them.
    virtual bool GetippteVerschiebung(std::string& dx, std::string& dy) {
        (void)dx, (void)dy;
        return false;
    }
    // The raster pitches of the graphic input (cm): true when it has them.
    // Without them a drag moves by the mouse offset itself.
    virtual bool EingabeRaster(double& xcm, double& ycm) {
        (void)xcm, (void)ycm;
        return false;
    }
    // The graph control's status line ("" empties it).
    virtual void StatusText(const std::string& text) { (void)text; }
    // The preview ends its running input (rubber line, snap marker, input mode).
    virtual void EingabeBeenden() {}
    // The split-line dialog for line `linie` from (x1, y1) to (x2, y2): true
    // with the split point on OK.
    virtual bool LinieTeilenDialog(int linie, double x1, double y1, double x2, double y2, double& x,
                                   double& y) {
        (void)linie, (void)x1, (void)y1, (void)x2, (void)y2, (void)x, (void)y;
        return false;
    }
    // The plate-parameter dialog on a copy of the plate; it stores its changes
    // itself.
    virtual void PlattenParameterDialog(CKelfData& model, const CKelfRegion& platte) {
        (void)model, (void)platte;
    }
    // The results chapter recomputes the values of its section lines.
    virtual void ErgebnisWerteNeu(CKelfData& model) { (void)model; }
};

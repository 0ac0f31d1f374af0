#pragma once
// IKelfAnbindung: what the slab model calls in the subsystems that attach to it
// later: the 2D and 3D graphics, the chapters registered in the model and the
// punching chapter. Every operation does nothing by default; those subsystems
// connect by deriving from this class and attaching the object to the model
// (CKelfData::AddAnbindung, or for the whole process as a standard user, see
// CKelfAnbindungsVerbund). Until then a redraw or a refill shows nothing,
// which is all there is to show without them.

#include <memory>

#include "model/kelf_purn_fall.h"

class CKelfData;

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
};

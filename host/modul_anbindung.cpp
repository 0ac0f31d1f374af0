// The module's standard connections to the model, made once as the module is
// loaded (by the host, by `kelf`, or as the on-screen edition): whatever export
// a host calls first, every model it reads hands out real punching cases, a
// file the document library cannot open or save is told in a message box, and
// so is a text that a number cell of a grid refused.

#include "dialogs/diagnosen_zeigen.h"
#include "foundation/grid/zellen_ablehnung.h"
#include "platform/qxdom/qxdom.h"
#include "punching/purn_anbindung.h"

namespace {

const bool kPunchingEingerichtet = (PurnAnbindungEinrichten(), true);
const bool kDateifehlerAngezeigt = (QXDOM_SetErrorDisplay(kelf::ZeigeDateifehler), true);
const bool kZellenAblehnungAngezeigt = (SetTypedCellRefusalDisplay(kelf::ZeigeZellenAblehnung), true);

}  // namespace

// The module's standard connections to the model, made once as the module is
// loaded (by the host, by `kelf`, or as the on-screen edition): whatever export
// a host calls first, every model it reads hands out real punching cases.

#include "punching/purn_anbindung.h"

namespace {

const bool kPunchingEingerichtet = (PurnAnbindungEinrichten(), true);

}  // namespace

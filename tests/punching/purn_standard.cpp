// Linked into every test program that reads models with punching cases: the
// punching library becomes the standard user of every model before main runs,
// as the module wires it when it is loaded.

#include "punching/purn_anbindung.h"

namespace {

const bool kPunchingEingerichtet = (PurnAnbindungEinrichten(), true);

}  // namespace

#pragma once
// The module's exports, linked into the test program, in the shape a host binds them from the
// loaded library: the screen tests drive the module as `kelf edit` does, without loading it.
#include "host/interface_exports.h"
#include "host/module_exports.h"
#include "tools/kelf/modul_exporte.h"

namespace qttest {

inline kelf::Modul GebundeneExporte() {
    kelf::Modul m;
    m.docOpen = kelfDocOpen;
    m.docSave = kelfDocSave;
    m.docSaveAs = kelfDocSaveAs;
    m.docClose = kelfDocClose;
    m.interfaceFunc = interfaceFunc;
    m.docNew = kelfDocNew;
    m.docRoot = kelfDocRoot;
    m.elementAdd = kelfElementAdd;
    m.setText = kelfElementSetText;
    m.setInt = kelfElementSetInt;
    m.hostWindowNew = kelfHostWindowNew;
    m.release = kelfObjectRelease;
    m.windowShow = kelfWindowShow;
    return m;
}

}  // namespace qttest

#include "tools/kelf/edit.h"

#include <cstdlib>

#include "tools/kelf/modul_exporte.h"

namespace kelf {

namespace {

bool Gesetzt(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

}  // namespace

int Edit(const std::string& path, std::ostream& err) {
    // Asked before anything is loaded, so that the answer does not depend on the on-screen edition.
    if (!Gesetzt("QT_QPA_PLATFORM") && !Gesetzt("DISPLAY") && !Gesetzt("WAYLAND_DISPLAY")) {
        err << "kelf: kein Bildschirm (DISPLAY, WAYLAND_DISPLAY oder QT_QPA_PLATFORM setzen); "
               "kelf edit braucht einen, "
            << path << " bleibt unverändert\n";
        return 1;
    }
    ModulBibliothek lib;
    std::string grund;
    Modul m;
    int (*start)(char*, int) = nullptr;
    int (*bearbeiten)(U32, U32, U32, const char*) = nullptr;
    void (*ende)() = nullptr;
    if (!lib.Laden(grund, "libkelf_qt.so", "KELF_MODULE_QT") || !m.Binden(lib) ||
        !(start = lib.Funktion<int (*)(char*, int)>("kelfScreenStart")) ||
        !(bearbeiten = lib.Funktion<int (*)(U32, U32, U32, const char*)>("kelfScreenEdit")) ||
        !(ende = lib.Funktion<void (*)()>("kelfScreenEnd"))) {
        err << "kelf: die Bildschirm-Ausgabe des Moduls (libkelf_qt.so) fehlt " << grund
            << "(KELF_MODULE_QT setzen)\n";
        return 1;
    }
    char meldung[512] = {};
    if (start(meldung, sizeof meldung) != 1) {
        err << "kelf: " << meldung << "; " << path << " bleibt unverändert\n";
        return 1;
    }
    const int rc = BearbeitePosition(
        m, path, err,
        [&](U32 host, U32 dlg, U32 vorschau) {
            switch (bearbeiten(host, dlg, vorschau, ("kelf – " + path).c_str())) {
                case 1:
                    return Ausgang::Ok;
                case 0:
                    return Ausgang::Abbruch;
                default:
                    err << "kelf: das Fenster kann nicht gezeigt werden\n";
                    return Ausgang::Fehler;
            }
        },
        NeuePosition::Erlaubt);
    ende();
    return rc;
}

}  // namespace kelf

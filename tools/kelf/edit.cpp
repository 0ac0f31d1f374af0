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
    int rc = 1;
    const U32 doc = m.docOpen(path.c_str());
    if (doc == 0) {
        err << "kelf: " << path << " kann nicht geöffnet werden\n";
        ende();
        return 1;
    }
    const U32 host = m.hostWindowNew();
    const U32 dlg = m.Ruf("CreateInputDlg", {{"CWnd*", host}});
    const U32 vorschau =
        dlg == 0 ? 0 : m.Ruf("CreatePreviewDlg", {{"CWnd*", host}, {"CWnd*", dlg}, {"BOOL", 0}});
    if (dlg == 0 || vorschau == 0) {
        err << "kelf: der Eingabedialog kann nicht angelegt werden\n";
    } else if (m.windowShow(dlg, 1), m.Ruf("SetData", {{"CWnd*", dlg}, {"int", doc}}) != 1) {
        err << "kelf: " << path << " ist keine lesbare Position\n";
    } else {
        switch (bearbeiten(host, dlg, vorschau, ("kelf – " + path).c_str())) {
            case 1:
                if (m.Ruf("GetData", {{"CWnd*", dlg}, {"int", doc}}) != 1)
                    err << "kelf: die Eingaben können nicht in die Position geschrieben werden\n";
                else if (m.docSave(doc) != 1)
                    err << "kelf: " << path << " kann nicht gespeichert werden\n";
                else
                    rc = 0;
                break;
            case 0:
                err << "kelf: abgebrochen, " << path << " bleibt unverändert\n";
                rc = 0;
                break;
            default:
                err << "kelf: das Fenster kann nicht gezeigt werden\n";
        }
    }
    if (vorschau != 0) m.release(vorschau);
    if (dlg != 0) m.release(dlg);
    m.release(host);
    m.docClose(doc);
    ende();
    return rc;
}

}  // namespace kelf

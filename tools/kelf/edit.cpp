/*
 * Opens a position for editing in the on-screen library libkelf_qt.so, or tells the user that it
 * is already being edited elsewhere. Both entry points look up the library's functions by name at
 * run time and call start before the window or box and end after it. Edit hands BearbeitePosition
 * a callback that runs the window and translates its result. Neither function keeps state between
 * calls.
 */
#include "tools/kelf/edit.h"

#include <cstdlib>

#include "tools/kelf/modul_exporte.h"

namespace kelf {

namespace {

// A variable set to the empty string counts as unset, so DISPLAY="" does not pass for a display.
bool Gesetzt(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

bool HatBildschirm() {
    return Gesetzt("QT_QPA_PLATFORM") || Gesetzt("DISPLAY") || Gesetzt("WAYLAND_DISPLAY");
}

}  // namespace

int EditBelegt(const std::string& path, const std::string& holder, std::ostream& err) {
    // A second window on one position would save over the first one's work, or the other way round.
    const std::string text =
        "Die Position \"" + path + "\" ist bereits zum Bearbeiten geöffnet" +
        (holder.empty() ? std::string() : " (von " + holder + ")") +
        ".\nBitte bearbeiten Sie sie dort weiter, oder schließen Sie sie dort und öffnen "
        "Sie sie dann hier. Die Position bleibt unverändert.";
    err << "kelf: " << text << "\n";
    // The message is already on err, so a missing display or library costs just the box, and the
    // result stays 1.
    if (!HatBildschirm()) return 1;
    ModulBibliothek lib;
    std::string grund;
    int (*start)(char*, int) = nullptr;
    int (*zeige)(const char*, const char*) = nullptr;
    void (*ende)() = nullptr;
    if (!lib.Laden(grund, "libkelf_qt.so", "KELF_MODULE_QT") ||
        !(start = lib.Funktion<int (*)(char*, int)>("kelfScreenStart")) ||
        !(zeige = lib.Funktion<int (*)(const char*, const char*)>("kelfScreenMessage")) ||
        !(ende = lib.Funktion<void (*)()>("kelfScreenEnd")))
        return 1;
    char meldung[512] = {};
    // The end call belongs to a successful start, which is signalled by 1; after another result
    // neither the box nor the end call is made.
    if (start(meldung, sizeof meldung) == 1) {
        (void)zeige(text.c_str(), "kelf – Position bereits geöffnet");
        ende();
    }
    return 1;
}

int Edit(const std::string& path, std::ostream& err) {
    // Asked before anything is loaded, so that the answer does not depend on the on-screen edition.
    if (!HatBildschirm()) {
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
    // The || chain stops at the first failure, so no function is looked up before the library has
    // loaded and m is bound.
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
            // 1 means OK and 0 means Cancel; another value counts as a failure to show the window.
            // The title string lives until the call returns.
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
    // Reached after OK, Cancel and failure alike, since rc is held back until the screen has been
    // ended.
    ende();
    return rc;
}

}  // namespace kelf

#pragma once
// The kinds of objects that cross the host protocol (see objekt_tabelle.h).
// Texts are UTF-8.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/kelf_vorschau.h"
#include "host/kelf_dlg.h"
#include "host/objekt_tabelle.h"
#include "platform/ui/window.h"

// A text buffer that the host fills and reads (in place of a string object).
struct HostText : HostObjekt {
    std::string text;
};

// The host's list of export targets; each entry holds two texts.
struct HostExportListe : HostObjekt {
    std::vector<std::pair<std::string, std::string>> eintraege;
};

// The host's function that shows a chapter's rich-text tip (the path of the
// tip file, relative as the module names it) with the host's own context.
struct HostTipRueckruf : HostObjekt {
    using Funktion = void (*)(const char* pfad, void* kontext);
    Funktion funktion = nullptr;
    void* kontext = nullptr;
};

// A keyboard message of the host's message loop: the key and the id of the
// window it is meant for.
struct HostNachricht : HostObjekt {
    int taste = 0;
    std::uint32_t fenster = 0;
};

// A window of the host that module windows are placed in.
struct HostFenster : HostObjekt {
    ui::Window fenster;
};

struct HostEingabeDialog : HostObjekt {
    std::unique_ptr<CKelfDlg> dialog;
};

struct HostVorschau : HostObjekt {
    std::unique_ptr<CKelfVorschau> vorschau;
    std::uint32_t eingabeDialog = 0;  // the input dialog whose model it shows
};

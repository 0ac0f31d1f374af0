#pragma once
// The output chapter as the main dialog shows it: a picture item prepares its
// view through the report writer's picture step (nothing is written), the
// display-settings sheet comes with the preview's 2D or 3D tab and the host's
// tip, and its results page acts on the main dialog and its preview (the
// averaging-form pick, the system chapter after a new mesh size). "Ausgabedokument erstellen" runs the
// position's calculation driver with output (the standard environment), whose output function in the module
// is the report that "kelf report" writes. Without a main dialog around the page (no preview, no host) the
// tab switch and the tip have nothing to act on.

#include <string>

#include "chapters/ausgabe/ausgabe_umgebung.h"
#include "chapters/ausgabe/kelf_dlg_ausgabe.h"

class IKelfHauptdialog;

namespace kelf::ausgabe {

class CKelfDlgAusgabeEingabe : public CKelfDlgAusgabe, private IAusgabeUmgebung {
public:
    explicit CKelfDlgAusgabeEingabe(ui::Window* parent = nullptr);

private:
    bool EinstellungenBearbeiten(CKelfData& model, bool dreiD) override;
    void BildVorbereiten(CKelfData& model, int kapitel, int nummer, bool kollektiv, bool dreiD) override;
    void VorschauTab(int index) override;
    void Tipp(const std::string& datei) override;
    bool ZeigtVorlageOhneAuswahl() const override { return true; }

    // The main dialog that holds the page, found through the window parents; null when none.
    IKelfHauptdialog* Hauptdialog() const;
};

}  // namespace kelf::ausgabe

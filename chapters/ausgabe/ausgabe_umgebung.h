#pragma once
// IAusgabeUmgebung: what the output chapter and its assistant call in the
// subsystems around them: the display-settings sheet, the report writer's
// picture step, the preview's tab switch, the host's tip, the current result
// view, the position's output operation and the viewer. The defaults serve a
// page without a main dialog around it: the sheet is the display-settings
// sheet "CKelfEinstellungen" on the model (answered by the modal runner,
// cancelled on the command line), the picture step, the preview's tab switch
// and the tip have nothing to act on, the output operation is the position's
// calculation driver with output, and the viewer is started as a program
// ($KELF_VIEWER, else "xdg-open") with the file as its one argument, without a
// shell, on its own (nobody waits for it). The main dialog's page (ausgabe_eingabe.h) brings the rest.

#include <string>

#include "foundation/util/process_util.h"

class CKelfData;

namespace kelf::ausgabe {

class IAusgabeUmgebung {
public:
    virtual ~IAusgabeUmgebung() = default;

    // Runs the display-settings sheet modally on the model's live settings,
    // with the button for the size (and view) of 2D or 3D output pictures
    // shown; true on OK.
    virtual bool EinstellungenBearbeiten(CKelfData& model, bool dreiD);
    // The report writer's 2D or 3D picture step for chapter number `kapitel`
    // (code / 10000) and a case (load case or collective entry `nummer`, 0 the
    // extremum), writing nothing: it prepares the model's view for the sheet.
    virtual void BildVorbereiten(CKelfData& model, int kapitel, int nummer, bool kollektiv, bool dreiD) {
        (void)model, (void)kapitel, (void)nummer, (void)kollektiv, (void)dreiD;
    }
    // Selects the preview's 2D (0) or 3D (1) tab and shows it.
    virtual void VorschauTab(int index) { (void)index; }
    // Shows an RTF tip file through the host, when the host has registered a tip callback.
    virtual void Tipp(const std::string& datei) { (void)datei; }
    // The result factor of the picture the results view shows; not above 0: automatic.
    virtual double ErgFaktorAktuell(const CKelfData& model);
    // The case index the results view shows (load cases first, then the
    // extremum, the collective entries and their extremum).
    virtual int AktuellerFall(const CKelfData& model);
    // The position's output operation: calculates with output when needed and
    // writes the RTF output. The path of the output file, or empty when none
    // could be made (the operation has said why).
    virtual std::string AusgabeErstellen(CKelfData& model);
    // Starts the viewer ($KELF_VIEWER, else "xdg-open") on the output file, on its own (nobody waits
    // for it); the start, with why it failed, for the caller to show or watch.
    virtual util::StartResult Anzeigen(const std::string& datei);
    // The viewer Anzeigen starts.
    virtual std::string Betrachter() const;
    // Whether the chapter shows a position without a selection with the preset the report prints for
    // it ("optimal"), read into the position as the report reads it. The input dialog does; a page
    // without a report around it keeps an empty selection empty.
    virtual bool ZeigtVorlageOhneAuswahl() const { return false; }
};

// The defaults alone.
IAusgabeUmgebung& StandardUmgebung();

}  // namespace kelf::ausgabe

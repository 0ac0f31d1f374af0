#pragma once
// The screen probe of `kelf edit` (KELF_SCREEN_TEST=FOLDER): instead of waiting
// for the user, the shown window is set to each window size of
// KELF_SCREEN_SIZES (default 1280x800,1920x1080) and the parts of
// KELF_SCREEN_PARTS (default "kapitel") run:
//   kapitel  every chapter is opened as by a click on its tab, then each page
//            of the preview;
//   ausgabe  "Neu berechnen" is clicked once (after ticking the points in the
//            output chapter when the position selects nothing), and the output
//            page must show the report's pages drawn, at every size; their
//            text goes to FOLDER/SIZE-vorschau-ausgabe.txt;
//   dialoge  every modal dialog the user reaches (host/bildschirm_dialoge.h);
//   menues   the entries of the chapters' grid menus once, at the first size
//            (host/bildschirm_menues.h); the position is then saved;
//   import   the log import of the system chapter with POSITION.ld beside the
//            position; the geometry it made goes to FOLDER/SIZE-import.txt;
//   hinweis  every chapter twice, then "Neu berechnen" twice, for counting the
//            message boxes that interrupt them.
// Each state is grabbed as a PNG into FOLDER and judged from the widget tree
// (ui_qt::CheckLayout), and the labels of its drawings from the places their
// paint gave them (ui_qt::CheckLabels). A modal window that opens outside the dialogs' walk is
// closed after a moment and listed in FOLDER/meldungen.txt under the state it
// interrupted. The findings go to FOLDER/befunde.txt, one line each (an empty
// file: nothing to object to). KELF_SCREEN_FONT=PT (or FAMILY,PT) lays the
// windows out in a desktop's font instead of the X server's bare default.

#include <string>

namespace ui_qt {
class Screen;
class HostFrame;
}  // namespace ui_qt
class CKelfDlg;
class CKelfVorschau;

// The number of findings; -1 when the folder cannot be written.
int BildschirmProbe(ui_qt::Screen& screen, ui_qt::HostFrame& frame, CKelfDlg& dlg, CKelfVorschau* vorschau,
                    const std::string& ordner);

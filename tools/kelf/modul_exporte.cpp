#include "tools/kelf/modul_exporte.h"

namespace kelf {

int BearbeitePosition(const Modul& m, const std::string& path, std::ostream& err,
                      const std::function<Ausgang(U32 host, U32 dlg, U32 vorschau)>& arbeit) {
    const U32 doc = m.docOpen(path.c_str());
    if (doc == 0) {
        err << "kelf: " << path << " kann nicht geöffnet werden\n";
        return 1;
    }
    const U32 host = m.hostWindowNew();
    const U32 dlg = m.Ruf("CreateInputDlg", {{"CWnd*", host}});
    const U32 vorschau =
        dlg == 0 ? 0 : m.Ruf("CreatePreviewDlg", {{"CWnd*", host}, {"CWnd*", dlg}, {"BOOL", 0}});
    int rc = 1;
    if (dlg == 0 || vorschau == 0) {
        err << "kelf: der Eingabedialog kann nicht angelegt werden\n";
    } else if (m.windowShow(dlg, 1), m.Ruf("SetData", {{"CWnd*", dlg}, {"int", doc}}) != 1) {
        err << "kelf: " << path << " ist keine lesbare Position\n";
    } else {
        switch (arbeit(host, dlg, vorschau)) {
            case Ausgang::Fehler:
                break;
            case Ausgang::Abbruch:
                err << "kelf: abgebrochen, " << path << " bleibt unverändert\n";
                rc = 0;
                break;
            case Ausgang::Ok:
                if (m.Ruf("GetData", {{"CWnd*", dlg}, {"int", doc}}) != 1)
                    err << "kelf: die Eingaben können nicht in die Position geschrieben werden\n";
                else if (m.docSave(doc) != 1)
                    err << "kelf: " << path << " kann nicht gespeichert werden\n";
                else
                    rc = 0;
                break;
        }
    }
    if (vorschau != 0) m.release(vorschau);
    if (dlg != 0) m.release(dlg);
    m.release(host);
    m.docClose(doc);
    return rc;
}

}  // namespace kelf

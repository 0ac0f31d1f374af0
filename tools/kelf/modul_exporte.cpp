#include "tools/kelf/modul_exporte.h"

#include <filesystem>
#include <system_error>

namespace kelf {

namespace {

// Nothing at the path, not even a broken link: a new position may be started there.
bool NichtsDa(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status s = std::filesystem::symlink_status(path, ec);
    return !ec ? s.type() == std::filesystem::file_type::not_found
               : ec == std::errc::no_such_file_or_directory;
}

std::string Ordner(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolut = std::filesystem::absolute(path, ec);
    return ec ? std::string() : absolut.lexically_normal().parent_path().string();
}

}  // namespace

int BearbeitePosition(const Modul& m, const std::string& path, std::ostream& err,
                      const std::function<Ausgang(U32 host, U32 dlg, U32 vorschau)>& arbeit,
                      NeuePosition neuErlaubt, MeldungenBeimSpeichern meldungen) {
    const bool neu = neuErlaubt == NeuePosition::Erlaubt && !path.empty() && NichtsDa(path);
    U32 doc = neu ? 0 : m.docOpen(path.c_str());
    if (!neu && doc == 0) {
        err << "kelf: " << path << " kann nicht geöffnet werden\n";
        return 1;
    }
    const U32 host = m.hostWindowNew();
    const U32 dlg = m.Ruf("CreateInputDlg", {{"CWnd*", host}});
    const U32 vorschau =
        dlg == 0 ? 0 : m.Ruf("CreatePreviewDlg", {{"CWnd*", host}, {"CWnd*", dlg}, {"BOOL", 0}});
    // The host's empty document, bound to no file until it is saved under the path.
    if (neu && dlg != 0) doc = static_cast<U32>(m.Ruf("CreateEmptyDoc", {{"CWnd*", dlg}}));
    int rc = 1;
    if (dlg == 0 || vorschau == 0 || (neu && doc == 0)) {
        err << "kelf: der Eingabedialog kann nicht angelegt werden\n";
    } else if (m.windowShow(dlg, 1), m.Ruf("SetData", {{"CWnd*", dlg}, {"int", doc}}) != 1) {
        err << "kelf: " << path << " ist keine lesbare Position\n";
    } else {
        // A new position's document is bound to no file yet; the folder it will be saved in holds the
        // positions it may take values from.
        if (neu) (void)m.setProjectFolder(dlg, Ordner(path).c_str());
        switch (arbeit(host, dlg, vorschau)) {
            case Ausgang::Fehler:
                break;
            case Ausgang::OhneOk:
                rc = kOhneOk;
                break;
            case Ausgang::Abbruch:
                if (neu)
                    err << "kelf: abgebrochen, " << path << " wird nicht angelegt\n";
                else
                    err << "kelf: abgebrochen, " << path << " bleibt unverändert\n";
                rc = 0;
                break;
            case Ausgang::Ok: {
                const int genommen = m.Ruf("GetData", {{"CWnd*", dlg}, {"int", doc}});
                char text[512] = {};
                if (genommen == 1 && meldungen == MeldungenBeimSpeichern::Pruefen &&
                    m.messageUnanswered(text, sizeof text) != 0)
                    err << "kelf: beim Übernehmen der Eingaben: Meldung \"" << text << "\"; " << path
                        << " bleibt unverändert\n";
                else if (genommen != 1)
                    err << "kelf: die Eingaben können nicht in die Position geschrieben werden\n";
                else if ((neu ? m.docSaveAs(doc, path.c_str()) : m.docSave(doc)) != 1)
                    err << "kelf: " << path << " kann nicht gespeichert werden\n";
                else
                    rc = 0;
                break;
            }
        }
    }
    if (vorschau != 0) m.release(vorschau);
    if (dlg != 0) m.release(dlg);
    m.release(host);
    if (doc != 0) m.docClose(doc);
    return rc;
}

}  // namespace kelf

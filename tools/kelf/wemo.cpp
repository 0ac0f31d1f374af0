#include "tools/kelf/wemo.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "common/calcdoc/formula_engine.h"
#include "common/vardef/import_data.h"
#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/editor/sub_dlg.h"
#include "model/kelf_data.h"
#include "platform/os/same_file.h"
#include "platform/qxdom/qxdom.h"
#include "platform/qxscript/qxscript.h"
#include "tools/kelf/positions_datei.h"
#include "tools/kelf/rechendokument_pruefung.h"

namespace kelf {

namespace {

using Abdruck = std::array<unsigned char, 16>;

// The fingerprint of an element with everything below it.
Abdruck AbdruckVon(QXDOM_HANDLE element) {
    Abdruck a{};
    QXDOM_GetFingerPrint(element, a.data());
    return a;
}

constexpr int kAufruf = 2;
constexpr int kSkriptFehler = 3;

int Aufruf(std::ostream& err, const std::string& grund) {
    if (!grund.empty()) err << "kelf wemo: " << grund << '\n';
    err << "Aufruf: kelf wemo DATEI.qxx [--print DOKUMENT.rtf]\n";
    return kAufruf;
}

}  // namespace

int Wemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || (args.size() != 1 && !(args.size() == 3 && args[1] == "--print")))
        return Aufruf(err, "");
    const std::string& path = args[0];
    // The printout is named before anything is read or saved: the printer makes its name by replacing
    // the last four characters by ".rtf", so any other ending would print beside the name given,
    // possibly over another file. The position's own report is never the target.
    if (args.size() == 3) {
        const std::filesystem::path ziel(args[2]);
        if (ziel.extension() != ".rtf" || ziel.stem().empty())
            return Aufruf(err, "das Dokument muss auf .rtf enden: " + args[2]);
        const std::filesystem::path bericht = std::filesystem::path(path).replace_extension(".rtf");
        if (os::SameFile(ziel, bericht))
            return Aufruf(
                err, args[2] + " ist der Bericht der Position; das Dokument braucht einen anderen Namen");
        if (os::SameFile(ziel, path))
            return Aufruf(err,
                          args[2] + " ist die Position selbst; das Dokument braucht einen anderen Namen");
    }
    if (const std::string fehlt = PositionsDateiFehlt(path); !fehlt.empty()) {
        err << "kelf wemo: " << fehlt << '\n';
        return 1;
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (doc == 0) {
        err << "kelf wemo: " << path << " kann nicht gelesen werden\n";
        return 1;
    }
    CKelfData position;
    position.m_hDoc = doc;
    position.m_melde = ZeigePositionsMeldung;
    if (position.ReadData(doc) == 0) {
        err << "kelf wemo: " << path << " ist keine Position\n";
        QXDOM_CloseDoc(doc);
        return 1;
    }
    // The document calculates with the position's variables: one that gives no number would stand
    // in it as the number cached with it. What every other command refuses (a formula of the input
    // that gives no number, a value out of its range) is refused here too, before anything is saved.
    std::vector<std::string> fehler = position.m_varDefs.NichtAuswertbar();
    for (const std::string& u : position.UngueltigeWerte)
        if (std::find(fehler.begin(), fehler.end(), u) == fehler.end()) fehler.push_back(u);
    for (const std::string& v : position.FehlendeVerweise) fehler.push_back("verweist ins Leere: " + v);
    if (!fehler.empty()) {
        for (const std::string& f : fehler) err << "kelf wemo: " << f << '\n';
        err << "kelf wemo: " << path << " bleibt unverändert\n";
        QXDOM_CloseDoc(doc);
        position.m_hDoc = 0;
        return 1;
    }
    SubData& document = position.m_calcDoc;
    // A document the editor cannot read stays as it is, byte for byte: the editor would show the
    // empty template in its place, and saving would put the template into the file.
    if (const std::string grund = RechendokumentUnlesbar(document); !grund.empty()) {
        err << "kelf wemo: das Rechendokument in " << path << " " << grund
            << "; die Datei bleibt unverändert\n";
        QXDOM_CloseDoc(doc);
        position.m_hDoc = 0;
        return 1;
    }
    // What the file holds now, to tell a run that changes nothing from one that does.
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    const bool hatteDokument = QXDOM_FindFirstChild(input, "Wemo") != 0;
    const bool ergebnisseGueltig = position.IsInputChanged() == 0;
    const Abdruck vorher = AbdruckVon(root);
    {
        SubDlg editor;
        editor.document = &document;
        editor.Create(SubDlg::IDD, nullptr);
        editor.ExchangeDocument(false);  // loads and recalculates, with the take-overs
        editor.ExchangeDocument(true);
        for (const std::string& command : editor.Editor().Commands()) out << "Befehl: " << command << '\n';
        const std::string text = editor.Editor().Document().PlainText();
        for (std::size_t at = text.find(" [("); at != std::string::npos; at = text.find(" [(", at + 1))
            out << "Hinweis: " << text.substr(at + 3, text.find(")]", at) - at - 3) << '\n';
    }
    // A script that failed (a call the sandbox refuses, an endless loop or recursion) left its formula
    // lines without their values: named with its place, and the run says so by its exit code.
    const std::vector<std::string> skriptFehler = QXSCRIPT_TakeErrors(document.session);
    for (const std::string& f : skriptFehler)
        err << "kelf wemo: Skriptfehler im Rechendokument, " << f << '\n';
    std::vector<ImportData> taken;
    position.m_varDefs.GetWertUebernahmen(taken);
    for (const ImportData& t : taken)
        out << "Übernommen: " << t.varName << " = " << t.value << ' ' << t.unit << '\n';

    // Only the position's common parts (variable definitions, export values,
    // the calculation document) are written; its model stays as stored.
    position.CBaseData::WriteData(doc);
    // The editor opens the empty template where the position held no document: nothing to add.
    if (!hatteDokument && document.isEmpty != 0)
        if (const QXDOM_HANDLE neu = QXDOM_FindFirstChild(input, "Wemo")) QXDOM_DeleteElement(neu);
    if (AbdruckVon(root) == vorher) {
        // Unchanged, the file is not written: its results stay as valid as they were.
        err << "kelf wemo: keine Änderung, " << path << " bleibt unverändert\n";
    } else {
        const bool jetztVeraltet = ergebnisseGueltig && position.IsInputChanged() != 0;
        const bool saved = QXDOM_SaveDoc(doc) == 1;
        if (!saved) {
            QXDOM_CloseDoc(doc);
            position.m_hDoc = 0;
            err << "kelf wemo: " << path << " kann nicht gespeichert werden\n";
            return 1;
        }
        err << "kelf wemo: " << path << " geändert";
        if (jetztVeraltet) err << "; die Ergebnisse passen nicht mehr zur Eingabe (neu berechnen: kelf calc)";
        err << "\n";
    }
    QXDOM_CloseDoc(doc);
    position.m_hDoc = 0;
    if (!skriptFehler.empty()) {
        if (args.size() == 3)
            err << "kelf wemo: das Dokument wird mit fehlgeschlagenen Skripten nicht gedruckt\n";
        return kSkriptFehler;
    }
    if (args.size() == 3) {
        CRtfData printed;
        printed.Copy(document.rtfData);
        // A line without its number would be printed as 0.00 beside its mark: the printout is what the
        // engineer signs, and `kelf report` refuses it alike.
        if (const std::vector<std::string> ohneZahl = SubData::CalcDocument(printed, kFormulaColor, document);
            !ohneZahl.empty()) {
            for (const std::string& f : ohneZahl) err << "kelf wemo: " << f << '\n';
            err << "kelf wemo: das Dokument wird mit Formelzeilen ohne Zahl nicht gedruckt\n";
            return kSkriptFehler;
        }
        std::string message;
        if (!SubData::PrintDocument(args[2], document.iPage, "", printed, &message)) {
            err << "kelf wemo: " << message << '\n';
            return 1;
        }
        if (!message.empty()) err << "kelf wemo: " << message << '\n';
        out << "Dokument: " << std::filesystem::absolute(args[2]).string() << '\n';
    }
    return 0;
}

}  // namespace kelf

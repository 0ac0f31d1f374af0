#include "tools/kelf/report.h"

#include <chrono>
#include <filesystem>

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "dialogs/diagnosen_zeigen.h"
#include "platform/os/same_file.h"
#include "platform/qxdom/qxdom.h"
#include "report/bericht.h"
#include "report/pdf_wandlung.h"
#include "report/rtf_schreiber.h"
#include "tools/kelf/positions_datei.h"
#include "tools/kelf/rechendokument_pruefung.h"

namespace kelf {

namespace {

constexpr int kFehler = 1;
constexpr int kAufruf = 2;
constexpr int kOhneErgebnisse = 3;
constexpr int kNichtBemessen = 4;  // as `kelf calc`: nodes are not designed; after 3, before 5
constexpr int kNichtErfuellt = 5;  // as `kelf punch` and `kelf input`: a check is not fulfilled
constexpr int kOhnePdf = 6;        // the report is written, the PDF asked for is not

int Aufruf(std::ostream& err, const std::string& grund) {
    err << "kelf report: " << grund
        << "\nAufruf: kelf report DATEI.qxx [--out BERICHT.rtf] [--pdf] [--all | --all-nodes]\n";
    return kAufruf;
}

}  // namespace

int Report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string datei;
    bericht::BerichtAuftrag auftrag;
    bool pdf = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--out" && i + 1 < args.size()) {
            if (!auftrag.ausgabe.empty()) return Aufruf(err, "--out ist nur einmal anzugeben");
            auftrag.ausgabe = args[++i];
        } else if (a == "--pdf") {
            pdf = true;
        } else if (a == "--all") {
            if (auftrag.auswahl != bericht::Auswahl::AlleKnoten) auftrag.auswahl = bericht::Auswahl::Alle;
        } else if (a == "--all-nodes") {
            auftrag.auswahl = bericht::Auswahl::AlleKnoten;
        } else if (a.rfind("--", 0) == 0 || !datei.empty()) {
            return Aufruf(err, "unbekanntes Argument \"" + a + "\"");
        } else {
            datei = a;
        }
    }
    if (datei.empty()) return Aufruf(err, "die Position ist anzugeben");
    if (!auftrag.ausgabe.empty() && std::filesystem::path(auftrag.ausgabe).extension() != ".rtf")
        return Aufruf(err, "der Bericht muss auf .rtf enden");
    // The report (and its PDF) never replaces the position: a position named .rtf (or .pdf) would
    // be written over by its own report.
    const std::filesystem::path rtf = auftrag.ausgabe.empty()
                                          ? std::filesystem::path(datei).replace_extension(".rtf")
                                          : std::filesystem::path(auftrag.ausgabe);
    if (os::SameFile(rtf, datei))
        return Aufruf(err, "der Bericht " + rtf.string() + " wäre die Position selbst; " + datei +
                               " bleibt unverändert (mit --out BERICHT.rtf einen anderen Namen wählen)");
    if (const std::filesystem::path pdfDatei = std::filesystem::path(rtf).replace_extension(".pdf");
        pdf && os::SameFile(pdfDatei, datei))
        return Aufruf(err, "das PDF " + pdfDatei.string() + " wäre die Position selbst; " + datei +
                               " bleibt unverändert (mit --out BERICHT.rtf einen anderen Namen wählen)");
    if (const std::string fehlt = PositionsDateiFehlt(datei); !fehlt.empty()) {
        err << "kelf report: " << fehlt << '\n';
        return kFehler;
    }
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(datei);
    if (doc == 0) {
        err << "kelf report: " << datei << " kann nicht gelesen werden\n";
        return kFehler;
    }
    // The report begins with the calculation document: one that cannot be read would be left out
    // without a word, and the report would pass for complete.
    if (const std::string grund = RechendokumentUnlesbar(doc); !grund.empty()) {
        QXDOM_CloseDoc(doc);
        err << "kelf report: das Rechendokument in " << datei << " " << grund
            << "; ohne es wird kein Bericht geschrieben (mit kelf edit --rechendokument aus druckt der "
               "Bericht die Variablendefinitionen)\n";
        return kFehler;
    }
    auftrag.melde = ZeigePositionsMeldung;
    // Progress goes to standard error with the time since the start, so that a long report is seen
    // to go on.
    const auto beginn = std::chrono::steady_clock::now();
    const auto seit = [beginn] {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - beginn);
        return bericht::Fest(static_cast<double>(ms.count()) / 1000.0, 1) + " s";
    };
    auftrag.fortschritt = [&err, &seit](const std::string& text) {
        err << "kelf report: RTF: " << text << " (" << seit() << ")\n" << std::flush;
    };
    // Without a selection: the output chapter's middle preset.
    auftrag.ohneAuswahl = ausgabe::VorlageOptimal;
    auftrag.vortext = true;
    const bericht::BerichtErgebnis e = bericht::ErstelleBericht(doc, auftrag);
    QXDOM_CloseDoc(doc);
    for (const std::string& h : e.hinweise) err << "kelf report: Hinweis: " << h << '\n';
    if (e.status != bericht::BerichtStatus::Geschrieben &&
        e.status != bericht::BerichtStatus::OhneErgebnisse &&
        e.status != bericht::BerichtStatus::OhneNachweise &&
        e.status != bericht::BerichtStatus::MitUngueltigenFaellen &&
        e.status != bericht::BerichtStatus::MitAbgelehntenNachweisen) {
        err << "kelf report: " << bericht::StatusText(e.status) << (e.fehler.empty() ? "" : ": ") << e.fehler
            << '\n';
        return kFehler;
    }
    out << "Bericht: " << std::filesystem::absolute(e.datei).string() << '\n';
    int rc = e.status == bericht::BerichtStatus::Geschrieben ? 0 : kOhneErgebnisse;
    if (rc == kOhneErgebnisse)
        err << "kelf report: " << bericht::StatusText(e.status) << (e.grund.empty() ? "" : ": ") << e.grund
            << '\n';
    for (const std::string& n : e.nichtErfuellt) err << "kelf report: " << n << '\n';
    // The first page's note on the nodes not designed went to standard error with the other notes.
    if (rc == 0 && !e.nichtBemessen.empty()) rc = kNichtBemessen;
    if (rc == 0 && !e.nichtErfuellt.empty()) rc = kNichtErfuellt;
    if (pdf) {
        const bericht::RtfUmfang umfang = bericht::MissRtf(e.datei);
        const std::chrono::milliseconds limit = bericht::PdfZeitLimit(umfang);
        if (!bericht::LibreOfficeProgramm().empty())
            err << "kelf report: PDF: LibreOffice wandelt "
                << bericht::Fest(static_cast<double>(umfang.bytes) / 1e6, 1) << " MB mit " << umfang.zeilen
                << " Tabellenzeilen und " << umfang.bilder << " Bildern (Zeitlimit " << limit.count() / 1000
                << " s)\n"
                << std::flush;
        const bericht::PdfErgebnis p = bericht::WandleInPdf(
            e.datei, limit, [&err](std::chrono::seconds vergangen, std::chrono::milliseconds grenze) {
                err << "kelf report: PDF: LibreOffice wandelt seit " << vergangen.count() << " s (Zeitlimit "
                    << grenze.count() / 1000 << " s)\n"
                    << std::flush;
            });
        if (p.ok) {
            err << "kelf report: PDF geschrieben (" << seit() << ")\n";
            out << "PDF: " << p.datei << '\n';
        } else if (!p.verfuegbar) {
            // Without LibreOffice the PDF is left out as announced.
            err << "kelf report: " << p.fehler << '\n';
        } else {
            // The report itself is there: its path and why it has no PDF, under an exit code of its own. A
            // PDF of an earlier report under the name would be taken for this one's: it goes.
            std::filesystem::path alt = std::filesystem::absolute(e.datei);
            alt.replace_extension(".pdf");
            std::error_code ec;
            const bool altWeg = std::filesystem::is_regular_file(alt, ec) && std::filesystem::remove(alt, ec);
            err << "kelf report: kein PDF: " << p.fehler << '\n'
                << "kelf report: der Bericht liegt als RTF vor: "
                << std::filesystem::absolute(e.datei).string() << '\n';
            if (altWeg)
                err << "kelf report: das PDF eines früheren Berichts ist gelöscht: " << alt.string() << '\n';
            if (p.zeitUeberschritten)
                err << "kelf report: eine kleinere Auswahl wandelt schneller (ohne --all, oder im Kapitel "
                       "Ausgabe \"minimal\" oder \"optimal\" ohne Knotentabellen)\n";
            rc = kOhnePdf;
        }
    }
    return rc;
}

}  // namespace kelf

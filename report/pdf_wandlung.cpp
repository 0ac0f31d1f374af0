#include "report/pdf_wandlung.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/os/folders.h"
#include "platform/os/office_profile.h"
#include "platform/os/process.h"
#include "platform/os/side_file.h"
#include "report/rtf_schreiber.h"

namespace kelf::bericht {

namespace fs = std::filesystem;

namespace {

std::string ImPfad(std::string_view programm) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto p = rest.find(':');
        const std::string_view ordner = rest.substr(0, p);
        rest = p == std::string_view::npos ? std::string_view() : rest.substr(p + 1);
        if (ordner.empty()) continue;
        const fs::path kandidat = fs::path(ordner) / programm;
        std::error_code ec;
        if (fs::is_regular_file(kandidat, ec) && ::access(kandidat.c_str(), X_OK) == 0)
            return kandidat.string();
    }
    return {};
}

}  // namespace

std::string LibreOfficeProgramm() {
    std::string p = ImPfad("soffice");
    return p.empty() ? ImPfad("libreoffice") : p;
}

std::chrono::milliseconds PdfZeitLimit(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMB = 1024 * 1024;
    constexpr std::uintmax_t kKleinMB = 5;
    const std::uintmax_t mb = (bytes + kMB - 1) / kMB;
    const auto mehr = static_cast<std::chrono::milliseconds::rep>(mb > kKleinMB ? mb - kKleinMB : 0);
    return std::chrono::milliseconds(180000) + std::chrono::milliseconds(12000) * mehr;
}

PdfErgebnis WandleInPdf(const std::string& rtfDatei, std::chrono::milliseconds zeitLimit) {
    PdfErgebnis e;
    const std::string programm = LibreOfficeProgramm();
    if (programm.empty()) {
        e.fehler = Tr("LibreOffice (soffice) ist nicht installiert; kein PDF.");
        return e;
    }
    e.verfuegbar = true;
    const fs::path rtf = fs::absolute(rtfDatei);
    fs::path ziel = rtf;
    ziel.replace_extension(".pdf");

    os::PrivateTempFolder temp("kelf-pdf");
    if (!temp.valid()) {
        e.fehler = Tr("Kein temporärer Ordner für die PDF-Wandlung: ") + temp.error();
        return e;
    }
    const fs::path heim = temp.path() / "home";
    const fs::path aus = temp.path() / "aus";
    // LibreOffice's own temporary files go into the private folder as well: killed, it leaves them
    // behind, and there they go with the folder (or with the sweep of stale private folders).
    const fs::path tmp = temp.path() / "tmp";
    std::error_code ec;
    fs::create_directories(heim, ec);
    fs::create_directories(aus, ec);
    fs::create_directories(tmp, ec);
    os::PrepareOfficeProfile(temp.path() / "profil");
    const std::vector<std::string> argv{"env",
                                        "HOME=" + heim.string(),
                                        "TMPDIR=" + tmp.string(),
                                        "TMP=" + tmp.string(),
                                        "TEMP=" + tmp.string(),
                                        programm,
                                        "-env:UserInstallation=file://" + (temp.path() / "profil").string(),
                                        "--headless",
                                        "--norestore",
                                        "--convert-to",
                                        "pdf",
                                        "--outdir",
                                        aus.string(),
                                        rtf.string()};
    os::RunOptions optionen;
    std::error_code groesseFehler;
    const std::uintmax_t bytes = fs::file_size(rtf, groesseFehler);
    optionen.timeout = zeitLimit.count() > 0 ? zeitLimit : PdfZeitLimit(groesseFehler ? 0 : bytes);
    optionen.stdoutFile = (temp.path() / "soffice.log").string();
    optionen.stderrFile = optionen.stdoutFile;
    optionen.memoryLimit = os::HelperMemoryLimit(std::size_t{8} << 30);
    const os::RunResult r = os::RunProcess(argv, optionen);
    const fs::path pdf = aus / rtf.filename().replace_extension(".pdf");
    if (!r.started()) {
        e.fehler = Tr("LibreOffice konnte nicht gestartet werden: ") + r.message;
        return e;
    }
    if (r.exitCode == os::kTimedOut) {
        e.fehler = Tr("LibreOffice hat die Wandlung nicht in der Zeit beendet; abgebrochen.");
        return e;
    }
    if (r.exitCode != 0 || !fs::is_regular_file(pdf, ec) || fs::file_size(pdf, ec) == 0) {
        e.fehler =
            Tr("LibreOffice hat kein PDF geschrieben (Rückgabewert ") + std::to_string(r.exitCode) + ").";
        if (r.exitCode < 0) e.fehler += std::string(" ") + os::DescribeEnd(r, optionen);
        return e;
    }
    // Copied beside the report into a side file of its own, then renamed: never a half PDF under
    // its name, and never through a link someone left beside the report.
    os::SideFile teil(ziel);
    if (!teil.Append(pdf) || !teil.Commit()) {
        e.fehler = Tr("Das PDF konnte nicht neben den Bericht geschrieben werden: ") + ziel.string();
        return e;
    }
    e.ok = true;
    e.datei = ziel.string();
    return e;
}

}  // namespace kelf::bericht

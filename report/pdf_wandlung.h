#pragma once
// The report as PDF, converted by LibreOffice ("soffice --headless --convert-to
// pdf"), when it is installed. The program gets an argument vector (no shell),
// a private profile and HOME in a temporary folder (so that neither a running
// LibreOffice of the user nor its settings take part), runs in a process group
// of its own and is killed with it after the time-out. The PDF lies beside the
// report under the report's name with ".pdf"; a failed conversion leaves no
// file under that name.

#include <chrono>
#include <string>

namespace kelf::bericht {

struct PdfErgebnis {
    bool verfuegbar = false;  // LibreOffice was found
    bool ok = false;          // the PDF is written
    std::string datei;        // the PDF
    std::string fehler;
};

// The LibreOffice program along $PATH ("soffice", else "libreoffice"); empty when neither is there.
std::string LibreOfficeProgramm();

PdfErgebnis WandleInPdf(const std::string& rtfDatei,
                        std::chrono::milliseconds zeitLimit = std::chrono::milliseconds(180000));

}  // namespace kelf::bericht

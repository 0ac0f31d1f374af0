#pragma once
// The report as PDF, converted by LibreOffice when it is installed: a Basic library put into a
// private profile loads the report, makes the tables' head rows repeat on every page (LibreOffice's
// RTF import drops the RTF mark for them) and exports the PDF; where that gives no PDF, the plain
// "soffice --headless --convert-to pdf" follows. The program gets an argument vector (no shell),
// the files through its environment, a private profile and HOME in a temporary folder (so that
// neither a running LibreOffice of the user nor its settings take part; the profile is told that
// this is no first start after an update, which spares a graphics self-test of several seconds
// before every conversion), runs in a process group of its own and is killed with it after the
// time-out. The PDF lies beside the report under the report's name with ".pdf"; a failed conversion
// leaves no file under that name.

#include <chrono>
#include <cstdint>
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

// The time the conversion of a report of `bytes` may take: 3 minutes for a small one, and 12 s more
// for every MB beyond 5 MB (LibreOffice lays out a large report's tables at about 0.1–0.2 MB/s on a
// shared machine).
std::chrono::milliseconds PdfZeitLimit(std::uintmax_t bytes);

// zeitLimit 0: the limit follows the report's size (PdfZeitLimit).
PdfErgebnis WandleInPdf(const std::string& rtfDatei,
                        std::chrono::milliseconds zeitLimit = std::chrono::milliseconds(0));

}  // namespace kelf::bericht

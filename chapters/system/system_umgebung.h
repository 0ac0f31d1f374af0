#pragma once
// What the system chapter calls outside itself, as one interface that the
// subsystems replace through CKelfDlgSystem::SetUmgebung:
//  - the values a new region starts with (thickness, covers, materials);
//  - the FE log import of the model;
//  - opening the getting-started PDF;
//  - the converter that turns a drawing into the background exchange file.
// The standard one is what this module has on its own: the model's region
// defaults (the last region's values; the first from the exposure classes and
// the design code), the model's log import, the PDF opens with the configured
// viewer, and the converter is the "kelf-dxf2bg" program beside the module's
// program.

#include <filesystem>
#include <string>

#include "foundation/util/process_util.h"

class CKelfData;
struct CKelfRegion;

namespace kelf::system {

class ISystemUmgebung {
public:
    virtual ~ISystemUmgebung() = default;

    // Fills the values of a new region (not its number and lines).
    virtual void RegionVorgaben(CKelfData& model, CKelfRegion& region);
    // Replaces the slab's points and lines by those of the log file; false
    // when nothing was imported (the user was told why).
    virtual bool LogDateiImportieren(CKelfData& model, const std::string& pfad);
    // Starts the desktop's program for the document ($KELF_OPEN_PROGRAM, else xdg-open); the start,
    // with why it failed, for the caller to show or watch.
    virtual util::StartResult DokumentOeffnen(const std::filesystem::path& pfad);
    // The converter program (path, or a name searched along $PATH).
    virtual std::string Konverter() const;
    // The converter's time-out in milliseconds.
    virtual int KonverterZeitlimitMs() const { return 60000; }
};

ISystemUmgebung& StandardUmgebung();

}  // namespace kelf::system

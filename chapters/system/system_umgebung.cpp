#include "chapters/system/system_umgebung.h"

#include "dialogs/diagnosen_zeigen.h"
#include "dialogs/rueckfrage_zeigen.h"
#include "foundation/util/shell_documents.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"

namespace kelf::system {

void ISystemUmgebung::RegionVorgaben(CKelfData& model, CKelfRegion& region) {
    model.SetRegionDefaults(region);
}

bool ISystemUmgebung::LogDateiImportieren(CKelfData& model, const std::string& pfad) {
    const EditErgebnis e = model.ImportLogDatei(pfad, StelleRueckfrage);
    ZeigeMeldungen(e.meldungen);
    return e.ok;
}

util::StartResult ISystemUmgebung::DokumentOeffnen(const std::filesystem::path& pfad) {
    return util::ShellOpenDocument("open", pfad.string());
}

std::string ISystemUmgebung::Konverter() const {
    const std::filesystem::path beiProgramm = os::ProgramFolder() / "kelf-dxf2bg";
    std::error_code ec;
    return std::filesystem::exists(beiProgramm, ec) ? beiProgramm.string() : std::string("kelf-dxf2bg");
}

ISystemUmgebung& StandardUmgebung() {
    static ISystemUmgebung umgebung;
    return umgebung;
}

}  // namespace kelf::system

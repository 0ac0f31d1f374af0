#include "chapters/system/system_umgebung.h"

#include "chapters/system/system_text.h"
#include "foundation/util/shell_documents.h"
#include "model/kelf_data.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace kelf::system {

void ISystemUmgebung::RegionVorgaben(CKelfData& model, CKelfRegion& region) {
    if (const CKelfRegion* letzte = model.Regionen.GetTail()) {
        region.RegionDicke = letzte->RegionDicke;
        region.RegionCox = letzte->RegionCox;
        region.RegionCoy = letzte->RegionCoy;
        region.RegionCux = letzte->RegionCux;
        region.RegionCuy = letzte->RegionCuy;
        region.RegionBetonID = letzte->RegionBetonID;
        region.RegionStahlID = letzte->RegionStahlID;
        region.Material.nue = letzte->Material.nue;
    } else {
        region.RegionDicke = 20.0f;
        region.RegionCox = region.RegionCoy = region.RegionCux = region.RegionCuy = 3.0f;
        region.RegionBetonID = 3;
        region.RegionStahlID = 1;
        region.Material.nue = 0.2f;
    }
    region.RegionGeschlossen = 0;
}

bool ISystemUmgebung::LogDateiImportieren(CKelfData& /*model*/, const std::string& /*pfad*/) {
    ui::MessageBox(
        Tr("CKelfDlgSystem", "Der Import von FE-Logdateien ist in dieser Fassung nicht verfügbar."));
    return false;
}

bool ISystemUmgebung::DokumentOeffnen(const std::filesystem::path& pfad) {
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

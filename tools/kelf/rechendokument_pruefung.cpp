#include "tools/kelf/rechendokument_pruefung.h"

#include <cstdint>

#include "common/calcdoc/rtf_text.h"
#include "common/calcdoc/sub_data.h"
#include "common/settings/reg_settings.h"
#include "platform/qxdom/qxdom.h"
#include "platform/richtext/rtf_reader.h"

namespace kelf {

std::string RechendokumentUnlesbar(const SubData& document) {
    if (document.zuGross != 0)
        return "ist zu groß (" + std::to_string(document.zuGross >> 20) + " MB, höchstens " +
               std::to_string(SubData::kMaxRtfBytes >> 20) + " MB)";
    if (document.skriptZuGross != 0)
        return "hat ein zu großes Makro (VBScript, " + std::to_string(document.skriptZuGross >> 20) +
               " MB, höchstens " + std::to_string(SubData::kMaxSkriptBytes >> 20) + " MB)";
    if (document.rtfData.GetCount() != 1) return {};
    richtext::RichDocument text;
    const richtext::ReadStatus gelesen = richtext::ReadRtf(RtfBlockText(document.rtfData), text);
    return gelesen.ok ? std::string() : "kann nicht gelesen werden (" + gelesen.error + ")";
}

std::string RechendokumentUnlesbar(QXDOM_HANDLE doc) {
    std::int32_t an = 0;
    settings::theRegSettings().ReadLong("", "bWemo", &an, 0);
    if (an == 0) return {};
    if (const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"))
        if (const QXDOM_HANDLE wemo = QXDOM_FindFirstChild(input, "Wemo")) {
            SubData document;
            document.ReadData(wemo);
            return RechendokumentUnlesbar(document);
        }
    return {};
}

bool RechendokumentLesbar(const std::string& befehl, const std::string& path, std::ostream& err) {
    std::int32_t an = 0;
    settings::theRegSettings().ReadLong("", "bWemo", &an, 0);
    if (an == 0) return true;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(path);
    if (doc == 0) return true;
    const std::string grund = RechendokumentUnlesbar(doc);
    QXDOM_CloseDoc(doc);
    if (grund.empty()) return true;
    err << "kelf " << befehl << ": das Rechendokument in " << path << " " << grund
        << "; der Editor würde es durch eine leere Vorlage ersetzen. Die Datei bleibt unverändert "
           "(mit --rechendokument aus wird es nicht geöffnet).\n";
    return false;
}

}  // namespace kelf

// CKelfData::WriteData: the whole slab model into the position document.

#include <array>
#include <utility>

#include "common/vardef/text_format.h"
#include "model/document/kelf_document_parts.h"
#include "model/document/kelf_dom.h"
#include "model/kelf_data.h"
#include "model/kelf_geometrie.h"

using namespace kelf::dom;

namespace {

// Elements that must occur once and that the writer fills where it finds
// them (elements it deletes and adds anew need no check).
constexpr std::array<const char*, 2> kEindeutigImRoot{"input", "result"};
constexpr std::array<const char*, 6> kEindeutigImInput{"system",    "Auflager",     "Balken",
                                                       "Belastung", "Einwirkungen", "Bettung"};
constexpr std::array<const char*, 2> kEindeutigImResult{"Netzdaten", "Ergebnisdaten"};

// The first element that occurs twice, in writing order; empty when none.
std::string ErstesDoppeltes(QXDOM_HANDLE root) {
    for (const char* name : kEindeutigImRoot)
        if (IsDuplicate(root, name)) return name;
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    for (const char* name : kEindeutigImInput)
        if (IsDuplicate(input, name)) return name;
    const QXDOM_HANDLE result = QXDOM_FindFirstChild(root, "result");
    for (const char* name : kEindeutigImResult)
        if (IsDuplicate(result, name)) return name;
    return {};
}

}  // namespace

KelfDokumentStatus CKelfData::WriteDokument(QXDOM_HANDLE doc) {
    KelfDokumentStatus status;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) {
        status.code = KelfDokumentStatus::Code::KeinDokument;
        return status;
    }
    // All or nothing: a document with a duplicated element is not touched.
    if (std::string doppelt = ErstesDoppeltes(root); !doppelt.empty()) {
        Melde(Meldung(NichtEindeutigText(doppelt)));
        status.code = KelfDokumentStatus::Code::NichtEindeutig;
        status.element = std::move(doppelt);
        return status;
    }

    // The slab parts are always written in the current form, so the stamp
    // must never claim an older one (the readers would drop what they find).
    if (m_version < kDatenVersion) m_version = kDatenVersion;
    CBaseData::WriteData(doc);
    if (QXDOM_GetDouble(root, "version") < kDatenVersion) {
        m_version = kDatenVersion;
        QXDOM_SetString(root, "version", FormatFixed(kDatenVersion, 2));
    }

    // Lengths, angles, areas and ids follow from the points and numbers; the copies stored for
    // other readers are refreshed here, never trusted when read.
    kelf::AktualisiereAbgeleiteteWerte(*this);

    DeleteAll(root, "Einstellungen");
    kelf::doc::SchreibeEinstellungen(*this, QXDOM_AddChildElement(root, "Einstellungen"));

    const QXDOM_HANDLE input = FindOrAdd(root, "input");
    ExpositionsKlassen.WriteData(m_info.norm, input);
    kelf::doc::SchreibeSystem(*this, FindOrAdd(input, "system"));
    kelf::doc::SchreibeAuflager(*this, FindOrAdd(input, "Auflager"));
    kelf::doc::SchreibeBalken(*this, FindOrAdd(input, "Balken"));
    kelf::doc::SchreibeBelastung(*this, FindOrAdd(input, "Belastung"));
    kelf::doc::SchreibeEinwirkungen(*this, FindOrAdd(input, "Einwirkungen"));
    Bettung.WriteData(input);

    const QXDOM_HANDLE result = FindOrAdd(root, "result");
    kelf::doc::SchreibeErgebnisse(*this, result);
    BettungsErgebnis.WriteData(result);

    WriteExports(doc);
    return status;
}

void CKelfData::WriteData(QXDOM_HANDLE doc) {
    LetzterSchreibStatus = WriteDokument(doc);
    m_writeRefused = !LetzterSchreibStatus.Ok();
}

// Input and output fingerprints of a position.

#include <algorithm>
#include <cctype>
#include <fstream>

#include "common/position/base_data.h"

namespace {

QXDOM_HANDLE Info(QXDOM_HANDLE doc) {
    return QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "info");
}

}  // namespace

bool CBaseData::StoredFingerprint(const char* name, CFingerprint& out) const {
    out.Clear();
    const QXDOM_HANDLE info = Info(m_hDoc);
    // Anything but 16 binary bytes is no fingerprint at all.
    if (QXDOM_GetAttrKind(info, name) != QXDOM_ATTR_BINARY ||
        QXDOM_GetBinDataLength(info, name) != CFingerprint::kBytes)
        return false;
    std::uint8_t bytes[CFingerprint::kBytes] = {};
    QXDOM_GetBinData(info, name, bytes, sizeof bytes);
    out.SetBytes(bytes);
    return !out.IsZero();
}

void CBaseData::StoreFingerprint(const char* name, const CFingerprint& value) {
    const QXDOM_HANDLE info = Info(m_hDoc);
    if (info == 0) return;
    std::uint8_t bytes[CFingerprint::kBytes];
    value.GetBytes(bytes);
    QXDOM_SetBinData(info, name, sizeof bytes, bytes, 0);
}

void CBaseData::CalcInputFingerprint(CFingerprint& out) const {
    out.Clear();
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(m_hDoc), "input");
    if (input == 0) return;
    std::uint8_t bytes[CFingerprint::kBytes] = {};
    if (QXDOM_GetFingerPrintWithout(input, m_ohneFingerabdruck, bytes) != 0) out.SetBytes(bytes);
}

int CBaseData::IsInputChanged() const {
    if (QXDOM_FindFirstChild(QXDOM_GetRootElement(m_hDoc), "result") == 0) return 1;
    CFingerprint stored, current;
    if (!StoredFingerprint("input_fingerprint", stored)) return 1;
    CalcInputFingerprint(current);
    return stored != current ? 1 : 0;
}

void CBaseData::StoreInputFingerprint() {
    CFingerprint current;
    CalcInputFingerprint(current);
    StoreFingerprint("input_fingerprint", current);
}

void CBaseData::ClearInputFingerprint() {
    StoreFingerprint("input_fingerprint", CFingerprint());
}

void CBaseData::CalcOutputFingerprint(CFingerprint& out) const {
    out.Clear();
    const std::string file = GetRtfFileName();
    if (file.empty()) return;
    std::uint8_t bytes[CFingerprint::kBytes] = {};
    if (QXDOM_GetFingerPrintOfFile(file, bytes) != 0) out.SetBytes(bytes);
}

int CBaseData::IsOutputChanged() const {
    CFingerprint stored, current;
    if (!StoredFingerprint("output_fingerprint", stored)) return 1;
    CalcOutputFingerprint(current);
    return stored != current ? 1 : 0;
}

void CBaseData::StoreOutputFingerprint() {
    CFingerprint current;
    const std::string file = GetRtfFileName();
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        // A file that cannot be opened for appending (held by a viewer) keeps
        // the fingerprint zero, so the next output is rebuilt.
        bool writable = false;
        {
            std::ofstream probe(file, std::ios::app);
            writable = probe.is_open();
        }
        if (writable) CalcOutputFingerprint(current);
    }
    StoreFingerprint("output_fingerprint", current);
}

void CBaseData::ClearOutputFingerprint() {
    StoreFingerprint("output_fingerprint", CFingerprint());
}

#include "common/takeover/last_uebernahme.h"

namespace {

void DeleteAll(QXDOM_HANDLE input, const char* name) {
    for (QXDOM_HANDLE old = QXDOM_FindFirstChild(input, name); old != 0;
         old = QXDOM_FindFirstChild(input, name))
        if (QXDOM_DeleteElement(old) == 0) break;
}

}  // namespace

void CLastUebernahme::Clear() {
    records_.clear();
    owner_ = nullptr;
}

void CLastUebernahme::ReadData(QXDOM_HANDLE input) {
    if (input == 0) return;
    records_.clear();
    const QXDOM_HANDLE list = QXDOM_FindFirstChild(input, "lastUebernahme");
    if (list == 0) return;
    LUData record;
    for (bool first = true;; first = false) {
        record.Reset();
        if (!record.ReadData(list, first)) break;
        records_.push_back(record);
    }
}

void CLastUebernahme::WriteData(QXDOM_HANDLE input) {
    if (input == 0) return;
    DeleteAll(input, "lastUebernahme");
    if (records_.empty()) return;
    const QXDOM_HANDLE list = QXDOM_AddChildElement(input, "lastUebernahme");
    for (LUData& record : records_) record.WriteData(list);
    if (writeOwnerSettings_) writeOwnerSettings_(input);
}

#pragma once
// The load take-overs of one position, in document order, with the position
// data that holds them (not owned; null until the position is read).
//
// Document form: "input"/"lastUebernahme" with one "lu" per take-over. An
// empty list leaves no "lastUebernahme" element behind, so take-overs the user
// deleted do not come back on the next read.
//
// The list's take-overs change the owner's load-combination settings when
// they are calculated, so writing the list also writes those settings through
// the writer the owner hands in (SetOwnerSettingsWriter).

#include <functional>
#include <vector>

#include "common/takeover/lu_data.h"
#include "platform/qxdom/qxdom.h"

class CBaseData;

class CLastUebernahme {
public:
    using SettingsWriter = std::function<void(QXDOM_HANDLE input)>;

    // Deletes all records and clears the owner.
    void Clear();
    // Replaces the list by the take-overs stored below `input` (0: nothing).
    void ReadData(QXDOM_HANDLE input);
    // Replaces the stored list below `input` (0: nothing); an empty list
    // removes every "lastUebernahme" element.
    void WriteData(QXDOM_HANDLE input);

    void SetOwner(CBaseData* owner) { owner_ = owner; }
    CBaseData* GetOwner() const { return owner_; }
    void SetOwnerSettingsWriter(SettingsWriter writer) { writeOwnerSettings_ = std::move(writer); }

    std::vector<LUData>& Records() { return records_; }
    const std::vector<LUData>& Records() const { return records_; }

private:
    std::vector<LUData> records_;
    CBaseData* owner_ = nullptr;
    SettingsWriter writeOwnerSettings_;
};

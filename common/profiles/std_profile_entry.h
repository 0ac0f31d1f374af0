#pragma once
// One profile of the steel-profile catalogue: its name, the series folder and database it
// lies in, and the data computed for it on first use (outline, section values, profile
// record, plate radii).
//
// Units: outline in mm, section values as in common/zelo/section_record.h (cm, cm², cm⁴,
// cm⁶), record dimensions and plate radii in mm. Everything is about the centroid: the
// section program's centroid offset y0, z0 is moved out of the shear centre and the outline,
// and y0 = z0 = 0 afterwards.

#include <array>
#include <string>
#include <vector>

#include "common/zelo/section_record.h"

namespace kelf::profiles {

using PlateRadii = std::array<double, 4>;  // r0 … r3

class CStdProfileEntry {
public:
    CStdProfileEntry(std::string name, std::string folderPath, int database);

    const std::string& Name() const { return name_; }
    // "\IPE" for a series folder, "" for the database's root.
    const std::string& FolderPath() const { return folderPath_; }
    int Database() const { return database_; }

    // Computes the data once; false (and nothing kept, so the next call tries again) when the
    // profile is gone from its database or has no outline.
    bool LoadData();

    int Type() const { return record_.type; }
    const zelo::Gqs& Values() const { return values_; }
    const zelo::ProfileRecord& Record() const { return record_; }
    const std::vector<PlateRadii>& Plates() const { return plates_; }
    const std::vector<double>& OutlineY() const { return outlineY_; }
    const std::vector<double>& OutlineZ() const { return outlineZ_; }
    // 1 starts a loop, 0 continues it.
    const std::vector<int>& OutlineCodes() const { return outlineCodes_; }

private:
    std::string name_, folderPath_;
    int database_ = -1;
    bool loaded_ = false;
    zelo::Gqs values_{};
    zelo::ProfileRecord record_;
    std::vector<PlateRadii> plates_;
    std::vector<double> outlineY_, outlineZ_;
    std::vector<int> outlineCodes_;
};

}  // namespace kelf::profiles

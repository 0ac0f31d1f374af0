#include "common/profiles/std_profile_entry.h"

#include <utility>

#include "common/zelo/zelo_pro.h"

namespace kelf::profiles {

namespace {

// Deletes the profile object on every way out.
struct ProfileObject {
    int handle = ZELO_PRO_Create();
    ~ProfileObject() { ZELO_PRO_Delete(handle); }
    ProfileObject() = default;
    ProfileObject(const ProfileObject&) = delete;
    ProfileObject& operator=(const ProfileObject&) = delete;
};

}  // namespace

CStdProfileEntry::CStdProfileEntry(std::string name, std::string folderPath, int database)
    : name_(std::move(name)), folderPath_(std::move(folderPath)), database_(database) {}

bool CStdProfileEntry::LoadData() {
    if (loaded_) return true;
    ProfileObject pro;
    if (ZELO_DB_GetProject(database_, folderPath_ + "\\" + name_, pro.handle) != 0) return false;
    if (ZELO_PRO_Calculate(pro.handle) != 0) return false;
    std::vector<double> y, z;
    std::vector<int> codes;
    if (ZELO_PRO_GetDrawingPoints(pro.handle, &y, &z, &codes) < 1) return false;
    zelo::ProfileRecord record;
    if (const int status = ZELO_PRO_GetResultSqs(pro.handle, record); status == -1) record.type = -1;
    zelo::Gqs values{};
    if (ZELO_PRO_GetResultGqs(pro.handle, values) != 0) return false;
    std::vector<PlateRadii> plates;
    ZELO_PRO_GetPlateRadii(pro.handle, plates);

    // Move everything to the centroid (cm in the values, mm in the outline).
    const double y0 = values[zelo::kGqsY0], z0 = values[zelo::kGqsZ0];
    values[zelo::kGqsY0] = values[zelo::kGqsZ0] = 0.0;
    values[zelo::kGqsYm] -= y0;
    values[zelo::kGqsZm] -= z0;
    for (double& v : y) v -= 10.0 * y0;
    for (double& v : z) v -= 10.0 * z0;

    values_ = values;
    record_ = record;
    plates_ = std::move(plates);
    outlineY_ = std::move(y);
    outlineZ_ = std::move(z);
    outlineCodes_ = std::move(codes);
    loaded_ = true;
    return true;
}

}  // namespace kelf::profiles

#include "foundation/expr/angle_unit.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/registry/registry.h"

namespace {

// Multipliers as the suite has always stored them.
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kGonToRadians = 0.015707963267948967;
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kRadiansToGon = 63.66197723675813;

constexpr const char* kSuiteKey = "Software\\Vomo\\morv2005";
constexpr const char* kAngleUnitValue = "angleUnit";

// The registry text of the unit, "0" when the key or the value is missing. A
// value stored as a number is taken as its number.
std::string ReadAngleUnitText() {
    std::int32_t number = 0;
    if (registry::ReadNumber(kSuiteKey, kAngleUnitValue, number) == registry::Status::Ok) {
        return std::to_string(number);
    }
    return registry::GetText(kSuiteKey, kAngleUnitValue, "0");
}

// Like atoi: white space, an optional sign, then the leading digits.
int LeadingInteger(const std::string& text) {
    size_t pos = text.find_first_not_of(" \t\n\v\f\r");
    if (pos == std::string::npos) return 0;
    if (text[pos] == '+') ++pos;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0;
}

}  // namespace

int ReadAngleUnit() {
    return LeadingInteger(ReadAngleUnitText());
}

double AngleArgumentToRadians(double angle, int unit) {
    switch (unit) {
        case kAngleDegrees:
            return angle * kDegreesToRadians;
        case kAngleGon:
            return angle * kGonToRadians;
        default:
            return angle;
    }
}

double RadiansToAngleResult(double radians, int unit) {
    switch (unit) {
        case kAngleDegrees:
            return radians * kRadiansToDegrees;
        case kAngleGon:
            return radians * kRadiansToGon;
        default:
            return radians;
    }
}

#pragma once
// The report settings store (viewer program, customer lines, report template).
//
// These settings belong to the RTF writer's own key/value store, reached by
// queries "gets/Key" (fills the value, leaves the caller's default when nothing
// is stored) and "sets/Key" (stores the value). Tests may put another store in
// its place with SetReportSettingStore.

#include <functional>
#include <string>
#include <string_view>

namespace settings {

// Answers one query; returns true when "gets/" found a value or "sets/" stored it.
using ReportSettingStore = std::function<bool(std::string_view query, std::string& value)>;

// Replaces the store; an empty function returns to the RTF writer's store.
void SetReportSettingStore(ReportSettingStore store);

// Runs one query against the current store.
bool ReportSetting(std::string_view query, std::string& value);

}  // namespace settings

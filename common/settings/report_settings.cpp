#include "common/settings/report_settings.h"

#include "platform/rtfx/rtfx.h"

namespace settings {
namespace {

bool RtfWriterStore(std::string_view query, std::string& value) {
    return rtfx::Setting(query, value) == rtfx::Status::Ok;
}

ReportSettingStore& CurrentStore() {
    static ReportSettingStore store;
    return store;
}

}  // namespace

void SetReportSettingStore(ReportSettingStore store) {
    CurrentStore() = std::move(store);
}

bool ReportSetting(std::string_view query, std::string& value) {
    const ReportSettingStore& store = CurrentStore();
    return store ? store(query, value) : RtfWriterStore(query, value);
}

}  // namespace settings

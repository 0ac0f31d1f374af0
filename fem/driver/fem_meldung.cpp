#include "fem/driver/fem_meldung.h"

#include <cstdio>
#include <vector>

#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace fem {

namespace {

template <typename... Args>
std::string Fill(const std::string& format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (n <= 0) return format;
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), args...);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::string FemText(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "Kelf_Fem_Berechnen", text);
}

void FemMeldung(const std::string& text) {
    ui::MessageService::instance().show(text, "", ui::MsgButtons::Ok, ui::MsgIcon::None);
}

std::string FemFormat(const std::string& format, int a) {
    return Fill(format, a);
}
std::string FemFormat(const std::string& format, int a, int b) {
    return Fill(format, a, b);
}
std::string FemFormat(const std::string& format, const char* s) {
    return Fill(format, s);
}

}  // namespace fem

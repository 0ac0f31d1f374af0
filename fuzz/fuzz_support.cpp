/*
 * Keeps the work folder in a function-local static, so the returned reference stays valid until
 * exit and a harness's files share one place.
 */
#include "fuzz/fuzz_support.h"

#include <fstream>

#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace fuzz {

const std::filesystem::path& WorkFolder() {
    static const os::PrivateTempFolder folder("kelf-fuzz");
    return folder.path();
}

std::filesystem::path WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const std::filesystem::path path = WorkFolder() / name;
    // Truncating keeps the tail of a longer earlier input out. A subfolder in `name` must already
    // exist, since the stream creates none.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void QuietMessages() {
    auto& service = ui::MessageService::instance();
    service.setMode(ui::MessageService::Mode::Scripted);
    service.clear();
}

}  // namespace fuzz

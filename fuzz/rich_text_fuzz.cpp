// The rich-text reader of the calculation document's editor: what it reads it writes, and what
// it writes reads back to the same text (read -> write -> read). A difference aborts, as a
// crash would.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    richtext::RichDocument first;
    if (!richtext::ReadRtf(rtf, first).ok) return 0;
    const std::string written = richtext::WriteRtf(first);
    richtext::RichDocument second;
    if (!richtext::ReadRtf(written, second).ok) std::abort();
    // Written again, the text stays as it was written the first time.
    if (richtext::WriteRtf(second) != written) std::abort();
    return 0;
}

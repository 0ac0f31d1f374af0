// An RTF file merged into a report, and the same bytes as raw RTF of the caller.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/rtfx/rtfx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto piece = fuzz::WriteInput(data, size, "stueck.rtf");
    RTFX_Reset();
    RTFX_SetOutputFile((fuzz::WorkFolder() / "bericht.rtf").string());
    if (RTFX_BeginDocument("", 1, RTFX_HeaderBlock({"Name=Fuzz", "nologo"})) != RtfxStatus::Ok) return 0;
    RTFX_InsertRtfFile(piece.string());
    RTFX_WriteRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    RTFX_WriteParagraph(0, "Ende");
    RTFX_EndDocument(0);
    return 0;
}

// An RTF file merged into a report, and the same bytes as raw RTF of the caller.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/rtfx/rtfx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto piece = fuzz::WriteInput(data, size, "stueck.rtf");
    rtfx::Writer rtf;
    if (rtf.BeginDocument((fuzz::WorkFolder() / "bericht.rtf").string(), 1,
                          rtfx::HeaderBlock({"Name=Fuzz", "nologo"})) != RtfxStatus::Ok)
        return 0;
    rtf.InsertRtfFile(piece.string());
    rtf.WriteRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    rtf.WriteParagraph(0, "Ende");
    rtf.EndDocument();
    return 0;
}

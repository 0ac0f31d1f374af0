#pragma once
// "--rechendokument an|aus" of `kelf edit` and `kelf input`: the host setting that shows the calculation
// document's editor on chapter 0 in place of the preamble table. It is a setting of the host, kept for
// later runs as a host keeps its settings, and it must be set before the position is read: reading is
// where a position with only a preamble table gets that table as its calculation document.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kelf {

// Takes "--rechendokument WERT" out of `args` and stores the setting. False (reason on `err`) for a
// value other than "an" or "aus", a missing value or a setting that cannot be written; `args` then
// keeps the option.
bool RechendokumentSchalten(std::vector<std::string>& args, std::ostream& err);

// Keeps the user's setting "bWemo" as it is when made and writes it back when gone: `kelf input`
// switches the calculation document for its own run only, a script step must not change what the
// user sees in the next `kelf edit` (which keeps a switch, as the user asked for it there).
class RechendokumentZurueck {
public:
    RechendokumentZurueck();
    ~RechendokumentZurueck();
    RechendokumentZurueck(const RechendokumentZurueck&) = delete;
    RechendokumentZurueck& operator=(const RechendokumentZurueck&) = delete;

private:
    std::int32_t vorher_ = 0;
};

}  // namespace kelf

#pragma once
// `kelf wemo` on a position and the calculation document it saved, for the
// editor's road tests.

#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "common/calcdoc/rtf_text.h"
#include "model/kelf_data.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace kelftest {

struct WemoLauf {
    KelfLauf lauf;
    bool ok = false;   // exited with status 0 and the position reads back
    std::string text;  // the saved document's RTF
};

inline WemoLauf KelfWemo(const std::filesystem::path& bin, const std::filesystem::path& pos,
                         const std::filesystem::path& ordner) {
    WemoLauf w;
    w.lauf = KelfBefehl(bin, "wemo", pos, ordner);
    if (!WIFEXITED(w.lauf.rc) || WEXITSTATUS(w.lauf.rc) != 0) return w;
    CKelfData gelesen;
    if (!LiesPosition(gelesen, pos)) return w;
    w.text = RtfBlockText(gelesen.m_calcDoc.rtfData);
    w.ok = true;
    return w;
}

}  // namespace kelftest

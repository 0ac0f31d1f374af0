#include "model/document/lastweiterleitung_hinweis.h"

#include <atomic>
#include <map>
#include <mutex>

#include "model/document/kelf_dom.h"
#include "platform/ui/message_service.h"

namespace kelf::doc {

namespace {

struct Gezeigt {
    std::mutex mutex;
    std::map<std::string, std::string> zustand;  // full file name of the position → state shown last
};

Gezeigt& Liste() {
    static Gezeigt g;
    return g;
}

std::atomic<int> g_still{0};

}  // namespace

void LastweiterleitungHinweis(QXDOM_HANDLE doc, const std::string& zustand, std::string_view text) {
    if (g_still.load() > 0) return;
    const std::string datei = QXDOM_GetCompleteFileName(doc);
    {
        Gezeigt& g = Liste();
        std::lock_guard lock(g.mutex);
        std::string& gezeigt = g.zustand[datei];
        if (gezeigt == zustand) return;
        gezeigt = zustand;
    }
    // A hint, not a warning: on the command line one line "kelf: Hinweis: …", on screen a box
    // with the information sign.
    ui::MessageService::instance().show(kelf::dom::Text(text), "", ui::MsgButtons::Ok,
                                        ui::MsgIcon::Information);
}

void LastweiterleitungInOrdnung(QXDOM_HANDLE doc) {
    const std::string datei = QXDOM_GetCompleteFileName(doc);
    Gezeigt& g = Liste();
    std::lock_guard lock(g.mutex);
    g.zustand.erase(datei);
}

OhneLastweiterleitungHinweis::OhneLastweiterleitungHinweis() {
    ++g_still;
}

OhneLastweiterleitungHinweis::~OhneLastweiterleitungHinweis() {
    --g_still;
}

}  // namespace kelf::doc

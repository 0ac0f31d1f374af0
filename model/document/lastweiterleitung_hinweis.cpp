#include "model/document/lastweiterleitung_hinweis.h"

#include <atomic>
#include <map>
#include <mutex>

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

bool LastweiterleitungHinweisFaellig(QXDOM_HANDLE doc, const std::string& zustand) {
    if (g_still.load() > 0) return false;
    const std::string datei = QXDOM_GetCompleteFileName(doc);
    Gezeigt& g = Liste();
    std::lock_guard lock(g.mutex);
    std::string& gezeigt = g.zustand[datei];
    if (gezeigt == zustand) return false;
    gezeigt = zustand;
    return true;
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

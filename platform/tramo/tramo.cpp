/*
 * Returns the catalogue's text for a German source text, or the source text itself when nothing
 * matches, and logs the calls while recording is on. All functions share one state behind a single
 * mutex, so they may be called from several threads. Category and class name are only recorded;
 * the lookup uses module and text.
 */
#include "platform/tramo/tramo.h"

#include <map>
#include <mutex>
#include <utility>

namespace tramo {
namespace {

struct State {
    std::mutex mutex;
    bool recording = false;
    std::vector<Call> calls;
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> catalogue;
};

// Built on the first call, so the state exists even when another file's static initialiser
// translates a text.
State& S() {
    static State s;
    return s;
}

}  // namespace

void SetRecording(bool on) {
    std::lock_guard lock(S().mutex);
    S().recording = on;
}

// Returns a copy made under the lock, so the caller can read it while further calls are recorded.
std::vector<Call> RecordedCalls() {
    std::lock_guard lock(S().mutex);
    return S().calls;
}

void ClearRecordedCalls() {
    std::lock_guard lock(S().mutex);
    S().calls.clear();
}

void AddTranslation(std::string_view module, std::string_view text, std::string_view translation) {
    std::lock_guard lock(S().mutex);
    S().catalogue[{std::string(module), std::string(text)}] = std::string(translation);
}

void ClearCatalogue() {
    std::lock_guard lock(S().mutex);
    S().catalogue.clear();
}

}  // namespace tramo

std::string TRAMO_Translate(std::string_view category, std::string_view module, std::string_view className,
                            std::string_view text) {
    auto& s = tramo::S();
    std::lock_guard lock(s.mutex);
    if (s.recording)
        s.calls.push_back(
            {false, std::string(category), std::string(module), std::string(className), std::string(text)});
    if (!s.catalogue.empty()) {
        auto it = s.catalogue.find(std::pair{std::string(module), std::string(text)});
        // An entry for the text's own module wins over one stored under the empty module, which
        // serves as the fallback for every module.
        if (it == s.catalogue.end()) it = s.catalogue.find(std::pair{std::string(), std::string(text)});
        if (it != s.catalogue.end()) return it->second;
    }
    return std::string(text);
}

void TRAMO_HWNDTranslate(std::string_view category, std::string_view module, std::string_view className,
                         const void* /*dialog*/) {
    auto& s = tramo::S();
    std::lock_guard lock(s.mutex);
    if (s.recording)
        s.calls.push_back({true, std::string(category), std::string(module), std::string(className), {}});
}

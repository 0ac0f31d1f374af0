#include "host/vorschau_exports.h"

#include <cmath>

#include "dialogs/kelf_vorschau.h"
#include "host/host_sitzung.h"

#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <class F>
int Mit(std::uint32_t preview, F f) {
    try {
        CKelfVorschau* v = ModulSitzung().Vorschau(preview);
        return v != nullptr && v->IsWindow() && f(*v) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

KELF_EXPORT int kelfPreviewCommand(std::uint32_t preview, int command) {
    return Mit(preview, [&](CKelfVorschau& v) { return v.Werkzeug(command); });
}

KELF_EXPORT int kelfPreviewClick(std::uint32_t preview, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    return Mit(preview, [&](CKelfVorschau& v) { return v.Klick2D(x, y); });
}

KELF_EXPORT int kelfPreviewDoubleClick(std::uint32_t preview, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0;
    return Mit(preview, [&](CKelfVorschau& v) { return v.DoppelKlick2D(x, y); });
}

KELF_EXPORT int kelfPreviewKey(std::uint32_t preview, int key) {
    return Mit(preview, [&](CKelfVorschau& v) { return v.Taste2D(key); });
}

KELF_EXPORT int kelfPreviewMenu(std::uint32_t preview, int command) {
    return Mit(preview, [&](CKelfVorschau& v) { return v.Menue2D(command); });
}

KELF_EXPORT int kelfPreviewTab(std::uint32_t preview, int tab) {
    return Mit(preview, [&](CKelfVorschau& v) { return v.ZeigeTab(tab); });
}

KELF_EXPORT int kelfPreviewCurrentTab(std::uint32_t preview) {
    try {
        const CKelfVorschau* v = ModulSitzung().Vorschau(preview);
        return v != nullptr && v->IsWindow() ? v->AktuellerTab() : -1;
    } catch (...) {
        return -1;
    }
}

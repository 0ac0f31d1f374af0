#include "foundation/controls/dlg_kelf_app.h"

CDlgKelfApp::CDlgKelfApp() : richEditAvailable_(true) {}

CDlgKelfApp::~CDlgKelfApp() = default;

CDlgKelfApp& TheApp() {
    static CDlgKelfApp app;
    return app;
}

namespace {
// Built during static initialisation, as the library's application object is.
[[maybe_unused]] const CDlgKelfApp& g_appAtLoad = TheApp();
}  // namespace

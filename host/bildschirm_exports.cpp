#include "host/bildschirm_exports.h"

#include <QApplication>
#include <QFont>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dialogs/kelf_vorschau.h"
#include "host/bildschirm_dienste.h"
#include "host/bildschirm_menues.h"
#include "host/bildschirm_probe.h"
#include "host/host_objekte.h"
#include "host/host_sitzung.h"
#include "host/kelf_dlg.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"
#include "platform/ui_qt/host_frame.h"
#include "platform/ui_qt/screen.h"

#define KELF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::unique_ptr<ui_qt::Screen>& Bildschirm() {
    static std::unique_ptr<ui_qt::Screen> s;
    return s;
}

// Qt ends the process on a display it cannot open: the user learns why first.
void QtMeldung(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtFatalMsg)
        std::fprintf(stderr, "kelf: der Bildschirm kann nicht geöffnet werden: %s\n",
                     text.toLocal8Bit().constData());
    else if (typ == QtCriticalMsg || typ == QtWarningMsg)
        std::fprintf(stderr, "kelf (Qt): %s\n", text.toLocal8Bit().constData());
}

void Grund(char* ziel, int kapazitaet, const std::string& text) {
    if (ziel == nullptr || kapazitaet <= 0) return;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kapazitaet - 1));
    std::memcpy(ziel, text.data(), n);
    ziel[n] = '\0';
}

// The screen probe in a desktop's font: without a desktop session (Xvfb) Qt takes its generic 9 pt
// font, while desktops give 10 or 11 pt; KELF_SCREEN_FONT=PT (or FAMILY,PT) lays the windows out in that.
void ProbeSchrift() {
    const char* v = std::getenv("KELF_SCREEN_FONT");
    if (v == nullptr || *v == '\0') return;
    const QString text = QString::fromUtf8(v);
    const qsizetype komma = text.lastIndexOf(u',');
    QFont schrift = QApplication::font();
    if (komma >= 0) schrift.setFamilies({text.left(komma).trimmed()});
    bool ok = false;
    const double punkte = text.mid(komma + 1).trimmed().toDouble(&ok);
    if (ok && punkte > 0.0) schrift.setPointSizeF(punkte);
    QApplication::setFont(schrift);
}

}  // namespace

KELF_EXPORT int kelfScreenStart(char* reason, int capacity) {
    try {
        if (Bildschirm()) return 1;
        std::string grund;
        if (!ui_qt::Screen::DisplayAvailable(grund)) {
            Grund(reason, capacity, grund);
            return 0;
        }
        if (QApplication::instance() == nullptr) {
            qInstallMessageHandler(QtMeldung);
            static int argc = 1;
            static char name[] = "kelf";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives until the process ends, as Qt expects
            ProbeSchrift();
        }
        Bildschirm() = std::make_unique<ui_qt::Screen>(BildschirmDienste());
        return 1;
    } catch (...) {
        Grund(reason, capacity, "der Bildschirm kann nicht geöffnet werden");
        return 0;
    }
}

KELF_EXPORT int kelfScreenEdit(std::uint32_t hostWindow, std::uint32_t dialog, std::uint32_t preview,
                               const char* title) {
    try {
        auto* fenster = ModulSitzung().Objekte().Finde<HostFenster>(hostWindow);
        ui::Window* host = fenster == nullptr ? nullptr : &fenster->fenster;
        CKelfDlg* dlg = ModulSitzung().EingabeDialog(dialog);
        CKelfVorschau* vorschau = preview == 0 ? nullptr : ModulSitzung().Vorschau(preview);
        if (!Bildschirm() || host == nullptr || dlg == nullptr || (preview != 0 && vorschau == nullptr))
            return -1;
        LegeHostFensterAus(*host, *dlg, vorschau);
        ui_qt::HostFrame rahmen(*Bildschirm(), *host, QString::fromUtf8(title == nullptr ? "kelf" : title));
        // The screen probe decides nothing (the position stays as it was), unless it works the grids'
        // menus: their effect is judged in the saved position.
        if (const char* probe = std::getenv("KELF_SCREEN_TEST"); probe != nullptr && *probe != '\0') {
            if (BildschirmProbe(*Bildschirm(), rahmen, *dlg, vorschau, probe) < 0) return -1;
            return BildschirmMenuesSpeichern() ? 1 : 0;
        }
        // Cancel after changes asks first; "Nein" goes back to the dialog.
        dlg->MerkeEingabe();
        rahmen.SetCancelQuestion([dlg] {
            return !dlg->EingabeGeaendert() ||
                   ui::MessageBox(
                       TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfDlg",
                                       "Die Eingaben wurden geändert. Sollen die Änderungen verworfen "
                                       "werden?"),
                       "", ui::MsgButtons::YesNo, ui::MsgIcon::Question) == ui::MsgAnswer::Yes;
        });
        // What OK brings with it is told while the window is still shown, over it.
        rahmen.SetOkQuestion([dlg] { return dlg->OkBestaetigt(); });
        return rahmen.Exec() == ui_qt::HostFrame::Result::Ok ? 1 : 0;
    } catch (...) {
        return -1;
    }
}

KELF_EXPORT int kelfScreenMessage(const char* text, const char* caption) {
    try {
        if (!Bildschirm() || text == nullptr) return 0;
        (void)ui::MessageBox(text, caption == nullptr ? "" : caption, ui::MsgButtons::Ok,
                             ui::MsgIcon::Warning);
        return 1;
    } catch (...) {
        return 0;
    }
}

KELF_EXPORT void kelfScreenEnd(void) {
    try {
        Bildschirm().reset();
    } catch (...) {
    }
}

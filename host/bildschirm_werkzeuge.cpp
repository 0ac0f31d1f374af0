#include "host/bildschirm_werkzeuge.h"

#include <algorithm>
#include <string>

#include "graphics/eingabe/eingabe_werkzeuge.h"
#include "host/bildschirm_werkzeug_bilder.h"
#include "host/vorschau/vorschau_seite2d.h"

namespace {

// The tool whose input or pick filter runs now, so that its button shows pressed; 0 none (a plate and a
// hole share their input mode and are not told apart).
int LaufendesWerkzeug(kelf::vorschau::CKelfPreviewDlg2D& seite) {
    switch (seite.Modus()) {
        case 6:
            return 44009;
        case 2:
            return 44011;
        case 3:
            return 44012;
        case 4:
            return 44013;
        case 5:
            return 44014;
        case 7:
            return 44023;
        case 12:
            return 44019;
        case 13:
            return 44015;
        default:
            break;
    }
    switch (seite.Auswahlmodus()) {
        case 1:
            return 44016;
        case 2:
            return 44017;
        case 3:
            return 44018;
        case 4:
            return 44021;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return 44024 + seite.Auswahlmodus() - 11;
        case 17:
            return 44029;
        default:
            return 0;
    }
}

}  // namespace

std::vector<ui_qt::HostServices::ToolButton> VorschauWerkzeugKnoepfe(
    kelf::vorschau::CKelfPreviewDlg2D& seite) {
    // In the 22 pixels the page leaves above its graph; a page too narrow for one row takes a second one
    // over the top of the drawing rather than hiding tools behind its edge.
    constexpr int kBreite = 24, kAbstand = 5, kOben = 1, kHoehe = 20, kLinks = 2;
    std::vector<ui_qt::HostServices::ToolButton> knoepfe;
    const int laufend = LaufendesWerkzeug(seite);
    const int rechts = std::max(seite.GetClientRect().Width() - kLinks, kLinks + kBreite);
    int x = kLinks, y = kOben;
    for (const kelf::grafik::Werkzeug& w : kelf::grafik::Werkzeuge()) {
        if (w.id == 0) {
            x += kAbstand;
            continue;
        }
        if (x + kBreite > rechts) {
            x = kLinks;
            y += kHoehe;
        }
        ui_qt::HostServices::ToolButton k;
        k.id = w.id;
        k.picture = WerkzeugBild(w.id);
        k.tip = seite.OnToolTipText(w.id);
        k.left = x;
        k.top = y;
        k.right = x + kBreite;
        k.bottom = y + kHoehe;
        k.check = true;
        k.checked = w.id == laufend;
        k.enabled = seite.WerkzeugAktiv(w.id);
        knoepfe.push_back(std::move(k));
        x += kBreite;
    }
    return knoepfe;
}

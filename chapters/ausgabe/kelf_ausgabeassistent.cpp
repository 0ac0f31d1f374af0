#include "chapters/ausgabe/kelf_ausgabeassistent.h"

#include <charconv>
#include <cmath>

#include "chapters/ausgabe/ausgabe_vorlage.h"
#include "chapters/ausgabe/kelf_dlg_ausgabe.h"
#include "evaluation/ausgabe_kapitel.h"
#include "evaluation/ausgabe_text.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_service.h"

namespace kelf::ausgabe {
namespace {

void DefineAssistentTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    const unsigned G = T | ui::WS_GROUP | ui::BS_AUTORADIOBUTTON, R = V | ui::BS_AUTORADIOBUTTON;
    const unsigned C = T | ui::BS_AUTOCHECKBOX;
    ui::DialogTemplate t;
    t.caption = "Ausgabeassistent";
    t.clientSize = {620, 432};
    // The choices stand in three frames, each titled with what it sets; the text above them has room for
    // four lines, which it needs at a large desktop font.
    t.controls = {
        {ControlKind::Static,
         0,
         "Der Ausgabeassisten hilft Ihnen bei der Zusammenstellung Ihrer Ausgabedaten. Nachdem der Assistent "
         "mit OK beendet wurde können Sie im Listenbaum noch individuelle Änderungen und Ergänzungen an "
         "Ihrer "
         "Ausgabe vornehmen.",
         {10, 5, 610, 57},
         V},
        {ControlKind::Button, 0, "Textausgabe", {5, 62, 260, 312}, V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_ASS_MODELLDATEN, "Modelldaten", {15, 77, 255, 93}, G},
        {ControlKind::Button,
         IDC_ASS_TABELLE_EXTREMUM,
         "Tabelle mit Extremalwerten\npro Bereich",
         {15, 102, 255, 132},
         G},
        {ControlKind::Button,
         IDC_ASS_TABELLE_ALLES,
         "Tabelle mit allen Knotenwerten",
         {15, 134, 255, 150},
         R},
        {ControlKind::Button,
         IDC_ASS_TABELLE_PUNKTE,
         "Tabelle mit Werten der Ausgabepunkte",
         {15, 152, 255, 168},
         R},
        {ControlKind::Button, IDC_ASS_KEINE_LF, "Keine Lastfälle", {15, 177, 255, 193}, G},
        {ControlKind::Button, IDC_ASS_LF_EXTREMUM, "Extremum aus allen Lastfälle", {15, 195, 255, 211}, R},
        {ControlKind::Button, IDC_ASS_ALLE_LF, "Alle Lastfälle", {15, 213, 255, 229}, R},
        {ControlKind::Button, IDC_ASS_KEINE_LK, "Keine Lastkollektive", {15, 238, 255, 254}, G},
        {ControlKind::Button,
         IDC_ASS_LK_EXTREMUM,
         "Extremum aus allen Lastkollektiven",
         {15, 256, 255, 272},
         R},
        {ControlKind::Button, IDC_ASS_ALLE_LK, "Alle Lastkollektive", {15, 274, 255, 290}, R},
        {ControlKind::Button, 0, "Ergebnistypen", {265, 62, 615, 177}, V | ui::BS_GROUPBOX},
        {ControlKind::Button,
         IDC_ASS_SCHNITTKRAEFTE,
         "Schnittkräfte und Verformungen",
         {275, 77, 605, 93},
         C},
        {ControlKind::Button,
         IDC_ASS_AUFLAGERKRAEFTE,
         "Auflagerkräfte (immer charakteristisch)",
         {275, 95, 605, 111},
         C},
        {ControlKind::Button,
         IDC_ASS_AUFLAGERREAKTIONEN,
         "Auflagerreaktionen (immer charakteristisch)",
         {275, 113, 605, 129},
         C},
        {ControlKind::Button,
         IDC_ASS_GEMITTELTE,
         "gemittelte Auflagerreaktionen (immer charakteristisch)",
         {275, 131, 605, 147},
         C},
        {ControlKind::Button, IDC_ASS_BEWEHRUNG, "Biege- und Schubbewehrung", {275, 149, 605, 165}, C},
        {ControlKind::Button,
         0,
         "Grafikausgabe für gewälte Ergebnisse",
         {265, 182, 615, 384},
         V | ui::BS_GROUPBOX},
        {ControlKind::Button, IDC_ASS_KEINE_GRAFIK, "keine Grafiken", {275, 197, 605, 213}, G},
        {ControlKind::Button, IDC_ASS_GRAFIK2D, "2D-Grafiken", {275, 215, 605, 231}, R},
        {ControlKind::Button, IDC_ASS_GRAFIK3D, "3D-Grafiken", {275, 233, 605, 249}, R},
        {ControlKind::Button, IDC_ASS_ISOFLAECHEN, "Isoflächen", {275, 258, 605, 274}, G},
        {ControlKind::Button, IDC_ASS_ISOLINIEN, "Isolinien", {275, 276, 605, 292}, R},
        {ControlKind::Button, IDC_ASS_RASTER, "Raster", {275, 294, 605, 310}, R},
        {ControlKind::Static, IDC_ASS_RASTER_X_TEXT, "Rasterabstand X:", {275, 317, 385, 333}, V},
        {ControlKind::Edit, IDC_ASS_RASTER_X, "", {385, 317, 485, 333}, T | ui::WS_GROUP},
        {ControlKind::Static, IDC_ASS_RASTER_X_EINHEIT, "m", {490, 317, 515, 333}, V},
        {ControlKind::Static, IDC_ASS_RASTER_Y_TEXT, "Rasterabstand Y:", {275, 337, 385, 353}, V},
        {ControlKind::Edit, IDC_ASS_RASTER_Y, "", {385, 337, 485, 353}, T},
        {ControlKind::Static, IDC_ASS_RASTER_Y_EINHEIT, "m", {490, 337, 515, 353}, V},
        {ControlKind::Button, IDC_ASS_SYSTEMGRAFIK, "Systemgrafik individuell", {275, 362, 605, 378}, C},
        {ControlKind::Button, ui::IDOK, "OK", {420, 397, 510, 421}, T | ui::BS_DEFPUSHBUTTON},
        {ControlKind::Button, ui::IDCANCEL, "Abbrechen", {520, 397, 610, 421}, T},
    };
    ui::DialogTemplates::instance().Define(IDD_KELF_AUSGABEASSISTENT, std::move(t));
}

struct Wahl {
    int lastfaelle = 0;
    int kollektive = 0;
};

// The rows, pictures and marks of the chapters first, first + 10000, ...
// below `ende`. Pictures get the live display settings.
void WriteAssistentKapitel(CKelfData& model, const VorlageKnoten& k, std::int32_t erstes, std::int32_t ende,
                           int tabellenArt, Wahl wahl, int grafikArt, double ergFaktor) {
    constexpr std::int32_t kTabelle[] = {TeilTabelleExtremum, TeilTabelleAlles, TeilTabelleAusgabePunkte};
    for (std::int32_t c = erstes; c < ende; c += 10000) {
        WriteBereich(k.baum, c, c);
        if (tabellenArt >= 0 && tabellenArt <= 2)
            WriteBereich(k.baum, c + kTabelle[tabellenArt], c + kTabelle[tabellenArt]);
        if (grafikArt == 1 || grafikArt == 2) {
            const bool dreiD = grafikArt == 2;
            const std::int32_t bild = c + (dreiD ? TeilGrafik3D : TeilGrafik2D);
            WriteBereich(k.baum, bild, bild);
            model.Darstellung.ErgFaktor = ergFaktor;
            (dreiD ? model.Ausgabe3D : model.Ausgabe2D)[bild] = model.Darstellung;
            model.Darstellung.ErgFaktor = -1.0;
            WriteBildEinstellungen(bild, dreiD ? k.bild3D : k.bild2D, dreiD, model, true);
        }
        if (wahl.lastfaelle > 0) WriteBereich(k.baum, c + TeilLastfaelle, c + TeilLastfaelle);
        if (wahl.kollektive > 0) WriteBereich(k.baum, c + TeilLastkollektive, c + TeilLastkollektive);
        if (wahl.lastfaelle == 1) WriteBereich(k.baum, c + TeilLastfall, c + TeilLastfall);
        if (wahl.lastfaelle == 2) WriteBereich(k.baum, c + TeilLastfall + 1, c + TeilLastkollektiv - 1);
        if (wahl.kollektive == 1) WriteBereich(k.baum, c + TeilLastkollektiv, c + TeilLastkollektiv);
        if (wahl.kollektive == 2) WriteBereich(k.baum, c + TeilLastkollektiv + 1, c + 1999);
    }
}

}  // namespace

CKelfAusgabeassistent::CKelfAusgabeassistent(ui::Window* parent)
    : ui::Dialog(IDD_KELF_AUSGABEASSISTENT, parent) {
    DefineAssistentTemplate();
}

bool CKelfAusgabeassistent::OnInitDialog() {
    const bool ok = ui::Dialog::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfAusgabeassistent", this);
    // The controls open as the template has them; the enabling rule applies from the first click on.
    for (const int id : {IDC_ASS_KEINE_GRAFIK, IDC_ASS_GRAFIK2D, IDC_ASS_GRAFIK3D, IDC_ASS_ISOFLAECHEN,
                         IDC_ASS_ISOLINIEN, IDC_ASS_RASTER, IDC_ASS_SYSTEMGRAFIK})
        On(id, ui::EventType::Click, [this](ui::Event&) { UpdateControls(true); });
    return ok;
}

void CKelfAusgabeassistent::UpdateControls(bool lesen) {
    if (!lesen) {
        UpdateData(false);
        return;
    }
    UpdateData(true);
    const bool grafik = GrafikArt != 0;
    const bool raster = grafik && DarstellungsArt == 2;
    for (const int id : {IDC_ASS_ISOFLAECHEN, IDC_ASS_ISOLINIEN, IDC_ASS_RASTER})
        if (ui::Window* w = GetDlgItem(id)) w->EnableWindow(grafik);
    for (const int id : {IDC_ASS_RASTER_X, IDC_ASS_RASTER_Y, IDC_ASS_RASTER_X_TEXT, IDC_ASS_RASTER_Y_TEXT,
                         IDC_ASS_RASTER_X_EINHEIT, IDC_ASS_RASTER_Y_EINHEIT})
        if (ui::Window* w = GetDlgItem(id)) w->EnableWindow(raster);
}

void CKelfAusgabeassistent::OnOK() {
    UpdateControls(true);
    ui::Dialog::OnOK();
}

void CKelfAusgabeassistent::DoDataExchange(ui::DataExchange& dx) {
    ui::DDX_Radio(dx, IDC_ASS_MODELLDATEN, ModelldatenWahl);
    ui::DDX_Radio(dx, IDC_ASS_TABELLE_EXTREMUM, TabellenArt);
    ui::DDX_Radio(dx, IDC_ASS_KEINE_LF, LastfallWahl);
    ui::DDX_Radio(dx, IDC_ASS_KEINE_LK, KollektivWahl);
    ui::DDX_Check(dx, IDC_ASS_SCHNITTKRAEFTE, MitSchnittkraeften);
    ui::DDX_Check(dx, IDC_ASS_AUFLAGERKRAEFTE, MitAuflagerkraeften);
    ui::DDX_Check(dx, IDC_ASS_AUFLAGERREAKTIONEN, MitAuflagerreaktionen);
    ui::DDX_Check(dx, IDC_ASS_GEMITTELTE, MitGemittelten);
    ui::DDX_Check(dx, IDC_ASS_BEWEHRUNG, MitBewehrung);
    ui::DDX_Radio(dx, IDC_ASS_KEINE_GRAFIK, GrafikArt);
    ui::DDX_Radio(dx, IDC_ASS_ISOFLAECHEN, DarstellungsArt);
    ui::DDX_Text(dx, IDC_ASS_RASTER_X, RasterX);
    ui::DDX_Text(dx, IDC_ASS_RASTER_Y, RasterY);
    ui::DDX_Check(dx, IDC_ASS_SYSTEMGRAFIK, SystemgrafikIndividuell);
}

bool RasterAbstandLesen(const std::string& text, double& wert) {
    std::string s;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t') continue;
        s += ch == ',' ? '.' : ch;
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v <= 0.0)
        return false;
    wert = v;
    return true;
}

void CKelfDlgAusgabe::OnAusgabeassistent() {
    if (!model_) return;
    CKelfAusgabeassistent dlg(this);
    dlg.SystemgrafikIndividuell = model_->SystemGrafikFrei;
    if (dlg.DoModal() != ui::IDOK) return;

    Bildfuellend = 1;
    model_->SystemGrafikFrei = dlg.SystemgrafikIndividuell;
    if (dlg.GrafikArt > 0) {
        model_->Darstellung.DrawTyp = dlg.DarstellungsArt;
        if (dlg.DarstellungsArt == 2) {
            // A spacing that is not a number keeps the previous one.
            const auto raster = [](const std::string& text, double& ziel, const char* achse) {
                if (RasterAbstandLesen(text, ziel)) return;
                ui::MessageBox(
                    Formatiere(Tr("Der Rasterabstand %s \"%s\" ist keine Zahl über 0; der bisherige Wert "
                                  "%s m bleibt."),
                               {achse, text, std::to_string(ziel)}),
                    "", ui::MsgButtons::Ok, ui::MsgIcon::Warning);
            };
            raster(dlg.RasterX, model_->Raster_x, "X");
            raster(dlg.RasterY, model_->Raster_y, "Y");
        }
    }

    // The template is built in memory and read back: no file is involved.
    struct Dokument {
        QXDOM_HANDLE h = QXDOM_CreateDoc("");
        ~Dokument() { QXDOM_CloseDoc(h); }
    } doc;
    if (doc.h == 0) {
        ui::MessageBox(Tr("Die Zusammenstellung des Ausgabeassistenten konnte nicht angelegt werden."), "",
                       ui::MsgButtons::Ok, ui::MsgIcon::Error);
        return;
    }
    model_->AusgabeCodes.clear();
    model_->Ausgabe2D.clear();
    model_->Ausgabe3D.clear();
    VorlageKnoten k;
    if (!VorlageKnotenSchreiben(doc.h, *model_, k)) return;

    const auto eins = [&](std::int32_t c) { WriteBereich(k.baum, c, c); };
    if (dlg.ModelldatenWahl == 0) {
        for (std::int32_t c : {100000, 110000, 120000, 130000, 140000, 150000, 150002}) eins(c);
        if (dlg.GrafikArt == 1) eins(150003);
        if (dlg.GrafikArt == 2) eins(150004);
        eins(150005);
        eins(150006);
        WriteBereich(k.baum, 150009, 150999);
        WriteBereich(k.baum, 151000, 151999);
    }
    const double faktor = umgebung_->ErgFaktorAktuell(*model_);
    const Wahl wahl{dlg.LastfallWahl, dlg.KollektivWahl};
    // Support values are characteristic: without load cases the collective
    // choice serves as the load-case choice.
    const Wahl auflager = dlg.LastfallWahl != 0 ? wahl : Wahl{dlg.KollektivWahl, 0};
    const auto kapitel = [&](std::int32_t erstes, std::int32_t ende, Wahl w) {
        WriteAssistentKapitel(*model_, k, erstes, ende, dlg.TabellenArt, w, dlg.GrafikArt, faktor);
    };
    const bool auflagerWahl = dlg.MitAuflagerkraeften || dlg.MitAuflagerreaktionen || dlg.MitGemittelten;
    if (dlg.MitSchnittkraeften || auflagerWahl || dlg.MitBewehrung) {
        eins(190000);
        if (dlg.MitSchnittkraeften) {
            eins(200000);
            kapitel(210000, 270000, wahl);
        }
        if (auflagerWahl) eins(300000);
        if (dlg.MitAuflagerkraeften) {
            eins(310000);
            kapitel(320000, 330000, auflager);
        }
        if (dlg.MitAuflagerreaktionen) {
            eins(350000);
            kapitel(360000, 370000, auflager);
        }
        if (dlg.MitGemittelten) {
            eins(390000);
            kapitel(400000, 410000, auflager);
        }
        if (dlg.MitBewehrung) {
            eins(500000);
            kapitel(510000, 570000, wahl);
        }
    }
    ReadVorlage(doc.h, *model_, BaumCodes());
    ExchangeModel(false);
}

}  // namespace kelf::ausgabe

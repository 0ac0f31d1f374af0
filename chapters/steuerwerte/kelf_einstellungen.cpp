/*
 * Shows the display settings in a property sheet with pages for symbols, labels and results, and
 * writes them to the model's Darstellung. Tables pair control ids with member pointers, so a page
 * loads and stores its rows in loops; position i means the same object in the tables that belong
 * together. OnInitDialog copies the model to the controls, OnApply copies back, and both cope with
 * a missing model. The picture dialogs of the symbols page are the exception: they write to the
 * model as soon as they close. SetModel has to come before the sheet opens, since the pages load
 * in OnInitDialog.
 */
#include "chapters/steuerwerte/kelf_einstellungen.h"

#include <charconv>
#include <cmath>

#include "chapters/steuerwerte/festkomma.h"
#include "common/einstellungen/hilfe.h"
#include "dialogs/diagnosen_zeigen.h"
#include "model/kelf_data.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

namespace kelf::steuerwerte {
namespace {

using Feld = std::int32_t CKelfDarstellung::*;

// Symbols page: the checks and colours in the order of the id tables.
constexpr std::array<Feld, CKelfPageDarstellung::kAnzahlChecks> kSymbole = {
    &CKelfDarstellung::SymbolPunkt,    &CKelfDarstellung::SymbolLinie, &CKelfDarstellung::SymbolPlatte,
    &CKelfDarstellung::SymbolAuflager, &CKelfDarstellung::SymbolLast,  &CKelfDarstellung::SymbolPurn,
    &CKelfDarstellung::SymbolBalken,   &CKelfDarstellung::DXFPunkt};
// Same order as kFarbIds, whose numbers do not rise steadily: 0 to 6 are the symbols, 7 the plate
// (14161) and 8 the hole (14162). A new colour needs its field and its id at the same position.
constexpr std::array<Feld, CKelfPageDarstellung::kAnzahlFarben> kSymbolFarben = {
    &CKelfDarstellung::ColorSymbolPunkt,  &CKelfDarstellung::ColorSymbolLinie,
    &CKelfDarstellung::ColorSymbolPlatte, &CKelfDarstellung::ColorSymbolAuflager,
    &CKelfDarstellung::ColorSymbolLast,   &CKelfDarstellung::ColorSymbolPurn,
    &CKelfDarstellung::ColorSymbolBalken, &CKelfDarstellung::ColorObjektPlatte,
    &CKelfDarstellung::ColorObjektLoch};

// Labels page, per object: 2D check, 3D check, size, type (null: none), colour, and the type texts.
struct Beschriftung {
    // Pointers to members of CKelfDarstellung, applied as d.*b.farbe, so that one loop serves
    // every object. typ is null for dimension chains, which have no list of label types.
    Feld s2D, s3D, groesse, typ, farbe;
    std::vector<const char*> typen;
};
const std::array<Beschriftung, CKelfPageBeschriftung::kAnzahlObjekte>& Beschriftungen() {
    using D = CKelfDarstellung;
    // Built on the first call and shared afterwards by loading and storing. The position of a text
    // in typen is the number stored for it: a line label of type 1 reads "Liniennummer + Länge".
    // Changing the order would change the meaning of stored settings.
    static const std::array<Beschriftung, CKelfPageBeschriftung::kAnzahlObjekte> b = {{
        {&D::SchriftPunkt,
         &D::SchriftPunkt3d,
         &D::SchriftGroessePunkt,
         &D::TypSchriftPunkt,
         &D::ColorSchriftPunkt,
         {"Punktnummer", "Punknummer + Koordinaten", "Koordinaten"}},
        {&D::SchriftLinie,
         &D::SchriftLinie3d,
         &D::SchriftGroesseLinie,
         &D::TypSchriftLinie,
         &D::ColorSchriftLinie,
         {"Liniennummer", "Liniennummer + Länge", "Länge"}},
        {&D::SchriftPlatte,
         &D::SchriftPlatte3d,
         &D::SchriftGroessePlatte,
         &D::TypSchriftPlatte,
         &D::ColorSchriftPlatte,
         {"Bereichsnummer", "Bereichsnummer+ Fläche", "Fläche"}},
        {&D::SchriftAuflager,
         &D::SchriftAuflager3d,
         &D::SchriftGroesseAuflager,
         &D::TypSchriftAuflager,
         &D::ColorSchriftAuflager,
         {"Auflagernummer", "Auflagernummer + Freiheitsgrad", "Freiheitsgrad"}},
        {&D::SchriftLast,
         &D::SchriftLast3d,
         &D::SchriftGroesseLast,
         &D::TypSchriftLast,
         &D::ColorSchriftLast,
         {"Lastnummer", "Lastfall", "Lastordinate", "Lastnummer+Lastfall", "Lastnummer+Lastordinate",
          "Lastnummer+Lastfall+Lastordinate", "Lastfall+Lastordinate"}},
        {&D::SchriftErgebnis,
         &D::SchriftErgebnis3d,
         &D::SchriftGroesseErgebnis,
         &D::TypSchriftErgebnis,
         &D::ColorSchriftErgebnis,
         {"Typ", "Wert", "Dimension", "Typ+Wert", "Typ+Dimension", "Typ+Wert+Dimension", "Wert+Dimension"}},
        {&D::Bemassung, &D::Bemassung3d, &D::SchriftGroesseBemassung, nullptr, &D::ColorSchriftBemassung, {}},
        {&D::SchriftBalken,
         &D::SchriftBalken3d,
         &D::SchriftGroesseBalken,
         &D::TypSchriftBalken,
         &D::ColorSchriftBalken,
         {"Balkennummer", "Balkennummer + Breite + Höhe", "Breite + Höhe"}},
    }};
    return b;
}

constexpr const char* kObjektNamen[] = {"Punkte", "Linien",     "Bereiche",  "Auflager",
                                        "Lasten", "Ergebnisse", "Bemassung", "Balken"};
// Stands in for a missing size when the slider scales; it is not stored for an empty field, which
// OnApply writes as 0.
constexpr int kStandardGroesse = 15;

// The integer value of a size text; 0 when it is not a number.
int Groesse(const std::string& text) {
    int v = 0;
    return ui::ParseInt(text, v) ? v : 0;
}

// Both pages sit inside the sheet, so they are children without a title bar and not visible by
// themselves.
ui::DialogTemplate SeitenVorlage(const char* caption, ui::Size groesse) {
    ui::DialogTemplate t;
    t.caption = caption;
    t.child = true;
    t.hasCaption = false;
    t.visible = false;
    t.clientSize = groesse;
    return t;
}

void DefineDarstellungTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t = SeitenVorlage("Symbole", {440, 360});
    constexpr const char* kTexte[] = {"Punkte", "Linien",       "Bereiche", "Auflager",
                                      "Lasten", "Durchstanzen", "Balken"};
    // The first seven entries of both id tables form the rows, 24 apart: row 6 starts at 10 + 24 *
    // 6 = 154 and ends at 170, above the frame at 180. The remaining check and the two object
    // colours are placed singly below.
    for (int i = 0; i < 7; ++i) {
        const int y = 10 + 24 * i;
        t.controls.push_back({ControlKind::Button,
                              CKelfPageDarstellung::kCheckIds[static_cast<std::size_t>(i)],
                              kTexte[i],
                              {10, y, 150, y + 16},
                              T | ui::BS_AUTOCHECKBOX});
        t.controls.push_back({ControlKind::Button,
                              CKelfPageDarstellung::kFarbIds[static_cast<std::size_t>(i)],
                              "",
                              {160, y, 200, y + 16},
                              T | ui::BS_OWNERDRAW});
    }
    t.controls.push_back({ControlKind::Button, 0, "DXG/DXF Folie", {10, 180, 200, 215}, V | ui::BS_GROUPBOX});
    t.controls.push_back({ControlKind::Button,
                          CKelfPageDarstellung::kCheckIds[7],
                          "einblenden",
                          {20, 195, 190, 211},
                          T | ui::BS_AUTOCHECKBOX});
    t.controls.push_back({ControlKind::Static, 0, "Plattenfarbe wählen:", {10, 225, 150, 241}, V});
    t.controls.push_back({ControlKind::Button,
                          CKelfPageDarstellung::kFarbIds[7],
                          "",
                          {160, 225, 200, 241},
                          T | ui::BS_OWNERDRAW});
    t.controls.push_back({ControlKind::Static, 0, "Lochfarbe wählen:", {10, 250, 150, 266}, V});
    t.controls.push_back({ControlKind::Button,
                          CKelfPageDarstellung::kFarbIds[8],
                          "",
                          {160, 250, 200, 266},
                          T | ui::BS_OWNERDRAW});
    t.controls.push_back({ControlKind::Button,
                          IDC_BILD_2D,
                          "Größe und Zoombereich für\n2D-Ausgabegrafiken setzen",
                          {220, 10, 430, 50},
                          T});
    t.controls.push_back({ControlKind::Button,
                          IDC_BILD_3D,
                          "Größe, Ansicht und Zoom-\nbereich für 3D-Ausgabegrafiken setzen",
                          {220, 60, 430, 100},
                          T});
    t.controls.push_back({ControlKind::Button, 14307, "Export", {220, 110, 300, 134}, ui::WS_TABSTOP});
    ui::DialogTemplates::instance().Define(IDD_PAGE_DARSTELLUNG, std::move(t));
}

void DefineBeschriftungTemplate() {
    using ui::ControlKind;
    const unsigned V = ui::WS_VISIBLE, T = ui::WS_VISIBLE | ui::WS_TABSTOP;
    ui::DialogTemplate t = SeitenVorlage("Beschriftung", {520, 330});
    t.controls.push_back(
        {ControlKind::Button, 0, "2D-   3D-Beschriften", {5, 2, 515, 250}, V | ui::BS_GROUPBOX});
    for (std::size_t i = 0; i < CKelfPageBeschriftung::kAnzahlObjekte; ++i) {
        const CKelfPageBeschriftung::Objekt& o = CKelfPageBeschriftung::kObjekte[i];
        // The first row below the group's heading ("2D-   3D-Beschriften" names the two columns of
        // boxes) with room for it at a large desktop font.
        const int y = 28 + 27 * static_cast<int>(i);
        // Only the 3D box carries the object's name; the 2D box left of it has no text. The last
        // row starts at 28 + 27 * 7 = 217 and its size field ends at 235, inside the frame that
        // ends at 250.
        t.controls.push_back({ControlKind::Button, o.id2D, "", {10, y, 26, y + 16}, T | ui::BS_AUTOCHECKBOX});
        t.controls.push_back(
            {ControlKind::Button, o.id3D, kObjektNamen[i], {30, y, 140, y + 16}, T | ui::BS_AUTOCHECKBOX});
        t.controls.push_back({ControlKind::Edit, o.idGroesse, "", {145, y, 185, y + 18}, T});
        // Without a type id no list is made, so DoDataExchange and Freigeben skip it as well.
        if (o.idTyp != 0)
            t.controls.push_back(
                {ControlKind::ComboBox, o.idTyp, "", {190, y, 420, y + 120}, T | ui::CBS_DROPDOWNLIST});
        t.controls.push_back(
            {ControlKind::Button, o.idFarbe, "", {430, y, 470, y + 16}, T | ui::BS_OWNERDRAW});
    }
    t.controls.push_back({ControlKind::Static, 0, "Globaler-Schriftfaktor:", {10, 262, 160, 278}, V});
    t.controls.push_back({ControlKind::Slider, IDC_SCHRIFTFAKTOR, "", {165, 258, 400, 282}, T});
    t.controls.push_back({ControlKind::Static, 0, "0.25", {165, 285, 200, 301}, V});
    t.controls.push_back({ControlKind::Static, 0, "1", {275, 285, 290, 301}, V});
    t.controls.push_back({ControlKind::Static, 0, "2", {390, 285, 400, 301}, V});
    t.controls.push_back(
        {ControlKind::Edit, IDC_SCHRIFTFAKTOR_TEXT, "1.00", {410, 260, 470, 278}, V | ui::ES_READONLY});
    ui::DialogTemplates::instance().Define(IDD_PAGE_BESCHRIFTUNG, std::move(t));
}

}  // namespace

// ---- symbols page

const std::array<int, CKelfPageDarstellung::kAnzahlChecks> CKelfPageDarstellung::kCheckIds = {
    14059, 14060, 14061, 14062, 14063, 14064, 14065, 14306};
const std::array<int, CKelfPageDarstellung::kAnzahlFarben> CKelfPageDarstellung::kFarbIds = {
    14156, 14157, 14158, 14159, 14160, 14163, 14164, 14161, 14162};

CKelfPageDarstellung::CKelfPageDarstellung() : ui::PropertyPage(IDD_PAGE_DARSTELLUNG, "Symbole") {
    DefineDarstellungTemplate();
}

// Only the checks pass through here; the colours are held by m_farben and copied to and from the
// model directly.
void CKelfPageDarstellung::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < kAnzahlChecks; ++i) ui::DDX_Check(dx, kCheckIds[i], m_checks[i]);
}

bool CKelfPageDarstellung::OnInitDialog() {
    for (std::size_t i = 0; i < kAnzahlFarben; ++i) SubclassDlgItem(kFarbIds[i], m_farben[i]);
    ui::PropertyPage::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPageDarstellung", this);
    On(ui::kSelf, ui::EventType::Help, [](ui::Event&) {
        kelf::Gestartet(einstellungen::ZeigeHilfe("kelf.chm", "Einstellung_Symbol.htm", true));
    });
    On(IDC_BILD_2D, ui::EventType::Click, [this](ui::Event&) { OnBild2D(); });
    On(IDC_BILD_3D, ui::EventType::Click, [this](ui::Event&) { OnBild3D(); });
    if (m_model != nullptr) {
        const CKelfDarstellung& d = m_model->Darstellung;
        for (std::size_t i = 0; i < kAnzahlFarben; ++i) {
            m_farben[i].colour = static_cast<ui::Colour>(d.*kSymbolFarben[i]);
            m_farben[i].Invalidate();
        }
        for (std::size_t i = 0; i < kAnzahlChecks; ++i) m_checks[i] = d.*kSymbole[i] != 0 ? 1 : 0;
    }
    if (ui::Window* w = GetDlgItem(IDC_BILD_2D)) w->ShowWindow(m_zeige2D);
    if (ui::Window* w = GetDlgItem(IDC_BILD_3D)) w->ShowWindow(m_zeige3D);
    UpdateData(false);
    return true;
}

bool CKelfPageDarstellung::OnSetActive() {
    // Marks the page as modified as soon as it is shown, so that no control has to report its own
    // changes.
    SetModified(true);
    return true;
}

bool CKelfPageDarstellung::OnApply() {
    if (m_model == nullptr) return true;
    UpdateData(true);
    CKelfDarstellung& d = m_model->Darstellung;
    for (std::size_t i = 0; i < kAnzahlFarben; ++i)
        d.*kSymbolFarben[i] = static_cast<std::int32_t>(m_farben[i].colour);
    for (std::size_t i = 0; i < kAnzahlChecks; ++i) d.*kSymbole[i] = m_checks[i];
    return true;
}

// Works on copies and changes the model when the picture dialog closes, not with the sheet's OK.
// BildBreite and BildHoehe are one pair for 2D and 3D, so a size set here is also the one OnBild3D
// starts with.
void CKelfPageDarstellung::OnBild2D() {
    if (m_model == nullptr) return;
    CKelfDarstellung& d = m_model->Darstellung;
    // Four zeros mean that no window is stored. A window from the origin such as 0, 0, 5, 4
    // differs from that and is kept.
    std::array<double, 4> zoom = {d.Zoom_xmin_2D, d.Zoom_ymin_2D, d.Zoom_xmax_2D, d.Zoom_ymax_2D};
    // Without a stored window the picture starts from the drawing's extents.
    if (zoom == std::array<double, 4>{}) m_umgebung->Ausdehnung(*m_model, zoom);
    int breite = d.BildBreite, hoehe = d.BildHoehe;
    if (!m_umgebung->BildAnsicht2D(*m_model, breite, hoehe, zoom)) {
        // The extents taken for the start still become the window, as the picture showed them.
        d.Zoom_xmin_2D = zoom[0], d.Zoom_ymin_2D = zoom[1], d.Zoom_xmax_2D = zoom[2],
        d.Zoom_ymax_2D = zoom[3];
        return;
    }
    d.BildBreite = breite, d.BildHoehe = hoehe;
    d.Zoom_xmin_2D = zoom[0], d.Zoom_ymin_2D = zoom[1], d.Zoom_xmax_2D = zoom[2], d.Zoom_ymax_2D = zoom[3];
}

void CKelfPageDarstellung::OnBild3D() {
    if (m_model == nullptr) return;
    CKelfDarstellung& d = m_model->Darstellung;
    int breite = d.BildBreite, hoehe = d.BildHoehe;
    std::array<std::uint8_t, 60> ansicht = d.Grafik3D;
    // The view is edited in a copy of its 60 bytes, so Cancel leaves size and view in the model as
    // they were.
    if (!m_umgebung->BildAnsicht3D(*m_model, breite, hoehe, ansicht)) return;
    d.BildBreite = breite, d.BildHoehe = hoehe;
    d.Grafik3D = ansicht;
}

// ---- labels page

const std::array<CKelfPageBeschriftung::Objekt, CKelfPageBeschriftung::kAnzahlObjekte>
    CKelfPageBeschriftung::kObjekte = {{
        {14064, 14071, 14157, 14160, 14165},
        {14065, 14078, 14072, 14161, 14166},
        {14066, 14079, 14073, 14162, 14167},
        {14067, 14080, 14074, 14163, 14168},
        {14068, 14081, 14075, 14164, 14169},
        {14069, 14083, 14077, 14172, 14171},
        {14070, 14082, 14076, 0, 14170},
        {14084, 14085, 14086, 14174, 14173},
    }};

CKelfPageBeschriftung::CKelfPageBeschriftung() : ui::PropertyPage(IDD_PAGE_BESCHRIFTUNG, "Beschriftung") {
    DefineBeschriftungTemplate();
}

void CKelfPageBeschriftung::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) {
        ui::DDX_Check(dx, kObjekte[i].id2D, m_2D[i]);
        ui::DDX_Check(dx, kObjekte[i].id3D, m_3D[i]);
        ui::DDX_Text(dx, kObjekte[i].idGroesse, m_groesse[i]);
        if (kObjekte[i].idTyp != 0) ui::DDX_CBIndex(dx, kObjekte[i].idTyp, m_typ[i]);
    }
    ui::DDX_Text(dx, IDC_SCHRIFTFAKTOR_TEXT, m_faktor);
}

bool CKelfPageBeschriftung::OnInitDialog() {
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) SubclassDlgItem(kObjekte[i].idFarbe, m_farben[i]);
    ui::PropertyPage::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfPageBeschriftung", this);
    On(ui::kSelf, ui::EventType::Help, [](ui::Event&) {
        kelf::Gestartet(einstellungen::ZeigeHilfe("kelf.chm", "Einstellung_Beschriftung.htm", true));
    });
    if (auto* s = GetControl<ui::SliderCtrl>(IDC_SCHRIFTFAKTOR)) {
        // Position 200 is factor 1. Range and position are set before the Change handler is
        // connected, so setting them cannot start OnSchriftfaktor while the sizes are not loaded
        // yet.
        s->SetRange(0, 400);
        s->SetPos(200);
    }
    On(IDC_SCHRIFTFAKTOR, ui::EventType::Change, [this](ui::Event&) { OnSchriftfaktor(); });
    m_faktor = "1.00";
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) {
        const Beschriftung& b = Beschriftungen()[i];
        if (auto* liste = GetControl<ui::ComboBox>(kObjekte[i].idTyp)) {
            liste->ResetContent();
            for (const char* typ : b.typen)
                liste->AddString(
                    TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CKelfPageBeschriftung", typ));
        }
        const int objekt = static_cast<int>(i);
        for (const int id : {kObjekte[i].id2D, kObjekte[i].id3D})
            On(id, ui::EventType::Click, [this, objekt](ui::Event&) {
                // Freigeben looks at m_2D and m_3D, so the click has to reach the fields first.
                // This also reads the sizes into m_groesse, but m_gezeigt stays, so a typed size
                // is still recognised when the slider moves.
                UpdateData(true);
                Freigeben(objekt);
            });
        if (m_model == nullptr) continue;
        const CKelfDarstellung& d = m_model->Darstellung;
        m_farben[i].colour = static_cast<ui::Colour>(d.*b.farbe);
        m_farben[i].Invalidate();
        m_2D[i] = d.*b.s2D != 0 ? 1 : 0;
        m_3D[i] = d.*b.s3D != 0 ? 1 : 0;
        const int groesse = d.*b.groesse;
        // Size 0 is shown as an empty field, and Groesse turns an empty field back into 0 on
        // storing.
        m_groesse[i] = groesse != 0 ? std::to_string(groesse) : std::string();
        m_typ[i] = b.typ != nullptr ? d.*b.typ : 0;
    }
    UpdateData(false);
    for (int i = 0; i < kAnzahlObjekte; ++i) Freigeben(i);
    // The sizes just loaded are the bases for factor 1. An empty field gets the base 15 but stays
    // empty until the slider first moves.
    m_faktorWert = 1.0;
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) {
        const int groesse = Groesse(m_groesse[i]);
        m_basis[i] = groesse != 0 ? groesse : kStandardGroesse;
        m_gezeigt[i] = m_groesse[i];
    }
    return true;
}

// One of the two views is enough: with 2D off and 3D on, size and type stay editable.
void CKelfPageBeschriftung::Freigeben(int objekt) {
    const std::size_t i = static_cast<std::size_t>(objekt);
    const bool an = m_2D[i] != 0 || m_3D[i] != 0;
    if (ui::Window* w = GetDlgItem(kObjekte[i].idGroesse)) w->EnableWindow(an);
    // Dimension chains have no label type: id 0 would name the frame around all rows, whose column heads
    // then read as switched off.
    if (kObjekte[i].idTyp == 0) return;
    if (ui::Window* w = GetDlgItem(kObjekte[i].idTyp)) w->EnableWindow(an);
}

bool CKelfPageBeschriftung::OnSetActive() {
    SetModified(true);
    return true;
}

// Scales the label sizes by the slider. Each size is worked out from its base, not from the last
// rounded size, so moving the slider back and forth gathers no rounding error: base 15 becomes 21
// at factor 1.41 and 15 again at factor 1. The model gets the new sizes only with OnApply.
void CKelfPageBeschriftung::OnSchriftfaktor() {
    const auto* s = GetControl<ui::SliderCtrl>(IDC_SCHRIFTFAKTOR);
    if (s == nullptr) return;
    UpdateData(true);
    // Exponential scale with 1 in the middle: position 200 gives 2^0 = 1, 300 gives 2^0.5, about
    // 1.41, and 400 gives 2^1 = 2.
    const double faktor = std::pow(2.0, (s->GetPos() * 0.01 - 2.0) * 0.5);
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) {
        // A text that differs from the one last shown was typed at the current factor. Dividing by
        // that factor gives its base: 30 typed at factor 2 has the base 15. An empty or unreadable
        // text counts as 15.
        if (m_groesse[i] != m_gezeigt[i]) {
            const int getippt = Groesse(m_groesse[i]);
            m_basis[i] = (getippt != 0 ? getippt : kStandardGroesse) / m_faktorWert;
        }
        // Rounds to the nearest whole size with halves going down: 10.5 gives 10, 10.6 gives 11. A
        // result of 0 would mean no size and is replaced by 15.
        const int neu = static_cast<int>(std::ceil(m_basis[i] * faktor - 0.5));
        m_groesse[i] = std::to_string(neu != 0 ? neu : kStandardGroesse);
        m_gezeigt[i] = m_groesse[i];
    }
    // Replaced only after the loop, which needs the previous factor to turn typed sizes into
    // bases.
    m_faktorWert = faktor;
    m_faktor = Festkomma(faktor, 2);
    UpdateData(false);
    if (m_model != nullptr) {
        m_model->Redraw2D(0);
        m_model->Redraw3D(0);
    }
}

bool CKelfPageBeschriftung::OnApply() {
    if (m_model == nullptr) return true;
    UpdateData(true);
    CKelfDarstellung& d = m_model->Darstellung;
    for (std::size_t i = 0; i < kAnzahlObjekte; ++i) {
        const Beschriftung& b = Beschriftungen()[i];
        d.*b.farbe = static_cast<std::int32_t>(m_farben[i].colour);
        d.*b.s2D = m_2D[i];
        d.*b.s3D = m_3D[i];
        // Stored as shown, with the slider's factor already in the number. The factor itself is
        // not stored, so the next time the page opens at factor 1 with these sizes as bases.
        d.*b.groesse = Groesse(m_groesse[i]);
        // An index of -1, no entry selected, keeps the stored type instead of writing a number
        // without a text.
        if (b.typ != nullptr && m_typ[i] >= 0) d.*b.typ = m_typ[i];
    }
    return true;
}

// ---- the sheet

CKelfEinstellungen::CKelfEinstellungen(const std::string& caption, ui::Window* parent, int ersteSeite)
    : ui::PropertySheet(caption, parent, {540, 480}), m_ersteSeite(ersteSeite) {
    // The order gives the page numbers that ersteSeite refers to: 0 symbols, 1 labels, 2 results.
    // The pages are members of the sheet, and AddPage gets their addresses.
    AddPage(&m_darstellung);
    AddPage(&m_beschriftung);
    AddPage(&m_ergebnis);
    // OK writes the model's display settings: without a user the sheet is cancelled.
    SetModalDefault(ui::IDCANCEL);
}

void CKelfEinstellungen::SetModel(CKelfData* model) {
    m_model = model;
    m_darstellung.SetModel(model);
    m_beschriftung.SetModel(model);
    m_ergebnis.SetModel(model);
}

// The labels page calls nothing in the environment and is left out.
void CKelfEinstellungen::SetUmgebung(IEinstellungsUmgebung* umgebung) {
    m_darstellung.SetUmgebung(umgebung);
    m_ergebnis.SetUmgebung(umgebung);
}

bool CKelfEinstellungen::OnInitDialog() {
    ui::PropertySheet::OnInitDialog();
    TRAMO_HWNDTranslate("Vomo Eingabe", "morv_i_kelf", "CKelfEinstellungen", this);
    // Apply leaves the sheet open, so the drawings are refreshed at once, but only if the pages
    // took their values over.
    On(ui::ID_APPLY_NOW, ui::EventType::Click, [this](ui::Event&) {
        if (Apply()) Neuzeichnen();
    });
    // Page 0 needs no switch, and a negative number is ignored.
    if (m_ersteSeite > 0) SetActivePage(m_ersteSeite);
    return true;
}

void CKelfEinstellungen::Neuzeichnen() {
    if (m_model == nullptr) return;
    m_model->Redraw2D(0);
    m_model->Redraw3D(0);
}

void CKelfEinstellungen::OnOK() {
    ui::PropertySheet::OnOK();
}

void CKelfEinstellungen::OnCancel() {
    // The results page gets its own OnCancel before the sheet's runs. Without a window it is
    // skipped.
    if (m_ergebnis.IsWindow()) m_ergebnis.OnCancel();
    ui::PropertySheet::OnCancel();
}

}  // namespace kelf::steuerwerte

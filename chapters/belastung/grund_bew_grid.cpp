/*
 * Shows and edits the basic reinforcement of one plate in four rows, one per face and direction,
 * where each layer is given as a plain area, as bars or as a mesh. Edits go straight into the
 * plate's record, after which ExchangeModel(false) rebuilds all rows from it, recomputing the
 * provided areas on the way. The record is thus the only state, and the cells merely mirror it. A
 * mesh always occupies both layers of a face, so changes to it are written to the row and its
 * partner.
 */
#include "chapters/belastung/grund_bew_grid.h"

#include <cstddef>

#include "foundation/grid/grid_column_titles.h"
#include "model/belastung/bewehrung_werte.h"
#include "platform/tramo/tramo.h"
#include "platform/ui/message_service.h"

namespace bel = kelf::belastung;

namespace {

std::string T(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_kelf", "CGrundBewGrid", text);
}

// Layers count from 0 and grid rows from 1, so callers pass row − 1.
std::size_t L(int lage) {
    return static_cast<std::size_t>(lage);
}

// Rows 1 and 2 are the bottom face, 3 and 4 the top; the odd row is direction u.
int Partner(int row) {
    return row % 2 == 1 ? row + 1 : row - 1;
}

}  // namespace

CGrundBewGrid::CGrundBewGrid() {
    m_bGroupHeader = 1;
}

// Grows the list on demand, so a plate without an entry gets a default one. m_records must not be
// null; the handlers test that first. Growing can move the entries, but once a method holds its
// reference, further calls for the same plate no longer resize, so the reference stays valid
// across helpers such as MattenPaar.
CKelfGrundbewehrung& CGrundBewGrid::Record() {
    if (static_cast<int>(m_records->size()) <= m_platte)
        m_records->resize(static_cast<std::size_t>(m_platte) + 1);
    return (*m_records)[static_cast<std::size_t>(m_platte)];
}

void CGrundBewGrid::InitGrid() {
    // Five rows: the header and the four layers.
    Init(5, kSpalten, 1, 0);
    static constexpr GridColumnTitle kTabelle[kSpalten] = {
        {"Lage/", "Rtg.", 8},     {"max. erf.", "as [cm²/m]", 10},
        {"as", "vorgeben", 9},    {"Stabstahl", "vorgeben", 9},
        {"", "Durchm.", 8},       {"", "Abst.[mm]", 11},
        {"Matten", "vogeben", 9}, {"", "Typ", 11},
        {"", "Lage", 8},          {"vorh.", "as [cm²/m]", 8}};
    SetColumnTitles(*this, kTabelle, T);
    static const char* const kLagen[4] = {"unten u", "unten v", "oben u", "oben v"};
    for (int row = 1; row <= 4; ++row) {
        SetCellText(row, kLage, T(kLagen[row - 1]));
        SetCellReadOnly(row, kLage, true);
        for (const int c : {kErf, kVorh}) {
            SetCellType(row, c, GRIDCELL_DOUBLE);
            SetCellFormat(row, c, "%lf", "%.2lf", 1.0);
        }
        // The required area is locked for good, whereas the lock on the provided area depends on
        // the kind of input and is set in ZeigeZeile.
        SetCellReadOnly(row, kErf, true);
        for (const int c : {kArtFlaeche, kArtStab, kArtMatte}) SetCellType(row, c, GRIDCELL_RADIO);
        SetCellType(row, kStab, GRIDCELL_DROPLIST);
        SetCellType(row, kMatte, GRIDCELL_DROPLIST);
        SetCellType(row, kRichtung, GRIDCELL_DROPLIST);
        SetCellType(row, kAbstand, GRIDCELL_INT);
        if (m_katalog != nullptr) {
            // The options keep the catalogue's order, so the index chosen in the cell is the one
            // stored in the record and used by Flaeche.
            SetCellComboOptions(row, kStab, m_katalog->stabNamen);
            SetCellComboOptions(row, kMatte, m_katalog->mattenNamen);
        }
        // The order is fixed by Mattenrichtung: 0 is längs, 1 is quer.
        SetCellComboOptions(row, kRichtung, {T("längs"), T("quer")});
    }
    FitColumns();
    ExchangeModel(false);
}

// With save set, nothing is copied, because the edit handlers have already written to the record.
void CGrundBewGrid::ExchangeModel(bool save) {
    if (!save && m_records != nullptr && IsInitialised())
        for (int row = 1; row <= 4; ++row) ZeigeZeile(row);
    Redraw();
}

// Derives the provided area from the chosen bars or mesh. For a plain area neither branch applies,
// and the engineer's own figure stays.
void CGrundBewGrid::Flaeche(int lage) {
    CKelfGrundbewehrung& g = Record();
    const std::size_t k = L(lage);
    if (g.Eingabeart[k] == kStaebe) {
        const int stab = g.Durchmesser[k];
        // An index outside the catalogue, such as −1 for no choice, counts as a bar of area 0.
        const double as =
            m_katalog != nullptr && stab >= 0 && stab < static_cast<int>(m_katalog->stabAs.size())
                ? m_katalog->stabAs[static_cast<std::size_t>(stab)]
                : 0.0;
        // A bar of 0.785398 cm² at 150 mm gives 5.236 cm²/m. If no area can be formed, the
        // previous one stays.
        if (const auto a = bel::AsAusStababstand(as, g.Abstand[k])) g.AsVorhanden[k] = *a;
    } else if (g.Eingabeart[k] == kMatten) {
        const int matte = g.Mattentyp[k];
        bel::Matte m;
        if (m_katalog != nullptr && matte >= 0 && matte < static_cast<int>(m_katalog->matten.size()))
            m = m_katalog->matten[static_cast<std::size_t>(matte)];
        // The crosswise layer takes the mesh's asy, the lengthwise one asx.
        g.AsVorhanden[k] = g.Mattenrichtung[k] == 1 ? m.asy : m.asx;
    }
}

void CGrundBewGrid::ZeigeZeile(int row) {
    CKelfGrundbewehrung& g = Record();
    const int lage = row - 1;
    const std::size_t k = L(lage);
    // An unknown kind of input becomes a plain area and is written back, so merely showing a row
    // can change the record.
    const int art = g.Eingabeart[k] >= kFlaeche && g.Eingabeart[k] <= kMatten ? g.Eingabeart[k] : kFlaeche;
    g.Eingabeart[k] = art;
    Flaeche(lage);
    SetCellRadio(row, kArtFlaeche, art == kFlaeche);
    SetCellRadio(row, kArtStab, art == kStaebe);
    SetCellRadio(row, kArtMatte, art == kMatten);
    SetCellComboIndex(row, kStab, g.Durchmesser[k]);
    SetCellInt(row, kAbstand, g.Abstand[k]);
    SetCellComboIndex(row, kMatte, g.Mattentyp[k]);
    SetCellComboIndex(row, kRichtung, g.Mattenrichtung[k] == 1 ? 1 : 0);
    SetCellDouble(row, kErf, g.AsErfMax[k]);
    SetCellDouble(row, kVorh, g.AsVorhanden[k]);
    // Under a mesh the v row follows the u row: even its radio buttons are locked, so the mesh is
    // changed or left through the u row.
    const bool vFolgt = art == kMatten && row % 2 == 0;
    for (const int c : {kArtFlaeche, kArtStab, kArtMatte}) SetCellReadOnly(row, c, vFolgt);
    SetCellReadOnly(row, kStab, art != kStaebe);
    SetCellReadOnly(row, kAbstand, art != kStaebe);
    SetCellReadOnly(row, kMatte, art != kMatten || vFolgt);
    SetCellReadOnly(row, kRichtung, art != kMatten || vFolgt);
    SetCellReadOnly(row, kVorh, art != kFlaeche);
}

// Lays one mesh over both layers of the face. The type comes from the row touched, the direction
// from the u layer, and v gets the opposite. Row 4, for example, gives u = 3, hence ku = 2 and kv
// = 3.
void CGrundBewGrid::MattenPaar(int row) {
    CKelfGrundbewehrung& g = Record();
    const int u = row % 2 == 1 ? row : row - 1;
    const std::size_t ku = L(u - 1), kv = L(u);
    const int matte = g.Mattentyp[L(row - 1)];
    g.Eingabeart[ku] = g.Eingabeart[kv] = kMatten;
    g.Mattentyp[ku] = g.Mattentyp[kv] = matte;
    g.Mattenrichtung[ku] = g.Mattenrichtung[ku] == 1 ? 1 : 0;
    g.Mattenrichtung[kv] = 1 - g.Mattenrichtung[ku];
}

void CGrundBewGrid::OnCellCheckChanged(int row, int col) {
    if (row < 1 || row > 4 || m_records == nullptr) return;
    CKelfGrundbewehrung& g = Record();
    const int neu = col == kArtFlaeche ? kFlaeche
                    : col == kArtStab  ? kStaebe
                    : col == kArtMatte ? kMatten
                                       : 0;
    // 0 stands for a column without a radio button.
    if (neu == 0) return;
    const int alt = g.Eingabeart[L(row - 1)];
    if (neu == kMatten) {
        // Clicking mesh again on a mesh layer changes nothing.
        if (alt != kMatten) MattenPaar(row);
    } else if (alt == kMatten) {
        // Leaving the mesh leaves it for both layers of the face.
        g.Eingabeart[L(row - 1)] = g.Eingabeart[L(Partner(row) - 1)] = neu;
    } else {
        g.Eingabeart[L(row - 1)] = neu;
    }
    ExchangeModel(false);
}

void CGrundBewGrid::OnCellEdited(int row, int col, int /*type*/) {
    if (row < 1 || row > 4 || m_records == nullptr) return;
    CKelfGrundbewehrung& g = Record();
    const std::size_t k = L(row - 1);
    switch (col) {
        case kStab:
            g.Durchmesser[k] = GetCellComboIndex(row, kStab);
            break;
        case kAbstand: {
            // A refused spacing is not stored, and the exchange at the end puts the old value back
            // into the cell.
            const int abstand = GetCellInt(row, kAbstand);
            // No layer has bars closer than 1 mm, and the area would divide by zero.
            if (abstand < 1)
                ui::MessageBox(T("Der Stababstand muss mindestens 1 mm betragen."), "", ui::MsgButtons::Ok,
                               ui::MsgIcon::Warning);
            else
                g.Abstand[k] = abstand;
            break;
        }
        case kMatte:
            g.Mattentyp[k] = GetCellComboIndex(row, kMatte);
            MattenPaar(row);
            break;
        case kRichtung:
            g.Mattenrichtung[k] = GetCellComboIndex(row, kRichtung) == 1 ? 1 : 0;
            // The two layers of a mesh cross, so the partner always gets the other direction.
            g.Mattenrichtung[L(Partner(row) - 1)] = 1 - g.Mattenrichtung[k];
            break;
        case kVorh:
            // For bars and meshes a typed value would be overwritten by Flaeche anyway.
            if (g.Eingabeart[k] == kFlaeche) g.AsVorhanden[k] = GetCellDouble(row, kVorh);
            break;
        default:
            break;
    }
    // Refreshes all four rows, since an edit can change the partner row and the provided area too.
    ExchangeModel(false);
}

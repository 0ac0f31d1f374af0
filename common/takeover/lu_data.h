#pragma once
// One load take-over: the support reactions of another position of the
// project (the source), taken over as loads of this position.
//
// Persistent fields are the attributes of one "lu" element (below
// "input"/"lastUebernahme"): which source position and support, how the
// source's actions and axes become this position's, where the loads sit
// ("xa", "xl" in m), the spacing "e" (m) by which line reactions become point
// loads or point reactions line loads, and the factor applied to every value.
// After a calculation the record holds its generated loads and the maps from
// source action numbers to this position's action numbers (0 = none).
//
// Normalisation on reading: "e" below 0.001 and a "Faktor" of magnitude below
// 0.001 read as 1.0.
//
// Sources are positions inside the project folder; a source opened by the
// record is closed when the last copy of the record that holds it lets go
// (CloseSource, Reset of the source, destruction).
//
// Reading the source's reactions, turning them into loads, mapping the
// actions and calculating the record belong to the take-over engine of the
// slab model (common/takeover); the working state it needs is here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/loadcomb/lk_data.h"
#include "common/position/positions_meldung.h"
#include "common/takeover/lu_load.h"
#include "common/vardef/opened_document.h"
#include "foundation/expr/formula_value.h"
#include "platform/qxdom/qxdom.h"

class CBaseData;

inline constexpr double kLUMinSpacing = 0.001;  // m; smaller spacings read as 1.0
inline constexpr double kLUMinFactor = 0.001;

class LUData {
public:
    LUData() = default;
    LUData(const LUData& other) { *this = other; }
    // Copies the persistent fields, the loads, both maps, "ProgModulDest", the
    // owner, "indexLuda", both documents, the group extremes, the
    // single-component flags, the assigned groups and the source settings;
    // not the last source, the option texts or the log.
    LUData& operator=(const LUData& other);
    virtual ~LUData() = default;

    // Every persistent field to its default; the maps, group extremes and
    // single-component flags emptied; owner, m_bEinwIsOK, indexLuda, the log
    // and the last source cleared. The loads and assigned groups stay.
    void Reset();

    // Reads the first "lu" child of `parent` (first) or the sibling "lu" after
    // the one read last; false, with nothing changed, when there is none.
    bool ReadData(QXDOM_HANDLE parent, bool first);
    // Appends one "lu" to `parent` (0: nothing). For an active take-over the
    // loads are written as point loads (ltype 10, length 0) unless the
    // take-over yields line loads (ltype 13); the loads in memory change too.
    void WriteData(QXDOM_HANDLE parent);
    // Replaces the loads by the "load" children of the "lu" read last.
    void ReadLoads();

    // Whether the loads are line loads, from the pair of module families:
    // true without an own module code; roof onto beam or wall without
    // "einzelLast"; beam onto beam with "streckenLast"; wall onto roof; wall
    // onto beam with "richtung" 0 or 2.
    bool YieldsLineLoads() const;

    // Opens the source position ("position" + ".qxx", a file inside
    // `projectFolder`) read-only, unless it is open already for the same
    // "position". A refused name or a file that is not there gives false and
    // is told to `melde` once per name, as a warning in a box captioned
    // "Lastübernahme".
    bool OpenSource(const std::filesystem::path& projectFolder, const MeldungsSenke& melde);
    void CloseSource();
    QXDOM_HANDLE GetSourceDoc() const { return m_sourceDoc ? m_sourceDoc->Get() : 0; }

    // ---- persistent ----
    int version = 1;
    std::string position;
    std::string auflager;
    std::string progModul;
    int einwModus = 0;
    int einwKatModus = 1;
    int richtung = 0;
    CFormulaValue xa;
    CFormulaValue xl;
    double e = 1.0;
    double Faktor = 1.0;
    bool eModByUser = false;
    int einzelLast = 0;
    int streckenLast = 0;
    bool aktiv = true;
    int einwMod = 0;
    std::vector<std::int32_t> EinwSrc2DestMax;
    std::vector<std::int32_t> EinwSrc2DestMin;
    std::vector<LULoad> m_load;

    // ---- working state ----
    std::string ProgModulDest;
    int sourceKind = 0;
    bool m_iEinwModusHHHH = false;
    CLKData sourceSettings;  // the source's load-combination settings (own generator session)
    CBaseData* owner = nullptr;
    int indexLuda = 0;
    bool m_bEinwIsOK = false;
    QXDOM_HANDLE m_ownerDoc = 0;  // the host's document; never closed here
    std::string lastSource;
    std::vector<std::string> directionOptions;
    int logCounter = 0;
    // Per alternative group: max/min of force and moment about x, y, z.
    std::array<std::vector<CFormulaValue>, 12> groupExtremes;
    std::vector<std::uint8_t> singleComponent;
    std::vector<int> assignedGroups;

private:
    std::shared_ptr<OpenedDocument> m_sourceDoc;  // shared by copies, closed by the last
    QXDOM_HANDLE m_luElement = 0;                 // the "lu" read last
    std::string refusedSource_;                   // the name last refused, said once
};

#include "common/takeover/lu_data.h"

#include <cmath>
#include <utility>

#include "common/takeover/module_family.h"
#include "common/vardef/position_file.h"
#include "common/vardef/text_format.h"
#include "foundation/expr/formula_fields.h"
#include "platform/tramo/tramo.h"

namespace {

// The persistent attributes of an "lu" element (the maps and loads apart).
template <class Io, class D>
void Fields(Io&& io, D& d) {
    io.Int("version", d.version);
    io.String("position", d.position);
    io.String("auflager", d.auflager);
    io.String("progModul", d.progModul);
    io.Int("einwModus", d.einwModus);
    io.Int("einwKatModus", d.einwKatModus);
    io.Int("richtung", d.richtung);
    io.Formel("xa", d.xa);
    io.Formel("xl", d.xl);
    io.Double("e", d.e);
    io.Double("Faktor", d.Faktor);
    io.Int("eModByUser", d.eModByUser);
    io.Int("einzelLast", d.einzelLast);
    io.Int("streckenLast", d.streckenLast);
    io.Int("aktiv", d.aktiv);
    io.Int("einwMod", d.einwMod);
}

// Maps longer than this are not believed from a document's "dataLength"
// alone: a corrupt count must not allocate gigabytes.
constexpr std::int64_t kMaxTrustedMapLength = 1 << 16;

std::vector<std::uint8_t> ToLittleEndian(const std::vector<std::int32_t>& values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(values.size() * 4);
    for (const std::int32_t value : values) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return bytes;
}

void ReadMap(QXDOM_HANDLE lu, const char* name, std::vector<std::int32_t>& map, bool& einwIsOK) {
    const QXDOM_HANDLE child = QXDOM_FindFirstChild(lu, name);
    if (child == 0) return;
    std::int64_t n = 0;
    for (QXDOM_HANDLE attr = QXDOM_GetFirstAttrHandle(child); attr != 0;
         attr = QXDOM_GetNextAttrHandle(attr)) {
        const std::string attrName = QXDOM_GetAttrNameByHandle(attr);
        if (attrName == "dataLength") {
            n = std::max(QXDOM_GetIntByHandle(attr), 0);
        } else if (attrName == "data") {
            const std::size_t byteCount = QXDOM_GetBinDataLengthByHandle(attr);
            std::vector<std::uint8_t> bytes(byteCount);
            if (byteCount > 0) QXDOM_GetBinDataByHandle(attr, bytes.data(), bytes.size());
            const auto available = static_cast<std::int64_t>(byteCount / 4);
            const std::int64_t length = n > kMaxTrustedMapLength ? std::min(n, available) : n;
            map.assign(static_cast<std::size_t>(length), 0);
            for (std::int64_t i = 0; i < std::min(length, available); ++i) {
                std::uint32_t bits = 0;
                for (int b = 3; b >= 0; --b) bits = (bits << 8) | bytes[static_cast<std::size_t>(i * 4 + b)];
                map[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(bits);
            }
            einwIsOK = true;
        }
    }
}

void WriteMap(QXDOM_HANDLE lu, const char* name, const std::vector<std::int32_t>& map) {
    if (map.empty()) return;
    if (const QXDOM_HANDLE old = QXDOM_FindFirstChild(lu, name)) QXDOM_DeleteElement(old);
    const QXDOM_HANDLE child = QXDOM_AddChildElement(lu, name);
    QXDOM_SetInt(child, "dataLength", static_cast<int>(map.size()));
    const std::vector<std::uint8_t> bytes = ToLittleEndian(map);
    QXDOM_SetBinData(child, "data", bytes.size(), bytes.data(), 0);
}

}  // namespace

LUData& LUData::operator=(const LUData& other) {
    if (this == &other) return *this;
    version = other.version;
    position = other.position;
    auflager = other.auflager;
    progModul = other.progModul;
    einwModus = other.einwModus;
    einwKatModus = other.einwKatModus;
    richtung = other.richtung;
    xa = other.xa;
    xl = other.xl;
    e = other.e;
    Faktor = other.Faktor;
    eModByUser = other.eModByUser;
    einzelLast = other.einzelLast;
    streckenLast = other.streckenLast;
    aktiv = other.aktiv;
    einwMod = other.einwMod;
    EinwSrc2DestMax = other.EinwSrc2DestMax;
    EinwSrc2DestMin = other.EinwSrc2DestMin;
    m_load = other.m_load;
    ProgModulDest = other.ProgModulDest;
    owner = other.owner;
    indexLuda = other.indexLuda;
    m_ownerDoc = other.m_ownerDoc;
    m_sourceDoc = other.m_sourceDoc;
    sourceSettings = other.sourceSettings;
    groupExtremes = other.groupExtremes;
    singleComponent = other.singleComponent;
    assignedGroups = other.assignedGroups;
    return *this;
}

void LUData::Reset() {
    version = 1;
    position.clear();
    auflager.clear();
    progModul.clear();
    einwModus = 0;
    einwKatModus = 1;
    richtung = 0;
    xa = 0.0;
    xl = 0.0;
    e = 1.0;
    Faktor = 1.0;
    eModByUser = false;
    einzelLast = 0;
    streckenLast = 0;
    aktiv = true;
    einwMod = 0;
    EinwSrc2DestMax.clear();
    EinwSrc2DestMin.clear();
    for (auto& extremes : groupExtremes) extremes.clear();
    singleComponent.clear();
    owner = nullptr;
    m_bEinwIsOK = false;
    indexLuda = 0;
    logCounter = 0;
    lastSource.clear();
}

bool LUData::ReadData(QXDOM_HANDLE parent, bool first) {
    const QXDOM_HANDLE lu =
        first ? QXDOM_FindFirstChild(parent, "lu") : QXDOM_FindNextChild(m_luElement, "lu");
    if (lu == 0) return false;
    m_luElement = lu;
    Fields(FormulaAttrReader(lu), *this);
    // A NaN spacing or factor is as unusable as a zero one.
    if (!(e >= kLUMinSpacing)) e = 1.0;
    if (!(std::fabs(Faktor) >= kLUMinFactor)) Faktor = 1.0;
    ReadMap(lu, "EinwSrc2DestMax", EinwSrc2DestMax, m_bEinwIsOK);
    ReadMap(lu, "EinwSrc2DestMin", EinwSrc2DestMin, m_bEinwIsOK);
    ReadLoads();
    m_bEinwIsOK = false;
    return true;
}

void LUData::ReadLoads() {
    m_load.clear();
    for (QXDOM_HANDLE element = QXDOM_FindFirstChild(m_luElement, "load"); element != 0;
         element = QXDOM_FindNextChild(element, "load")) {
        LULoad load;
        load.ReadData(element);
        m_load.push_back(load);
    }
}

void LUData::WriteData(QXDOM_HANDLE parent) {
    if (parent == 0) return;
    const QXDOM_HANDLE lu = QXDOM_AddChildElement(parent, "lu");
    Fields(FormulaAttrWriter(lu), std::as_const(*this));
    WriteMap(lu, "EinwSrc2DestMax", EinwSrc2DestMax);
    WriteMap(lu, "EinwSrc2DestMin", EinwSrc2DestMin);
    if (!aktiv) return;
    const bool lineLoads = YieldsLineLoads();
    for (LULoad& load : m_load) {
        const QXDOM_HANDLE element = QXDOM_AddChildElement(lu, "load");
        if (lineLoads) {
            load.ltype = kLoadKindLine;
        } else {
            load.ltype = kLoadKindPoint;
            load.length = 0.0;
        }
        load.WriteData(element);
    }
}

bool LUData::YieldsLineLoads() const {
    if (ProgModulDest.empty()) return true;
    const ModuleFamily src = FamilyOf(progModul);
    const ModuleFamily dst = FamilyOf(ProgModulDest);
    using F = ModuleFamily;
    if (src == F::Roof && (dst == F::Beam || dst == F::Wall) && einzelLast == 0) return true;
    if (src == F::Beam && dst == F::Beam && streckenLast != 0) return true;
    if (src == F::Wall && dst == F::Roof) return true;
    if (src == F::Wall && dst == F::Beam && (richtung == 0 || richtung == 2)) return true;
    return false;
}

bool LUData::OpenSource(const std::filesystem::path& projectFolder, const MeldungsSenke& melde) {
    if (m_sourceDoc && m_sourceDoc->Get() != 0 && lastSource == position) return true;
    CloseSource();
    const auto refuse = [&](std::string text) {
        if (refusedSource_ != position)
            melde({MeldungsArt::Warnung, std::move(text),
                   TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg", "Lastübernahme")});
        refusedSource_ = position;
        return false;
    };
    const PositionFile file = ResolvePositionFile(projectFolder, position + ".qxx");
    if (!file.accepted) return refuse(file.reason);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file.path, ec))
        return refuse(FormatText(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg",
                                                 "Die Position '%s' wurde im Projektordner nicht gefunden."),
                                 {position}));
    auto opened = std::make_shared<OpenedDocument>(QXDOM_OpenDoc(file.path.string()));
    if (opened->Get() == 0) return false;  // the document library has said why
    m_sourceDoc = std::move(opened);
    lastSource = position;
    refusedSource_.clear();
    return true;
}

void LUData::CloseSource() {
    m_sourceDoc.reset();
    lastSource.clear();
}

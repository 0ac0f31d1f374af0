#include "common/position/base_data.h"

#include <utility>

#include "common/diagrams/result_reader.h"
#include "common/settings/reg_settings.h"
#include "common/vardef/wert_uebernahme.h"
#include "foundation/expr/angle_unit.h"
#include "platform/tramo/tramo.h"

namespace {

std::int32_t ReadRegistryFlag(const char* name) {
    std::int32_t value = 0;
    settings::theRegSettings().ReadLong("", name, &value, 0);
    return value;
}

}  // namespace

CBaseData::CBaseData() {
    // The position's formulas take angles in the user's unit as set when the position is made.
    m_varTable.SetAngleUnit(ReadAngleUnit());
    m_lastUebernahme.Clear();
    m_lkData.owner = this;
    // The settings' warnings are the position's: they reach the user where its other messages do.
    m_lkData.melde = [this](const PositionsMeldung& m) { Melde(m); };
    m_calcDoc.owner = this;
    m_calcDoc.varDefs = &m_varDefs;
    m_calcDoc.varTable = &m_varTable;
    m_calcDoc.ownerDocument = &m_hDoc;
    m_varDefs.calcDocument = &m_calcDoc;
    m_varDefs.SetProjectFolderSource([this] { return GetProjectFolder(); });
    // What the preamble and the calculation document tell the user reaches it where the
    // position's other messages do, in the order they arise.
    m_varDefs.melde = [this](const PositionsMeldung& m) { Melde(m); };
    m_calcDoc.melde = [this](const PositionsMeldung& m) { Melde(m); };
    // Calculated take-overs change this position's actions, so the list
    // writes the position's settings after itself.
    m_lastUebernahme.SetOwnerSettingsWriter([this](QXDOM_HANDLE input) {
        if (m_hasLKData) m_lkData.WriteData(input);
    });
}

CBaseData::~CBaseData() = default;

void CBaseData::UpdateVariables() {
    m_varTable.RemoveAll();
    const std::int32_t wemo = ReadRegistryFlag("bWemo");
    std::vector<std::string> names, descriptions, units;
    std::vector<double> values;
    m_varDefs.GetVariables(names, descriptions, units, values, false);
    for (std::size_t i = 0; i < names.size(); ++i)
        m_varTable.SetVariable(names[i], descriptions[i], units[i], values[i]);
    // The calculation document sees the variables just set and adds its own.
    if (wemo != 0) m_calcDoc.Recalc(false);
}

void CBaseData::ReadResults(QXDOM_HANDLE doc) {
    m_results.clear();
    m_resultMessage.clear();
    kelf::diagramm::ResultSet set = kelf::diagramm::ReadResults(doc);
    m_resultMessage = std::move(set.message);
    m_results = std::move(set.diagrams);
}

bool CBaseData::CheckPlausibilityV2(PlausiMessages& messages, int flag) {
    (void)messages;
    (void)flag;
    return true;
}

void CBaseData::Melde(PositionsMeldung meldung) {
    if (m_melde)
        m_melde(meldung);
    else
        m_meldungen.push_back(std::move(meldung));
}

void CBaseData::Clear() {
    m_selectedResult = -1;
    m_resultMessage.clear();
    m_results.clear();
    m_varTable.RemoveAll();
    m_varTable.SetParent(nullptr);
    m_varTable.SetAngleUnit(ReadAngleUnit());
    m_varDefs.RemoveAll();
    m_calcDoc.Clear();
    m_calcDocAusVortext.clear();
    m_calcDocGelesen = false;
    m_nPage = 1;
    m_freeText.clear();
}

void CBaseData::StoreCurrentTab(int tab) {
    m_startTabs[m_hDoc] = tab;
}

int CBaseData::GetStartTab(int def) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(m_hDoc);
    if (ReadRegistryFlag("bAlwaysWemoTab") != 0) return 0;
    if (QXDOM_GetInt(root, "bJustLoaded") != 0) {
        QXDOM_DeleteAttr(root, "bJustLoaded");
        return def;
    }
    const auto it = m_startTabs.find(m_hDoc);
    return it == m_startTabs.end() ? def : it->second;
}

std::string CBaseData::GetVortextTitle() const {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "BaseData",
                           ReadRegistryFlag("bWemo") != 0 ? "Wemo Vortext" : "Vortexttabelle");
}

void CBaseData::AddWertUebernahme(const ImportData& record) {
    ::AddWertUebernahme(m_varDefs, record);
    UpdateVariables();
}

void CBaseData::MergeWertUebernahmen(const std::vector<ImportData>& chosen) {
    ::MergeWertUebernahmen(m_varDefs, chosen);
    UpdateVariables();
}

std::filesystem::path CBaseData::GetProjectFolder() const {
    if (!m_projectFolder.empty()) return m_projectFolder;
    const std::string file = QXDOM_GetCompleteFileName(m_readingDoc != 0 ? m_readingDoc : m_hDoc);
    return file.empty() ? std::filesystem::path() : std::filesystem::path(file).parent_path();
}

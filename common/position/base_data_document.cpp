// Reading and writing the common part of the position document.

#include "common/calcdoc/rtf_text.h"
#include "common/calcdriver/var_def_rtf.h"
#include "common/position/base_data.h"
#include "common/settings/prog_db.h"
#include "common/settings/reg_settings.h"
#include "common/takeover/lu_berechnung.h"
#include "common/takeover/module_family.h"
#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace {

// A program id whose version 12.0 files are version 7.0 files.
constexpr const char* kRenumberedProgram = "ZUNK";
constexpr double kRenumberedVersion = 12.0;
constexpr double kRenumberedAs = 7.0;

QXDOM_HANDLE FindOrAdd(QXDOM_HANDLE parent, const char* name) {
    const QXDOM_HANDLE found = QXDOM_FindFirstChild(parent, name);
    return found != 0 ? found : QXDOM_AddChildElement(parent, name);
}

}  // namespace

void CBaseData::WarnNewerVersion(QXDOM_HANDLE doc, double registryVersion) {
    // Once per document: the host reads a document again on every refresh.
    if (!m_versionWarned.insert(doc).second) return;
    const std::string format = TRAMO_Translate(
        "Vomo Eingabe", "morv_i_common", "BaseData",
        "Die einzulesende Datei ist mit der Version %.2lf\ndes Programms QX-%s erstellt worden.\nDas "
        "Programm "
        "liegt jedoch in Version %.2lf vor.\n\nEs wird versucht, die Datei einzulesen, Sie sollten jedoch "
        "alle\nanderen geöffneten Positionen sichern und die Eingaben dieser\nPosition überprüfen!");
    Melde({MeldungsArt::Warnung, FormatText(format, {m_version, m_progName, registryVersion})});
}

int CBaseData::ReadData(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    if (root == 0) return 0;
    m_progName = QXDOM_GetString(root, "progname");
    m_moduleName = QXDOM_GetString(root, "modulename");
    m_version = QXDOM_GetDouble(root, "version");
    if (m_progName == kRenumberedProgram && m_version == kRenumberedVersion) m_version = kRenumberedAs;
    if (const settings::ProgDBEntry* entry = settings::theProgDB().Find(m_progName, m_moduleName);
        entry != nullptr && entry->progVersion < m_version)
        WarnNewerVersion(doc, entry->progVersion);

    const QXDOM_HANDLE info = QXDOM_FindFirstChild(root, "info");
    if (info == 0) return 0;
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (input != 0) {
        m_nPage = QXDOM_GetInt(input, "nPage");
        m_freeText = QXDOM_GetString(input, "freeText");
        m_posDesc = QXDOM_GetString(input, "posDesc");
        m_dickeLinie = QXDOM_GetInt(input, "dickeLinie") != 0;
    }
    m_info.comment = QXDOM_GetString(info, "comment");
    m_info.owner = QXDOM_GetString(info, "owner");
    m_info.creationDate = QXDOM_GetString(info, "creationdate");
    m_info.lastUser = QXDOM_GetString(info, "lastuser");
    m_info.errors = QXDOM_GetInt(info, "errors");
    m_info.materialGroup = QXDOM_GetInt(info, "materialgroup");
    m_info.norm = QXDOM_GetInt(info, "norm");
    m_info.laenderCode = QXDOM_GetInt(info, "laendercode");
    m_info.lkNorm = QXDOM_GetInt(info, "lknorm");
    m_info.bIsTemplate = QXDOM_GetInt(info, "bIsTemplate");
    m_info.brelox = QXDOM_GetInt(info, "Brelox") != 0;

    m_readingDoc = doc;
    m_calcDocAusVortext.clear();
    m_varDefs.ReadData(input);
    m_calcDocGelesen = QXDOM_FindFirstChild(input, "Wemo") != 0;
    if (const QXDOM_HANDLE wemo = QXDOM_FindFirstChild(input, "Wemo")) {
        // Reading appends a block: a document read before must not stay in
        // front of this one, or the text would never be written again.
        m_calcDoc.Clear();
        m_calcDoc.ReadData(wemo);
    }
    // With the editor switched on, a position that has only its preamble table opens with that table
    // as its calculation document, so the definitions are not lost to the editor's empty page. The
    // calculation-document module and its sibling keep their own documents.
    std::int32_t wemo = 0;
    settings::theRegSettings().ReadLong("", "bWemo", &wemo, 0);
    if (wemo != 0 && m_progName != "Wemo" && m_progName != "OLMA" && m_varDefs.GetSize() > 0 &&
        m_calcDoc.isEmpty != 0 && m_calcDoc.editor != nullptr) {
        if (AppendVarDefsToCalcDocument(m_varDefs, m_calcDoc))
            m_calcDocAusVortext = RtfBlockText(m_calcDoc.rtfData);
        else
            Melde({MeldungsArt::Warnung,
                   TRAMO_Translate(
                       "Vomo Eingabe", "morv_i_common", "BaseData",
                       "Die Vortexttabelle konnte nicht in das Rechendokument übernommen werden.")});
    }

    if (m_hasLKData) {
        m_lkData.ReadData(input);
        // The stored settings number their categories after their own code; the
        // header's value follows them, so reading converts nothing (a conversion
        // there and back again is lossy and would change the categories).
        // Settings that state no code (written by hand as documented) are numbered after the
        // position's own code: the module's when it knows one, else the header's.
        if (QXDOM_FindFirstChild(input, "lastUeberlagerung") != 0) {
            if (m_lkData.NormAngegeben())
                m_info.lkNorm = m_lkData.lknorm;
            else if (m_lkNormDerPosition >= 0)
                m_info.lkNorm = m_lkNormDerPosition;
        }
        m_lkData.SetNorm(m_info.lkNorm);
    }
    m_lastUebernahme.ReadData(input);
    m_lastUebernahme.SetOwner(this);
    // Loads taken over are rebuilt from the sources as they are now; the
    // actions they need are re-created in the settings just read.
    if (m_hasLKData)
        lu::CalcList(m_lastUebernahme,
                     lu::LUZiel{m_lkData, ModuleCode(m_progName, m_moduleName), GetProjectFolder()},
                     [this](const PositionsMeldung& m) { Melde(m); });

    ReadResults(doc);
    ReadAnnotations(input);
    // Taken-over values whose source is gone keep their old numbers; the
    // user hears of it once per document, also when a module clears its data
    // before every read.
    if (m_takenValuesWarned.contains(doc)) m_varDefs.warned = 1;
    m_varDefs.ReportUnavailableValues();
    if (m_varDefs.warned != 0) m_takenValuesWarned.insert(doc);
    m_readingDoc = 0;
    return 1;
}

void CBaseData::WriteData(QXDOM_HANDLE doc) {
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    m_writeRefused = root == 0;
    if (root == 0) return;
    QXDOM_SetString(root, "progname", m_progName);
    QXDOM_SetString(root, "modulename", m_moduleName);
    const settings::ProgDBEntry* entry = settings::theProgDB().Find(m_progName, m_moduleName);
    if (entry != nullptr) m_version = entry->progVersion;
    QXDOM_SetString(root, "version", FormatFixed(m_version, 2));

    const QXDOM_HANDLE info = FindOrAdd(root, "info");
    QXDOM_SetString(info, "comment", m_info.comment);
    QXDOM_SetString(info, "owner", m_info.owner);
    QXDOM_SetString(info, "creationdate", m_info.creationDate);
    QXDOM_SetString(info, "lastuser", m_info.lastUser);
    QXDOM_SetInt(info, "errors", m_info.errors);
    QXDOM_SetInt(info, "materialgroup", m_info.materialGroup);
    QXDOM_SetInt(info, "norm", m_info.norm);
    QXDOM_SetInt(info, "laendercode", m_info.laenderCode);
    if (m_hasLKData && m_lkData.IsModified()) m_info.lkNorm = m_lkData.lknorm;
    QXDOM_SetInt(info, "lknorm", m_info.lkNorm);
    QXDOM_SetInt(info, "bModularisieren", 1);
    QXDOM_SetInt(info, "bIsTemplate", 0);
    QXDOM_SetInt(info, "Brelox", 0);
    m_info.brelox = false;
    if (entry != nullptr) QXDOM_SetString(info, "progDesc", entry->progName);

    const QXDOM_HANDLE input = FindOrAdd(root, "input");
    m_varDefs.WriteData(input);
    const QXDOM_HANDLE exports = FindOrAdd(root, "exports");
    m_varDefs.WriteExports(exports);
    if (CalcDocSchreiben()) m_calcDoc.WriteData(FindOrAdd(input, "Wemo"), exports);

    QXDOM_SetInt(input, "nPage", m_nPage);
    QXDOM_SetString(input, "freeText", m_freeText);
    QXDOM_SetString(input, "posDesc", m_posDesc);
    QXDOM_SetInt(input, "dickeLinie", m_dickeLinie ? 1 : 0);
    if (m_hasLKData) m_lkData.WriteData(input);
    m_lastUebernahme.WriteData(input);
    WriteAnnotations(input);
}

bool CBaseData::CalcDocSchreiben() const {
    if (m_calcDoc.rtfData.GetCount() != 1) return false;
    if (m_calcDocGelesen) return true;
    // Opening the editor on a position without a document makes an empty page, or the preamble
    // table's; only text that was written there is the engineer's.
    if (m_calcDoc.isEmpty != 0) return false;
    return m_calcDocAusVortext.empty() || RtfBlockText(m_calcDoc.rtfData) != m_calcDocAusVortext;
}

void CBaseData::ReadAnnotations(QXDOM_HANDLE element) {
    const QXDOM_HANDLE annotations = QXDOM_FindFirstChild(element, "annotations");
    if (annotations == 0) return;
    for (CAnnotation& annotation : m_annotations)
        annotation.value = QXDOM_GetString(annotations, annotation.name);
}

void CBaseData::WriteAnnotations(QXDOM_HANDLE element) {
    if (m_annotations.empty()) return;
    const QXDOM_HANDLE annotations = FindOrAdd(element, "annotations");
    for (const CAnnotation& annotation : m_annotations)
        if (QXDOM_SetString(annotations, annotation.name, annotation.value) == 0) break;
}

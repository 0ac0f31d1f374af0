#include "common/takeover/lu_berechnung.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>

#include "common/settings/reg_settings.h"
#include "common/takeover/lu_modul.h"
#include "common/takeover/lu_quelle.h"
#include "common/takeover/lu_umrechnung.h"
#include "common/vardef/text_format.h"
#include "platform/tramo/tramo.h"

namespace lu {
namespace {

namespace fs = std::filesystem;

// A number right-aligned in `width` characters with `prec` decimals, in the C
// locale whatever the process's locale is.
std::string Zahl(double v, int width, int prec) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, prec);
    std::string s(buf, res.ptr);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string Ganz(int v, int width = 0) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

// A developer log: open only with the developer switch, in the log folder.
std::unique_ptr<std::ofstream> OeffneLog(const std::string& name) {
    if (!settings::IsDeveloperUser()) return nullptr;
    const std::string ordner = settings::theRegSettings().DeveloperLogFolder();
    if (ordner.empty()) return nullptr;
    auto datei = std::make_unique<std::ofstream>(fs::path(ordner) / name, std::ios::trunc);
    if (!*datei) return nullptr;
    return datei;
}

void ReaktionsLog(std::ostream* log, const LUData& lu, const std::vector<LUReaction>& rs,
                  const std::string& titel) {
    if (!log) return;
    *log << "\n" << titel << "\n";
    *log << "Position=" << lu.position << ", Auflager=" << lu.auflager << "\n";
    for (const LUReaction& r : rs) {
        *log << "\n"
             << "desc=" << r.desc << ",  EinwDesc=" << r.EinwDesc << "\n"
             << "iEinw=" << Ganz(r.iEinw, 2) << ", iRichtg=" << r.iRichtg << ", iRichtgM=" << r.iRichtgM
             << ", iLastTyp=" << r.iLastTyp << "\n";
        *log << "Amax=" << Zahl(r.A[kMax], 8, 2) << ", Amin=" << Zahl(r.A[kMin], 8, 2)
             << ", Ag=" << Zahl(r.A[kG], 8, 2) << ", Amax-g=" << Zahl(r.A[kMaxG], 8, 2)
             << ", Amin-g=" << Zahl(r.A[kMinG], 8, 2) << "\n";
        *log << "Mmax=" << Zahl(r.M[kMax], 8, 2) << ", Mmin=" << Zahl(r.M[kMin], 8, 2)
             << ", Mg=" << Zahl(r.M[kG], 8, 2) << ", Mmax-g=" << Zahl(r.M[kMaxG], 8, 2)
             << ", Mmin-g=" << Zahl(r.M[kMinG], 8, 2) << "\n";
    }
}

void EinwirkungsLog(std::ostream& log, const std::vector<LKEinwirkung>& liste, const char* descName) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const LKEinwirkung& a = liste[i];
        log << "i=" << Ganz(static_cast<int>(i), 2) << ", EinwNr=" << Ganz(a.einw, 2)
            << ", GruppeHHHH=" << a.indexGruppeHHHH << ", Kategorie=" << Ganz(a.indexKategorie, 2)
            << ",  AlternativGrp=" << a.alternativgruppe << ",  indexLuda=" << a.indexLuda << ",  "
            << descName << a.desc << "\n";
    }
}

void ZustandsLog(std::ostream* log, const LUData& lu, const CLKData& ziel, const std::vector<LUReaction>& rs,
                 const std::string& titel) {
    if (!log) return;
    *log << titel << "\n\n";
    *log << "PosName=" << lu.position << ",  AuflName=" << lu.auflager << "\n";
    *log << "ProgModusl=" << lu.progModul << ",  ProgModulDest=" << lu.ProgModulDest << "\n";
    *log << "m_bEinwIsOK=" << (lu.m_bEinwIsOK ? 1 : 0) << "\n";
    *log << "iRichtg= " << lu.richtung << ", iEinwModus=" << lu.einwModus
         << ", iEinwKatModus=" << lu.einwKatModus << ", m_iEinwModusHHHH=" << (lu.m_iEinwModusHHHH ? 1 : 0)
         << " \n";
    *log << "Einwirkung-Source\n"
         << "Norm Lastüberlagerung (source) lknorm=" << lu.sourceSettings.lknorm << "\n";
    EinwirkungsLog(*log, lu.sourceSettings.einwirkungen, "desc=");
    *log << "\nEinwirkung-Dest\n"
         << "Norm Lastüberlagerung (dest) lknorm=" << ziel.lknorm << "\n";
    EinwirkungsLog(*log, ziel.einwirkungen, "desc =");
    *log << "\nEinwirkung-Max/Min\n"
         << "Index==EinwNrSrc,  Inhalt(Index)=EinwNrDestMax/Min\n";
    for (std::size_t i = 0; i < lu.EinwSrc2DestMax.size(); ++i)
        *log << "i=" << Ganz(static_cast<int>(i), 2) << ",  EinwMax=" << Ganz(lu.EinwSrc2DestMax[i], 2)
             << ",  EinwMin=" << Ganz(i < lu.EinwSrc2DestMin.size() ? lu.EinwSrc2DestMin[i] : -1, 2) << "\n";
    ReaktionsLog(log, lu, rs, "angelesen Lasten");
    *log << "\nWeggeschriebene Lasten m_load\n";
    for (const LULoad& l : lu.m_load) {
        *log << "Einw=" << Ganz(l.lc, 2) << ", Typ=" << Ganz(l.ltype, 2) << ", Richtung=" << l.direction
             << ", xa=" << Zahl(l.offset.GetValue(), 6, 2) << ", xl=" << Zahl(l.length.GetValue(), 6, 2);
        for (std::size_t i = 0; i < 6; ++i) *log << ", val" << i << "=" << Zahl(l.val[i].GetValue(), 7, 2);
        *log << "\n";
    }
    *log << std::string(95, '#') << "\n" << std::string(95, '#') << "\n";
}

// A take-over that is not applied keeps no loads: they would name actions
// that the list's recalculation has removed.
bool NichtAngewandt(LUData& lu, LUProtokoll& p, std::string meldung) {
    lu.m_load.clear();
    lu.EinwSrc2DestMax.clear();
    lu.EinwSrc2DestMin.clear();
    lu.CloseSource();
    if (!meldung.empty()) p.meldungen.push_back(std::move(meldung));
    p.nichtAngewandt.push_back(lu.position);
    return false;
}

QXDOM_HANDLE EinstellungsElement(QXDOM_HANDLE root, const std::string& code) {
    const QXDOM_HANDLE input = QXDOM_FindFirstChild(root, "input");
    if (HasOwnExportSettings(code)) return QXDOM_FindFirstChild(root, "export_einw");
    if (code == kStuetze23)
        return QXDOM_FindFirstChild(QXDOM_FindFirstChild(input, "Einwirkungen"), "BauZustand");
    return input;
}

}  // namespace

bool CalcTakeOver(LUData& lu, const LUZiel& ziel, LUProtokoll& p) {
    if (lu.position.empty()) return false;
    const MeldungsSenke quelle = [&p](const PositionsMeldung& m) { p.quellen.push_back(m); };
    if (!lu.OpenSource(ziel.projectFolder, quelle)) return NichtAngewandt(lu, p, "");  // the record said why
    const QXDOM_HANDLE root = QXDOM_GetRootElement(lu.GetSourceDoc());
    lu.progModul = GetModulCode(root);
    lu.ProgModulDest = ziel.moduleCode;
    lu.sourceKind = SourceKind(lu.progModul);
    lu.m_iEinwModusHHHH = IsNewerNumbering(lu.progModul);
    lu.sourceSettings = CLKData();
    if (const QXDOM_HANDLE e = EinstellungsElement(root, lu.progModul)) lu.sourceSettings.ReadData(e);
    if (!lu.sourceSettings.SetNorm(ziel.settings.lknorm)) {
        // A source action without a counterpart in this position's code is not carried over
        // under another meaning; the settings said which.
        std::string grund;
        for (const PositionsMeldung& m : lu.sourceSettings.NimmMeldungen())
            grund += (grund.empty() ? "" : "\n") + m.text;
        return NichtAngewandt(lu, p, "Pos. " + lu.position + ": " + grund);
    }

    if (!lu.eModByUser)
        lu.e = HasOwnExportSettings(lu.progModul)
                   ? QXDOM_GetDoubleByPath(lu.GetSourceDoc(), "input\\quer", "e", 0.0)
                   : 1.0;
    if (!lu.YieldsLineLoads()) lu.xl = 0.0;
    if (lu.sourceSettings.einwirkungen.empty())
        return NichtAngewandt(lu, p,
                              FormatText("LUData: Lasten von Pos. %s können nicht übernommen werden, da in "
                                         "Pos. %s keine Einwirkungen definiert sind",
                                         {lu.position, lu.position}));

    const QXDOM_HANDLE exports = QXDOM_FindFirstChild(root, "exports");
    ++lu.logCounter;
    const auto log = OeffneLog("LuData_" + std::to_string(lu.logCounter) + ".log");
    ZustandsLog(log.get(), lu, ziel.settings, {}, "Calc() Anfang");

    QuellLesung lesung;
    if (!ReadSupports(exports, lu.progModul, lu.sourceKind, lu.sourceSettings, lu.m_iEinwModusHHHH, lesung))
        return NichtAngewandt(
            lu, p,
            FormatText(TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg",
                                       "Lastübernahme: Auflagerung %s wurde nicht in Pos. %s gefunden"),
                       {lu.auflager, lu.position}));
    const std::string kopf = "Lastübernahme aus Pos. " + lu.position + ": ";
    for (const std::string& w : lesung.warnungen) p.meldungen.push_back(kopf + w);
    if (!lesung.fehler.empty()) {
        std::string text = kopf + "die Lasten werden nicht übernommen.";
        for (const std::string& f : lesung.fehler) text += "\n" + f;
        return NichtAngewandt(lu, p, text);
    }
    if (auto l = OeffneLog("Lasten.log")) ReaktionsLog(l.get(), lu, lesung.reactions, "Lasten angelesen\n");

    LUUmrechnung umrechnung(lu, ziel.settings);
    umrechnung.Run(std::move(lesung.reactions));
    if (auto l = OeffneLog("LastenGetrenntt.log"))
        ReaktionsLog(l.get(), lu, umrechnung.Reactions(), "Lasten angelesen und getrennt\n");
    ZustandsLog(log.get(), lu, ziel.settings, umrechnung.Reactions(), "Calc() Ende");
    lu.CloseSource();
    return true;
}

LUProtokoll CalcList(CLastUebernahme& list, const LUZiel& ziel, const MeldungsSenke& melde) {
    LUProtokoll p;
    CLKData& s = ziel.settings;
    auto& actions = s.einwirkungen;
    actions.erase(
        std::remove_if(actions.begin(), actions.end(), [](const LKEinwirkung& a) { return a.indexLuda > 0; }),
        actions.end());
    // Only groups that a take-over gave out are reset; the user's own groups stay.
    for (const LUData& lu : list.Records())
        for (const int g : lu.assignedGroups) {
            if (g <= 0) continue;
            const auto anzahl = std::count_if(actions.begin(), actions.end(),
                                              [g](const LKEinwirkung& a) { return a.alternativgruppe == g; });
            if (anzahl > 1) continue;
            for (LKEinwirkung& a : actions)
                if (a.alternativgruppe == g) a.alternativgruppe = 0;
        }
    auto& records = list.Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        LUData& lu = records[i];
        if (!lu.aktiv) continue;
        lu.owner = list.GetOwner();
        lu.m_bEinwIsOK = true;
        lu.indexLuda = static_cast<int>(i) + 1;
        if (!lu.position.empty() && !lu.auflager.empty()) CalcTakeOver(lu, ziel, p);
    }
    for (const PositionsMeldung& m : p.quellen) melde(m);
    if (!p.meldungen.empty()) {
        std::string text;
        for (const std::string& m : p.meldungen) text += (text.empty() ? "" : "\n\n") + m;
        melde({MeldungsArt::Warnung, std::move(text),
               TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LUDlg", "Lastübernahme")});
    }
    return p;
}

}  // namespace lu

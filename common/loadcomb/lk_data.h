#pragma once
// Load-combination settings of one position (CLKData): combination code and
// mode, the actions with their groups, categories and load-duration classes,
// the assignment of load cases to actions, partial and combination factors, and
// the combinations of the last generation. Stored as "lastUeberlagerung".
//
// Each object owns one session of the combination generator (common/tesmo)
// for its whole life; copies get their own session set to the same code.
// Combination codes (lknorm): 0 "DIN 1055-100", 1 "DIN 18800", 2 "SIA 260:2003",
// 3 "EC", 4 "EC_NAD", 5 "EC_NAF". Modes: 1 simplified rules, 2 combinations over
// the actions, 3 combinations over the load cases.
// The settings show nothing themselves: their warnings (conversion on reading,
// refused generation, protocols not stored) go to the sink `melde` as they arise, or
// are kept for the caller to take when no sink is set. Texts come through the
// localisation (category "Vomo Eingabe", module "morv_i_common", class "LKDlg").

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/loadcomb/lk_records.h"
#include "common/position/positions_meldung.h"
#include "common/tesmo/tesmo.h"
#include "platform/qxdom/qxdom.h"

// What the settings need of their owner (the position data): the position
// document, into which the generator protocols are stored.
class LKDocumentOwner {
public:
    virtual ~LKDocumentOwner() = default;
    virtual QXDOM_HANDLE GetLKDocument() const = 0;
};

class CLKData {
public:
    static constexpr int kNumCheckSwitches = 16;
    // Number of codes with a generator name (0..5).
    static constexpr int kNumNormen = 6;

    CLKData();
    ~CLKData();
    CLKData(const CLKData& other);
    // Copies every member but the session and the messages (sink and kept ones); the own
    // session is switched to the copied code and variables.
    CLKData& operator=(const CLKData& other);

    void ReadData(QXDOM_HANDLE parent);
    void WriteData(QXDOM_HANDLE parent);
    void SetModus(int modus);
    // Changes the code and carries every variable action to the category of the same meaning
    // under the new code (common/loadcomb/lk_kategorien.h). When an action has no counterpart
    // there, nothing changes: the settings report the actions as an error and return false.
    // Settings read without a stated code take the first code they are given without converting.
    bool SetNorm(int code);
    // Why the settings cannot change to `code`: one line per action without a counterpart,
    // naming it; empty when the change converts every action.
    std::vector<std::string> NormwechselHindernisse(int code) const;
    // Whether the document stated the code its categories are numbered in ("lknorm", or the old
    // layout, which numbers them after DIN 1055-100). Settings that do not state it number their
    // categories after the code of their position (the documented hand-written form).
    bool NormAngegeben() const { return normAngegeben_; }
    void UpdateEinwirkungenAusLastfaelle();
    bool SetVereinfachteEinwirkungen();
    bool PruefeDoppelteEinwirkungen() const;
    int GetLastGruppen(std::vector<std::string>& out);
    void GetLastKategorien(const std::string& group, std::vector<std::string>& out);
    static void GetKLEDListe(std::vector<std::string>& out);
    void GetEinwirkungTitel(std::vector<std::string>& out);
    int GetDefaultKLED(int groupIndex, int category);
    bool GetDefaultNichtAufteilen(int category);
    void UpdateBeiwerte();
    std::string GetLastfallText(int action) const;
    LKEinwirkung GetEinwirkung(int action) const;
    int GetGruppenIndex(int entry) const;
    int GetGruppenEintrag(int groupIndex) const;

    // Generation and protocols (lk_generation.cpp). The argument is not used.
    bool CalcKombinationen(int unused = 0);
    void SchreibeProtokolle();
    // The generator check number -> check switch of a code (-1: none); the
    // accidental check (1) is resolved by CalcKombinationen.
    static int CheckSwitchForCheck(int code, int check);

    TESMO_SESSION GetSession() const { return session; }
    bool IsModified() const { return modified; }

    // Generator name of a code, "" outside 0..5.
    static const char* NormName(int code);

    // Where the warnings go as they arise (each marked MeldungsArt::Warnung, translated and
    // filled); without a sink they are kept.
    MeldungsSenke melde;
    // The warnings kept without a sink, oldest first; the settings forget them.
    std::vector<PositionsMeldung> NimmMeldungen();

    std::vector<std::string> varNames;
    std::vector<double> varValues;
    LKDocumentOwner* owner = nullptr;
    int lknorm = 1;
    int modus = 3;
    TESMO_SESSION session = 0;
    int version = 0;
    bool modified = false;
    bool useLoadCases = true;
    bool showKled = true;
    bool showNotSplit = false;
    bool showCategory = true;
    bool mitAlternativLasten = false;
    bool mitAlternativGruppen = false;
    int numAlternativeGroups = 9;
    bool showGroupKind5 = false;
    bool showGroupKind6 = false;
    bool locked = false;
    bool showRulesButton = true;
    bool userRules = false;
    bool writeGammaPsiProtocol = true;
    bool writeRulesProtocol = true;
    bool showGammaInfOption = false;
    bool nachweisMitGammaInf = true;
    std::array<bool, kNumCheckSwitches> checkSwitches = {true, true, false, true, true, true, true};
    std::string gammaPsiProtocolPath = "TESMO_GammaPsi.rtf";
    std::string rulesProtocolPath = "TESMO_KombRegeln.rtf";
    double schneeHoehe = 0.0;
    double psi2_kran = 0.77;
    double GInfFactor = 1.0;
    std::vector<std::string> loadCaseTexts;
    std::vector<int> groupMap;
    std::vector<LKLastfall> lastfaelle;
    std::vector<LKEinwirkung> einwirkungen;
    std::vector<LKKombination> results;
    std::vector<LKBeiwert> beiwerte;

    // Partial safety factors (names as the document attributes).
    double gamma_g_guenstig = 0.0, gamma_g_unguenstig = 0.0, gamma_q_guenstig = 0.0, gamma_q_unguenstig = 0.0;
    double gamma_g_sup = 0.0, gamma_g_inf = 0.0, gamma_a = 0.0;
    double gamma_g_stb1 = 0.0, gamma_g_stb2 = 0.0, gamma_g_stb3 = 0.0;
    double gamma_g_dst1 = 0.0, gamma_g_dst2 = 0.0, gamma_g_dst3 = 0.0;
    double gamma_q_dst1 = 0.0, gamma_q_dst2 = 0.0, gamma_q_dst3 = 0.0;
    double gamma_g_1 = 0.0, gamma_g_2 = 0.0, gamma_g_3 = 0.0;
    double gamma_q_1 = 0.0, gamma_q_2 = 0.0, gamma_q_3 = 0.0;
    double gamma_e0g_1 = 1.2, gamma_e0g_2 = 1.1, gamma_e0g_3 = 1.0;

    // The 25 factors in document order, for reading, writing and copying.
    struct SafetyFactor {
        const char* name;
        double CLKData::*member;
    };
    static const std::array<SafetyFactor, 25>& SafetyFactors();

private:
    void FetchFactors();  // factor rows and safety factors from the generator
    void SetGeneratorVariables();
    // Translates the text, puts the number in for "%d" when asked, and warns.
    void Warne(const std::string& germanText, int number = 0, bool withNumber = false) const;
    // Hands the translated text to the sink or keeps it.
    void WarneText(std::string text, MeldungsArt art = MeldungsArt::Warnung) const;
    // The category of a variable action under `code`, by its meaning; none without a counterpart.
    std::optional<int> KategorieUnter(const LKEinwirkung& a, int code) const;

    // A new object numbers after no code yet: the first code it is given is taken as it is.
    bool normAngegeben_ = false;

    mutable std::vector<PositionsMeldung> meldungen_;  // kept without a sink
};

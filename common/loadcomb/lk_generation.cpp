// Combination generation and generator protocols of the load-combination settings.

#include <filesystem>

#include "common/loadcomb/lk_data.h"
#include "common/loadcomb/lk_feldweise.h"
#include "platform/os/folders.h"
#include "platform/tramo/tramo.h"

namespace {

constexpr int kNoSwitch = -1;
constexpr int kAccidentalSwitch = -2;  // (switch 1 and an accidental action) or switch 2

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LKDlg", text);
}

// Check number -> switch, per code; the table's row count is the code's number of checks.
constexpr int kSwitchesDinEc[16] = {0, kAccidentalSwitch, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
constexpr int kSwitchesEc[15] = {0, kAccidentalSwitch, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14, 15};
constexpr int kSwitchesSia[15] = {0, kAccidentalSwitch, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15};
constexpr int kSwitchesDin18800[6] = {0, kAccidentalSwitch, 3, 14, 14, 15};

int NumChecks(int code) {
    switch (code) {
        case 0:
        case 4:
        case 5:
            return 16;
        case 3:
        case 2:
            return 15;
        case 1:
            return 6;
        default:
            return 0;
    }
}

// Replaces each load-case mark "(n)" of a rule by the name of slot n - 1, in one
// pass, so that a name that itself looks like a mark is never replaced again.
std::string PutInSlotNames(const std::string& rule, const std::vector<std::string>& names) {
    std::string out;
    std::size_t i = 0;
    while (i < rule.size()) {
        if (rule[i] == '(') {
            std::size_t j = i + 1;
            while (j < rule.size() && rule[j] >= '0' && rule[j] <= '9') ++j;
            if (j > i + 1 && j < rule.size() && rule[j] == ')' && j - i <= 10) {
                const int n = std::stoi(rule.substr(i + 1, j - i - 1));
                if (n >= 1 && n <= static_cast<int>(names.size())) {
                    out += names[static_cast<std::size_t>(n - 1)];
                    i = j + 1;
                    continue;
                }
            }
        }
        out += rule[i++];
    }
    return out;
}

std::string ReplaceFirst(std::string text, std::string_view mark, const std::string& value) {
    if (const auto pos = text.find(mark); pos != std::string::npos) text.replace(pos, mark.size(), value);
    return text;
}

// Hands combinations to the generator as its own, so that its rules protocol lists them.
void GibKombinationenZurueck(TESMO_SESSION session, const std::vector<LKKombination>& kombinationen) {
    TESMO_SetNumOfKombi(session, static_cast<int>(kombinationen.size()));
    for (std::size_t i = 0; i < kombinationen.size(); ++i) {
        TESMO_SetKombiStr(session, static_cast<int>(i), kombinationen[i].regel);
        TESMO_SetKombiTypStr(session, static_cast<int>(i), kombinationen[i].art);
    }
}

}  // namespace

int CLKData::CheckSwitchForCheck(int code, int check) {
    if (check < 0 || check >= NumChecks(code)) return kNoSwitch;
    switch (code) {
        case 0:
        case 4:
        case 5:
            return kSwitchesDinEc[check];
        case 3:
            return kSwitchesEc[check];
        case 2:
            return kSwitchesSia[check];
        case 1:
            return kSwitchesDin18800[check];
        default:
            return kNoSwitch;
    }
}

bool CLKData::CalcKombinationen(int /*unused*/) {
    if (locked) return false;
    std::vector<std::string> groups;
    GetLastGruppen(groups);
    TESMO_ClearLFEW(session);
    TESMO_SetNoGammaPsi(session, 0);
    const int nGroups = TESMO_GetNumOfLastGruppen(session);

    bool accidentalPresent = false;
    int handedOver = 0;
    std::vector<int> slotAction;
    std::vector<std::string> slotName;

    auto defineAlternative = [&](const LKEinwirkung& a) {
        if (a.alternativgruppe > 0) TESMO_SetAlternativGruppe(session, a.einw, a.alternativgruppe);
    };
    auto remap = [&](LKEinwirkung& a) {
        const int g = GetGruppenIndex(a.indexGruppe);
        if (g >= 0) a.indexGruppeHHHH = g;
    };

    if (modus == 3) {
        for (const LKLastfall& l : lastfaelle) {
            if (l.einw == 0) continue;
            TESMO_SetLastfall(session, l.lf, l.einw);
            ++handedOver;
        }
        for (LKEinwirkung& a : einwirkungen) {
            if (a.einw <= 0 || a.indexGruppeHHHH < 0) continue;
            const bool flag = !(a.indexGruppeHHHH == 0 && !nachweisMitGammaInf);
            if (a.indexGruppeHHHH >= nGroups) a.indexGruppeHHHH = 0;
            TESMO_SetLastGruppe(session, TESMO_GetLastGruppe(session, a.indexGruppeHHHH));
            const int nk = TESMO_GetNumOfLastKat(session);
            if (nk > 0 && (a.indexKategorie < 0 || a.indexKategorie >= nk)) a.indexKategorie = 0;
            TESMO_DefEinw(session, a.einw, a.indexGruppeHHHH, a.indexKategorie, flag ? 1 : 0);
            defineAlternative(a);
            a.lastfallMax = 0;
            a.lastfallMin = 0;
            remap(a);
            if (a.indexGruppeHHHH == 3) accidentalPresent = true;
        }
    } else {
        for (LKEinwirkung& a : einwirkungen) {
            if (a.einw <= 0 || a.indexGruppeHHHH < 0) continue;
            if (a.indexGruppe == 0) {
                slotAction.push_back(a.einw);
                slotName.push_back("(" + a.lastfaelle + ")");
                a.lastfallMax = static_cast<int>(slotAction.size());
                a.lastfallMin = 0;
            } else {
                slotAction.push_back(a.einw);
                slotName.push_back("(max " + a.lastfaelle + ")");
                a.lastfallMax = static_cast<int>(slotAction.size());
                slotAction.push_back(a.einw);
                slotName.push_back("(min " + a.lastfaelle + ")");
                a.lastfallMin = static_cast<int>(slotAction.size());
            }
            remap(a);
        }
        for (std::size_t k = 0; k < slotAction.size(); ++k)
            TESMO_SetLastfall(session, static_cast<int>(k) + 1, slotAction[k]);
        handedOver = static_cast<int>(slotAction.size());
        for (const LKEinwirkung& a : einwirkungen) {
            if (a.einw <= 0 || a.indexGruppeHHHH < 0) continue;
            switch (a.indexGruppeHHHH) {
                case 0:
                    TESMO_DefEinw(session, a.einw, 0, 0, nachweisMitGammaInf ? 1 : 0);
                    break;
                case 1:
                case 2:
                    TESMO_DefEinw(session, a.einw, 2, a.indexKategorie, 0);
                    break;
                case 3:
                    TESMO_DefEinw(session, a.einw, 3, a.indexKategorie, 0);
                    accidentalPresent = true;
                    break;
                default:
                    continue;
            }
            defineAlternative(a);
        }
    }

    if (handedOver == 0) return false;
    if (einwirkungen.empty()) {
        WarneText(Translate("Es ist keine Einwirkung definiert worden"));
        return false;
    }
    if (!PruefeDoppelteEinwirkungen()) return false;
    if (lknorm < 0 || lknorm >= kNumNormen) {
        // No rules exist for this code: none of the old combinations may pass as new.
        results.clear();
        std::string text = Translate(
            "Für die gewählte Norm (%d) gibt es keine Kombinationsregeln; es wurden "
            "keine Lastkombinationen erzeugt.");
        if (const auto pos = text.find("%d"); pos != std::string::npos)
            text.replace(pos, 2, std::to_string(lknorm));
        WarneText(text);
        return false;
    }

    for (std::size_t i = 0; i < varNames.size() && i < varValues.size(); ++i)
        TESMO_SetVariable(session, varNames[i], varValues[i]);
    if (lknorm == 2) TESMO_SetVariable(session, "h", schneeHoehe > 1.0 ? schneeHoehe : 1.0);
    if (lknorm >= 3 && lknorm <= 5) TESMO_SetVariable(session, "psi2_kran", psi2_kran);
    TESMO_SetVariable(session, "GInfFactor", GInfFactor);

    for (int check = 0; check < NumChecks(lknorm); ++check) {
        const int sw = CheckSwitchForCheck(lknorm, check);
        const bool on = sw == kAccidentalSwitch ? (checkSwitches[1] && accidentalPresent) || checkSwitches[2]
                                                : checkSwitches[static_cast<std::size_t>(sw)];
        TESMO_EnableNachweis(session, check, on ? 1 : 0);
    }

    if (!TESMO_Calc(session)) {
        results.clear();
        WarneText(Translate("Die Lastkombinationen konnten nicht erzeugt werden:") + "\n" +
                  TESMO_GetLastError(session));
        return false;
    }

    std::vector<LKKombination> erzeugt;
    const int n = TESMO_GetNumOfKombi(session);
    for (int i = 0; i < n; ++i) {
        LKKombination k;
        k.art = TESMO_GetKombiTypStr(session, i);
        k.regel = TESMO_GetKombiStr(session, i);
        k.regelUser = k.regel;
        if (modus != 3) k.regelUser = PutInSlotNames(k.regel, slotName);
        erzeugt.push_back(std::move(k));
    }

    // Field by field: only over load cases (mode 3); the actions of modes 1 and 2 are one load case each.
    const std::vector<LKFeldweiseEinwirkung> teilen =
        modus == 3 ? FeldweiseEinwirkungen(*this) : std::vector<LKFeldweiseEinwirkung>{};
    if (!teilen.empty()) {
        LKFeldweiseErgebnis f = TeileFeldweiseAuf(erzeugt, teilen);
        if (!f.zuVieleLastfaelle.empty()) {
            std::string text;
            for (const LKFeldweiseEinwirkung& a : f.zuVieleLastfaelle) {
                std::string t = Translate(
                    "Die Einwirkung %s hat %d Lastfälle; feldweise aufgeteilt (jede Auswahl der Felder) "
                    "werden höchstens %m Lastfälle einer Einwirkung.");
                t = ReplaceFirst(t, "%s", std::to_string(a.einw));
                t = ReplaceFirst(t, "%d", std::to_string(a.lastfaelle.size()));
                t = ReplaceFirst(t, "%m", std::to_string(kFeldweiseHoechstensLastfaelle));
                text += t + "\n";
            }
            std::string bitte = Translate(
                "Es wurden keine Lastkombinationen erzeugt. Bitte die Felder der Einwirkung zu höchstens %m "
                "Lastfällen zusammenfassen oder bei ihr \"Last nicht feldweise aufteilen\" setzen (dann "
                "wirken ihre Lastfälle stets zusammen).");
            WarneText(text + ReplaceFirst(bitte, "%m", std::to_string(kFeldweiseHoechstensLastfaelle)));
            GibKombinationenZurueck(session, results);
            return false;
        }
        if (f.zuViele) {
            std::string namen;
            for (const LKFeldweiseEinwirkung& a : teilen)
                namen += (namen.empty() ? "" : ", ") + std::to_string(a.einw);
            std::string text = Translate(
                "Die feldweise Aufteilung der Einwirkungen %s ergäbe mehr als %d Lastkombinationen. Es "
                "wurden "
                "keine Lastkombinationen erzeugt. Bitte bei einer Einwirkung \"Last nicht feldweise "
                "aufteilen\" setzen oder ihre Lastfälle zusammenfassen.");
            text = ReplaceFirst(text, "%s", namen);
            text = ReplaceFirst(text, "%d", std::to_string(kHoechsteLastkombinationen));
            WarneText(text);
            // The rules protocol lists the combinations the position keeps.
            GibKombinationenZurueck(session, results);
            return false;
        }
        erzeugt = std::move(f.kombinationen);
        GibKombinationenZurueck(session, erzeugt);
    }
    results = std::move(erzeugt);
    return true;
}

void CLKData::SchreibeProtokolle() {
    if (!modified || !owner) return;
    const QXDOM_HANDLE root = QXDOM_GetRootElement(owner->GetLKDocument());
    if (!root) return;
    // Each run writes into a folder of its own, so a protocol left over from an
    // earlier run can never be taken for this one.
    os::PrivateTempFolder folder("kelf_lk");
    if (!folder.valid()) {
        WarneText(Translate("Die Protokolle der Lastkombinationen konnten nicht geschrieben werden:") + "\n" +
                  folder.error());
        return;
    }
    auto rtfFiles = [&]() {
        QXDOM_HANDLE rtf = QXDOM_FindFirstChild(root, "rtfFiles");
        return rtf ? rtf : QXDOM_AddChildElement(root, "rtfFiles");
    };
    auto store = [&](bool gammaPsi, const std::string& configured, const char* fallback, const char* attr) {
        std::filesystem::path name = std::filesystem::path(configured).filename();
        if (name.empty() || name == "." || name == "..") name = fallback;
        const std::filesystem::path path = folder.path() / name;
        std::error_code ec;
        bool ok = TESMO_Protokoll(session, gammaPsi ? 1 : 0, gammaPsi ? 0 : 1, path.string()) &&
                  std::filesystem::is_regular_file(path, ec);
        const QXDOM_HANDLE rtf = rtfFiles();
        if (ok) ok = QXDOM_StoreFileInAttr(rtf, attr, path.string(), 1) != 0;
        if (!ok) {
            QXDOM_DeleteAttr(rtf, attr);
            WarneText(Translate("Das Protokoll der Lastkombinationen konnte nicht gespeichert werden.") +
                      "\n" + TESMO_GetLastError(session));
        }
        std::filesystem::remove(path, ec);
    };

    if (writeGammaPsiProtocol)
        store(true, gammaPsiProtocolPath, "TESMO_GammaPsi.rtf", "lastueberlagerung_gammaPsi");
    if (writeRulesProtocol) {
        bool rulesOk = true;
        if (userRules) {
            TESMO_SetNumOfKombi(session, static_cast<int>(results.size()));
            for (std::size_t i = 0; i < results.size(); ++i) {
                if (!TESMO_SetKombiStr(session, static_cast<int>(i), results[i].regel)) rulesOk = false;
                TESMO_SetKombiTypStr(session, static_cast<int>(i), results[i].art);
            }
        }
        if (rulesOk) {
            store(false, rulesProtocolPath, "TESMO_KombRegeln.rtf", "lastueberlagerung_kombRegeln");
        } else {
            QXDOM_DeleteAttr(rtfFiles(), "lastueberlagerung_kombRegeln");
            WarneText(Translate("Das Protokoll der Kombinationsregeln wurde nicht geschrieben:") + "\n" +
                      TESMO_GetLastError(session));
        }
    }
}

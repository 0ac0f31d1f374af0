#include "common/loadcomb/lk_data.h"

#include <algorithm>
#include <utility>

#include "common/loadcomb/lk_kategorien.h"
#include "common/tesmo/tesmo_catalogue.h"
#include "platform/qxdom/attr_fields.h"
#include "platform/tramo/tramo.h"

namespace {

constexpr const char* kNormNames[CLKData::kNumNormen] = {"DIN 1055-100", "DIN 18800", "SIA 260:2003",
                                                         "EC",           "EC_NAD",    "EC_NAF"};

// The attributes of an "einwirkung" element.
template <class Io, class E>
void EinwirkungFelder(Io&& io, E& a) {
    io.Int("einw", a.einw);
    io.String("title", a.title);
    io.String("lastfaelle", a.lastfaelle);
    io.Int("indexGruppe", a.indexGruppe);
    io.Int("indexGruppeHHHH", a.indexGruppeHHHH);
    io.Int("indexKategorie", a.indexKategorie);
    io.Int("indexKLED", a.indexKLED);
    io.Int("einwNichtAufteilen", a.einwNichtAufteilen);
    io.Int("lastfallMax", a.lastfallMax);
    io.Int("lastfallMin", a.lastfallMin);
    io.Int("alternativgruppe", a.alternativgruppe);
    io.String("desc", a.desc);
    io.Int("readonly", a.readonly);
    io.Int("maxmin", a.maxmin);
    io.Int("indexLuda", a.indexLuda);
}

// Variable actions carry a category of the code's list; the other groups have no choice of it.
bool Veraenderlich(const LKEinwirkung& a) {
    return a.indexGruppeHHHH == 1 || a.indexGruppeHHHH == 2;
}

// The category's name in the code's list, for messages.
std::string KategorieName(int code, int kategorie) {
    const tesmo::Code* c = tesmo::FindCode(CLKData::NormName(code));
    if (c == nullptr || kategorie < 0) return "Kategorie " + std::to_string(kategorie);
    for (const tesmo::Group& g : c->groups)
        if (g.kind == tesmo::kVariable && g.categories != nullptr &&
            kategorie < static_cast<int>(g.categories->size()))
            return (*g.categories)[static_cast<std::size_t>(kategorie)].name;
    return "Kategorie " + std::to_string(kategorie);
}

std::string Translate(std::string_view text) {
    return TRAMO_Translate("Vomo Eingabe", "morv_i_common", "LKDlg", text);
}

std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value) {
    for (std::size_t pos = text.find(mark); pos != std::string::npos;
         pos = text.find(mark, pos + value.size()))
        text.replace(pos, mark.size(), value);
    return text;
}

std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : std::string();
}

bool GetBool(QXDOM_HANDLE e, const char* name, bool def) {
    return QXDOM_GetIntWithDefault(e, name, def ? 1 : 0) != 0;
}

}  // namespace

const std::array<CLKData::SafetyFactor, 25>& CLKData::SafetyFactors() {
    static const std::array<SafetyFactor, 25> kFactors = {{
        {"gamma_g_guenstig", &CLKData::gamma_g_guenstig},
        {"gamma_g_unguenstig", &CLKData::gamma_g_unguenstig},
        {"gamma_q_guenstig", &CLKData::gamma_q_guenstig},
        {"gamma_q_unguenstig", &CLKData::gamma_q_unguenstig},
        {"gamma_g_sup", &CLKData::gamma_g_sup},
        {"gamma_g_inf", &CLKData::gamma_g_inf},
        {"gamma_a", &CLKData::gamma_a},
        {"gamma_g_stb1", &CLKData::gamma_g_stb1},
        {"gamma_g_stb2", &CLKData::gamma_g_stb2},
        {"gamma_g_stb3", &CLKData::gamma_g_stb3},
        {"gamma_g_dst1", &CLKData::gamma_g_dst1},
        {"gamma_g_dst2", &CLKData::gamma_g_dst2},
        {"gamma_g_dst3", &CLKData::gamma_g_dst3},
        {"gamma_q_dst1", &CLKData::gamma_q_dst1},
        {"gamma_q_dst2", &CLKData::gamma_q_dst2},
        {"gamma_q_dst3", &CLKData::gamma_q_dst3},
        {"gamma_g_1", &CLKData::gamma_g_1},
        {"gamma_g_2", &CLKData::gamma_g_2},
        {"gamma_g_3", &CLKData::gamma_g_3},
        {"gamma_q_1", &CLKData::gamma_q_1},
        {"gamma_q_2", &CLKData::gamma_q_2},
        {"gamma_q_3", &CLKData::gamma_q_3},
        {"gamma_e0g_1", &CLKData::gamma_e0g_1},
        {"gamma_e0g_2", &CLKData::gamma_e0g_2},
        {"gamma_e0g_3", &CLKData::gamma_e0g_3},
    }};
    return kFactors;
}

const char* CLKData::NormName(int code) {
    return code >= 0 && code < kNumNormen ? kNormNames[code] : "";
}

CLKData::CLKData() : session(TESMO_StartSession()) {
    // The initial code's factors, so that no factor is undefined before the
    // owner sets its code.
    TESMO_SetNorm(session, NormName(lknorm));
    SetGeneratorVariables();
    FetchFactors();
}

CLKData::~CLKData() {
    TESMO_CloseSession(session);
}

CLKData::CLKData(const CLKData& other) : session(TESMO_StartSession()) {
    *this = other;
}

CLKData& CLKData::operator=(const CLKData& other) {
    if (this == &other) return *this;
    const TESMO_SESSION own = session;
    varNames = other.varNames;
    varValues = other.varValues;
    owner = other.owner;
    lknorm = other.lknorm;
    modus = other.modus;
    version = other.version;
    normAngegeben_ = other.normAngegeben_;
    modified = other.modified;
    useLoadCases = other.useLoadCases;
    showKled = other.showKled;
    showNotSplit = other.showNotSplit;
    showCategory = other.showCategory;
    mitAlternativLasten = other.mitAlternativLasten;
    mitAlternativGruppen = other.mitAlternativGruppen;
    numAlternativeGroups = other.numAlternativeGroups;
    showGroupKind5 = other.showGroupKind5;
    showGroupKind6 = other.showGroupKind6;
    locked = other.locked;
    showRulesButton = other.showRulesButton;
    userRules = other.userRules;
    writeGammaPsiProtocol = other.writeGammaPsiProtocol;
    writeRulesProtocol = other.writeRulesProtocol;
    showGammaInfOption = other.showGammaInfOption;
    nachweisMitGammaInf = other.nachweisMitGammaInf;
    checkSwitches = other.checkSwitches;
    gammaPsiProtocolPath = other.gammaPsiProtocolPath;
    rulesProtocolPath = other.rulesProtocolPath;
    schneeHoehe = other.schneeHoehe;
    psi2_kran = other.psi2_kran;
    GInfFactor = other.GInfFactor;
    loadCaseTexts = other.loadCaseTexts;
    groupMap = other.groupMap;
    lastfaelle = other.lastfaelle;
    einwirkungen = other.einwirkungen;
    results = other.results;
    beiwerte = other.beiwerte;
    for (const SafetyFactor& f : SafetyFactors()) this->*f.member = other.*f.member;
    session = own;
    // The own session must list the groups and categories of the copied code.
    const std::string code = TESMO_GetNorm(other.session);
    if (!code.empty()) TESMO_SetNorm(session, code);
    SetGeneratorVariables();
    return *this;
}

void CLKData::Warne(const std::string& germanText, int number, bool withNumber) const {
    std::string text = Translate(germanText);
    if (withNumber) text = ReplaceAll(text, "%d", std::to_string(number));
    WarneText(std::move(text));
}

void CLKData::WarneText(std::string text, MeldungsArt art) const {
    PositionsMeldung meldung{art, std::move(text)};
    if (melde)
        melde(meldung);
    else
        meldungen_.push_back(std::move(meldung));
}

std::vector<PositionsMeldung> CLKData::NimmMeldungen() {
    return std::exchange(meldungen_, {});
}

void CLKData::SetGeneratorVariables() {
    for (std::size_t i = 0; i < varNames.size() && i < varValues.size(); ++i)
        TESMO_SetVariable(session, varNames[i], varValues[i]);
    TESMO_SetVariable(session, "h", schneeHoehe > 1.0 ? schneeHoehe : 1.0);
    TESMO_SetVariable(session, "psi2_kran", psi2_kran);
    TESMO_SetVariable(session, "GInfFactor", GInfFactor);
}

// ---- document form -------------------------------------------------------------

void CLKData::ReadData(QXDOM_HANDLE parent) {
    if (!parent) return;
    lknorm = 1;
    const QXDOM_HANDLE lu = QXDOM_FindFirstChild(parent, "lastUeberlagerung");
    if (!lu) return;

    modus = QXDOM_GetInt(lu, "modus");
    lknorm = QXDOM_GetIntWithDefault(lu, "lknorm", 0);
    version = QXDOM_GetIntWithDefault(lu, "version", 0);
    nachweisMitGammaInf = GetBool(lu, "nachweisMitGammaInf", true);
    mitAlternativLasten = GetBool(lu, "mitAlternativLasten", mitAlternativLasten);
    mitAlternativGruppen = GetBool(lu, "mitAlternativGruppen", mitAlternativGruppen);
    schneeHoehe = QXDOM_GetDouble(lu, "schneeHoehe");
    psi2_kran = QXDOM_GetDoubleWithDefault(lu, "psi2_kran", 0.77);
    GInfFactor = QXDOM_GetDoubleWithDefault(lu, "GInfFactor", 1.0);

    if (const QXDOM_HANDLE sb = QXDOM_FindFirstChild(lu, "sicherheitsbeiwerte")) {
        beiwerte.clear();
        for (QXDOM_HANDLE k = QXDOM_FindFirstChild(sb, "kombinationsbeiwerte"); k;
             k = QXDOM_FindNextChild(k, "kombinationsbeiwerte"))
            beiwerte.push_back({QXDOM_GetString(k, "name"), QXDOM_GetDouble(k, "psi0"),
                                QXDOM_GetDouble(k, "psi1"), QXDOM_GetDouble(k, "psi2")});
        for (const SafetyFactor& f : SafetyFactors()) this->*f.member = QXDOM_GetDouble(sb, f.name);
    }

    lastfaelle.clear();
    const QXDOM_HANDLE lfs = QXDOM_FindFirstChild(lu, "lastfaelle");
    for (QXDOM_HANDLE l = QXDOM_FindFirstChild(lfs, "lastfall"); l; l = QXDOM_FindNextChild(l, "lastfall"))
        lastfaelle.push_back({QXDOM_GetInt(l, "lf"), QXDOM_GetInt(l, "einw")});

    einwirkungen.clear();
    std::vector<LKEinwirkung> gelesen;
    const QXDOM_HANDLE ews = QXDOM_FindFirstChild(lu, "einwirkungen");
    for (QXDOM_HANDLE e = QXDOM_FindFirstChild(ews, "einwirkung"); e;
         e = QXDOM_FindNextChild(e, "einwirkung")) {
        LKEinwirkung a;
        EinwirkungFelder(qxdom::AttrReader(e), a);
        gelesen.push_back(std::move(a));
    }
    // The old layout (15 action groups, a shorter category list, DIN numbering) was written with
    // "lknorm" but without "version"; settings written by hand as documented carry neither and
    // are in the current layout, numbered after the code of their position. A group beyond the
    // five of the current layout shows the old one all the same.
    const bool mitVersion = QXDOM_HasAttr(lu, "version") != 0;
    const bool mitNorm = QXDOM_HasAttr(lu, "lknorm") != 0;
    const bool alteGruppen = std::any_of(gelesen.begin(), gelesen.end(), [](const LKEinwirkung& a) {
        return a.indexGruppeHHHH > 4 || a.indexGruppe > 4;
    });
    const bool altesLayout = version < 1 && (mitVersion || mitNorm || alteGruppen);
    normAngegeben_ = mitNorm || altesLayout;
    for (LKEinwirkung& a : gelesen) {
        if (a.indexGruppeHHHH == 0 && a.indexGruppe > 0) a.indexGruppeHHHH = a.indexGruppe;
        if (altesLayout) {
            // Old layout: 15 action groups and a shorter category list.
            const int g = a.indexGruppeHHHH;
            int n = g;
            if (g <= 0)
                n = 0;
            else if (g <= 5)
                n = 1;
            else if (g <= 12)
                n = 2;
            else if (g == 13)
                n = 3;
            else if (g == 14)
                n = 4;
            a.indexGruppeHHHH = n;
            if (mitAlternativLasten) {
                a.indexGruppe = n;
            } else {
                switch (n) {
                    case 0:
                        a.indexGruppe = 0;
                        break;
                    case 1:
                        a.indexGruppe = 1;
                        break;
                    case 3:
                        a.indexGruppe = 2;
                        break;
                    case 4:
                        a.indexGruppe = 3;
                        break;
                    case 2:
                        WarneText(
                            "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen "
                            "Einwirkung aufgetreten");
                        break;
                    default:
                        break;
                }
            }
            if (lknorm == 1) {
                a.indexKategorie = 0;
            } else {
                static constexpr int kOld[10] = {0, 0, 1, 2, 6, 7, 8, 9, 10, 11};
                if (a.indexKategorie >= 1 && a.indexKategorie <= 9) a.indexKategorie = kOld[a.indexKategorie];
                if (n == 4) a.indexKategorie = 0;
            }
        }
        if (a.indexGruppeHHHH == 0) {
            a.indexKategorie = 0;
            a.alternativgruppe = 0;
            a.einwNichtAufteilen = false;
            a.indexKLED = 0;
        }
        einwirkungen.push_back(std::move(a));
    }
    if (einwirkungen.empty()) SetVereinfachteEinwirkungen();

    results.clear();
    const QXDOM_HANDLE rs = QXDOM_FindFirstChild(lu, "results");
    for (QXDOM_HANDLE r = QXDOM_FindFirstChild(rs, "result"); r; r = QXDOM_FindNextChild(r, "result"))
        results.push_back({QXDOM_GetString(r, "art"), QXDOM_GetString(r, "regel"),
                           QXDOM_GetString(r, "regelUser"), QXDOM_GetString(r, "desc")});
}

void CLKData::WriteData(QXDOM_HANDLE parent) {
    if (!parent || !modified) return;
    for (QXDOM_HANDLE old = QXDOM_FindFirstChild(parent, "lastUeberlagerung"); old;
         old = QXDOM_FindFirstChild(parent, "lastUeberlagerung"))
        if (!QXDOM_DeleteElement(old)) break;
    const QXDOM_HANDLE lu = QXDOM_AddChildElement(parent, "lastUeberlagerung");
    if (!lu) return;

    QXDOM_SetInt(lu, "modus", modus);
    QXDOM_SetInt(lu, "lknorm", lknorm);
    QXDOM_SetInt(lu, "version", 2);
    QXDOM_SetInt(lu, "nachweisMitGammaInf", nachweisMitGammaInf ? 1 : 0);
    QXDOM_SetInt(lu, "mitAlternativLasten", mitAlternativLasten ? 1 : 0);
    QXDOM_SetInt(lu, "mitAlternativGruppen", mitAlternativGruppen ? 1 : 0);
    QXDOM_SetDouble(lu, "schneeHoehe", schneeHoehe);
    QXDOM_SetDouble(lu, "psi2_kran", psi2_kran);
    QXDOM_SetDouble(lu, "GInfFactor", GInfFactor);

    if (lknorm == 2) TESMO_SetVariable(session, "h", schneeHoehe > 1.0 ? schneeHoehe : 1.0);
    if (lknorm >= 3 && lknorm <= 5) TESMO_SetVariable(session, "psi2_kran", psi2_kran);

    std::vector<std::string> titles;
    GetEinwirkungTitel(titles);
    for (std::size_t i = 0; i < einwirkungen.size() && i < titles.size(); ++i)
        einwirkungen[i].title = titles[i];

    UpdateBeiwerte();

    QXDOM_HANDLE sb = QXDOM_FindFirstChild(lu, "sicherheitsbeiwerte");
    if (!sb) sb = QXDOM_AddChildElement(lu, "sicherheitsbeiwerte");
    for (const LKBeiwert& b : beiwerte) {
        const QXDOM_HANDLE k = QXDOM_AddChildElement(sb, "kombinationsbeiwerte");
        QXDOM_SetString(k, "name", b.name);
        QXDOM_SetDouble(k, "psi0", b.psi0);
        QXDOM_SetDouble(k, "psi1", b.psi1);
        QXDOM_SetDouble(k, "psi2", b.psi2);
    }
    for (const SafetyFactor& f : SafetyFactors()) QXDOM_SetDouble(sb, f.name, this->*f.member);

    std::vector<std::string> groups;
    GetLastGruppen(groups);
    for (LKEinwirkung& a : einwirkungen) {
        const std::string groupName = At(groups, a.indexGruppe);
        std::string text;
        if (a.indexKategorie >= 0 && modus != 1 && !groupName.empty()) {
            std::vector<std::string> cats;
            GetLastKategorien(groupName, cats);
            text = At(cats, a.indexKategorie);
        }
        if (text.empty()) {
            if (a.indexGruppeHHHH == 0 || a.indexGruppeHHHH == 4)
                text = "ständig";
            else if (a.indexGruppeHHHH == 1 || a.indexGruppeHHHH == 2)
                text = "veränderlich";
            else if (a.indexGruppeHHHH == 3)
                text = "außergewöhnlich";
        }
        a.desc = text.empty() ? std::to_string(a.einw) : std::to_string(a.einw) + ": " + text;
    }

    QXDOM_HANDLE lfs = 0;
    for (const LKLastfall& l : lastfaelle) {
        if (l.lf <= 0 || l.einw <= 0) continue;
        if (!lfs) lfs = QXDOM_AddChildElement(lu, "lastfaelle");
        const QXDOM_HANDLE e = QXDOM_AddChildElement(lfs, "lastfall");
        QXDOM_SetInt(e, "lf", l.lf);
        QXDOM_SetInt(e, "einw", l.einw);
    }

    QXDOM_HANDLE ews = 0;
    if (!einwirkungen.empty()) ews = QXDOM_AddChildElement(lu, "einwirkungen");
    for (LKEinwirkung& a : einwirkungen) {
        if (a.einw <= 0) continue;
        if (a.alternativgruppe < 1) a.alternativgruppe = 0;
        EinwirkungFelder(qxdom::AttrWriter(QXDOM_AddChildElement(ews, "einwirkung")), a);
    }

    const QXDOM_HANDLE rs = QXDOM_AddChildElement(lu, "results");
    for (const LKKombination& k : results) {
        const QXDOM_HANDLE r = QXDOM_AddChildElement(rs, "result");
        QXDOM_SetString(r, "art", k.art);
        QXDOM_SetString(r, "regel", k.regel);
        QXDOM_SetString(r, "regelUser", k.regelUser);
        if (!k.desc.empty()) QXDOM_SetString(r, "desc", k.desc);
    }
}

// ---- settings ------------------------------------------------------------------

void CLKData::SetModus(int m) {
    if (m < 1 || m > 3) Warne("CLKData::SetModus unzulässiger Modus vorgegeben");
    modus = m;
}

std::optional<int> CLKData::KategorieUnter(const LKEinwirkung& a, int code) const {
    if (code == lknorm) return a.indexKategorie;
    const std::optional<lk::Bedeutung> b = lk::BedeutungDerKategorie(lknorm, a.indexKategorie, schneeHoehe);
    if (!b) return std::nullopt;
    return lk::KategorieDerBedeutung(code, *b, schneeHoehe);
}

std::vector<std::string> CLKData::NormwechselHindernisse(int code) const {
    std::vector<std::string> zeilen;
    if (code == lknorm) return zeilen;
    for (const LKEinwirkung& a : einwirkungen) {
        if (a.einw <= 0 || !Veraenderlich(a) || KategorieUnter(a, code)) continue;
        const std::optional<lk::Bedeutung> b =
            lk::BedeutungDerKategorie(lknorm, a.indexKategorie, schneeHoehe);
        std::string zeile =
            ReplaceAll(ReplaceAll(Translate("Einwirkung %d (%s): "), "%d", std::to_string(a.einw)), "%s",
                       KategorieName(lknorm, a.indexKategorie));
        if (code == 2 && (b == lk::Bedeutung::SchneeBis1000 || b == lk::Bedeutung::SchneeUeber1000))
            zeile += ReplaceAll(Translate("SIA 260 ordnet Schnee nach der Höhe über NN ein, und die Höhe von "
                                          "%s m liegt auf der anderen Seite von 1000 m"),
                                "%s", std::to_string(static_cast<long long>(schneeHoehe)));
        else
            zeile += ReplaceAll(Translate("keine Entsprechung in %s"), "%s", lk::NormText(code));
        zeilen.push_back(std::move(zeile));
    }
    return zeilen;
}

bool CLKData::SetNorm(int code) {
    // Settings that did not say in which code they number their categories take the first code
    // they are given, their position's: nothing to convert.
    if (!normAngegeben_) lknorm = code;
    if (const std::vector<std::string> hindernisse = NormwechselHindernisse(code); !hindernisse.empty()) {
        std::string text =
            Translate("Die Kombinationsnorm kann nicht von %s auf %s umgestellt werden; es bleibt bei %s:");
        for (const std::string& wert : {lk::NormText(lknorm), lk::NormText(code), lk::NormText(lknorm)})
            if (const std::size_t pos = text.find("%s"); pos != std::string::npos) text.replace(pos, 2, wert);
        for (const std::string& z : hindernisse) text += "\n" + z;
        text +=
            "\n" + Translate("Bitte diesen Einwirkungen eine Kategorie geben, die es in beiden Normen gibt.");
        WarneText(std::move(text), MeldungsArt::Fehler);
        return false;
    }
    for (LKEinwirkung& a : einwirkungen)
        if (a.einw > 0 && Veraenderlich(a))
            if (const std::optional<int> k = KategorieUnter(a, code)) a.indexKategorie = *k;
    lknorm = code;
    normAngegeben_ = true;
    modified = true;
    if (code >= 0 && code < kNumNormen) TESMO_SetNorm(session, kNormNames[code]);
    return true;
}

void CLKData::UpdateEinwirkungenAusLastfaelle() {
    loadCaseTexts.clear();
    for (const LKLastfall& l : lastfaelle) {
        if (l.einw < 0) continue;  // a negative action number names no action
        if (loadCaseTexts.size() < static_cast<std::size_t>(l.einw) + 1) loadCaseTexts.resize(l.einw + 1);
        std::string& t = loadCaseTexts[static_cast<std::size_t>(l.einw)];
        if (!t.empty()) t += ", ";
        t += std::to_string(l.lf) + " ";
    }
    for (std::size_t n = 1; n < loadCaseTexts.size(); ++n) {
        auto it = std::find_if(einwirkungen.begin(), einwirkungen.end(),
                               [&](const LKEinwirkung& a) { return a.einw == static_cast<int>(n); });
        if (it != einwirkungen.end()) {
            it->lastfaelle = loadCaseTexts[n];
        } else {
            LKEinwirkung a;
            a.einw = static_cast<int>(n);
            a.lastfaelle = loadCaseTexts[n];
            einwirkungen.push_back(a);
        }
    }
    if (useLoadCases) {
        std::erase_if(einwirkungen, [&](const LKEinwirkung& a) {
            return std::none_of(lastfaelle.begin(), lastfaelle.end(),
                                [&](const LKLastfall& l) { return l.einw == a.einw; });
        });
    }
}

bool CLKData::SetVereinfachteEinwirkungen() {
    if (modus != 1 && !einwirkungen.empty()) return false;
    for (const LKLastfall& l : lastfaelle)
        if (l.einw > 3) {
            Warne(
                "vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 "
                "vorhanden");
            return false;
        }
    einwirkungen.clear();
    LKEinwirkung g;
    g.einw = 1;
    LKEinwirkung q;
    q.einw = 2;
    q.indexGruppe = 1;
    q.indexGruppeHHHH = 1;
    q.indexKLED = 2;
    LKEinwirkung s;
    s.einw = 3;
    s.indexGruppe = 1;
    s.indexGruppeHHHH = 1;
    s.indexKategorie = 6;
    s.indexKLED = 3;
    s.einwNichtAufteilen = true;
    einwirkungen = {g, q, s};
    UpdateEinwirkungenAusLastfaelle();
    return true;
}

bool CLKData::PruefeDoppelteEinwirkungen() const {
    for (std::size_t i = 0; i < einwirkungen.size(); ++i) {
        if (einwirkungen[i].einw <= 0) continue;
        for (std::size_t j = i + 1; j < einwirkungen.size(); ++j)
            if (einwirkungen[j].einw == einwirkungen[i].einw) {
                Warne("Einwirkung %d ist mehrfach definiert worden", einwirkungen[i].einw, true);
                return false;
            }
    }
    return true;
}

int CLKData::GetLastGruppen(std::vector<std::string>& out) {
    out.clear();
    groupMap.clear();
    const int n = TESMO_GetNumOfLastGruppen(session);
    for (int i = 0; i < n; ++i) {
        const std::string name = TESMO_GetLastGruppe(session, i);
        const int kind = TESMO_GetLastGruppeType(session, i);
        if (kind == 2 && !mitAlternativLasten) continue;
        if (kind == 5 && !showGroupKind5) continue;
        if (kind == 6 && !showGroupKind6) continue;
        if (modus == 1 && (kind == 2 || kind == 3 || kind == 4)) continue;
        if (name.empty()) continue;
        out.push_back(name);
        groupMap.push_back(i);
    }
    return n;
}

void CLKData::GetLastKategorien(const std::string& group, std::vector<std::string>& out) {
    out.clear();
    TESMO_SetLastGruppe(session, group);
    const int n = TESMO_GetNumOfLastKat(session);
    for (int i = 0; i < n; ++i) out.push_back(TESMO_GetLastKat(session, i));
}

void CLKData::GetKLEDListe(std::vector<std::string>& out) {
    out = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
}

void CLKData::GetEinwirkungTitel(std::vector<std::string>& out) {
    out.clear();
    std::vector<std::string> groups;
    GetLastGruppen(groups);
    for (const LKEinwirkung& a : einwirkungen) {
        const std::string group = At(groups, a.indexGruppe);
        std::string category;
        if (!group.empty() && a.indexKategorie != 0 && modus != 1) {
            std::vector<std::string> cats;
            GetLastKategorien(group, cats);
            category = At(cats, a.indexKategorie);
        }
        std::string title =
            std::to_string(a.einw) + ": " + (group.empty() ? std::string() : Translate(group));
        if (!category.empty()) title += ", " + Translate(category);
        out.push_back(std::move(title));
    }
}

int CLKData::GetDefaultKLED(int groupIndex, int category) {
    if (lknorm == 1 || category >= TESMO_GetNumOfLastKat(session) || groupIndex == 0 || groupIndex == 4)
        return 0;
    if (groupIndex == 3) return 4;
    if (lknorm == 0 || lknorm == 2 || lknorm == 4 || lknorm == 5) {
        if (category == 2) return 1;
        if (category == 3 || category == 5 || category == 6 || category == 7) return 3;
    }
    if (lknorm == 3 && (category == 8 || category == 11)) return 3;
    return 2;
}

bool CLKData::GetDefaultNichtAufteilen(int category) {
    if (lknorm == 1 || category >= TESMO_GetNumOfLastKat(session)) return false;
    if (category == 8 && lknorm == 3) return true;
    if (category == 6 && (lknorm == 0 || lknorm == 2 || lknorm == 4)) return true;
    return false;
}

void CLKData::FetchFactors() {
    beiwerte.clear();
    const int n = TESMO_GetNumOfLastGruppen(session);
    for (int g = 0; g < n; ++g) {
        if (TESMO_GetLastGruppeType(session, g) != 1) continue;
        TESMO_SetLastGruppe(session, TESMO_GetLastGruppe(session, g));
        const int nk = TESMO_GetNumOfLastKat(session);
        for (int k = 0; k < nk; ++k) {
            double psi[3] = {0.0, 0.0, 0.0};
            TESMO_GetPsi(session, g, k, psi);
            beiwerte.push_back({TESMO_GetLastKat(session, k), psi[0], psi[1], psi[2]});
        }
        break;
    }
    double out[2];
    auto pair = [&](int kind, int situation, double* inf, double* sup) {
        TESMO_GetGamma(session, kind, situation, out);
        if (inf) *inf = out[0];
        if (sup) *sup = out[1];
    };
    pair(0, 0, &gamma_g_guenstig, &gamma_g_unguenstig);
    pair(1, 0, &gamma_q_guenstig, &gamma_q_unguenstig);
    pair(0, 6, &gamma_g_inf, &gamma_g_sup);
    pair(3, 1, &gamma_a, nullptr);
    pair(0, 6, &gamma_g_stb1, &gamma_g_dst1);
    pair(0, 7, &gamma_g_stb2, &gamma_g_dst2);
    pair(0, 8, &gamma_g_stb3, &gamma_g_dst3);
    pair(1, 6, nullptr, &gamma_q_dst1);
    pair(1, 7, nullptr, &gamma_q_dst2);
    pair(1, 8, nullptr, &gamma_q_dst3);
    pair(0, 9, nullptr, &gamma_g_1);
    pair(0, 10, nullptr, &gamma_g_2);
    pair(0, 11, nullptr, &gamma_g_3);
    pair(1, 9, nullptr, &gamma_q_1);
    pair(1, 10, nullptr, &gamma_q_2);
    pair(1, 11, nullptr, &gamma_q_3);
    gamma_e0g_1 = 1.2;
    gamma_e0g_2 = 1.1;
    gamma_e0g_3 = 1.0;
}

void CLKData::UpdateBeiwerte() {
    beiwerte.clear();
    SetNorm(lknorm);
    TESMO_SetVariable(session, "GInfFactor", GInfFactor);
    FetchFactors();
}

std::string CLKData::GetLastfallText(int action) const {
    return action > 0 && action < static_cast<int>(loadCaseTexts.size())
               ? loadCaseTexts[static_cast<std::size_t>(action)]
               : std::string();
}

LKEinwirkung CLKData::GetEinwirkung(int action) const {
    for (const LKEinwirkung& a : einwirkungen)
        if (a.einw == action) return a;
    return {};
}

int CLKData::GetGruppenIndex(int entry) const {
    return entry >= 0 && entry < static_cast<int>(groupMap.size()) ? groupMap[static_cast<std::size_t>(entry)]
                                                                   : -1;
}

int CLKData::GetGruppenEintrag(int groupIndex) const {
    if (groupIndex < 0) return -1;
    for (std::size_t i = 0; i < groupMap.size(); ++i)
        if (groupMap[i] == groupIndex) return static_cast<int>(i);
    return -1;
}

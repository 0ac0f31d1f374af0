#pragma once
// Load-combination generator: sessions that receive a combination code, actions
// (Einwirkungen) with their load cases, variables and check switches, and return
// the combinations with their factors as formula and type texts, and RTF
// protocols of the factors and rules.
//
// Codes: "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC" (EN 1990 with the
// recommended values), "EC_NAD" (German annex), "EC_NAF" (French annex). Their
// action groups, categories, psi and gamma values are listed in tesmo_catalogue.cpp
// with their tables (EN 1990 Tables A1.1, A1.2(A), A1.2(B), A1.3; DIN EN 1990/NA
// Table NA.A.1.1; DIN 1055-100 Tables A.2, A.3; SIA 260 Tables 1, 2; DIN 1054
// for the soil checks).
//
// Actions. An action has a kind (its group index): 0 permanent, 1 variable,
// 2 variable whose load cases exclude each other, 3 accidental, 4 prestress.
//  - Permanent: all its load cases act together with gammaG,sup; when the action
//    was defined with the favourable flag, every combination is also formed with
//    it at gammaG,inf (EN 1990, 6.4.3.1 and Table A1.2(B) Note 3: each permanent
//    action is favourable or unfavourable as a whole). Prestress takes 1.0
//    (EN 1992-1-1, 2.4.2.2: gammaP,fav = 1.0).
//  - Variable of kind 1: all its load cases act together; of kind 2: one of its
//    load cases at a time. Every variable action is in turn leading (where the
//    rule has a leading action), accompanying or absent: a favourable variable
//    action is thereby left out (gammaQ,inf = 0, EN 1990 Table A1.2(B)), and the
//    permanent actions alone form a combination of every rule.
//  - Accidental: one of its load cases at a time, only in accidental combinations
//    (EN 1990, 6.4.3.3: one accidental action per combination).
//  - Alternative groups (TESMO_SetAlternativGruppe): of the actions that share a
//    group number > 0, at most one takes part in a combination; a leading action
//    excludes the other members of its group.
//
// Rules per check number (the types are the texts the callers classify by):
//  EC, EC_NAD, EC_NAF:
//   0 "Ed"       EN 1990 Eq. (6.10): Σ γG·Gk + γP·P + γQ,1·Qk,1 + Σ γQ·ψ0,i·Qk,i
//                (all three choose 6.10 over 6.10a/b; γG,sup 1.35, γG,inf 1.00, γQ 1.50)
//   1 "Ed,A"     EN 1990 Eq. (6.11b) with ψ1,1: Σ Gk + P + Ad + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i
//   2 "Ed,perm"  EN 1990 Eq. (6.16b): Σ Gk + P + Σ ψ2,i·Qk,i
//   3 "Ed,frequ" EN 1990 Eq. (6.15b): Σ Gk + P + ψ1,1·Qk,1 + Σ ψ2,i·Qk,i
//   4 "Ed,rel r" infrequent after EN 1990 A2.4.1: Σ Gk + P + Qk,1 + Σ ψ1,i·Qk,i
//                (no ψ1,infq exists for buildings; 1.0 bounds it from above)
//   5 "Ed,rare"  EN 1990 Eq. (6.14b): Σ Gk + P + Qk,1 + Σ ψ0,i·Qk,i
//   "GZ 2"       characteristic combination for the soil: check 14 (EC_NAD, EC_NAF),
//                13 (EC)
//   "STR,GEO 1"  Eq. (6.10) with the soil factors of situation BS-P: check 15
//                (EC_NAD, EC_NAF), 14 (EC) (EC_NAD: DIN 1054:2010 Table A 2.1;
//                EC, EC_NAF: EN 1997-1 Table A.3, set A1)
//  DIN 1055-100: as EC_NAD with the clauses 9.4 (ULS) and 10.4 (SLS) of DIN 1055-100,
//   14 "GZ 2" (DIN 1054:2005, characteristic combination), 15 "GZ 1B1" (DIN 1054:2005
//   Table 2, GZ 1B, Lastfall 1, with the rule of DIN 1055-100, 9.4).
//  SIA 260:2003:
//   0 "Ed"       Eq. (16): γG·Gk + γP·P + γQ,1·Qk,1 + Σ ψ0,i·Qk,i (accompanying
//                actions without γQ; Table 1 Typ 2: γG,sup 1.35, γG,inf 0.80, γQ 1.50)
//   1 "Ed,A"     Eq. (17): Gk + P + Ad + Σ ψ2,i·Qk,i
//   2 "Ed,perm", 3 "Ed,frequ", 4 "Ed,rare" (4.4.4), 13 "GZ 2", 14 "STR,GEO 1" (Typ 2)
//  DIN 18800:
//   0 "Ed"       DIN 18800-1, 7.2.2: basic combination 1 (G·γF + Σ 1.5·0.9·Qi) and
//                basic combination 2 (G·γF + 1.5·Qi, each Qi in turn); γF,G 1.35 / 1.0
//   1 "Ed,A"     G + Σ Qi + FA with γF = 1.0
//   2 "Ed,rare"  serviceability, γF = 1.0; 3 "GZ 2", 5 "GZ 1B1" (DIN 1054:2005)
//  The soil checks sit at the check numbers the load-combination settings reach
//  with their two bedding switches. Check numbers not listed form nothing.
//
// Order (stable from run to run): checks ascending, the rules of a check in
// turn, accidental load cases ascending; then the permanent actions alone, then
// each variable action as leading action in definition order (its load cases
// ascending); for each, the accompanying actions all present first, then with
// actions left out, counting down with the first-defined action as the highest
// digit (an alternative group is one digit: its members in turn, then none);
// permanent variants innermost (γG,sup before γG,inf, first action highest).
// A rule without a leading action walks the accompanying actions the same way.
// Identical combinations of one type are formed once (the first one stays).
//
// Variables: "h" (SIA 260 snow, m above sea level; ψ1/ψ2 of snow 0.2/0 up to
// 1000 m, 0.5/0.2 above), "psi2_kran" (ψ2 of crane loads, EN 1991-3 Table A.2),
// "GInfFactor" (multiplies γG,sup of the persistent situation; 10/9 turns 1.35
// into 1.5). Other names are kept and listed in the protocol.
//
// Formula texts: "f*(n)" terms joined by "+", one per load case n (1-based) in
// ascending order, factors with a decimal comma and 2 to 4 decimals
// ("1,35*(1)+1,50*(3)+1,05*(4)"); a load case of factor 0 is left out. Neither
// the length of a formula nor the number of load cases is limited.
//
// Every call takes the session first; an unknown or closed session does nothing
// and returns 0 / "". Calls that can fail return 1 on success and 0 on failure
// with TESMO_GetLastError explaining it (German text). Nothing here shows a
// message. Thread-safe (one lock for all sessions).

#include <cstdint>
#include <string>
#include <string_view>

using TESMO_SESSION = std::uint32_t;

TESMO_SESSION TESMO_StartSession();
void TESMO_CloseSession(TESMO_SESSION session);

// Selects the code by name; 0 for an unknown name (the session then has no code
// and TESMO_Calc fails until a valid one is set).
int TESMO_SetNorm(TESMO_SESSION session, std::string_view codeName);
std::string TESMO_GetNorm(TESMO_SESSION session);
int TESMO_SetVariable(TESMO_SESSION session, std::string_view name, double value);

// Action groups and categories of the current code.
int TESMO_GetNumOfLastGruppen(TESMO_SESSION session);
std::string TESMO_GetLastGruppe(TESMO_SESSION session, int index);
int TESMO_GetLastGruppeType(TESMO_SESSION session, int index);
// Selects a group by name for the next three calls; 0 (and no group) when unknown.
int TESMO_SetLastGruppe(TESMO_SESSION session, std::string_view groupName);
int TESMO_GetNumOfLastKat(TESMO_SESSION session);
std::string TESMO_GetLastKat(TESMO_SESSION session, int index);
// psi0, psi1, psi2 of a category of a group (1.0 each for groups without
// categories); 0 and {0, 0, 0} outside the catalogue.
int TESMO_GetPsi(TESMO_SESSION session, int group, int category, double out[3]);
// {favourable, unfavourable} partial factor of a kind (0 G, 1 Q, 3 A, 4 P) in a
// situation (0 persistent/transient, 1 accidental, 2..5 serviceability, 6..8
// equilibrium P/T/A, 9..11 soil STR/GEO P/T/A); 0 and {0, 0} outside.
int TESMO_GetGamma(TESMO_SESSION session, int kind, int situation, double out[2]);

// Load cases, actions and checks of one generation.
int TESMO_ClearLFEW(TESMO_SESSION session);  // also forgets the combinations
int TESMO_SetNoGammaPsi(TESMO_SESSION session, int flag);
int TESMO_SetLastfall(TESMO_SESSION session, int loadCase, int action);
int TESMO_DefEinw(TESMO_SESSION session, int action, int kind, int category, int favourableToo);
int TESMO_SetAlternativGruppe(TESMO_SESSION session, int action, int group);
int TESMO_EnableNachweis(TESMO_SESSION session, int check, int on);
// Generates. On failure the session holds no combinations.
int TESMO_Calc(TESMO_SESSION session);

int TESMO_GetNumOfKombi(TESMO_SESSION session);
std::string TESMO_GetKombiTypStr(TESMO_SESSION session, int index);
std::string TESMO_GetKombiStr(TESMO_SESSION session, int index);
// User rules: n empty entries, then their texts. TESMO_SetKombiStr refuses (0) a
// text that is not a formula of the form above (a factor of 0 included); a
// negative factor ("1,00*(1)-0,50*(2)") is kept with its sign.
int TESMO_SetNumOfKombi(TESMO_SESSION session, int count);
int TESMO_SetKombiStr(TESMO_SESSION session, int index, std::string_view formula);
int TESMO_SetKombiTypStr(TESMO_SESSION session, int index, std::string_view type);

// Writes the factor table (gammaPsi) or the rules with the current combinations
// (rules) as an RTF file at `path`; 1 when the file was written.
int TESMO_Protokoll(TESMO_SESSION session, int gammaPsi, int rules, const std::string& path);

std::string TESMO_GetLastError(TESMO_SESSION session);

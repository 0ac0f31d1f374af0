#include "fem/driver/fem_berechnen.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fem/beam/balken_elemente.h"
#include "fem/bedding/bettungs_federn.h"
#include "fem/bedding/bodenspannung.h"
#include "fem/driver/fe_netz.h"
#include "fem/driver/fem_kontext.h"
#include "fem/driver/fem_meldung.h"
#include "fem/driver/lagerung.h"
#include "fem/driver/lastvektor.h"
#include "fem/driver/verdichtete_lagerung.h"
#include "fem/element/platten_element.h"
#include "fem/solver/gleichungsloeser.h"
#include "fem/solver/matrix_utils.h"
#include "fem/solver/mechanismus.h"
#include "fem/solver/profil_gleichungsloeser.h"
#include "fem/solver/profil_loeser.h"
#include "fem/solver/sparse_gleichungsloeser.h"
#include "fem/solver/sparse_matrix.h"
#include "fem/solver/speicher_bedarf.h"
#include "fem/solver/work_pool.h"
#include "fem/temperature/temperatur_fall.h"
#include "fem/temperature/temperaturlasten.h"
#include "foundation/controls/progress_dlg.h"
#include "model/region_dicke.h"
#include "model/results/ergebnis_komponenten.h"
#include "model/results/parallele_knoten.h"
#include "platform/os/cpu_count.h"
#include "platform/os/large_block.h"

namespace fem {

namespace {

namespace rk = kelf::results;

// Switchable supports up to which the iterative path condenses its system onto them: the
// flexibility takes 8·m² bytes (32 MiB at this bound) and m solutions of the whole system.
constexpr int kVerdichtetHoechstens = 2048;
// Bytes the factors of the condensed passes of all cases running side by side may take together.
constexpr std::int64_t kVerdichtetArbeitBytes = std::int64_t{128} << 20;
// Bytes of right-hand sides solved at once for the flexibility.
constexpr std::int64_t kNachgiebigkeitBlockBytes = std::int64_t{32} << 20;
// Bytes the kept factors of the iterative path may take together: a fixed budget, so that what a
// run needs does not depend on what else happens to be free on the machine at that moment.
constexpr std::int64_t kGemerkteFaktorenBytes = std::int64_t{512} << 20;
constexpr int kLoeserFehler = -10;  // the solver refused or failed, with its message
// The equations of a node (deflection and two rotations) follow one another and share their
// pattern: the order of the sparse solver is found on the nodes.
constexpr int kDofsJeKnoten = 3;
constexpr int kBettungsKomponenten = 4;
// Bytes the corner forces and K₀·u of the cases recovered together may take.
constexpr std::int64_t kRueckrechnungBytes = std::int64_t{256} << 20;

// Adds the seconds from its construction to its end to one phase.
class Stoppuhr {
public:
    explicit Stoppuhr(double& ziel) : ziel_(ziel), start_(std::chrono::steady_clock::now()) {}
    ~Stoppuhr() { ziel_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    Stoppuhr(const Stoppuhr&) = delete;
    Stoppuhr& operator=(const Stoppuhr&) = delete;

private:
    double& ziel_;
    std::chrono::steady_clock::time_point start_;
};

// FNV-1a over the bytes of a support state.
std::uint64_t Fingerabdruck(const std::vector<double>& zustand) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const double v : zustand) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 8; ++b) {
            h ^= (bits >> (8 * b)) & 0xFFU;
            h *= 1099511628211ULL;
        }
    }
    return h;
}

// Storage of a large array that its users fill on several threads: a resize leaves the values
// unset (fresh mapped pages read as zero), so that each page is first touched, and its fault taken,
// by the thread that fills it.
template <typename T>
struct UngefuellterBlock : os::LargeBlockAllocator<T> {
    UngefuellterBlock() = default;
    template <typename U>
    UngefuellterBlock(const UngefuellterBlock<U>&) noexcept {}
    template <typename U>
    struct rebind {
        using other = UngefuellterBlock<U>;
    };
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Pool positions of one run.
struct Layout {
    std::int64_t H = 0, M = 0, L = 0, intGroesse = 0;  // Pools.Ints
    std::int64_t A = 0, AK = 0, E = 0, S = 0, V = 0;   // Pools.Doubles
    std::int64_t doubleGroesse = 0;
};

// y(L(i)) += Σ_j K(i, j)·u(L(j)) for a symmetric n × n matrix packed as its upper triangle row by
// row; L holds equation numbers from 1.
void PackedMalVektor(int n, const double* K, const std::int32_t* L, const double* u, double* y) {
    for (int r = 0; r < n; ++r) {
        const int start = r * n - r * (r - 1) / 2;
        const double ur = u[L[r] - 1];
        double summe = K[start] * ur;
        for (int c = r + 1; c < n; ++c) {
            const double kc = K[start + c - r];
            summe += kc * u[L[c] - 1];
            y[L[c] - 1] += kc * ur;
        }
        y[L[r] - 1] += summe;
    }
}

class Lauf {
public:
    Lauf(const FemTeile& teile, ProgressDlg* progress, const FemNachlauf& nachlauf,
         const FemOptionen& optionen, FemKontext& kontext)
        : k_(kontext),
          teile_(teile),
          eingabe_(teile.Eingabe),
          netz_(teile.Netz),
          ergebnisse_(teile.Ergebnisse),
          progress_(teile.Eingabe.ProgressDlg == 0 ? progress : nullptr),
          nachlauf_(nachlauf),
          optionen_(optionen),
          elemente_(ElementeVernetzt(teile.Netz)) {}

    int Ausfuehren();

private:
    // Diagnostics of the core are shown unmarked; the run's status says whether it failed.
    void Melde(std::string text, std::string objekt = {}) {
        fem::Melde(k_.Meldungen, std::move(text), Schwere::Meldung, std::move(objekt));
    }
    void Fortschritt(const std::string& text) {
        if (progress_ == nullptr) return;
        progress_->StepIt();
        progress_->SetText(text);
    }
    double* Pd(std::int64_t pos) { return &k_.Pools.Doubles[pos]; }
    std::span<double> Vektor(std::int64_t pos) { return {Pd(pos), static_cast<std::size_t>(neq_)}; }
    std::array<double, 4> Material(const CKelfFEElement& e) const;
    std::array<double, 8> Koordinaten(const CKelfFEElement& e) const;
    void Lokalisierung(const std::array<int, 4>& knoten, std::array<std::int32_t, 12>& lm) const;
    int DofKnoten(int k) const { return netz_.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten; }

    int Vorbereiten();
    void LastenOhneNetz();
    bool VorabUngueltig(int j) const;  // marked invalid before anything was solved
    int Assemblieren();
    // The sparse path: pattern of all plate and beam elements, memory check, element stiffness.
    int SparseAssemblieren();
    int ElementeBerechnen(bool inProfil);
    // Factorises the system with its supports: 0, the failing equation (from 1) of the pivot
    // test, kPoolGrenze, or kLoeserFehler after the solver's message.
    int Zerlegen();
    // Zerlegen for the support state `zustand` of the iterative path, through the kept factors.
    int ZerlegenGemerkt(const std::vector<double>& zustand);
    // Solves for `anzahl` load vectors side by side at pool position `v`: kFemFertig, or the
    // run's code after the solver failed.
    int Loesen(std::int64_t v, int anzahl);
    int LoeserCode(int fehler) const { return fehler == kLoeserFehler ? loeserCode_ : kFemSpeicher; }
    int BalkenAssemblieren();
    // Supports into the profile matrix at A (coupling of rotational springs, then restraints).
    int LagerungEinbauen(const std::vector<double>& kopplung);
    // Marks the DOFs where a support, spring or coupling of the state (S, kopplung) acts, for the
    // equilibrium check of the cases solved in that state.
    void MerkeGelagert(const double* S, const double* kopplung);
    // Load vector of case `fall` at pool position `v`, with the temperature loads; F := the vector.
    // Returns the load-vector code (kKeineLast after its message).
    int Lastvektor(int fall, std::int64_t v, std::vector<double>& F, bool& temperatur);
    // The recovery of one solved case, worked out apart from storing so that several cases run
    // side by side: K₀·u for the reactions and the equilibrium check; its corner forces lie in the
    // Eckkraefte of its group.
    struct Rueckrechnung {
        int slot = 0;
        const double* u = nullptr;                   // the solution, NEQ values
        const std::vector<double>* F = nullptr;      // the load vector
        const TemperaturFall* temperatur = nullptr;  // null without a temperature load
        std::vector<double> y;                       // K₀·u, NEQ values
        GleichgewichtBefund befund;
    };
    // The element forces at the corners of a group of cases, element by element: element k's forces
    // of case f at (k·faelle + f)·20, corner i's five components from 5·i on; `gerechnet` per element
    // whether they could be computed (its geometry decides, the same for every case).
    struct Eckkraefte {
        int faelle = 0;
        std::vector<double, UngefuellterBlock<double>> kraft;  // each value written before it is read
        std::vector<char> gerechnet;
    };
    // K₀·u of `r` and its equilibrium finding.
    void Gleichgewicht(Rueckrechnung& r) const;
    // The corner forces of the elements [von, bis) for every case of the group, with the scratch
    // of `element`.
    void EckkraefteRechnen(std::span<const Rueckrechnung> gruppe, int von, int bis, Eckkraefte& e,
                           CPlattenElement& element) const;
    // Stores balanced cases node by node (every case's values computed as one by one: a node's
    // forces are the sums of its elements' corner forces in element order), then the beam forces
    // case by case. `faelle` are the first ones of the group of `e`.
    void Ablegen(std::span<const Rueckrechnung> faelle, const Eckkraefte& e);
    // Recovers and stores the cases in their order. False when a case's reactions do not balance
    // its loads (the message names the case, node and DOF): the cases before it are stored, it and
    // the later ones are not valid.
    bool Speichern(std::span<Rueckrechnung> faelle);
    // Stores the solution at pool position `u` as result slot `slot` (see above).
    bool Speichern(int slot, std::int64_t u, const std::vector<double>& F, bool temperatur);
    // The message of a factorisation that failed at DOF `dof` (from 1), for case j or (j < 0) for
    // the whole system.
    void MeldeMechanismus(int j, int dof);
    std::string FallName(int j) const;
    void Nullsetzen(int slot);
    int Linear();
    // After the last solution of the linear path: the solver and its system are needed no more.
    void LoeserFreigeben();
    int Iterativ();
    // Names the nodes whose DOFs have no stiffness although they are neither restrained nor split
    // off (the solver leaves such DOFs out silently); once per run, before the first factorisation.
    void MeldeOhneSteifigkeit();
    enum class Ungueltig { NurZugfedern, Instabil, NichtKonvergiert, OhneAndruck };
    // A load case that only bends the slab (a temperature load, no force) on a slab that rests on
    // tension-free bedding alone: nothing presses it onto the soil, so it has no position of its
    // own (the free curl floats), and the passes end wherever rounding leaves them.
    bool OhneAndruck(int fall);
    void MeldeUngueltig(int j, Ungueltig grund);
    // Finds the switchable supports (equations whose support entry follows the activity alone, as
    // a spring that acts or not) and whether the support passes may run condensed onto them.
    // kFemAbbruch after the refusal of the supports.
    int SchaltbareLagerSuchen();
    // One case's search on the condensed system.
    struct Suchauftrag {
        const std::vector<double>* basis = nullptr;  // u₀ at the switchable equations
        std::vector<double> start;                   // the deflections the passes start from
        VerdichteteLagerung::Stand* stand = nullptr;
    };
    // The searches of the cases, each as if it ran alone, on the threads of the options.
    std::vector<VerdichteteLagerung::Vorhersage> Vorhersagen(std::vector<Suchauftrag>& auftraege,
                                                             int grenze) const;
    // The flexibility of the switchable equations from the factor of the state in which all of
    // them act (the factor of the first pass). kFemFertig, or the run's code after the solver failed.
    int Verdichten();
    // Solves `anzahl` vectors of NEQ values stored one after another with the current factor.
    // `einzeln`: each right-hand side solved alone (side by side), as one call per side would.
    int LoeseBlock(std::span<double> b, int anzahl, bool einzeln = false);
    // The factor the solutions use.
    Loesung& Aktiv() { return aktiv_ != nullptr ? *aktiv_ : *loeser_; }

    std::vector<std::uint8_t> gelagert_;  // per DOF: a support, spring or bedding acts there
    // The element corners at each node (4·element + corner), in element order, from
    // ecken_[eckenAnfang_[n]] on: the sums of the corner forces.
    std::vector<std::int64_t> eckenAnfang_;
    std::vector<int> ecken_;
    std::vector<double> knotenX_, knotenY_;  // node coordinates for the equilibrium check
    FemKontext& k_;
    const FemTeile teile_;
    const CKelfEingabe& eingabe_;
    CKelfNetz& netz_;
    CKelfErgebnisse& ergebnisse_;
    ProgressDlg* progress_;
    const FemNachlauf& nachlauf_;
    const FemOptionen& optionen_;
    const std::vector<CKelfFEElement>& elemente_;
    int nn_ = 0, ne_ = 0, neq_ = 0, lf_ = 0, lk_ = 0;
    bool ohneSteifigkeitGeprueft_ = false;
    int nwk_ = 0;
    bool iterativ_ = false;
    bool block_ = false;  // the pool holds the vectors of all load cases side by side at V
    Layout p_;
    std::vector<std::array<double, 4>> materialien_;                // Material of every plate element
    std::vector<double> einheitTemperatur_;                         // 12 per plate element
    std::vector<double, UngefuellterBlock<double>> steifigkeiten_;  // packed stiffness, 78 per plate element
    BalkenAufstellung balken_;
    TemperaturFall temperatur_;  // temperature differences of the current case
    // Sparse path: the element stiffness without supports, the system of the current pass with its
    // supports and the equations absent from it (restrained or without stiffness).
    bool sparse_ = false;
    SparseMatrix kElemente_, kSystem_;
    std::vector<char> abwesend_;
    std::vector<int> ohneSteifigkeit_;  // DOFs (from 1) without stiffness, not restrained
    // The solver of either path, set up with the assembly, and the threads its analysis takes
    // beside the assembly until the first factorisation.
    std::unique_ptr<Gleichungsloeser> loeser_;
    int nebenher_ = 0;
    // Factors of support states met before in the iterative path, kept while memory allows: the
    // cases of a slab often pass through the same states, and a state's factor is the same
    // numbers however often it is computed. `aktiv_` is the one the solutions use (null:
    // `loeser_`).
    struct GemerkterFaktor {
        std::vector<double> zustand;
        std::unique_ptr<Loesung> faktor;
    };
    std::vector<GemerkterFaktor> gemerkt_;
    std::int64_t gemerktBytes_ = 0;
    Loesung* aktiv_ = nullptr;
    int loeserCode_ = kFemAbbruch;
    // The condensed support passes: the switchable equations (from 0), the spring each switches,
    // and the condensed system once the first pass has factorised the state with all of them.
    bool verdichtbar_ = false;
    std::vector<std::int64_t> schaltbar_;
    std::vector<double> schaltFedern_;
    std::optional<VerdichteteLagerung> verdichtet_;
};

std::array<double, 4> Lauf::Material(const CKelfFEElement& e) const {
    const CKelfRegion* r = eingabe_.GetRegion(e.RegionsNummer);
    if (r == nullptr) return {0.0, 0.0, 0.0, 0.0};
    return {static_cast<double>(r->Material.EModulBeton) * 1000.0, static_cast<double>(r->Material.nue),
            kelf::DickeInMetern(*r), static_cast<double>(r->Material.alfat)};
}

std::array<double, 8> Lauf::Koordinaten(const CKelfFEElement& e) const {
    std::array<double, 8> xy{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& k = netz_.FEKnoten[static_cast<std::size_t>(e.Knoten[i])];
        xy[2 * i] = k.x;
        xy[2 * i + 1] = k.y;
    }
    return xy;
}

void Lauf::Lokalisierung(const std::array<int, 4>& knoten, std::array<std::int32_t, 12>& lm) const {
    for (std::size_t i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j)
            lm[3 * i + static_cast<std::size_t>(j)] = 3 * DofKnoten(knoten[i]) + j + 1;
}

int Lauf::Vorbereiten() {
    nn_ = static_cast<int>(netz_.FEKnoten.size());
    ne_ = static_cast<int>(elemente_.size());
    lf_ = std::max(0, static_cast<int>(eingabe_.AnzahlLastfaelle));
    lk_ = static_cast<int>(eingabe_.Kollektive.size());
    iterativ_ = eingabe_.Bettung.BettungsID >= 2 || eingabe_.Drillweich != 0;

    auto& element = k_.Element;
    element.Init();
    if (eingabe_.Drillweich != 0) element.SetDrillfakt(CPlattenElement::kDrillfaktWeich);

    ergebnisse_.maxNode = nn_;
    ergebnisse_.BettungsErgebnis.ZugMsg.clear();
    if (!ergebnisse_.Ergebnis.Alloc(nn_, lf_, lk_, rk::kSlabComponents) || !ergebnisse_.Ergebnis.HasData())
        return kFemSpeicher;
    if (eingabe_.Bettung.BettungsID <= 0) {
        ergebnisse_.BettungsErgebnis.Feld.Free();
    } else {
        if (!ergebnisse_.BettungsErgebnis.Feld.Alloc(nn_, lf_, lk_, kBettungsKomponenten) ||
            !ergebnisse_.BettungsErgebnis.Feld.HasData())
            return kFemSpeicher;
        if (nachlauf_.SetzeBettungsFedern) nachlauf_.SetzeBettungsFedern(teile_, k_.Meldungen);
        // Springs of another mesh, or none at all, would silently leave the slab unbedded.
        if (netz_.KnotenFedern.size() != static_cast<std::size_t>(nn_)) {
            Melde(FemText("Die Bettungsfedern passen nicht zum FE-Netz. Berechnung kann nicht erfolgen"));
            return kFemAbbruch;
        }
    }

    if (nn_ == 0 || ne_ == 0 || netz_.FEElemente.size() != elemente_.size() || !NetzIndizesGueltig(netz_)) {
        Melde(FemText("Das FE-Netz ist leer oder fehlerhaft. Berechnung kann nicht erfolgen"));
        return kFemAbbruch;
    }
    if (static_cast<std::int64_t>(nn_) * 3 > std::numeric_limits<std::int32_t>::max() / 4) {
        Melde(FemText("Das FE-Netz hat zu viele Knoten. Berechnung kann nicht erfolgen"));
        return kFemSpeicher;
    }
    neq_ = 3 * nn_;
    LastenOhneNetz();
    sparse_ = optionen_.Loeser == FemLoeser::Sparse ||
              (optionen_.Loeser == FemLoeser::Automatisch && neq_ > kFemProfilHoechstens);
    k_.Zeiten.Sparse = sparse_;
    k_.Zeiten.Gleichungen = neq_;

    // Beam elements between consecutive nodes of every beam record.
    balken_ = BalkenElementeAufstellen(eingabe_, netz_, teile_.Balken);
    if (balken_.NetzFehler) {
        Melde(FemText("Das FE-Netz ist leer oder fehlerhaft. Berechnung kann nicht erfolgen"));
        return kFemAbbruch;
    }
    for (const auto& text : balken_.Meldungen) Melde(text);
    return kFemFertig;
}

int Lauf::Assemblieren() {
    if (sparse_) return SparseAssemblieren();
    // Column heights and diagonal addresses, in the int pool.
    p_.L = 1;
    p_.H = p_.L + 12;
    p_.M = p_.H + neq_;
    p_.intGroesse = p_.M + neq_ + 1;
    if (!k_.Pools.Ints.Allocate(static_cast<std::size_t>(p_.intGroesse))) return kFemSpeicher;
    auto& ip = k_.Pools.Ints;
    std::array<std::int32_t, 12> lm{};
    auto lmInPool = [&](int n) {
        for (int i = 0; i < n; ++i) ip[p_.L + i] = lm[static_cast<std::size_t>(i)];
    };
    for (const auto& e : elemente_) {
        Lokalisierung(e.Knoten, lm);
        lmInPool(12);
        if (RechneSpaltenhoehen(k_.Pools, static_cast<int>(p_.H), 12, static_cast<int>(p_.L)) != 0)
            return kFemSpeicher;
    }
    for (const auto& be : balken_.Elemente) {
        const auto lb = BalkenLokalisierung(be);
        std::copy(lb.begin(), lb.end(), lm.begin());
        lmInPool(6);
        if (RechneSpaltenhoehen(k_.Pools, static_cast<int>(p_.H), 6, static_cast<int>(p_.L)) != 0)
            return kFemSpeicher;
    }
    // The size of the profile in 64 bits, before its 32-bit positions are computed: a system that
    // does not fit the memory or the profile solver's positions is refused with its reason.
    std::int64_t nwk = 0;
    {
        std::vector<std::int64_t> hoehen(static_cast<std::size_t>(neq_));
        for (int j = 0; j < neq_; ++j) hoehen[static_cast<std::size_t>(j)] = ip[p_.H + j];
        nwk = ProfilEintraege(hoehen);
    }
    const std::int64_t grenze =
        optionen_.Speichergrenze > 0 ? optionen_.Speichergrenze : VerfuegbarerSpeicher();
    const std::int64_t bedarf = ProfilBytes(neq_, nwk, iterativ_, 2 + (iterativ_ ? 0 : lf_));
    k_.Zeiten.Speicherbedarf = bedarf;
    if (bedarf > grenze) {
        Melde(SpeicherMeldung(bedarf, grenze));
        return kFemSpeicher;
    }
    if (!ProfilAdressierbar(neq_, nwk, iterativ_, 1)) {
        Melde(
            FemText("Das Gleichungssystem ist für den Profillöser zu groß. Berechnung kann nicht erfolgen"));
        return kFemSpeicher;
    }
    int band = 0;
    if (RechneDiagonaladressen(k_.Pools, static_cast<int>(p_.M), static_cast<int>(p_.H), neq_, band, nwk_) !=
            0 ||
        nwk_ != nwk)
        return kFemSpeicher;
    if (k_.ProfilHaken)
        k_.ProfilHaken(std::span<std::int32_t>(&ip[p_.M], static_cast<std::size_t>(neq_) + 1));

    // Double pool: profile matrix, the kept element stiffness of the iterative path, one element
    // matrix, the support vector and the load / solution vector. The stiffness without supports,
    // which the reactions need, is kept element by element (steifigkeiten_), a fraction of a
    // second copy of the profile.
    p_.A = 1;
    p_.AK = p_.A + nwk;
    p_.E = p_.AK + (iterativ_ ? nwk : 0);
    p_.S = p_.E + 78;
    p_.V = p_.S + neq_;
    p_.doubleGroesse = p_.V + neq_;
    // The linear path solves all load cases in one sweep over the factorised matrix when their
    // vectors fit side by side; otherwise one case after the other in a single vector.
    block_ = false;
    if (!iterativ_ && lf_ > 1) {
        const std::int64_t gross = p_.V + std::int64_t{neq_} * lf_;
        if (gross < std::numeric_limits<std::int32_t>::max() &&
            k_.Pools.Doubles.Allocate(static_cast<std::size_t>(gross))) {
            p_.doubleGroesse = gross;
            block_ = true;
        }
    }
    if (!block_ && !k_.Pools.Doubles.Allocate(static_cast<std::size_t>(p_.doubleGroesse)))
        return kFemSpeicher;
    // The element checks look at their own columns only: the whole profile is checked once here. A
    // refused element would leave the plate with a wrong stiffness and no error.
    if (PruefeProfil(k_.Pools, static_cast<int>(p_.A), static_cast<int>(p_.M), neq_) != 0) {
        Melde(FemText("Das Profil der Steifigkeitsmatrix ist fehlerhaft.\nBerechnung wird abgebrochen."));
        return kFemAbbruch;
    }
    loeser_ = std::make_unique<ProfilGleichungsloeser>(
        k_.Pools, ProfilMatrix{static_cast<int>(p_.A), static_cast<int>(p_.M), neq_},
        iterativ_ ? static_cast<int>(p_.AK) : 0);

    return ElementeBerechnen(true);
}

int Lauf::SparseAssemblieren() {
    // Small pools: one location vector, one element matrix, the support vector and the load
    // vectors; the matrix lives in the sparse structures.
    p_.L = 1;
    p_.intGroesse = p_.L + 12;
    if (!k_.Pools.Ints.Allocate(static_cast<std::size_t>(p_.intGroesse))) return kFemSpeicher;
    std::vector<std::int32_t> lmPlatten(static_cast<std::size_t>(12) * static_cast<std::size_t>(ne_));
    std::array<std::int32_t, 12> lm{};
    for (int k = 0; k < ne_; ++k) {
        Lokalisierung(elemente_[static_cast<std::size_t>(k)].Knoten, lm);
        std::copy(lm.begin(), lm.end(), lmPlatten.begin() + 12 * k);
    }
    kElemente_ = SparseMatrix::AusElementen(neq_, lmPlatten, 12);
    if (!balken_.Elemente.empty()) {
        std::vector<std::int32_t> lmBalken;
        for (const auto& be : balken_.Elemente) {
            const auto lb = BalkenLokalisierung(be);
            lmBalken.insert(lmBalken.end(), lb.begin(), lb.end());
        }
        kElemente_.ErgaenzeElemente(lmBalken, 6);
    }
    // The analysis of the pattern (the order and the symbolic factorisation, which read the pattern
    // alone) on a thread of its own while the element matrices are computed and added on the
    // other processors.
    auto sparse = std::make_unique<SparseGleichungsloeser>(
        kSystem_, abwesend_, SparseOptionen{optionen_.Speichergrenze, kDofsJeKnoten});
    nebenher_ = sparse->AnalysiereNebenher(kElemente_.Muster(), os::UsableCpus() - 1);
    loeser_ = std::move(sparse);
    p_.A = p_.AK = 1;
    p_.E = 1;
    p_.S = p_.E + 78;
    p_.V = p_.S + neq_;
    const int vektoren = iterativ_ ? 1 : std::max(lf_, 1);
    p_.doubleGroesse = p_.V + std::int64_t{neq_} * vektoren;
    block_ = !iterativ_ && lf_ > 1;
    if (!k_.Pools.Doubles.Allocate(static_cast<std::size_t>(p_.doubleGroesse))) return kFemSpeicher;
    return ElementeBerechnen(false);
}

int Lauf::ElementeBerechnen(bool inProfil) {
    auto& ip = k_.Pools.Ints;
    std::array<std::int32_t, 12> lm{};
    // Not cleared first: every element's values are written below, each page first by the thread
    // that computes its elements.
    einheitTemperatur_.resize(static_cast<std::size_t>(12) * static_cast<std::size_t>(ne_));
    steifigkeiten_.resize(static_cast<std::size_t>(CPlattenElement::kPackedGroesse) *
                          static_cast<std::size_t>(ne_));
    // The element matrices side by side, each thread with its own element scratch (an element's
    // matrix is the same whichever thread computes it); a refused element is named below, the first
    // in element order.
    constexpr int kElementeJeBlock = 256;
    // The material of every element, looked up once here: the threads would all wait on the index
    // of the plates, which takes one lookup at a time.
    materialien_.resize(static_cast<std::size_t>(ne_));
    for (std::size_t k = 0; k < materialien_.size(); ++k)
        materialien_[k] = k > 0 && elemente_[k].RegionsNummer == elemente_[k - 1].RegionsNummer
                              ? materialien_[k - 1]
                              : Material(elemente_[k]);
    // The processors the analysis beside leaves.
    const int kerne = std::max(1, os::UsableCpus() - nebenher_);
    std::vector<CPlattenElement> rechner(
        static_cast<std::size_t>(KnotenThreads(kerne, ne_, kElementeJeBlock)), k_.Element);
    std::vector<char> entartet(static_cast<std::size_t>(ne_), 0);
    FuerAlleKnoten(ne_, static_cast<int>(rechner.size()), kElementeJeBlock, [&](int w, int k) {
        CPlattenElement& element = rechner[static_cast<std::size_t>(w)];
        const auto& e = elemente_[static_cast<std::size_t>(k)];
        const auto xy = Koordinaten(e);
        const auto& mat = materialien_[static_cast<std::size_t>(k)];
        const std::span<double, CPlattenElement::kPackedGroesse> ke(
            steifigkeiten_.data() + CPlattenElement::kPackedGroesse * static_cast<std::size_t>(k),
            CPlattenElement::kPackedGroesse);
        const std::span<double, 12> t(einheitTemperatur_.data() + 12 * static_cast<std::size_t>(k), 12);
        std::fill(ke.begin(), ke.end(), 0.0);
        std::fill(t.begin(), t.end(), 0.0);
        // An element without its plate has the material 0 and is refused here.
        if (mat[0] <= 0.0 || mat[2] <= 0.0 ||
            element.CalcSteifigkeit(CPlattenElement::kArtViereck, xy, mat, ke) != 0) {
            entartet[static_cast<std::size_t>(k)] = 1;
            return;
        }
        const std::array<double, 4> eins{1.0, 1.0, 1.0, 1.0};
        element.CalcTemperaturLast(CPlattenElement::kArtViereck, xy, mat, eins, 1, t);
    });
    const auto meldeEntartet = [&](const CKelfFEElement& e) {
        Melde(
            FemFormat(FemText("Das FE-Element %d (Platte %d) ist entartet, im Uhrzeigersinn nummeriert oder "
                              "ohne gültige Plattendaten.\nBerechnung wird abgebrochen."),
                      e.Nummer, e.RegionsNummer));
        return kFemAbbruch;
    };
    const auto meldePasstNicht = [&](const CKelfFEElement& e) {
        Melde(FemFormat(FemText("Das FE-Element %d (Platte %d) passt nicht in das Profil der "
                                "Steifigkeitsmatrix.\nBerechnung wird abgebrochen."),
                        e.Nummer, e.RegionsNummer));
        return kFemAbbruch;
    };
    const auto ke = [&](int k) {
        return std::span<const double>(
            steifigkeiten_.data() + CPlattenElement::kPackedGroesse * static_cast<std::size_t>(k),
            CPlattenElement::kPackedGroesse);
    };
    if (inProfil) {
        for (int k = 0; k < ne_; ++k) {
            const auto& e = elemente_[static_cast<std::size_t>(k)];
            if (entartet[static_cast<std::size_t>(k)] != 0) return meldeEntartet(e);
            std::copy(ke(k).begin(), ke(k).end(), Pd(p_.E));
            Lokalisierung(e.Knoten, lm);
            for (int i = 0; i < 12; ++i) ip[p_.L + i] = lm[static_cast<std::size_t>(i)];
            if (AddiereElementmatrix(k_.Pools, static_cast<int>(p_.A), static_cast<int>(p_.M),
                                     static_cast<int>(p_.E), static_cast<int>(p_.L), 12) != 0)
                return meldePasstNicht(e);
        }
        return kFemFertig;
    }
    // The sparse matrix in column ranges side by side: each thread adds every element's entries of
    // its own columns, the elements in their order, so every entry sums the same terms in the same
    // order as one pass would. Nothing is added once an element is refused.
    if (const auto erster = std::find(entartet.begin(), entartet.end(), char{1}); erster != entartet.end()) {
        // An element before it that does not fit the pattern is named first, as in one pass.
        const auto bis = static_cast<int>(erster - entartet.begin());
        for (int k = 0; k < bis; ++k) {
            Lokalisierung(elemente_[static_cast<std::size_t>(k)].Knoten, lm);
            for (const std::int32_t i : lm)
                for (const std::int32_t j : lm)
                    if (i > 0 && j > 0 && kElemente_.Position(i - 1, j - 1) < 0)
                        return meldePasstNicht(elemente_[static_cast<std::size_t>(k)]);
        }
        return meldeEntartet(elemente_[static_cast<std::size_t>(bis)]);
    }
    const int bereiche = KnotenThreads(kerne, neq_, 1 << 14);
    std::vector<int> passtNicht(static_cast<std::size_t>(bereiche), ne_);
    FuerAlleKnoten(bereiche, bereiche, 1, [&](int, int b) {
        const std::int64_t von = std::int64_t{neq_} * b / bereiche,
                           bis = std::int64_t{neq_} * (b + 1) / bereiche;
        std::array<std::int32_t, 12> l{};
        for (int k = 0; k < ne_; ++k) {
            Lokalisierung(elemente_[static_cast<std::size_t>(k)].Knoten, l);
            if (!kElemente_.AddiereElement(l, ke(k), von, bis)) {
                passtNicht[static_cast<std::size_t>(b)] = k;
                return;
            }
        }
    });
    if (const int k = *std::min_element(passtNicht.begin(), passtNicht.end()); k < ne_)
        return meldePasstNicht(elemente_[static_cast<std::size_t>(k)]);
    return kFemFertig;
}

int Lauf::BalkenAssemblieren() {
    auto& ip = k_.Pools.Ints;
    for (const auto& be : balken_.Elemente) {
        if (!be.Aktiv) continue;
        std::copy(be.Steifigkeit.begin(), be.Steifigkeit.end(), Pd(p_.E));
        const auto lb = BalkenLokalisierung(be);
        for (int i = 0; i < 6; ++i) ip[p_.L + i] = lb[static_cast<std::size_t>(i)];
        const bool passt =
            sparse_ ? kElemente_.AddiereElement(lb, be.Steifigkeit)
                    : AddiereElementmatrix(k_.Pools, static_cast<int>(p_.A), static_cast<int>(p_.M),
                                           static_cast<int>(p_.E), static_cast<int>(p_.L), 6) == 0;
        if (!passt) {
            Melde(FemFormat(FemText("Das Balkenelement %d des Balkens %d passt nicht in das Profil der "
                                    "Steifigkeitsmatrix.\nBerechnung wird abgebrochen."),
                            static_cast<int>(be.Position) + 1, static_cast<int>(be.Balken) + 1));
            return kFemAbbruch;
        }
    }
    return kFemFertig;
}

void Lauf::MerkeGelagert(const double* S, const double* kopplung) {
    gelagert_.assign(static_cast<std::size_t>(neq_), 0);
    for (int i = 0; i < neq_; ++i) gelagert_[static_cast<std::size_t>(i)] = S[i] != 0.0 ? 1 : 0;
    for (int k = 0; k < nn_; ++k)
        if (kopplung[static_cast<std::size_t>(k)] != 0.0)
            gelagert_[3 * static_cast<std::size_t>(k) + 1] = gelagert_[3 * static_cast<std::size_t>(k) + 2] =
                1;
}

int Lauf::LagerungEinbauen(const std::vector<double>& kopplung) {
    auto& ip = k_.Pools.Ints;
    const double* S = Pd(p_.S);
    MerkeGelagert(S, kopplung.data());
    if (sparse_) {
        // The element stiffness, the rotational couplings and springs, then the absent equations:
        // restrained ones and those without any stiffness, as the profile solver leaves them out.
        // The linear path builds its system once and needs the element stiffness no more: it is
        // taken over rather than copied (a fresh copy costs its size in page faults and memory).
        if (iterativ_)
            kSystem_ = kElemente_;
        else
            kSystem_ = std::move(kElemente_);
        for (int k = 0; k < nn_; ++k) {
            const double c = kopplung[static_cast<std::size_t>(k)];
            if (c == 0.0) continue;
            const std::int64_t bx = 3 * k + 1, by = 3 * k + 2;  // equations from 0
            if (S[bx] < 0.0 || S[by] < 0.0) continue;
            const std::int64_t pos = kSystem_.Position(bx, by);
            if (pos < 0) {
                Melde(
                    FemText("Die Lagerungsbedingungen passen nicht in die Steifigkeitsmatrix.\nBerechnung "
                            "wird abgebrochen."));
                return kFemAbbruch;
            }
            kSystem_.Werte()[static_cast<std::size_t>(pos)] += c;
        }
        abwesend_.assign(static_cast<std::size_t>(neq_), 0);
        ohneSteifigkeit_.clear();
        for (std::int64_t i = 0; i < neq_; ++i) {
            if (S[i] > 0.0) kSystem_.DiagonalEintrag(i) += S[i];
            if (S[i] < 0.0) {
                abwesend_[static_cast<std::size_t>(i)] = 1;
            } else if (kSystem_.Diagonale(i) == 0.0) {
                abwesend_[static_cast<std::size_t>(i)] = 1;
                if (DofKnoten(static_cast<int>(i / 3)) == static_cast<int>(i / 3))
                    ohneSteifigkeit_.push_back(static_cast<int>(i) + 1);
            }
        }
        kSystem_.Entferne(abwesend_);
        return kFemFertig;
    }
    for (int k = 0; k < nn_; ++k) {
        const double c = kopplung[static_cast<std::size_t>(k)];
        if (c == 0.0) continue;
        const int bx = 3 * k + 2, by = 3 * k + 3;  // DOF numbers from 1
        if (S[bx - 1] < 0.0 || S[by - 1] < 0.0) continue;
        // Row bx of column by lies one above the diagonal of by.
        *Pd(p_.A + ip[p_.M + by - 1] - 1 + 1) += c;
    }
    if (SetzeLagerung(k_.Pools, static_cast<int>(p_.A), static_cast<int>(p_.S), static_cast<int>(p_.M),
                      neq_) != 0) {
        Melde(
            FemText("Die Lagerungsbedingungen passen nicht in die Steifigkeitsmatrix.\nBerechnung wird "
                    "abgebrochen."));
        return kFemAbbruch;
    }
    return kFemFertig;
}

int Lauf::Zerlegen() {
    ++k_.Zeiten.Zerlegungen;
    Stoppuhr uhr(k_.Zeiten.Gleichungsloeser);
    const LoeserErgebnis e = loeser_->Zerlege();
    if (e.Speicherbedarf) k_.Zeiten.Speicherbedarf = *e.Speicherbedarf;
    switch (e.Status) {
        case LoeserStatus::Ok:
            return 0;
        case LoeserStatus::Mechanismus:
            return e.Gleichung;
        case LoeserStatus::PoolGrenze:
            return kPoolGrenze;
        case LoeserStatus::SpeicherGrenze:
            Melde(e.Text);
            loeserCode_ = kFemSpeicher;
            return kLoeserFehler;
        case LoeserStatus::KeinSpeicher:
        case LoeserStatus::Fehler:
            break;
    }
    Melde(FemFormat(FemText("Der Gleichungslöser meldet einen Fehler: %s.\nBerechnung wird abgebrochen."),
                    e.Text.c_str()));
    loeserCode_ = e.Status == LoeserStatus::KeinSpeicher ? kFemSpeicher : kFemAbbruch;
    return kLoeserFehler;
}

int Lauf::ZerlegenGemerkt(const std::vector<double>& zustand) {
    for (auto& g : gemerkt_)
        if (g.zustand == zustand) {
            aktiv_ = g.faktor.get();
            return 0;
        }
    aktiv_ = nullptr;
    const int fehler = Zerlegen();
    // Worth keeping only when another case is still to be solved; within the fixed budget, and never
    // a factor that failed.
    // The condensed passes seldom meet a state twice: a copy would only cost fresh memory.
    if (fehler != 0 || lf_ + lk_ - 1 <= 1 || verdichtbar_) return fehler;
    const std::int64_t bytes = loeser_->GeschaetzterBedarf();
    if (bytes <= 0 || gemerktBytes_ + bytes > kGemerkteFaktorenBytes) return fehler;
    if (auto kopie = loeser_->KopieDerZerlegung()) {
        gemerkt_.push_back({zustand, std::move(kopie)});
        gemerktBytes_ += bytes;
    }
    return fehler;
}

int Lauf::Loesen(std::int64_t v, int anzahl) {
    Stoppuhr uhr(k_.Zeiten.Gleichungsloeser);
    return LoeseBlock(
        std::span<double>(Pd(v), static_cast<std::size_t>(neq_) * static_cast<std::size_t>(anzahl)), anzahl);
}

int Lauf::LoeseBlock(std::span<double> b, int anzahl, bool einzeln) {
    const LoeserErgebnis e = einzeln ? Aktiv().LoeseEinzeln(b, anzahl) : Aktiv().Loese(b, anzahl);
    if (e.Ok()) return kFemFertig;
    // The pools were sized for the system: a vector outside them is short memory.
    if (e.Status == LoeserStatus::PoolGrenze) return kFemSpeicher;
    Melde(FemText("Der Gleichungslöser meldet einen Fehler beim Lösen.\nBerechnung wird abgebrochen."));
    return kFemAbbruch;
}

int Lauf::SchaltbareLagerSuchen() {
    verdichtbar_ = false;
    schaltbar_.clear();
    schaltFedern_.clear();
    if (!optionen_.Verdichten) return kFemFertig;
    const auto n = static_cast<std::size_t>(neq_);
    // The support entries with every spring acting (the state of the first pass) and with none.
    std::vector<double> an(n, 0.0), aus(n, 0.0);
    std::vector<double> kopplungAn(static_cast<std::size_t>(nn_), 0.0), kopplungAus(kopplungAn);
    if (SetzeLagerungsbedingungen(an, nn_, eingabe_, netz_, teile_.Balken, std::vector<double>(n, 1.0),
                                  kopplungAn, k_.Meldungen) < 0)
        return kFemAbbruch;
    // The refusal does not depend on the activity: it came with the call before or not at all.
    if (SetzeLagerungsbedingungen(aus, nn_, eingabe_, netz_, teile_.Balken, std::vector<double>(n, -1.0),
                                  kopplungAus, k_.Meldungen) < 0)
        return kFemAbbruch;
    if (kopplungAn != kopplungAus) return kFemFertig;
    for (std::size_t i = 0; i < n; ++i) {
        if (an[i] == aus[i]) continue;
        // Only a deflection spring that acts or not can be condensed: a rigid restraint that comes
        // and goes changes the equations themselves.
        if (i % 3 != 0 || aus[i] < 0.0 || !(an[i] > aus[i])) {
            schaltbar_.clear();
            schaltFedern_.clear();
            return kFemFertig;
        }
        schaltbar_.push_back(static_cast<std::int64_t>(i));
        schaltFedern_.push_back(an[i] - aus[i]);
    }
    verdichtbar_ =
        !schaltbar_.empty() && schaltbar_.size() <= static_cast<std::size_t>(kVerdichtetHoechstens);
    if (!verdichtbar_) {
        schaltbar_.clear();
        schaltFedern_.clear();
    }
    return kFemFertig;
}

int Lauf::Verdichten() {
    Stoppuhr uhr(k_.Zeiten.Loesung);
    const std::size_t m = schaltbar_.size(), n = static_cast<std::size_t>(neq_);
    {
        Stoppuhr loeser(k_.Zeiten.Gleichungsloeser);
        std::vector<double> g = Aktiv().InverseAuf(schaltbar_);
        if (g.size() == m * m) {
            verdichtet_.emplace(schaltFedern_, std::move(g));
            return kFemFertig;
        }
    }
    std::vector<double> g(m * m, 0.0);
    const std::size_t block = std::clamp<std::size_t>(
        static_cast<std::size_t>(kNachgiebigkeitBlockBytes) / (sizeof(double) * n), 1, m);
    std::vector<double> b;
    for (std::size_t q0 = 0; q0 < m; q0 += block) {
        const std::size_t c = std::min(block, m - q0);
        b.assign(n * c, 0.0);
        for (std::size_t j = 0; j < c; ++j) b[j * n + static_cast<std::size_t>(schaltbar_[q0 + j])] = 1.0;
        {
            Stoppuhr loeser(k_.Zeiten.Gleichungsloeser);
            if (const int code = LoeseBlock(b, static_cast<int>(c)); code != kFemFertig) return code;
        }
        for (std::size_t j = 0; j < c; ++j)
            for (std::size_t p = 0; p < m; ++p)
                g[p * m + q0 + j] = b[j * n + static_cast<std::size_t>(schaltbar_[p])];
    }
    // K⁻¹ is symmetric; its two computed halves differ by rounding only.
    for (std::size_t p = 0; p < m; ++p)
        for (std::size_t q = 0; q < p; ++q) g[p * m + q] = g[q * m + p] = 0.5 * (g[p * m + q] + g[q * m + p]);
    verdichtet_.emplace(schaltFedern_, std::move(g));
    return kFemFertig;
}

std::vector<VerdichteteLagerung::Vorhersage> Lauf::Vorhersagen(std::vector<Suchauftrag>& auftraege,
                                                               int grenze) const {
    const auto anzahl = static_cast<int>(auftraege.size());
    std::vector<VerdichteteLagerung::Vorhersage> gefunden(auftraege.size());
    const auto suche = [&](std::size_t t, const VerdichteteLagerung::Mithelfer& mithelfer) {
        Suchauftrag& a = auftraege[t];
        gefunden[t] = verdichtet_->Suche(*a.basis, a.start, grenze, *a.stand, mithelfer);
    };
    if (optionen_.SucheThreads == 1) {
        for (std::size_t t = 0; t < auftraege.size(); ++t) suche(t, {});
        return gefunden;
    }
    // The longest searches first, so that none is left to start last: a case that lifts more
    // supports at its start releases more on its way, and one whose factor is kept from its search
    // before starts near its end. Each search runs as it would alone.
    std::vector<std::int64_t> umfang(auftraege.size(), 0);
    for (std::size_t t = 0; t < auftraege.size(); ++t) {
        const auto gehoben = std::count_if(auftraege[t].start.begin(), auftraege[t].start.end(),
                                           [](double w) { return !(w > 0.0); });
        umfang[t] = auftraege[t].stand->Bytes() > 0 ? 0 : gehoben + 1;
    }
    std::vector<std::size_t> folge(auftraege.size());
    for (std::size_t t = 0; t < folge.size(); ++t) folge[t] = t;
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return umfang[a] > umfang[b]; });

    const int kerne = optionen_.SucheThreads > 0 ? optionen_.SucheThreads : os::UsableCpus();
    const auto jeFall = static_cast<std::int64_t>(verdichtet_->StandBytes());
    const int threads = static_cast<int>(std::min<std::int64_t>(
        {kerne, anzahl,
         std::max<std::int64_t>(1, kVerdichtetArbeitBytes / std::max<std::int64_t>(1, jeFall))}));
    // Cores left free by the searches already done share the sums of the ones still running.
    std::atomic<int> offen{anzahl};
    const VerdichteteLagerung::Mithelfer mithelfer = [&] {
        const int laufend = std::clamp(offen.load(std::memory_order_relaxed), 1, threads);
        return std::max(1, kerne / laufend);
    };
    FuerAlleKnoten(anzahl, threads, 1, [&](int, int t) {
        suche(folge[static_cast<std::size_t>(t)], mithelfer);
        offen.fetch_sub(1, std::memory_order_relaxed);
    });
    return gefunden;
}

int Lauf::Lastvektor(int fall, std::int64_t v, std::vector<double>& F, bool& temperatur) {
    std::fill_n(Pd(v), neq_, 0.0);
    const int code = SetzeLastvektor(fall, Vektor(v), nn_, eingabe_, netz_, teile_.Balken, k_.Meldungen);
    temperatur = code == kTemperaturlast;
    if (temperatur) {
        const auto faktoren = LastfallFaktoren(fall, eingabe_);
        temperatur_ = TemperaturenDesFalls(faktoren, eingabe_, elemente_, balken_.Elemente);
        std::vector<double> lastPlatte(einheitTemperatur_.size(), 0.0);
        std::vector<double> lastBalken(6 * balken_.Elemente.size(), 0.0);
        SetzeTemperaturlasten(temperatur_, einheitTemperatur_, balken_.Elemente, lastPlatte, lastBalken);
        double* V = Pd(v);
        std::array<std::int32_t, 12> lm{};
        for (int k = 0; k < ne_; ++k) {
            Lokalisierung(elemente_[static_cast<std::size_t>(k)].Knoten, lm);
            for (std::size_t i = 0; i < 12; ++i)
                V[lm[i] - 1] += lastPlatte[12 * static_cast<std::size_t>(k) + i];
        }
        for (std::size_t e = 0; e < balken_.Elemente.size(); ++e) {
            const auto lb = BalkenLokalisierung(balken_.Elemente[e]);
            for (std::size_t i = 0; i < 6; ++i) V[lb[i] - 1] += lastBalken[6 * e + i];
        }
    } else {
        temperatur_ = TemperaturFall{};
    }
    F.assign(Pd(v), Pd(v) + neq_);
    return code;
}

void Lauf::EckkraefteRechnen(std::span<const Rueckrechnung> gruppe, int von, int bis, Eckkraefte& e,
                             CPlattenElement& element) const {
    const auto faelle = static_cast<std::size_t>(e.faelle);
    std::vector<double> ue(12 * faelle);
    for (int k = von; k < bis; ++k) {
        const auto ks = static_cast<std::size_t>(k);
        const auto& el = elemente_[ks];
        const auto xy = Koordinaten(el);
        const auto& mat = materialien_[ks];
        for (std::size_t f = 0; f < faelle; ++f)
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t j = 0; j < 3; ++j)
                    ue[12 * f + 3 * i + j] = gruppe[f].u[3 * DofKnoten(el.Knoten[i]) + static_cast<int>(j)];
        const std::span<double> kraft(e.kraft.data() + 20 * faelle * ks, 20 * faelle);
        if (element.CalcSchnittgroessen(CPlattenElement::kArtViereck, xy, mat, ue, e.faelle, 5, kraft, 20) !=
            0)
            continue;
        e.gerechnet[ks] = 1;
        for (std::size_t f = 0; f < faelle; ++f) {
            if (gruppe[f].temperatur == nullptr) continue;
            const double dT = TemperaturElement(*gruppe[f].temperatur, ks);
            if (dT != 0.0) {
                const std::array<double, 4> t{dT, dT, dT, dT};
                element.AddTemperaturMomente(CPlattenElement::kArtViereck, mat, t, 1, 5,
                                             kraft.subspan(20 * f, 20));
            }
        }
    }
}

void Lauf::Gleichgewicht(Rueckrechnung& r) const {
    // Residual K·u − F with the stiffness before supports and springs, element by element.
    const double* u = r.u;
    r.y.assign(static_cast<std::size_t>(neq_), 0.0);
    std::array<std::int32_t, 12> lm{};
    for (int k = 0; k < ne_; ++k) {
        Lokalisierung(elemente_[static_cast<std::size_t>(k)].Knoten, lm);
        PackedMalVektor(12,
                        steifigkeiten_.data() + CPlattenElement::kPackedGroesse * static_cast<std::size_t>(k),
                        lm.data(), u, r.y.data());
    }
    for (const auto& be : balken_.Elemente) {
        if (!be.Aktiv) continue;
        const auto lb = BalkenLokalisierung(be);
        PackedMalVektor(6, be.Steifigkeit.data(), lb.data(), u, r.y.data());
    }

    // Equilibrium of the case: the loads must be carried by the supports and springs.
    const std::vector<double>& F = *r.F;
    std::vector<double> residuum(static_cast<std::size_t>(neq_));
    for (std::size_t i = 0; i < residuum.size(); ++i) residuum[i] = r.y[i] - F[i];
    r.befund = PruefeGleichgewicht(residuum, F, gelagert_, knotenX_, knotenY_);
}

void Lauf::Ablegen(std::span<const Rueckrechnung> faelle, const Eckkraefte& e) {
    auto& erg = ergebnisse_.Ergebnis;
    const auto gruppe = static_cast<std::size_t>(e.faelle);
    // Node by node through the result rows (a pass per case would stride through all of them
    // once per case), on every core.
    constexpr int kBlock = 256;
    FuerAlleKnoten(nn_, KnotenThreads(0, nn_, kBlock), kBlock, [&](int, int k) {
        const auto ks = static_cast<std::size_t>(k);
        const int d = DofKnoten(k);
        for (std::size_t f = 0; f < faelle.size(); ++f) {
            const Rueckrechnung& r = faelle[f];
            const std::span<double> w = erg.SlotValues(k, r.slot);
            if (w.size() <= static_cast<std::size_t>(rk::kSupportMomentYM)) continue;
            const std::vector<double>& F = *r.F;
            w[rk::kDeflection] = r.u[3 * d];
            // The corner forces of the node's elements summed in element order.
            std::array<double, 5> summe{};
            int anzahl = 0;
            for (std::int64_t p = eckenAnfang_[ks]; p < eckenAnfang_[ks + 1]; ++p) {
                const auto ecke = static_cast<std::size_t>(ecken_[static_cast<std::size_t>(p)]);
                const std::size_t el = ecke / 4;
                if (e.gerechnet[el] == 0) continue;
                const double* kraft = e.kraft.data() + 20 * (el * gruppe + f) + 5 * (ecke % 4);
                for (std::size_t c = 0; c < 5; ++c) summe[c] += kraft[c];
                ++anzahl;
            }
            if (anzahl > 0)
                for (int c = 0; c < 5; ++c)
                    w[static_cast<std::size_t>(rk::kMxx + c)] = summe[static_cast<std::size_t>(c)] / anzahl;
            const double vx = w[rk::kVx], vy = w[rk::kVy];
            const double vres = std::sqrt(vx * vx + vy * vy);
            w[rk::kVres] = vres;
            w[rk::kVed] = vres;
            for (int j = 0; j < 3; ++j) {
                const auto p = static_cast<std::size_t>(3 * d + j);
                const double reaktion = r.y[p] - F[p];
                w[static_cast<std::size_t>(rk::kSupportForce + j)] = reaktion;
                w[static_cast<std::size_t>(rk::kLineSupportForce + j)] = reaktion;
                w[static_cast<std::size_t>(rk::kSupportForceM + j)] = reaktion;
            }
        }
    });

    // Beam forces from the element end forces.
    if (balken_.Elemente.empty()) return;
    for (const Rueckrechnung& r : faelle)
        BalkenRueckrechnung(ergebnisse_, teile_.Balken, balken_.Elemente,
                            std::span<const double>(r.u, static_cast<std::size_t>(neq_)), r.slot,
                            r.temperatur != nullptr ? std::span<const double>(r.temperatur->Balken)
                                                    : std::span<const double>{});
}

bool Lauf::Speichern(std::span<Rueckrechnung> faelle) {
    if (knotenX_.size() != static_cast<std::size_t>(nn_)) {
        knotenX_.resize(static_cast<std::size_t>(nn_));
        knotenY_.resize(static_cast<std::size_t>(nn_));
        for (std::size_t k = 0; k < knotenX_.size(); ++k) {
            knotenX_[k] = netz_.FEKnoten[k].x;
            knotenY_[k] = netz_.FEKnoten[k].y;
        }
    }
    if (eckenAnfang_.size() != static_cast<std::size_t>(nn_) + 1) {
        // The element corners at every node, in element order (corner i of element k as 4·k + i).
        eckenAnfang_.assign(static_cast<std::size_t>(nn_) + 1, 0);
        for (int k = 0; k < ne_; ++k)
            for (const int n : netz_.FEElemente[static_cast<std::size_t>(k)].Knoten)
                ++eckenAnfang_[static_cast<std::size_t>(n) + 1];
        for (std::size_t n = 0; n < static_cast<std::size_t>(nn_); ++n)
            eckenAnfang_[n + 1] += eckenAnfang_[n];
        ecken_.resize(static_cast<std::size_t>(eckenAnfang_.back()));
        std::vector<std::int64_t> frei(eckenAnfang_.begin(), eckenAnfang_.end() - 1);
        for (int k = 0; k < ne_; ++k)
            for (int i = 0; i < 4; ++i) {
                const auto n =
                    static_cast<std::size_t>(netz_.FEElemente[static_cast<std::size_t>(k)].Knoten[i]);
                ecken_[static_cast<std::size_t>(frei[n]++)] = 4 * k + i;
            }
    }
    // As many cases at a time as the corner forces of the group may take; the cases' K₀·u and the
    // elements' corner forces in ranges side by side, each thread with its own element scratch (the
    // numbers are the same whichever thread works them out).
    const std::size_t jeFall =
        sizeof(double) * (20 * static_cast<std::size_t>(ne_) + static_cast<std::size_t>(neq_));
    const std::size_t gruppeMax = std::clamp<std::size_t>(
        static_cast<std::size_t>(kRueckrechnungBytes) / std::max<std::size_t>(jeFall, 1), 1,
        std::max<std::size_t>(faelle.size(), 1));
    constexpr int kElementeJeBereich = 256;
    const int bereiche = (ne_ + kElementeJeBereich - 1) / kElementeJeBereich;
    std::vector<CPlattenElement> rechner(static_cast<std::size_t>(os::UsableCpus()), k_.Element);
    Eckkraefte e;
    for (std::size_t a = 0; a < faelle.size(); a += gruppeMax) {
        const std::size_t b = std::min(faelle.size(), a + gruppeMax);
        const std::span<Rueckrechnung> gruppe = faelle.subspan(a, b - a);
        e.faelle = static_cast<int>(gruppe.size());
        e.kraft.resize(20 * gruppe.size() * static_cast<std::size_t>(ne_));
        e.gerechnet.assign(static_cast<std::size_t>(ne_), 0);
        const int auftraege = static_cast<int>(gruppe.size()) + bereiche;
        FuerAlleKnoten(auftraege, std::min(auftraege, static_cast<int>(rechner.size())), 1,
                       [&](int w, int t) {
                           if (t < static_cast<int>(gruppe.size())) {
                               Gleichgewicht(gruppe[static_cast<std::size_t>(t)]);
                               return;
                           }
                           const int bereich = t - static_cast<int>(gruppe.size());
                           EckkraefteRechnen(gruppe, bereich * kElementeJeBereich,
                                             std::min(ne_, (bereich + 1) * kElementeJeBereich), e,
                                             rechner[static_cast<std::size_t>(w)]);
                       });
        std::size_t ok = 0;
        while (ok < gruppe.size() && gruppe[ok].befund.ok) ++ok;
        Ablegen(gruppe.first(ok), e);
        if (ok < gruppe.size()) {
            const Rueckrechnung& r = gruppe[ok];
            const auto k = static_cast<std::size_t>(FreiheitsgradVonNummer(r.befund.dof).knoten);
            const std::string ort = k < knotenX_.size()
                                        ? FemFreiheitsgradOrt(r.befund.dof, knotenX_[k], knotenY_[k])
                                        : std::string("?");
            Melde(FallName(r.slot) + ": " +
                  FemFormat(FemText("System instabil: die Auflagerkräfte stehen nicht im Gleichgewicht "
                                    "mit den Lasten (Mechanismus oder Last ohne Steifigkeit), größte "
                                    "nicht aufgenommene Last an %s."),
                            ort.c_str()));
            return false;
        }
        for (Rueckrechnung& r : gruppe) r = Rueckrechnung{};
    }
    return true;
}

bool Lauf::Speichern(int slot, std::int64_t uPos, const std::vector<double>& F, bool temperatur) {
    Rueckrechnung r;
    r.slot = slot;
    r.u = Pd(uPos);
    r.F = &F;
    r.temperatur = temperatur ? &temperatur_ : nullptr;
    return Speichern(std::span<Rueckrechnung>(&r, 1));
}

std::string Lauf::FallName(int j) const {
    return j < lf_ ? FemFormat(FemText("Lastfall %d"), j + 1)
                   : FemFormat(FemText("Lastkollektiv %d"), j - lf_);
}

void Lauf::MeldeMechanismus(int j, int dof) {
    const auto k = static_cast<std::size_t>(FreiheitsgradVonNummer(dof).knoten);
    const std::string ort = k < netz_.FEKnoten.size()
                                ? FemFreiheitsgradOrt(dof, netz_.FEKnoten[k].x, netz_.FEKnoten[k].y)
                                : std::string("?");
    const std::string text =
        FemFormat(FemText("System instabil: die Lagerung lässt eine Bewegung ohne Widerstand zu "
                          "(Mechanismus) an %s."),
                  ort.c_str());
    if (j < 0)
        Melde(text);
    else
        Melde(FallName(j) + ": " + text, FallName(j));
}

void Lauf::Nullsetzen(int slot) {
    for (int k = 0; k < nn_; ++k)
        for (int c = 0; c <= rk::kSupportMomentYM; ++c) ergebnisse_.Ergebnis.Set(k, slot, c, 0.0);
    if (ergebnisse_.BettungsErgebnis.Feld.HasData())
        for (int k = 0; k < nn_; ++k) ergebnisse_.BettungsErgebnis.Feld.Set(k, slot, rk::kSoilPressure, 0.0);
}

void Lauf::LoeserFreigeben() {
    // The sparse factor and system are the largest blocks of the run. Given back before the recovery
    // fills the result rows, their pages (still backed, unlike fresh ones on a virtual machine) are
    // what the first touch of those rows gets. The system outside the solver is the sparse path's
    // (empty on the profile path, whose matrix and factor lie in the pools with the solutions).
    loeser_->ZerlegungFreigeben();
    kSystem_ = SparseMatrix{};
}

int Lauf::Linear() {
    if (BalkenAssemblieren() != kFemFertig) return kFemAbbruch;
    auto zerlegung = std::make_unique<Stoppuhr>(k_.Zeiten.Zerlegung);
    std::fill_n(Pd(p_.S), neq_, 0.0);
    const std::vector<double> aktivitaet(static_cast<std::size_t>(neq_), 1.0);
    std::vector<double> kopplung(static_cast<std::size_t>(nn_), 0.0);
    const int lager = SetzeLagerungsbedingungen(Vektor(p_.S), nn_, eingabe_, netz_, teile_.Balken, aktivitaet,
                                                kopplung, k_.Meldungen);
    if (lager < 0) return kFemAbbruch;
    if (lager == 0) {
        Melde(FemText("Keine Lager vorhanden. Berechnung kann nicht erfolgen"));
        return kFemAbbruch;
    }
    if (LagerungEinbauen(kopplung) != kFemFertig) return kFemAbbruch;
    MeldeOhneSteifigkeit();
    Fortschritt(FemText("Gleichungssystem staffeln"));
    const int fehler = Zerlegen();
    zerlegung.reset();
    if (fehler == kPoolGrenze || fehler == kLoeserFehler) return LoeserCode(fehler);
    if (fehler != 0) {
        MeldeMechanismus(-1, fehler);
        return kFemInstabil;
    }

    Stoppuhr uhr(k_.Zeiten.Loesung);
    const auto keineLast = [&](int l) {
        Melde(
            FemFormat(FemText("Der Lastfall %d enthält keine Lasten. Berechnung wird abgebrochen."), l + 1));
        return kFemOhneLast;
    };
    if (block_) {
        // All load vectors first, then one sweep; the loads and temperatures of every case are kept
        // for its recovery.
        std::vector<std::vector<double>> lasten(static_cast<std::size_t>(lf_));
        std::vector<TemperaturFall> temperaturen(static_cast<std::size_t>(lf_));
        std::vector<char> mitTemperatur(static_cast<std::size_t>(lf_), 0);
        for (int l = 0; l < lf_; ++l) {
            const auto ls = static_cast<std::size_t>(l);
            Fortschritt(FemFormat(FemText("Gleichngssystem für den Lastfall %d lösen"), l + 1));
            bool temperatur = false;
            if (Lastvektor(l + 1, p_.V + std::int64_t{l} * neq_, lasten[ls], temperatur) == kKeineLast)
                return keineLast(l);
            mitTemperatur[ls] = temperatur ? 1 : 0;
            temperaturen[ls] = std::move(temperatur_);
        }
        if (const int code = Loesen(p_.V, lf_); code != kFemFertig) return code;
        LoeserFreigeben();
        std::vector<Rueckrechnung> faelle(static_cast<std::size_t>(lf_));
        for (int l = 0; l < lf_; ++l) {
            const auto ls = static_cast<std::size_t>(l);
            faelle[ls].slot = l;
            faelle[ls].u = Pd(p_.V + std::int64_t{l} * neq_);
            faelle[ls].F = &lasten[ls];
            faelle[ls].temperatur = mitTemperatur[ls] != 0 ? &temperaturen[ls] : nullptr;
        }
        return Speichern(faelle) ? kFemFertig : kFemInstabil;
    }
    std::vector<double> F;
    for (int l = 0; l < lf_; ++l) {
        Fortschritt(FemFormat(FemText("Gleichngssystem für den Lastfall %d lösen"), l + 1));
        bool temperatur = false;
        if (Lastvektor(l + 1, p_.V, F, temperatur) == kKeineLast) return keineLast(l);
        if (const int code = Loesen(p_.V, 1); code != kFemFertig) return code;
        if (l + 1 == lf_) LoeserFreigeben();
        if (!Speichern(l, p_.V, F, temperatur)) return kFemInstabil;
    }
    return kFemFertig;
}

void Lauf::MeldeOhneSteifigkeit() {
    if (ohneSteifigkeitGeprueft_) return;
    ohneSteifigkeitGeprueft_ = true;
    std::vector<std::int32_t> dofKnoten(static_cast<std::size_t>(nn_));
    for (int k = 0; k < nn_; ++k) dofKnoten[static_cast<std::size_t>(k)] = DofKnoten(k);
    const std::vector<int> dofs =
        sparse_ ? ohneSteifigkeit_
                : FreiheitsgradeOhneSteifigkeit(k_.Pools, static_cast<int>(p_.A), static_cast<int>(p_.M),
                                                neq_, static_cast<int>(p_.S), 3, dofKnoten);
    std::vector<int> knoten;
    for (const int dof : dofs) {
        const int k = (dof - 1) / 3;
        if (knoten.empty() || knoten.back() != k) knoten.push_back(k);
    }
    if (knoten.empty()) return;
    constexpr std::size_t kGenannt = 20;
    std::string liste;
    for (std::size_t i = 0; i < knoten.size() && i < kGenannt; ++i)
        liste += (i == 0 ? "" : ", ") + std::to_string(knoten[i]);
    if (knoten.size() > kGenannt) liste += ", ...";
    Melde(FemFormat(
        FemText(
            "Freiheitsgrade ohne Steifigkeit an den FE-Knoten %s: sie bleiben in der Lösung unberücksichtigt "
            "(Verformung 0). Das Netz ist an diesen Knoten nicht mit der Platte verbunden."),
        liste.c_str()));
}

void Lauf::LastenOhneNetz() {
    // A load that does not reach the mesh would be missing from its case without a word while the
    // report lists it as applied: its load case and every combination that takes it are invalid
    // from the start, solved by the path that can leave cases out.
    std::vector<double> R(static_cast<std::size_t>(neq_), 0.0);
    Diagnosen still;  // the load vector's own messages come when a case is solved
    std::vector<int> ungueltig;
    for (int fall = 1; fall <= lf_; ++fall) {
        std::vector<int> verfehlt;
        std::fill(R.begin(), R.end(), 0.0);
        SetzeLastvektor(fall, R, nn_, eingabe_, netz_, {}, still, &verfehlt);
        if (verfehlt.empty()) continue;
        for (const int last : verfehlt)
            Melde(FemFormat(
                FemText("Last %d erreicht das FE-Netz nicht. Der Lastfall %d und die Lastkollektive "
                        "mit ihm sind ungültig und werden in Bemessung und Umhüllenden nicht "
                        "berücksichtigt!"),
                last, fall));
        ungueltig.push_back(fall);
    }
    if (ungueltig.empty()) return;
    k_.Ungueltig.Lastfaelle = ungueltig;
    for (int k = 1; k < lk_; ++k) {
        const std::vector<double> faktor = LastfallFaktoren(lf_ + 1 + k, eingabe_);
        if (std::any_of(ungueltig.begin(), ungueltig.end(), [&faktor](int fall) {
                return static_cast<std::size_t>(fall - 1) < faktor.size() &&
                       std::abs(faktor[static_cast<std::size_t>(fall - 1)]) > 1e-5;
            }))
            k_.Ungueltig.Kollektive.push_back(k);
    }
    iterativ_ = true;
}

bool Lauf::VorabUngueltig(int j) const {
    return j < lf_ ? std::find(k_.Ungueltig.Lastfaelle.begin(), k_.Ungueltig.Lastfaelle.end(), j + 1) !=
                         k_.Ungueltig.Lastfaelle.end()
                   : std::find(k_.Ungueltig.Kollektive.begin(), k_.Ungueltig.Kollektive.end(), j - lf_) !=
                         k_.Ungueltig.Kollektive.end();
}

void Lauf::MeldeUngueltig(int j, Ungueltig grund) {
    const bool lastfall = j < lf_;
    const int nummer = lastfall ? j + 1 : j - lf_;
    std::string text;
    if (grund == Ungueltig::NichtKonvergiert)
        text = lastfall
                   ? "Zugfedernausschluss im Lastfall %d nicht konvergiert. Der Lastfall ist ungültig und "
                     "wird in Bemessung und Umhüllenden nicht berücksichtigt!"
                   : "Zugfedernausschluss im Lastkollektiv %d nicht konvergiert. Das Lastkollektiv ist "
                     "ungültig und wird in Bemessung und Umhüllenden nicht berücksichtigt!";
    else if (grund == Ungueltig::OhneAndruck)
        text =
            "Lastfall %d: eine Temperaturlast allein hat auf zugfreier Bettung keine eindeutige Lage "
            "(nichts drückt die Platte an den Boden). Sie braucht die ständige Last und gehört in eine "
            "Bettungskombination mit ihr; allein ist der Lastfall ungültig und wird in Bemessung und "
            "Umhüllenden nicht berücksichtigt!";
    else if (grund == Ungueltig::NurZugfedern)
        text =
            lastfall
                ? "Nur Zugfedern im Lastfall %d. Der Lastfall ist ungültig und wird in Bemessung und "
                  "Umhüllenden nicht berücksichtigt!"
                : "Nur Zugfedern im Lastkollektiv %d. Das Lastkollektiv ist ungültig und wird in Bemessung "
                  "und Umhüllenden nicht berücksichtigt!";
    else
        text =
            lastfall
                ? "Berechnungssystem im Lastfall %d instabil. Der Lastfall ist ungültig und wird in "
                  "Bemessung und Umhüllenden nicht berücksichtigt!"
                : "Berechnungssystem im Lastkollektiv %d instabil. Das Lastkollektiv ist ungültig und wird "
                  "in Bemessung und Umhüllenden nicht berücksichtigt!";
    const std::string meldung = FemFormat(FemText(text), nummer);
    Melde(meldung, FallName(j));
    ergebnisse_.BettungsErgebnis.ZugMsg += meldung + " ";
    (lastfall ? k_.Ungueltig.Lastfaelle : k_.Ungueltig.Kollektive).push_back(nummer);
}

bool Lauf::OhneAndruck(int fall) {
    if (eingabe_.Bettung.BettungsID < 2 || !eingabe_.Auflager.IsEmpty()) return false;
    std::vector<double> F;
    bool temperatur = false;
    // The load vector's own messages come when the case is solved.
    const std::size_t gemeldet = k_.Meldungen.size();
    const int code = Lastvektor(fall, p_.V, F, temperatur);
    k_.Meldungen.resize(gemeldet);
    if (code == kKeineLast || !temperatur) return false;
    double summe = 0.0, betrag = 0.0;
    for (int k = 0; k < nn_; ++k) {
        const auto i = static_cast<std::size_t>(3 * DofKnoten(k));
        if (i >= F.size()) continue;
        summe += F[i];
        betrag += std::abs(F[i]);
    }
    return std::abs(summe) <= 1e-9 * (betrag + 1.0);
}

int Lauf::Iterativ() {
    if (BalkenAssemblieren() != kFemFertig) return kFemAbbruch;
    loeser_->MatrixOhneLagerMerken();
    const bool bodenpressung =
        eingabe_.Bettung.BettungsID >= 2 && ergebnisse_.BettungsErgebnis.Feld.HasData();

    // The cases go through their passes side by side, pass after pass: cases that meet the same
    // support state in a pass share its factorisation (the cases of a slab often pass through the
    // same states), and no factor has to be kept for a case that comes later. Each case follows
    // the states it follows alone and gets the same numbers; its messages and results come in case
    // order at the end, as if the cases had been solved one after the other.
    enum class Stand { Laeuft, Konvergiert, NurZugfedern, Instabil, Kreis, Grenze, OhneNetz, OhneAndruck };
    struct Fall {
        int j = 0;
        Stand stand = Stand::Laeuft;
        std::vector<double> u;       // the solution of the last pass (the activity of the next)
        std::vector<double> vorher;  // the state of the last pass: supports, then couplings
        std::vector<double> basis;   // the solution of the first pass at the switchable equations
        // Fingerprints of the states of the passes. A pass's state decides its solution and so the
        // next state: a state met again means the passes go round in a circle and the case cannot
        // settle, however many passes follow.
        std::vector<std::uint64_t> zustaende;
        int pass = 0;        // the pass in which the case ended
        int dof = 0;         // Instabil: the failing DOF (from 1)
        int ganz = 0;        // solutions of the whole system
        int verdichtet = 0;  // passes on the condensed system
        // The factor of the condensed system its last search ended with: the next one starts there.
        VerdichteteLagerung::Stand faktor;
    };
    std::vector<Fall> faelle;
    for (int j = 0; j < lf_ + lk_; ++j) {
        if (j == lf_) continue;  // the load-case extremum case is not solved
        Fall f;
        f.j = j;
        if (VorabUngueltig(j))
            f.stand = Stand::OhneNetz;
        else if (j < lf_ && OhneAndruck(j + 1))
            f.stand = Stand::OhneAndruck;
        else
            f.u.assign(static_cast<std::size_t>(neq_), 1.0);
        faelle.push_back(std::move(f));
    }
    std::vector<double> kopplung(static_cast<std::size_t>(nn_));
    std::vector<double> F;
    bool temperatur = false;
    if (SchaltbareLagerSuchen() != kFemFertig) return kFemAbbruch;
    const int grenze = std::max(1, optionen_.Durchlaeufe);
    const std::size_t m = schaltbar_.size();
    // Passes on the condensed system between two of the whole system: every state of its passes is
    // different, and a slab whose lifted zone grows by a node a pass needs about as many passes as
    // it has switchable supports.
    const int verdichteteGrenze = 4 * static_cast<int>(m) + 100;
    // Pass grenze + 1 only looks whether the last solutions keep their supports.
    for (int pass = 1; pass <= grenze + 1; ++pass) {
        std::vector<std::size_t> laufend, vorhersagen;
        std::vector<std::vector<double>> kandidat(faelle.size());
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            Fall& f = faelle[i];
            if (f.stand != Stand::Laeuft) {
                f.faktor.Freigeben();
                continue;
            }
            if (pass == 1)
                Fortschritt(
                    f.j < lf_
                        ? FemFormat(FemText("Gleichungssystem für den Lastfall %d lösen"), f.j + 1)
                        : FemFormat(FemText("Gleichungssystem für das Lastkollektiv %d lösen"), f.j - lf_));
            f.pass = pass;
            std::fill_n(Pd(p_.S), neq_, 0.0);
            std::fill(kopplung.begin(), kopplung.end(), 0.0);
            const int lager = SetzeLagerungsbedingungen(Vektor(p_.S), nn_, eingabe_, netz_, teile_.Balken,
                                                        f.u, kopplung, k_.Meldungen);
            if (lager < 0) return kFemAbbruch;
            if (lager == 0) {
                f.stand = Stand::NurZugfedern;
                continue;
            }
            // The same set of supports and springs in contact as in the pass before: its solution
            // stands. The whole state is compared, not the number of supports in contact: two
            // different sets of the same size are two different systems.
            std::vector<double> jetzt(Pd(p_.S), Pd(p_.S) + neq_);
            jetzt.insert(jetzt.end(), kopplung.begin(), kopplung.end());
            if (jetzt == f.vorher) {
                f.stand = Stand::Konvergiert;
                continue;
            }
            if (pass > grenze) {
                f.stand = Stand::Grenze;
                continue;
            }
            if (verdichtbar_ && pass >= 2) {
                // The first pass solved every case with all switchable springs acting.
                if (pass == 2) {
                    f.basis.resize(m);
                    for (std::size_t p = 0; p < m; ++p)
                        f.basis[p] = f.u[static_cast<std::size_t>(schaltbar_[p])];
                }
                vorhersagen.push_back(i);
            }
            kandidat[i] = std::move(jetzt);
            laufend.push_back(i);
        }
        if (!vorhersagen.empty()) {
            // The factor of the first pass's state is the current one until the first
            // factorisation of the second pass.
            if (!verdichtet_)
                if (const int code = Verdichten(); code != kFemFertig) return code;
            std::vector<VerdichteteLagerung::Vorhersage> gefunden(vorhersagen.size());
            {
                Stoppuhr uhr(k_.Zeiten.Loesung);
                std::vector<Suchauftrag> auftraege(vorhersagen.size());
                for (std::size_t t = 0; t < vorhersagen.size(); ++t) {
                    Fall& f = faelle[vorhersagen[t]];
                    auftraege[t].basis = &f.basis;
                    auftraege[t].stand = &f.faktor;
                    auftraege[t].start.resize(m);
                    for (std::size_t p = 0; p < m; ++p)
                        auftraege[t].start[p] = f.u[static_cast<std::size_t>(schaltbar_[p])];
                }
                gefunden = Vorhersagen(auftraege, verdichteteGrenze);
                // Kept, within the budget, for the next search of a case whose search did not
                // settle; one that did is solved in the state found next (at the run's peak of
                // memory) and nearly always settles there.
                std::int64_t behalten = 0;
                for (std::size_t t = 0; t < vorhersagen.size(); ++t) {
                    VerdichteteLagerung::Stand& faktor = faelle[vorhersagen[t]].faktor;
                    behalten += static_cast<std::int64_t>(faktor.Bytes());
                    if (gefunden[t].Gefunden || behalten > kVerdichtetArbeitBytes) faktor.Freigeben();
                }
            }
            std::vector<double> aktivitaet;
            for (std::size_t t = 0; t < vorhersagen.size(); ++t) {
                const auto& v = gefunden[t];
                const std::size_t i = vorhersagen[t];
                k_.Zeiten.VerdichteteDurchlaeufe += v.Durchlaeufe;
                faelle[i].verdichtet += v.Durchlaeufe;
                if (!v.Gefunden) continue;  // the pass of the whole system follows its own solution
                aktivitaet = faelle[i].u;
                for (std::size_t p = 0; p < m; ++p)
                    aktivitaet[static_cast<std::size_t>(schaltbar_[p])] = v.Wert[p];
                std::fill_n(Pd(p_.S), neq_, 0.0);
                std::fill(kopplung.begin(), kopplung.end(), 0.0);
                if (SetzeLagerungsbedingungen(Vektor(p_.S), nn_, eingabe_, netz_, teile_.Balken, aktivitaet,
                                              kopplung, k_.Meldungen) <= 0)
                    continue;
                std::vector<double> gesucht(Pd(p_.S), Pd(p_.S) + neq_);
                gesucht.insert(gesucht.end(), kopplung.begin(), kopplung.end());
                // A state found again that the whole system has just refuted (rounding at a
                // deflection of about zero): the whole system's own next state goes on.
                if (gesucht != faelle[i].vorher) kandidat[i] = std::move(gesucht);
            }
        }
        {
            std::vector<std::size_t> weiter;
            for (const std::size_t i : laufend) {
                Fall& f = faelle[i];
                const std::uint64_t fingerabdruck = Fingerabdruck(kandidat[i]);
                if (std::find(f.zustaende.begin(), f.zustaende.end(), fingerabdruck) != f.zustaende.end()) {
                    f.stand = Stand::Kreis;
                    continue;
                }
                f.zustaende.push_back(fingerabdruck);
                f.vorher = std::move(kandidat[i]);
                weiter.push_back(i);
            }
            laufend = std::move(weiter);
        }
        // One factorisation per distinct state of this pass, the cases in that state solved with it.
        std::vector<char> geloest(faelle.size(), 0);
        for (const std::size_t erster : laufend) {
            if (geloest[erster] != 0) continue;
            const std::vector<double>& zustand = faelle[erster].vorher;
            std::copy_n(zustand.begin(), neq_, Pd(p_.S));
            std::copy(zustand.begin() + neq_, zustand.end(), kopplung.begin());
            int fehler = 0;
            {
                Stoppuhr uhr(k_.Zeiten.Zerlegung);
                loeser_->MatrixOhneLagerHerstellen();
                if (LagerungEinbauen(kopplung) != kFemFertig) return kFemAbbruch;
                MeldeOhneSteifigkeit();
                fehler = ZerlegenGemerkt(zustand);
            }
            if (fehler == kPoolGrenze || fehler == kLoeserFehler) return LoeserCode(fehler);
            std::vector<std::size_t> dabei;
            for (const std::size_t i : laufend) {
                Fall& f = faelle[i];
                if (geloest[i] != 0 || (i != erster && f.vorher != zustand)) continue;
                geloest[i] = 1;
                if (fehler != 0) {
                    f.stand = Stand::Instabil;
                    f.dof = fehler;
                    continue;
                }
                dabei.push_back(i);
            }
            if (dabei.empty()) continue;
            // The cases in this state solved side by side, each on its own as one solution alone
            // gives it (the first pass puts every case into the same state).
            Stoppuhr uhr(k_.Zeiten.Loesung);
            const auto n = static_cast<std::size_t>(neq_);
            std::vector<double> seiten(n * dabei.size());
            for (std::size_t k = 0; k < dabei.size(); ++k) {
                const Fall& f = faelle[dabei[k]];
                if (Lastvektor(f.j + 1, p_.V, F, temperatur) == kKeineLast) {
                    Melde(FemFormat(
                        FemText("Der Lastfall %d enthält keine Lasten. Berechnung wird abgebrochen."),
                        f.j + 1));
                    return kFemOhneLast;
                }
                std::copy_n(Pd(p_.V), n, seiten.begin() + static_cast<std::ptrdiff_t>(k * n));
            }
            {
                Stoppuhr loeser(k_.Zeiten.Gleichungsloeser);
                if (const int code = LoeseBlock(seiten, static_cast<int>(dabei.size()), true);
                    code != kFemFertig)
                    return code;
            }
            for (std::size_t k = 0; k < dabei.size(); ++k) {
                Fall& f = faelle[dabei[k]];
                ++f.ganz;
                std::copy_n(seiten.begin() + static_cast<std::ptrdiff_t>(k * n), n, f.u.begin());
            }
        }
        if (laufend.empty()) break;
    }

    for (Fall& f : faelle) {
        const int j = f.j;
        const bool lastfall = j < lf_;
        f.zustaende = {};
        switch (f.stand) {
            case Stand::NurZugfedern:
                MeldeUngueltig(j, Ungueltig::NurZugfedern);
                break;
            case Stand::OhneAndruck:
                MeldeUngueltig(j, Ungueltig::OhneAndruck);
                break;
            case Stand::Instabil:
                MeldeMechanismus(j, f.dof);
                MeldeUngueltig(j, Ungueltig::Instabil);
                break;
            case Stand::Kreis:
            case Stand::Grenze:
            case Stand::Laeuft:
                // The last pass's solution rests on supports that pull or springs that are pressed
                // without acting: it is no result of the slab, and nothing is designed with it.
                if (f.stand == Stand::Kreis)
                    Melde(lastfall ? FemFormat(FemText("Zugfedernausschluss für LF=%d: die Lagerung kehrt im "
                                                       "Durchlauf %d zu einer früheren zurück"),
                                               j + 1, f.pass)
                                   : FemFormat(FemText("Zugfedernausschluss für LK=%d: die Lagerung kehrt im "
                                                       "Durchlauf %d zu einer früheren zurück"),
                                               j - lf_, f.pass));
                else
                    Melde(lastfall ? FemFormat(FemText("Zugerdernausschluss für LF=%d nach %d "
                                                       "Iterationen abgebrochen"),
                                               j + 1, grenze)
                                   : FemFormat(FemText("Zugerdernausschluss für LK=%d nach %d "
                                                       "Iterationen abgebrochen"),
                                               j - lf_, grenze));
                MeldeUngueltig(j, Ungueltig::NichtKonvergiert);
                break;
            case Stand::Konvergiert:
            case Stand::OhneNetz:  // named and listed before the solution
                break;
        }
        using Ende = FemFallDurchlaeufe::Ende;
        const bool offen = f.stand == Stand::Kreis || f.stand == Stand::Grenze || f.stand == Stand::Laeuft;
        k_.Zeiten.Durchlaeufe.push_back({j, f.ganz, f.verdichtet,
                                         f.stand == Stand::Konvergiert ? Ende::Konvergiert
                                         : offen                       ? Ende::NichtKonvergiert
                                                                       : Ende::Ungueltig});
        if (f.stand != Stand::Konvergiert) {
            Nullsetzen(j);
            continue;
        }
        Stoppuhr uhr(k_.Zeiten.Loesung);
        if (Lastvektor(j + 1, p_.V, F, temperatur) == kKeineLast) return kFemOhneLast;  // solved before
        std::copy(f.u.begin(), f.u.end(), Pd(p_.V));
        f.u = {};
        // The equilibrium check looks at the supports of the case's own last state.
        MerkeGelagert(f.vorher.data(), f.vorher.data() + neq_);
        f.vorher = {};
        if (!Speichern(j, p_.V, F, temperatur)) {
            k_.Zeiten.Durchlaeufe.back().Ausgang = Ende::Ungueltig;
            MeldeUngueltig(j, Ungueltig::Instabil);
            Nullsetzen(j);
            continue;
        }
        if (bodenpressung) {
            const auto& ziffer = netz_.KnotenBettungsziffer;
            for (int k = 0; k < nn_; ++k) {
                const double w = ergebnisse_.Ergebnis.Get(k, j, rk::kDeflection);
                const double ks =
                    static_cast<std::size_t>(k) < ziffer.size() ? ziffer[static_cast<std::size_t>(k)] : 0.0;
                ergebnisse_.BettungsErgebnis.Feld.Set(k, j, rk::kSoilPressure, w >= 0.0 ? ks * w : 0.0);
            }
        }
    }
    // The node design needs the memory more.
    aktiv_ = nullptr;
    gemerkt_.clear();
    gemerktBytes_ = 0;
    verdichtet_.reset();
    return kFemFertig;
}

int Lauf::Ausfuehren() {
    k_.Ungueltig = FemUngueltig{};
    k_.Zeiten = FemZeiten{};
    int code = Vorbereiten();
    if (code != kFemFertig) return code;
    {
        // The pools live in the context but hold nothing beyond the solution.
        ScopedWorkPools pools(k_.Pools);
        {
            Stoppuhr uhr(k_.Zeiten.Aufbau);
            code = Assemblieren();
        }
        if (code != kFemFertig) return code;
        Fortschritt(FemText("Lagerungsbedingungen einbauen"));
        code = iterativ_ ? Iterativ() : Linear();
        if (code != kFemFertig) return code;
    }
    Stoppuhr uhr(k_.Zeiten.Nachlauf);
    auto rufe = [&](const FemNachlauf::Schritt& schritt) {
        if (schritt) schritt(teile_, k_.Meldungen);
    };
    rufe(nachlauf_.RechneLagerLinien);
    rufe(nachlauf_.RechneQuerkraftLagerlinien);
    if (!iterativ_) {
        {
            Stoppuhr bemessung(k_.Zeiten.Bemessung);
            rufe(nachlauf_.BemessungLinear);
        }
        if (eingabe_.Bettung.BettungsID > 0) rufe(nachlauf_.RechneBodenspannung);
        if (!ergebnisse_.BalkenErgebnisse.empty()) rufe(nachlauf_.UeberlagereBalkenErgebnisse);
        return kFemFertig;
    }
    if (nachlauf_.BemessungIterativ) {
        Stoppuhr bemessung(k_.Zeiten.Bemessung);
        nachlauf_.BemessungIterativ(teile_, k_.Ungueltig, k_.Meldungen);
    }
    if (k_.Ungueltig.Leer()) return kFemFertig;
    std::string liste;
    for (const int n : k_.Ungueltig.Lastfaelle)
        liste += (liste.empty() ? "" : ", ") + std::string("LF ") + std::to_string(n);
    for (const int n : k_.Ungueltig.Kollektive)
        liste += (liste.empty() ? "" : ", ") + std::string("LK ") + std::to_string(n);
    Melde(FemFormat(FemText("Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: %s"), liste.c_str()));
    return kFemUngueltigeFaelle;
}

}  // namespace

bool FemUngueltig::SlotUngueltig(const CKelfEingabe& eingabe, int slot) const {
    const int lf = eingabe.AnzahlLastfaelle;
    if (slot < lf) return std::find(Lastfaelle.begin(), Lastfaelle.end(), slot + 1) != Lastfaelle.end();
    return std::find(Kollektive.begin(), Kollektive.end(), slot - lf) != Kollektive.end();
}

FemNachlauf MitBettungsSchritten(FemNachlauf nachlauf) {
    if (!nachlauf.SetzeBettungsFedern)
        nachlauf.SetzeBettungsFedern = [](const FemTeile& t, Diagnosen& d) {
            bedding::SetzeBettungsFedern(t.Eingabe, t.Netz, d);
        };
    if (!nachlauf.RechneBodenspannung)
        nachlauf.RechneBodenspannung = [](const FemTeile& t, Diagnosen& d) {
            bedding::RechneBodenspannung(t.Eingabe, t.Netz, t.Ergebnisse, d);
        };
    return nachlauf;
}

int FemBerechnen(const FemTeile& teile, ProgressDlg* progress, const FemNachlauf& nachlauf,
                 const FemOptionen& optionen, FemKontext& kontext) {
    kontext.Meldungen.clear();
    try {
        Lauf lauf(teile, progress, nachlauf, optionen, kontext);
        return lauf.Ausfuehren();
    } catch (const std::bad_alloc&) {
        kontext.Pools.Free();
        return kFemSpeicher;
    }
}

}  // namespace fem

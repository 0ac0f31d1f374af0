/*
 * Connects the solver interface to one sparse Cholesky object, keeping the costly analysis of the
 * pattern apart from the numeric factorisation that is repeated for each set of matrix values. The
 * analysis comes either from a background thread or from the first factorisation, and a flag lets
 * later factorisations skip it. Solving goes through one shared helper that forces absent
 * equations to zero, both for the live factor and for a kept copy. Methods that change the factor
 * or solve with it first join the background thread, since that thread works on the same Cholesky
 * object.
 */
#include "fem/solver/sparse_gleichungsloeser.h"

#include <optional>
#include <system_error>
#include <utility>

namespace fem {

namespace {

LoeserErgebnis Uebertrage(const CholeskyErgebnis& c, std::int64_t gleichungen) {
    LoeserErgebnis e;
    e.Text = c.Text;
    switch (c.Status) {
        case CholeskyStatus::Ok:
            break;
        case CholeskyStatus::NichtPositivDefinit:
            e.Status = LoeserStatus::Mechanismus;
            // Equations count from 0 in the factorisation and from 1 in the result, so 0 becomes
            // 1; an unknown one (-1) is reported as the last, for example 300 of 300.
            e.Gleichung = static_cast<int>(c.Gleichung >= 0 ? c.Gleichung + 1 : gleichungen);
            break;
        case CholeskyStatus::SpeicherGrenze:
            e.Status = LoeserStatus::SpeicherGrenze;
            break;
        case CholeskyStatus::KeinSpeicher:
            e.Status = LoeserStatus::KeinSpeicher;
            break;
        case CholeskyStatus::Fehler:
            e.Status = LoeserStatus::Fehler;
            break;
    }
    return e;
}

// Solves with `faktor`; an absent equation has the solution 0, whatever load lies on it.
LoeserErgebnis LoeseMit(SparseCholesky& faktor, const std::vector<char>& abwesend, std::span<double> b,
                        int anzahl, bool einzeln = false) {
    const std::size_t n = abwesend.size();
    // Side l starts at l * n: with n = 3, equation 2 of side 1 is b[5].
    auto nullen = [&] {
        for (int l = 0; l < anzahl; ++l)
            for (std::size_t i = 0; i < n; ++i)
                if (abwesend[i] != 0) b[static_cast<std::size_t>(l) * n + i] = 0.0;
    };
    // Before the solve this keeps loads on absent equations out of the right-hand side; the second
    // call afterwards overwrites whatever the solve left there.
    nullen();
    LoeserErgebnis e;
    const std::span<double> seiten = b.first(n * static_cast<std::size_t>(anzahl));
    if (!(einzeln ? faktor.LoeseEinzeln(seiten, anzahl) : faktor.Loese(seiten, anzahl))) {
        e.Status = LoeserStatus::Fehler;
        return e;
    }
    nullen();
    return e;
}

// A kept factor with the absent equations of its state.
class GemerkteLoesung final : public Loesung {
public:
    // Owns both the factor and the flags, so later changes to the solver's support state do not
    // reach a kept solution.
    GemerkteLoesung(std::unique_ptr<SparseCholesky> faktor, std::vector<char> abwesend)
        : faktor_(std::move(faktor)), abwesend_(std::move(abwesend)) {}
    LoeserErgebnis Loese(std::span<double> b, int anzahl) override {
        return LoeseMit(*faktor_, abwesend_, b, anzahl);
    }
    LoeserErgebnis LoeseEinzeln(std::span<double> b, int anzahl) override {
        return LoeseMit(*faktor_, abwesend_, b, anzahl, true);
    }
    std::vector<double> InverseAuf(std::span<const std::int64_t> s) const override {
        return faktor_->InverseAuf(s);
    }

private:
    std::unique_ptr<SparseCholesky> faktor_;
    std::vector<char> abwesend_;
};

}  // namespace

SparseGleichungsloeser::SparseGleichungsloeser(const SparseMatrix& system, const std::vector<char>& abwesend,
                                               SparseOptionen optionen)
    : system_(system), abwesend_(abwesend), optionen_(optionen) {}

int SparseGleichungsloeser::AnalysiereNebenher(SparseMatrix muster, int faeden) {
    Warte();
    if (faeden < 1) return 0;
    // Must be asked before the pattern is moved into the thread below.
    const int genommen = cholesky_.OrdnungsFaeden(muster.Gleichungen(), faeden);
    auto analyse = [this, faeden](const SparseMatrix& m) {
        try {
            vorab_ = cholesky_.Ordne(m, optionen_.Gruppe, faeden);
        } catch (...) {
            // An exception leaving the thread function would end the program, so it is stored for
            // Zerlege to rethrow.
            vorab_.reset();
            vorabFehler_ = std::current_exception();
        }
    };
    try {
        nebenher_ = std::jthread([analyse, m = std::move(muster)] { analyse(m); });
    } catch (const std::system_error&) {  // no thread to be had: Zerlege analyses as before
        return 0;
    }
    return genommen;
}

void SparseGleichungsloeser::Warte() {
    if (nebenher_.joinable()) nebenher_.join();
}

LoeserErgebnis SparseGleichungsloeser::Zerlege() {
    Warte();
    // Clearing the stored exception while rethrowing it reports it once.
    if (vorabFehler_) std::rethrow_exception(std::exchange(vorabFehler_, nullptr));
    // Stays empty when an earlier call already made the analysis.
    std::optional<std::int64_t> bedarf;
    if (!analysiert_) {
        CholeskyErgebnis a;
        if (vorab_) {
            // Ordne skips the memory check, so it is made here; a failed analysis is passed on as
            // it is.
            a = vorab_->Ok() ? cholesky_.PruefeBedarf(optionen_.Speichergrenze) : *vorab_;
            vorab_.reset();
        } else {
            a = cholesky_.Analysiere(system_, optionen_.Speichergrenze, optionen_.Gruppe);
        }
        bedarf = a.Bedarf;
        if (!a.Ok()) {
            LoeserErgebnis e = Uebertrage(a, system_.Gleichungen());
            e.Speicherbedarf = bedarf;
            return e;
        }
        // Set only after success, so a refusal for memory leads to a new analysis next time, while
        // a failed numeric factorisation keeps this one.
        analysiert_ = true;
    }
    LoeserErgebnis e = Uebertrage(cholesky_.Zerlege(system_), system_.Gleichungen());
    e.Speicherbedarf = bedarf;
    return e;
}

LoeserErgebnis SparseGleichungsloeser::Loese(std::span<double> b, int anzahl) {
    Warte();
    return LoeseMit(cholesky_, abwesend_, b, anzahl);
}

LoeserErgebnis SparseGleichungsloeser::LoeseEinzeln(std::span<double> b, int anzahl) {
    Warte();
    return LoeseMit(cholesky_, abwesend_, b, anzahl, true);
}

std::vector<double> SparseGleichungsloeser::InverseAuf(std::span<const std::int64_t> s) const {
    return cholesky_.InverseAuf(s);
}

std::unique_ptr<Loesung> SparseGleichungsloeser::KopieDerZerlegung() const {
    auto kopie = cholesky_.KopieDerZerlegung();
    if (kopie == nullptr) return nullptr;
    return std::make_unique<GemerkteLoesung>(std::move(kopie), abwesend_);
}

std::int64_t SparseGleichungsloeser::GeschaetzterBedarf() const {
    return cholesky_.GeschaetzterBedarf();
}

void SparseGleichungsloeser::ZerlegungFreigeben() {
    Warte();
    // A finished but unused analysis describes the state released next, so it must go too.
    vorab_.reset();
    cholesky_.Freigeben();
    analysiert_ = false;
}

}  // namespace fem

#pragma once
// A finite-element run in a context of the test's own: what the run leaves besides the model (its
// diagnostics, phase times and invalid cases) is read from the context afterwards.

#include <memory>

#include "fem/driver/fem_kontext.h"
#include "model/kelf_data.h"
#include "tests/fem/beam/balken_fixture.h"

namespace fem {

class FemLauf {
public:
    // The model's beam records are its beams, with the sections they hold.
    int operator()(CKelfData& model, const FemNachlauf& nachlauf, const FemOptionen& optionen = {}) {
        const std::vector<BalkenLinie> balken = balken_test::Linien(model);
        return FemBerechnen(FemTeile{model, model.m_lkData, model, model, balken}, nullptr, nachlauf,
                            optionen, *kontext_);
    }
    // Without steps of its own: the bedding's node springs and soil pressure, as the calculation
    // entry runs it.
    int operator()(CKelfData& model) { return (*this)(model, MitBettungsSchritten({})); }

    FemKontext& Kontext() { return *kontext_; }
    const Diagnosen& Meldungen() const { return kontext_->Meldungen; }
    const FemZeiten& Zeiten() const { return kontext_->Zeiten; }
    const FemUngueltig& Ungueltig() const { return kontext_->Ungueltig; }

private:
    std::unique_ptr<FemKontext> kontext_ = std::make_unique<FemKontext>();
};

}  // namespace fem

#pragma once
// A case of the support-name rule: a stored slab whose supports are replaced by line supports, one a list
// of line numbers ("1,2,3,"; RB1 for the first list, RB2 for the next, …, each held vertically), drawn with
// or without the support symbols.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "model/kelf_data.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace grafiktest {

inline ::testing::AssertionResult LiesMitLinienlagern(CKelfData& m, const std::filesystem::path& position,
                                                      const std::vector<std::string>& listen, int symbole) {
    if (!kelftest::LiesPosition(m, position))
        return ::testing::AssertionFailure() << "cannot read " << position.string();
    m.Auflager.RemoveAll();
    for (std::size_t i = 0; i < listen.size(); ++i)
        testmodell::Auflager(m, static_cast<int>(i) + 1, CKelfAuflager::kLinienlager, listen[i]);
    m.Darstellung.SymbolAuflager = symbole;
    return ::testing::AssertionSuccess();
}

}  // namespace grafiktest

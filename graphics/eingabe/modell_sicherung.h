#pragma once
// A copy of the slab model's geometry records and of what follows a line
// split (points, lines, regions, supports, loads, beams), taken before an
// input changes the model in several steps, so that a refusal at a later step
// can put the model back as it was.
//
// Points, lines and regions keep their addresses: records made after the copy
// are removed and the others get their values back, so every list position
// that refers to them stays valid. Supports, loads and beams, which nothing
// refers to by position, are put back whole.

#include <memory>

class CKelfData;

namespace kelf::grafik {

class ModellSicherung {
public:
    explicit ModellSicherung(const CKelfData& model);
    ~ModellSicherung();
    ModellSicherung(const ModellSicherung&) = delete;
    ModellSicherung& operator=(const ModellSicherung&) = delete;

    void StelleWiederHer(CKelfData& model) const;

private:
    struct Daten;
    std::unique_ptr<Daten> m_daten;
};

}  // namespace kelf::grafik

#pragma once
// CErgebnisFeld: every node result of one calculation, one double per node,
// case slot and component.
//
// Dimensions: N nodes, LF load cases, LK combination entries, C components.
// Case slots per node, LF + LK + 2 of them, in this order:
//   0 .. LF-1         load case k in slot k-1
//   LF .. LF+LK-1     combination entry j in slot LF+j (entry 0 is the
//                     load-case extremum case)
//   LF+LK             combination extremum case
//   LF+LK+1           spare slot
// Node rows, N + 5 of them: nodes 0 .. N-1, then five summary rows; the node
// design puts the maximum over all nodes into row N+1, the minimum into row
// N+2 and 0.0 into rows N+3 and N+4 (row N stays 0.0).
//
// Index rule (a file format: the document stores the storage byte for byte):
//   value(n, s, c) = data[c + (s + n * (LF + LK + 2)) * C]
// The storage holds (LF + LK + 2) * (N + 5) * C doubles, all 0.0 after Alloc.
// The slab carries C = 36 (meaning and units in ergebnis_komponenten.h), the
// bedding C = 4. Units are those of the components.
//
// Every access checks the node row, the case slot, the component and that
// storage exists: a bad index reads 0.0 and refuses a write, it never touches
// memory outside the storage.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/results/null_speicher.h"

class CErgebnisFeld {
public:
    static constexpr int kSummaryRows = 5;  // rows after the nodes
    static constexpr int kExtraSlots = 2;   // combination extremum and spare slot

    CErgebnisFeld() = default;

    // Frees the old storage and allocates zeroed storage for the new
    // dimensions; the four counts are stored in any case. False (and no
    // storage) when a count is negative, the size does not fit in memory or the
    // allocation fails.
    bool Alloc(int nodes, int loadCases, int combinations, int components);

    // Frees the storage; the counts stay. Harmless when nothing is allocated.
    void Free();

    bool HasData() const { return !data_.empty(); }

    // True when storage exists and 0 <= node < N + 5, 0 <= slot < LF + LK + 2,
    // 0 <= component < C.
    bool IsValidIndex(int node, int slot, int component) const;

    // The value by the index rule; 0.0 for an index that IsValidIndex refuses.
    double Get(int node, int slot, int component) const;

    // Stores the value by the index rule; false (nothing stored) for an index
    // that IsValidIndex refuses.
    bool Set(int node, int slot, int component, double value);

    // The C values of one node row and case slot, component by component,
    // checked once for a loop over many values: empty for a node or slot that
    // IsValidIndex refuses (or without storage).
    std::span<double> SlotValues(int node, int slot);
    std::span<const double> SlotValues(int node, int slot) const;
    // The (LF + LK + 2) * C values of one node row, slot by slot; empty for a
    // row outside 0 .. N + 4 (or without storage).
    std::span<double> RowValues(int node);
    std::span<const double> RowValues(int node) const;

    // 8 * (LF + LK + 2) * (N + 5) * C from the stored counts, also after Free.
    // 64 bits wide: large slabs with many cases pass 2 GiB.
    std::int64_t GetByteSize() const;
    // Number of doubles of the storage for the stored counts.
    std::int64_t GetValueCount() const;
    // The byte size for given counts, without allocating: a reader compares a
    // stored length with it first. 0 when a count is negative.
    static std::int64_t ByteSizeFor(int nodes, int loadCases, int combinations, int components);

    // The storage (null when none), in index order.
    double* GetData() { return data_.empty() ? nullptr : data_.data(); }
    const double* GetData() const { return data_.empty() ? nullptr : data_.data(); }

    int GetNodeCount() const { return nodes_; }
    int GetLoadCaseCount() const { return loadCases_; }
    int GetCombinationCount() const { return combinations_; }
    int GetComponentCount() const { return components_; }
    int GetSlotCount() const { return loadCases_ + combinations_ + kExtraSlots; }
    int GetRowCount() const { return nodes_ + kSummaryRows; }

    // Named slots and rows of the layout above.
    int SlotOfLoadCase(int loadCase) const { return loadCase - 1; }
    int SlotOfCombination(int entry) const { return loadCases_ + entry; }
    int SlotCombinationExtremum() const { return loadCases_ + combinations_; }
    int SlotSpare() const { return loadCases_ + combinations_ + 1; }
    int RowMaximum() const { return nodes_ + 1; }
    int RowMinimum() const { return nodes_ + 2; }

    // The storage as little-endian IEEE doubles in index order (empty when
    // there is no storage).
    std::vector<std::uint8_t> ToBytes() const;
    // Hands the bytes of ToBytes to `nimm` (pointer, length) without a copy where the machine
    // stores doubles little-endian (as the file does), else through ToBytes.
    template <class F>
    void MitBytes(F&& nimm) const {
        if constexpr (std::endian::native == std::endian::little) {
            nimm(reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size() * sizeof(double));
        } else {
            const std::vector<std::uint8_t> bytes = ToBytes();
            nimm(bytes.data(), bytes.size());
        }
    }
    // Fills the allocated storage from such bytes; false (storage unchanged)
    // when there is no storage or the length differs from GetByteSize.
    bool FromBytes(std::span<const std::uint8_t> bytes);
    // Fills the allocated storage through `lies(pointer, length)`, which writes the `length` bytes
    // of ToBytes's form and returns how many it wrote: straight into the storage where the machine
    // stores doubles little-endian (a result set of gigabytes is not held twice), else through
    // FromBytes. False when there is no storage or fewer bytes came.
    template <class F>
    bool FuellenAus(F&& lies) {
        if (!HasData()) return false;
        const std::size_t laenge = data_.size() * sizeof(double);
        if constexpr (std::endian::native == std::endian::little) {
            return lies(reinterpret_cast<std::uint8_t*>(data_.data()), laenge) == laenge;
        } else {
            std::vector<std::uint8_t> bytes(laenge);
            return lies(bytes.data(), laenge) == laenge && FromBytes(bytes);
        }
    }

private:
    std::size_t IndexOf(int node, int slot, int component) const;

    NullSpeicher data_;
    int nodes_ = 0;
    int loadCases_ = 0;
    int combinations_ = 0;
    int components_ = 0;
};

#include "model/results/ergebnis_feld.h"

#include <bit>
#include <cstring>
#include <limits>
#include <new>

bool CErgebnisFeld::Alloc(int nodes, int loadCases, int combinations, int components) {
    Free();
    nodes_ = nodes;
    loadCases_ = loadCases;
    combinations_ = combinations;
    components_ = components;
    if (nodes < 0 || loadCases < 0 || combinations < 0 || components < 0) return false;
    const std::int64_t count = GetValueCount();
    if (count <= 0) return true;  // nothing to hold: C = 0
    if (static_cast<std::uint64_t>(count) > data_.max_size()) return false;
    try {
        data_ = NullSpeicher(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        data_ = {};
        return false;
    }
    return true;
}

void CErgebnisFeld::Free() {
    data_ = {};
}

namespace {

std::int64_t ValueCount(int nodes, int loadCases, int combinations, int components) {
    if (nodes < 0 || loadCases < 0 || combinations < 0 || components <= 0) return 0;
    // Each factor is below 2^32; their product can still leave 63 bits.
    const std::int64_t slots = std::int64_t{loadCases} + combinations + CErgebnisFeld::kExtraSlots;
    const std::int64_t rows = std::int64_t{nodes} + CErgebnisFeld::kSummaryRows;
    const std::int64_t perComponent = slots * rows;
    if (perComponent > std::numeric_limits<std::int64_t>::max() / 8 / components) {
        return std::numeric_limits<std::int64_t>::max() / 8;
    }
    return perComponent * components;
}

}  // namespace

std::int64_t CErgebnisFeld::GetValueCount() const {
    return ValueCount(nodes_, loadCases_, combinations_, components_);
}

std::int64_t CErgebnisFeld::GetByteSize() const {
    return 8 * GetValueCount();
}

std::int64_t CErgebnisFeld::ByteSizeFor(int nodes, int loadCases, int combinations, int components) {
    return 8 * ValueCount(nodes, loadCases, combinations, components);
}

bool CErgebnisFeld::IsValidIndex(int node, int slot, int component) const {
    return HasData() && node >= 0 && node < GetRowCount() && slot >= 0 && slot < GetSlotCount() &&
           component >= 0 && component < components_;
}

std::size_t CErgebnisFeld::IndexOf(int node, int slot, int component) const {
    return static_cast<std::size_t>(component) +
           (static_cast<std::size_t>(slot) + static_cast<std::size_t>(node) * GetSlotCount()) *
               static_cast<std::size_t>(components_);
}

double CErgebnisFeld::Get(int node, int slot, int component) const {
    if (!IsValidIndex(node, slot, component)) return 0.0;
    return data_[IndexOf(node, slot, component)];
}

bool CErgebnisFeld::Set(int node, int slot, int component, double value) {
    if (!IsValidIndex(node, slot, component)) return false;
    data_[IndexOf(node, slot, component)] = value;
    return true;
}

std::span<double> CErgebnisFeld::SlotValues(int node, int slot) {
    if (!IsValidIndex(node, slot, 0)) return {};
    return {data_.data() + IndexOf(node, slot, 0), static_cast<std::size_t>(components_)};
}

std::span<const double> CErgebnisFeld::SlotValues(int node, int slot) const {
    if (!IsValidIndex(node, slot, 0)) return {};
    return {data_.data() + IndexOf(node, slot, 0), static_cast<std::size_t>(components_)};
}

std::span<double> CErgebnisFeld::RowValues(int node) {
    if (!IsValidIndex(node, 0, 0)) return {};
    return {data_.data() + IndexOf(node, 0, 0),
            static_cast<std::size_t>(GetSlotCount()) * static_cast<std::size_t>(components_)};
}

std::span<const double> CErgebnisFeld::RowValues(int node) const {
    if (!IsValidIndex(node, 0, 0)) return {};
    return {data_.data() + IndexOf(node, 0, 0),
            static_cast<std::size_t>(GetSlotCount()) * static_cast<std::size_t>(components_)};
}

std::vector<std::uint8_t> CErgebnisFeld::ToBytes() const {
    std::vector<std::uint8_t> bytes(data_.size() * 8);
    for (std::size_t i = 0; i < data_.size(); ++i) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(data_[i]);
        for (int b = 0; b < 8; ++b) bytes[i * 8 + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    return bytes;
}

bool CErgebnisFeld::FromBytes(std::span<const std::uint8_t> bytes) {
    if (!HasData() || static_cast<std::int64_t>(bytes.size()) != GetByteSize()) return false;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(data_.data(), bytes.data(), bytes.size());
        return true;
    }
    for (std::size_t i = 0; i < data_.size(); ++i) {
        std::uint64_t bits = 0;
        for (int b = 0; b < 8; ++b) bits |= std::uint64_t{bytes[i * 8 + b]} << (8 * b);
        data_[i] = std::bit_cast<double>(bits);
    }
    return true;
}

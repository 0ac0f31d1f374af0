#pragma once
// The position of every node number of the mesher's file. Numbers up to a bound sit in a table by
// number (the mesher numbers its nodes from 1 on, with few gaps), any other in a hash map: found
// and set as in a hash map alone, at a fraction of its cost for the some hundred thousand look-ups
// of a mesh of 20,000 nodes.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace fem {

class KnotenPositionen {
public:
    // Room by number for about `knoten` nodes.
    explicit KnotenPositionen(std::size_t knoten) : tabelle_(4 * knoten + 1024, kKeine) {}

    // Gives `nummer` the position `position` (at least 0) unless it has one; false then.
    bool Neu(int nummer, int position) {
        int& platz = Platz(nummer);
        if (platz != kKeine) return false;
        platz = position;
        return true;
    }
    // Gives `nummer` the position `position` (at least 0), whatever it had.
    void Setze(int nummer, int position) { Platz(nummer) = position; }
    // The position of `nummer`; −1 when it has none.
    int Position(int nummer) const {
        if (nummer >= 0 && static_cast<std::size_t>(nummer) < tabelle_.size()) return tabelle_[nummer];
        const auto it = weitere_.find(nummer);
        return it == weitere_.end() ? kKeine : it->second;
    }

private:
    static constexpr int kKeine = -1;

    int& Platz(int nummer) {
        if (nummer >= 0 && static_cast<std::size_t>(nummer) < tabelle_.size()) return tabelle_[nummer];
        return weitere_.try_emplace(nummer, kKeine).first->second;
    }

    std::vector<int> tabelle_;
    std::unordered_map<int, int> weitere_;
};

}  // namespace fem

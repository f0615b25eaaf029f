#pragma once

// Telling a new circuit from a stored one by a hash look-up instead of a scan
// of the vertex's list.

#include <array>
#include <cstdint>

#include "analysis/circuits/tables.h"

namespace graphe::circuits {

// Circuits are hashed as polynomials over their elements 1..count, so the
// hash of a circuit cut out of the path comes from the path's prefix hashes
// in constant time. Equal hashes are always confirmed on the records.
inline constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

constexpr std::array<std::uint64_t, kTableSize + 2> powers() {
    std::array<std::uint64_t, kTableSize + 2> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * kBase;
    return p;
}
inline constexpr auto kPowers = powers();

// The key of the circuit of `count` elements stored under `vertex` whose
// polynomial is `poly`.
std::uint64_t hash_key(std::uint64_t poly, int vertex, int count);
// The polynomial of a record's elements 1..count.
std::uint64_t record_hash(const PathRecord& r);

// Forgets every entry at once.
void next_generation(CircuitIndex& ix);

// Where a circuit of vertex v equal to `first[0..n-1], last` is stored, or
// the free slot to store it in.
struct Lookup {
    int number;  // 0 when not stored
    int free_slot;
};
Lookup find_stored(const CircuitTables& t, int v, std::uint64_t k, const Int16* first, int n, Int16 last);
void insert_slot(CircuitTables& t, int free_slot, std::uint64_t k, int v, int number);

}  // namespace graphe::circuits

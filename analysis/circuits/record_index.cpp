#include "analysis/circuits/record_index.h"

#include <cstring>

namespace graphe::circuits {

// The vertex and the count are mixed in, then the bits are spread by the
// finaliser of splitmix64 (its two shifts and odd multiplier), so that the
// high bits, which pick the slot, depend on every element.
std::uint64_t hash_key(std::uint64_t poly, int vertex, int count) {
    std::uint64_t x = poly ^ (static_cast<std::uint64_t>(count << 8 | vertex) * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x;
}

std::uint64_t record_hash(const PathRecord& r) {
    std::uint64_t h = 0;
    for (int q = 1; q <= r[0]; ++q) h = h * kBase + static_cast<std::uint64_t>(r[q]);
    return h;
}

void next_generation(CircuitIndex& ix) {
    if (++ix.generation == 0) {
        ix.entries.fill({});
        ix.generation = 1;
    }
}

Lookup find_stored(const CircuitTables& t, int v, std::uint64_t k, const Int16* first, int n, Int16 last) {
    const CircuitIndex& ix = t.scratch.index;
    constexpr std::size_t mask = (std::size_t{1} << CircuitIndex::kBits) - 1;
    std::size_t h = static_cast<std::size_t>(k >> (64 - CircuitIndex::kBits));
    for (;;) {
        const CircuitIndex::Slot& c = ix.entries[h];
        if (c.generation != ix.generation) return {0, static_cast<int>(h)};
        if (c.hash_key == k && c.vertex == v) {
            const PathRecord& r = t.Res_Temp[v][c.number];
            if (r[0] == n + 1 && r[n + 1] == last && std::memcmp(&r[1], first, sizeof(Int16) * n) == 0)
                return {c.number, -1};
        }
        h = (h + 1) & mask;
    }
}

void insert_slot(CircuitTables& t, int free_slot, std::uint64_t k, int v, int number) {
    CircuitIndex::Slot& c = t.scratch.index.entries[free_slot];
    c.hash_key = k;
    c.generation = t.scratch.index.generation;
    c.vertex = static_cast<Int16>(v);
    c.number = static_cast<Int16>(number);
}

}  // namespace graphe::circuits

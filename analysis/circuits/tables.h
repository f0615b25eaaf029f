#pragma once

// The circuit analysis's tables: the design's record tables and the
// search's scratch beside them.

#include <array>
#include <cstdint>

#include "analysis/circuits/vertex_set.h"
#include "model/graph_store.h"

namespace graphe {

// A path record: [0] = number of vertices, [1..] = the vertices in order.
// Elements past the count are never read.
using PathRecord = std::array<Int16, kTableSize>;
// Records per (vertex, number), both 0..100.
using RecordTable = std::array<std::array<PathRecord, kTableSize>, kTableSize>;
using RecordCounts = std::array<Int16, kTableSize>;

// Records a vertex can hold in Res_Temp and Tab_Circuits (numbers 1..100).
inline constexpr int kCircuitCapacity = 100;

// Where the search records equal circuits, so that telling a new circuit from
// a stored one costs a hash look-up instead of a scan of the vertex's list.
// Entries of an older analysis are told apart by their generation, so the
// index is never cleared.
struct CircuitIndex {
    static constexpr int kBits = 15;  // 32768 slots for at most 101 x 100 records
    struct Slot {
        std::uint64_t hash_key = 0;
        std::uint32_t generation = 0;
        Int16 vertex = 0;
        Int16 number = 0;
    };
    std::array<Slot, 1 << kBits> entries{};
    std::uint32_t generation = 0;
};

// What the fast search keeps beside the design's tables, allocated with
// them: successor lists, the path's vertex positions and prefix hashes, the
// index of the stored records.
struct SearchScratch {
    std::array<std::array<std::uint8_t, kTableSize>, kTableSize> arc{};
    std::array<std::array<Int16, kTableSize>, kTableSize> successors{};
    RecordCounts successor_counts{};
    std::array<std::uint8_t, kTableSize> position{};  // of each vertex on the path, 0 if off it
    std::array<std::uint64_t, kTableSize + 1> prefix_hash{};
    CircuitIndex index;
    PathRecord spare_record{};  // where the reduction builds a record it cannot store
};

// The working tables of one circuit analysis, as the window state holds
// them, and the search's own scratch apart.
struct CircuitTables {
    RecordTable Tab_Chemins{};
    PathRecord ch_tmp{};  // the last circuit stored
    RecordTable Res_Temp{};
    RecordCounts Nb_Res_Temp{};
    RecordTable Tab_Circuits{};
    RecordCounts Nb_Tab_Circuits{};

    SearchScratch scratch;
};

}  // namespace graphe

#include "analysis/circuits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace graphe {

namespace {

// Circuits are hashed as polynomials over their elements 1..count, so the
// hash of a circuit cut out of the path comes from the path's prefix hashes
// in constant time. Equal hashes are always confirmed on the records.
constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

constexpr std::array<std::uint64_t, kTableSize + 2> powers() {
    std::array<std::uint64_t, kTableSize + 2> p{};
    p[0] = 1;
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * kBase;
    return p;
}
constexpr auto kPowers = powers();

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

struct Cancelled {};

void next_generation(CircuitIndex& ix) {
    if (++ix.generation == 0) {
        ix.entries.fill({});
        ix.generation = 1;
    }
}

// The look-up half of the index: where a circuit of vertex v equal to
// `first[0..n-1], last` is stored, or the free case to store it in.
struct Lookup {
    int number;  // 0 when not stored
    int free_slot;
};

Lookup find_stored(const CircuitTables& t, int v, std::uint64_t k, const Int16* first, int n, Int16 last) {
    const CircuitIndex& ix = t.index;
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
    CircuitIndex::Slot& c = t.index.entries[free_slot];
    c.hash_key = k;
    c.generation = t.index.generation;
    c.vertex = static_cast<Int16>(v);
    c.number = static_cast<Int16>(number);
}

// The depth-first search of every start vertex. Position is answered from
// the path's vertex positions, a circuit is compared with the stored ones
// through the index, and nothing is copied but a circuit being stored.
class Search {
public:
    Search(CircuitTables& t, SearchControl* control, CircuitOutcome& out) : t_(t), control_(control), out_(out) {}

    // The search from start vertex s: Sortir_Chemin(s, 1, s) and every call it
    // makes of itself. The recursion is unrolled into a loop, next_successor[L]
    // being the next successor to try at depth L: entering a depth is a call,
    // leaving it a return. Events happen in the same order.
    void Sortir_Chemin(const int s) {
        Int16* const P = t_.Tab_Chemins[s][1].data();
        std::uint8_t* const position = t_.position.data();
        std::uint64_t* const prefix_hash = t_.prefix_hash.data();
        std::array<std::uint8_t, kTableSize> closes;  // an arc back to s
        for (int f = 0; f <= kTableBound; ++f) closes[f] = t_.arc[f][s];
        std::array<std::uint8_t, kTableSize> next_successor;
        std::uint64_t calls = calls_;
        int L = 1;
        int f = s;
        int q = 0;
        int nb = 0;
        const Int16* succ = nullptr;
        P[1] = static_cast<Int16>(s);
        position[s] = 1;
        prefix_hash[1] = static_cast<std::uint64_t>(s);

    enter:
        ++calls;
        if ((calls & (kWatchInterval - 1)) == 0) watch(calls);
        f = P[L];
        if (closes[f]) {
            // A path is closed as soon as it can be, and never continued.
            if (may_store(s)) close_path(s, P, L);
            goto leave;
        }
        q = 0;
    successors_loop:
        succ = t_.successors[f].data();
        nb = t_.successor_counts[f];
        while (q < nb) {
            const int i = succ[q++];
            const int p = position[i];
            if (p == 0) {
                next_successor[L] = static_cast<std::uint8_t>(q);
                P[L + 1] = static_cast<Int16>(i);
                position[i] = static_cast<std::uint8_t>(L + 1);
                prefix_hash[L + 1] = prefix_hash[L] * kBase + static_cast<std::uint64_t>(i);
                ++L;
                goto enter;
            }
            if (may_store(i)) meet(i, p, P, L);
        }
    leave:
        if (L > 1) {
            position[P[L]] = 0;
            --L;
            f = P[L];
            q = next_successor[L];
            goto successors_loop;
        }

        position[s] = 0;
        calls_ = calls;
        // The path record as the recursion leaves it: cut back to s, or s, s
        // when a loop closed it at once.
        P[0] = static_cast<Int16>(closes[s] ? 2 : 1);
        if (closes[s]) P[2] = static_cast<Int16>(s);
    }

    std::uint64_t calls() const { return calls_; }

private:
    // Once a full vertex has turned a circuit away, whatever comes to it
    // changes nothing: it is not even looked up.
    bool may_store(int v) const { return t_.Nb_Res_Temp[v] < kCircuitCapacity || !out_.incomplete; }

    // The path P(1..L), s: a circuit under s.
    [[gnu::noinline]] void close_path(int s, const Int16* P, int L) {
        const std::uint64_t k = hash_key(t_.prefix_hash[L] * kBase + static_cast<std::uint64_t>(s), s, L + 1);
        store_circuit(s, k, P + 1, L);
    }

    // i met at position p: the circuit P(p..L), i under i.
    [[gnu::noinline]] void meet(int i, int p, const Int16* P, int L) {
        const std::uint64_t poly = t_.prefix_hash[L] - t_.prefix_hash[p - 1] * kPowers[L - p + 1];
        const std::uint64_t k = hash_key(poly * kBase + static_cast<std::uint64_t>(i), i, L - p + 2);
        store_circuit(i, k, P + p, L - p + 1);
    }

    void store_circuit(int v, std::uint64_t k, const Int16* first, int n) {
        const Lookup f = find_stored(t_, v, k, first, n, static_cast<Int16>(v));
        if (f.number != 0) return;
        // A full vertex takes no more records: nothing is overwritten, and the
        // count says the list is incomplete.
        if (t_.Nb_Res_Temp[v] >= kCircuitCapacity) {
            out_.incomplete = true;
            return;
        }
        const int number = ++t_.Nb_Res_Temp[v];
        PathRecord& r = t_.Res_Temp[v][number];
        r[0] = static_cast<Int16>(n + 1);
        std::memcpy(&r[1], first, sizeof(Int16) * n);
        r[n + 1] = static_cast<Int16>(v);
        std::memcpy(t_.ch_tmp.data(), r.data(), sizeof(Int16) * (n + 2));
        insert_slot(t_, f.free_slot, k, v, number);
    }

    [[gnu::noinline]] void watch(std::uint64_t calls) {
        if (!control_) return;
        control_->calls.store(calls, std::memory_order_relaxed);
        if (control_->cancel.load(std::memory_order_relaxed)) throw Cancelled{};
    }

    // A few thousand calls take some microseconds: a cancel is seen at once.
    static constexpr std::uint64_t kWatchInterval = 4096;

    CircuitTables& t_;
    SearchControl* const control_;
    CircuitOutcome& out_;
    std::uint64_t calls_ = 0;
};

void prepare(CircuitTables& t, const GraphStore& g) {
    const int n = g.Nb_Sommets;
    for (int v = 1; v <= n; ++v) {
        t.Nb_Tab_Circuits[v] = 0;
        t.Nb_Res_Temp[v] = 0;
    }
    // The records are not cleared between analyses (three million elements):
    // nothing past a record's count is read, every comparison checks the
    // counts first.
    for (int f = 0; f <= kTableBound; ++f) {
        int nb = 0;
        for (int i = 0; i <= kTableBound; ++i) {
            const bool a = f >= 1 && f <= n && i >= 1 && i <= n && g.Mat_Adj[f][i] == 1;
            t.arc[f][i] = a;
            if (a) t.successors[f][nb++] = static_cast<Int16>(i);
        }
        t.successor_counts[f] = static_cast<Int16>(nb);
    }
    t.position.fill(0);
    next_generation(t.index);
}

bool cancelled(const SearchControl* control) { return control && control->cancel.load(std::memory_order_relaxed); }

void Optimiser_Circuit(CircuitTables& t, int n, CircuitOutcome& out) {
    // The index is built again from the records themselves, so the reduction
    // depends on Res_Temp and Nb_Res_Temp alone.
    next_generation(t.index);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Res_Temp[v]; ++k) {
            const PathRecord& r = t.Res_Temp[v][k];
            if (r[0] <= 0) continue;
            const std::uint64_t c = hash_key(record_hash(r), v, r[0]);
            const Lookup f = find_stored(t, v, c, &r[1], r[0] - 1, r[r[0]]);
            if (f.number == 0) insert_slot(t, f.free_slot, c, v, k);
        }
    for (int i = 2; i <= n; ++i) {
        const int nb = t.Nb_Res_Temp[i];
        for (int k = 1; k <= nb; ++k) {
            PathRecord& r = t.Res_Temp[i][k];
            const int L = r[0];
            int m = 1000;
            int p = 0;
            for (int q = 2; q <= L - 1; ++q)
                if (r[q] < m && r[q] < i) {
                    m = r[q];
                    p = q;
                }
            if (m == 1000) continue;
            const bool full = t.Nb_Res_Temp[m] >= kCircuitCapacity;
            PathRecord& moved = full ? t.spare_record : t.Res_Temp[m][t.Nb_Res_Temp[m] + 1];
            // m, R(p+1..L-1), i, R(2..p-1), m: R(p..L) then R(2..p).
            std::memcpy(&moved[1], &r[p], sizeof(Int16) * (L - p + 1));
            std::memcpy(&moved[L - p + 2], &r[2], sizeof(Int16) * (p - 1));
            moved[0] = static_cast<Int16>(L);
            r[0] = 0;
            const std::uint64_t k2 = hash_key(record_hash(moved), m, L);
            const Lookup f = find_stored(t, m, k2, &moved[1], L - 1, static_cast<Int16>(m));
            if (f.number != 0) continue;  // m already held it: the copy is dropped
            if (full) {
                // The moved circuit is lost rather than written past the
                // vertex's last record.
                out.incomplete = true;
                continue;
            }
            const int number = ++t.Nb_Res_Temp[m];
            insert_slot(t, f.free_slot, k2, m, number);
        }
    }
}

void Pas_De_Redandance(CircuitTables& t, int n) {
    for (int v = 1; v <= n; ++v) {
        const int nb = t.Nb_Res_Temp[v];
        for (int k = 1; k <= nb; ++k) {
            const PathRecord& r = t.Res_Temp[v][k];
            if (r[0] > 0) {
                // Mettre
                const int number = ++t.Nb_Tab_Circuits[v];
                std::memcpy(t.Tab_Circuits[v][number].data(), r.data(), sizeof(Int16) * (r[0] + 1));
            }
        }
    }
}

void build_lines(const CircuitTables& t, int n, CircuitOutcome& out) {
    std::size_t total = 0;
    for (int v = 1; v <= n; ++v) total += static_cast<std::size_t>(t.Nb_Tab_Circuits[v]);
    out.lines.clear();
    out.lines.reserve(total);  // no reallocation: the set below views the lines
    std::unordered_set<std::string_view> seen;
    seen.reserve(total);
    for (int v = 1; v <= n; ++v)
        for (int k = 1; k <= t.Nb_Tab_Circuits[v]; ++k) {
            out.lines.push_back(circuit_line(t.Tab_Circuits[v][k]));
            if (!seen.insert(out.lines.back()).second) out.lines.pop_back();
        }
}

const char* const kNoCircuitsLine = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

}  // namespace

CircuitState::CircuitState() : current(std::make_unique<CircuitTables>()), spare(std::make_unique<CircuitTables>()) {}

std::string search_progress_text(int vertex, int vertex_count) {
    std::string t = "Recherche des circuits...\nSommet de départ ";
    t += std::to_string(vertex);
    t += " sur ";
    t += std::to_string(vertex_count);
    return t;
}

std::string circuit_line(const PathRecord& record) {
    std::string line;
    line.reserve(static_cast<std::size_t>(record[0]) * 6);
    char digits[8];
    for (int q = 1; q <= record[0]; ++q) {
        if (q > 1) line += "--->";
        const auto end = std::to_chars(digits, digits + sizeof digits, record[q]).ptr;
        line.append(digits, end);
    }
    return line;
}

std::vector<int> circuit_vertices(std::string_view line) {
    PathRecord record{};
    std::size_t at = 0;
    for (;;) {
        int v = 0;
        int digits = 0;
        // Four digits at most: a longer number is no vertex, and could overflow.
        while (at < line.size() && line[at] >= '0' && line[at] <= '9' && digits < 4) {
            v = v * 10 + (line[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || record[0] == kTableBound) return {};
        record[++record[0]] = static_cast<Int16>(v);
        if (at == line.size()) break;
        if (line.substr(at, 4) != "--->") return {};
        at += 4;
    }
    // Written back, the line must come out the same (no leading zero), and
    // close on its first vertex.
    if (record[0] < 2 || record[1] != record[record[0]] || circuit_line(record) != line) return {};
    return std::vector<int>(record.begin() + 1, record.begin() + 1 + record[0]);
}

bool search_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    prepare(t, g);
    out.incomplete = false;
    Search search(t, control, out);
    try {
        for (int s = 1; s <= g.Nb_Sommets; ++s) {
            if (control) control->start_vertex.store(s, std::memory_order_relaxed);
            search.Sortir_Chemin(s);
        }
    } catch (const Cancelled&) {
        return false;
    }
    out.calls = search.calls();
    if (control) control->calls.store(out.calls, std::memory_order_relaxed);
    return true;
}

void reduce_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out) {
    Optimiser_Circuit(t, g.Nb_Sommets, out);
    Pas_De_Redandance(t, g.Nb_Sommets);
}

bool find_circuits(CircuitTables& t, const GraphStore& g, CircuitOutcome& out, SearchControl* control) {
    if (!search_circuits(t, g, out, control)) return false;
    reduce_circuits(t, g, out);
    if (cancelled(control)) return false;
    build_lines(t, g.Nb_Sommets, out);
    return !cancelled(control);
}

CircuitsDisplay conclude_analysis(CircuitState& st, const GraphStore& g, CircuitOutcome&& out) {
    std::swap(st.current, st.spare);
    st.Liste_Circuits = std::move(out.lines);
    st.Nb_Circuits = static_cast<int>(st.Liste_Circuits.size());
    st.incomplete = out.incomplete;
    st.Debut_Page_Circuits = 0;
    st.Deja_Analyse = true;
    st.arcs.take(g);

    CircuitsDisplay d;
    d.Label33 = std::to_string(st.Nb_Circuits) + (st.incomplete ? "+" : "");
    d.page = first_page(st.Liste_Circuits, st.Debut_Page_Circuits);
    if (st.Nb_Circuits == 0) d.page.rows[0] = kNoCircuitsLine;
    return d;
}

CircuitsDisplay analyse_circuits(CircuitState& st, const GraphStore& g) {
    CircuitOutcome out;
    find_circuits(*st.spare, g, out);
    return conclude_analysis(st, g, std::move(out));
}

Page next_circuit_page(CircuitState& st) { return next_page(st.Liste_Circuits, st.Debut_Page_Circuits); }

}  // namespace graphe

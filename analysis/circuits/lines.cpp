/*
 * Turns circuit records into display text and reads that text back. build_lines sends each record
 * through circuit_line and keeps the first of equal lines, in vertex then record order.
 * circuit_vertices reverses circuit_line and checks itself by calling it again, so the two must
 * change together.
 */
#include "analysis/circuits/lines.h"

#include <charconv>
#include <string_view>
#include <unordered_set>

#include "analysis/vertex_list.h"

namespace graphe {

namespace circuits {

const char* const kNoCircuitsLine = " --------------------------- PAS DE CIRCUITS TROUVES  ---------------------------";

// With no records, out.lines ends empty; kNoCircuitsLine is not added here.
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
            // A refused insert leaves no view of the new line in the set, so popping it is
            // harmless.
            if (!seen.insert(out.lines.back()).second) out.lines.pop_back();
        }
}

}  // namespace circuits

std::string search_progress_text(int vertex, int vertex_count) {
    std::string t = "Recherche des circuits...\nSommet de départ ";
    t += std::to_string(vertex);
    t += " sur ";
    t += std::to_string(vertex_count);
    return t;
}

std::string circuit_line(const PathRecord& record) {
    std::string line;
    // Six characters per element: four for the arrow, two for digits.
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
    const std::vector<int> v = read_vertex_list(line, "--->", "");
    // The size test matters because a lone vertex equals itself at both ends; 1--->1, a loop,
    // passes.
    if (v.size() < 2 || v.front() != v.back()) return {};
    // Written back, the line must come out the same (no leading zero).
    PathRecord record{};
    record[0] = static_cast<Int16>(v.size());
    for (std::size_t q = 0; q < v.size(); ++q) record[q + 1] = static_cast<Int16>(v[q]);
    if (circuit_line(record) != line) return {};
    return v;
}

}  // namespace graphe

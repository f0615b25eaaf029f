/*
 * Takes one text through the reader, an accepted document on into a store, and that document
 * through both writers and the reader again. The first rule that fails aborts the process. The
 * store is local to the call, so each input starts from the same graph.
 */
#pragma once

// What the two file-reader targets check of any text: a refused file
// changes nothing and says why, naming the file; an accepted one gives a
// store within its rules, which the program writes and reads back the same.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dot_reader.h"
#include "files/graph_document.h"
#include "files/graphml_reader.h"
#include "fuzz/fuzz_check.h"

namespace graphe::fuzz {

inline void check_opening(std::string_view text) {
    GraphStore store;
    // The store starts with one arc, so leftovers show: for a file of 1 vertex, cell 1,2 lies
    // outside and must be 0.
    store.Nb_Sommets = 3;
    store.Mat_Adj[1][2] = 1;
    store.Mat_Val[1][2] = 7;
    const GraphStore before = store;

    const FileResult r = read_graph_text(text, "f.gv", read_dot, read_graphml);
    if (!r.document) {
        // Searching back from position 0 can match only at the start, so this tests a prefix.
        CHECK(r.problem.rfind("Le fichier « f.gv » n'est pas ouvert : ", 0) == 0, "a refusal names the file");
        CHECK(
            store.Nb_Sommets == before.Nb_Sommets && store.Mat_Adj == before.Mat_Adj && store.Mat_Val == before.Mat_Val,
            "a refused file changes nothing");
        return;
    }
    CHECK(r.problem.empty(), "an accepted file has no refusal");
    const GraphDocument& d = *r.document;
    CHECK(d.count >= 1 && d.count <= 99, "an accepted file has 1 to 99 vertices");
    for (std::size_t k = 0; k < d.arcs.size(); ++k) {
        const DocumentArc& a = d.arcs[k];
        CHECK(a.from >= 1 && a.from <= d.count && a.to >= 1 && a.to <= d.count, "arcs join vertices 1..N");
        if (k > 0) {
            const DocumentArc& p = d.arcs[k - 1];
            // Strict order rules out duplicates: 2,3 then 3,1 passes, 2,3 twice fails.
            CHECK(p.from < a.from || (p.from == a.from && p.to < a.to), "each arc once, in order");
        }
    }
    put_in_store(d, store);
    CHECK(store.Nb_Sommets == d.count, "the store takes the file's count");
    std::size_t arcs = 0;
    for (std::size_t i = 0; i < kTableSize; ++i)
        for (std::size_t j = 0; j < kTableSize; ++j) {
            const Int16 adj = store.Mat_Adj[i][j];
            CHECK(adj == 0 || adj == 1, "Mat_Adj holds only 0 and 1");
            const bool inside =
                i >= 1 && j >= 1 && i <= static_cast<std::size_t>(d.count) && j <= static_cast<std::size_t>(d.count);
            CHECK(inside || (adj == 0 && store.Mat_Val[i][j] == 0), "nothing is written outside vertices 1..N");
            arcs += static_cast<std::size_t>(adj);
        }
    // The sum of 0s and 1s equals the list's size only because no arc is listed twice.
    CHECK(arcs == d.arcs.size(), "every arc of the file is an arc of the store");
    // Both texts go in under the same name, so only their content tells the format.
    for (const std::string& again : {dot_text(d), graphml_text(d)}) {
        const FileResult back = read_graph_text(again, "g", read_dot, read_graphml);
        CHECK(back.document && *back.document == d, "the graph written reads back the same");
    }
}

}  // namespace graphe::fuzz

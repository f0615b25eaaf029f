/*
 * Random vertex sequences go out through the text writers and back through the readers, once as a
 * path and once, after the first vertex is repeated at the end, as a circuit. Fixed strings then
 * pin down what the readers take, a refused text giving an empty vector rather than a partial one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "analysis/circuits.h"
#include "analysis/value_path.h"
#include "tests/support/test_scale.h"

namespace graphe::testing {
namespace {

// The picture of the graph reads the shown answers back from their texts.
TEST(ResultTexts, CircuitLinesAndPathTextsReadBackToTheirVertices) {
    std::mt19937 rng(7);
    for (int round = 0; round < scaled(500); ++round) {
        const int count = 1 + static_cast<int>(rng() % 99);
        std::vector<int> path;
        for (int k = 0; k < count; ++k) path.push_back(1 + static_cast<int>(rng() % 99));
        EXPECT_EQ(path_vertices(path_text(path)), path);
        // The path check has to come first: from here on the sequence is closed, and a circuit
        // text is read only when its last vertex equals its first.
        path.push_back(path.front());
        PathRecord record{};
        // Entry 0 is the number of vertices, closing one included, and the vertices follow from
        // entry 1. A path of 4 alone becomes the record 2, 4, 4; the longest run, 99 vertices,
        // fills entries 0 to 100.
        record[0] = static_cast<Int16>(path.size());
        std::copy(path.begin(), path.end(), record.begin() + 1);
        EXPECT_EQ(circuit_vertices(circuit_line(record)), path);
    }
    EXPECT_EQ(circuit_vertices("4--->4"), (std::vector<int>{4, 4}));
    EXPECT_EQ(path_vertices("12 "), (std::vector<int>{12}));
    const char* not_circuits[] = {"",
                                  "4",
                                  "1--->2",
                                  "1--->2--->",
                                  "1-->2--->1",
                                  "1--->2--->1 ",
                                  " 1--->2--->1",
                                  "1--->02--->1",
                                  "1--->12345--->1"};
    for (const char* t : not_circuits) EXPECT_TRUE(circuit_vertices(t).empty()) << '"' << t << '"';
    // The blank after the last vertex is part of the format, so "12 " is read while "1" is
    // refused.
    const char* not_paths[] = {"",          " ",         "1",           "1  ", "1  ---> ",
                               "1 ---> 2 ", "1  ---> 2", "01  ---> 2 ", "a ",  "1  --->  2 "};
    for (const char* t : not_paths) EXPECT_TRUE(path_vertices(t).empty()) << '"' << t << '"';
}

}  // namespace
}  // namespace graphe::testing

#pragma once

// What the explanation tests share: gtest names for their rows and a print
// of an arc that a failure can be read from.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "analysis/explanations/explanation.h"

namespace graphe {
inline void PrintTo(const Arc& a, std::ostream* os) { *os << a.from << " -> " << a.to; }
}  // namespace graphe

namespace graphe::testing {

// A row's name as a test name: letters and digits, the rest '_'.
inline std::string row_name(const char* name) {
    std::string s;
    for (const char* c = name; *c; ++c) s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return s;
}

// For INSTANTIATE_TEST_SUITE_P over rows that have a `name`.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return row_name(info.param.name);
}

}  // namespace graphe::testing

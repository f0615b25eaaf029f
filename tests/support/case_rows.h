#pragma once

// Names for the rows of a table of cases run by TEST_P, so that each row is
// a test of its own in ctest, named by what it shows.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace graphe::testing {

// A row's description as a test name: letters and digits kept, each run of
// anything else one '_' ("a step that is no arc" -> a_step_that_is_no_arc).
inline std::string test_name(std::string_view description) {
    std::string s;
    for (const char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            s += c;
        else if (!s.empty() && s.back() != '_')
            s += '_';
    }
    while (!s.empty() && s.back() == '_') s.pop_back();
    return s.empty() ? "none" : s;
}

// A typed text as a test name, every character that a name cannot hold
// spelled out, so that "3a", " 3a" and "3a " stay three names: " 1.5" ->
// Blank1Point5, "" -> Empty.
inline std::string typed_name(std::string_view typed) {
    if (typed.empty()) return "Empty";
    std::string s;
    for (const char c : typed) {
        switch (c) {
            case ' ':
                s += "Blank";
                break;
            case '\t':
                s += "Tab";
                break;
            case '\n':
                s += "LineFeed";
                break;
            case '\r':
                s += "Return";
                break;
            case '.':
                s += "Point";
                break;
            case ',':
                s += "Comma";
                break;
            case '-':
                s += "Minus";
                break;
            case '+':
                s += "Plus";
                break;
            case '&':
                s += "Amp";
                break;
            default:
                if (std::isalnum(static_cast<unsigned char>(c)))
                    s += c;
                else
                    s += "Char" + std::to_string(static_cast<unsigned char>(c));
        }
    }
    return s;
}

// For INSTANTIATE_TEST_SUITE_P over rows that have a `name`.
struct ByName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return test_name(info.param.name);
    }
};

// For rows that have a typed `text`.
struct ByText {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return typed_name(info.param.text);
    }
};

}  // namespace graphe::testing

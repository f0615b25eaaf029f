#include "model/valeur_texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "tests/support/case_rows.h"

namespace graphe::testing {
namespace {

struct TextCase {
    const char* text;
    double value;
    bool whole_number;
};

class TypedNumber : public ::testing::TestWithParam<TextCase> {};

// Valeur_Texte reads the leading number; is_number_as_a_whole says whether
// that number is the whole text.
TEST_P(TypedNumber, LeadingNumberRule) {
    const TextCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Valeur_Texte(c.text), c.value);
    EXPECT_EQ(is_number_as_a_whole(c.text), c.whole_number);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedNumber,
    ::testing::Values(TextCase{"12", 12, true}, TextCase{"3a", 3, false}, TextCase{".5", 0.5, true},
                      TextCase{"1e1", 10, true}, TextCase{"", 0, false}, TextCase{"abc", 0, false},
                      TextCase{"   ", 0, false}, TextCase{" 1 2 ", 12, true},  // blanks anywhere are skipped
                      TextCase{"\t4\n2", 42, true},                            // so are tabs and line feeds
                      TextCase{"4\r2", 4, false},                              // a carriage return ends the number
                      TextCase{"-3", -3, true}, TextCase{"+5", 5, true}, TextCase{"- 7", -7, true},
                      TextCase{"+", 0, false}, TextCase{"5.", 5, true},
                      TextCase{"1.2.3", 1.2, false},  // one point only
                      TextCase{"5,7", 5, false},      // a comma ends the number
                      TextCase{"5,", 5, false}, TextCase{"2E3", 2000, true}, TextCase{"2d2", 200, true},
                      TextCase{"2D-1", 0.2, true}, TextCase{"1e", 1, false},  // an exponent needs digits
                      TextCase{"1e+", 1, false}, TextCase{"e5", 0, false}, TextCase{"&H1F", 31, true},
                      TextCase{"&hff", 255, true}, TextCase{"&HFFFF", 65535, true},  // always non-negative
                      TextCase{"&O17", 15, true}, TextCase{"&o8", 0, false}, TextCase{"&H", 0, false},
                      TextCase{"-&H10", 0, false}, TextCase{"1e9", 1e9, true}),
    ByText{});

TEST(TypedNumber, HugeExponentIsInfiniteNotAnError) {
    EXPECT_TRUE(std::isinf(Valeur_Texte("9e999")));
    EXPECT_EQ(Valeur_Texte("1e-999"), 0.0);
}

struct RoundingCase {
    double in;
    long long out;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, HalfGoesToEvenNeighbour) { EXPECT_EQ(round_half_even(GetParam().in), GetParam().out); }

std::string rounding_name(const ::testing::TestParamInfo<RoundingCase>& row) {
    std::ostringstream in;
    in << row.param.in;
    return typed_name(in.str());
}

INSTANTIATE_TEST_SUITE_P(Rows, Rounding,
                         ::testing::Values(RoundingCase{0.5, 0}, RoundingCase{1.5, 2}, RoundingCase{2.5, 2},
                                           RoundingCase{3.5, 4}, RoundingCase{-0.5, 0}, RoundingCase{-1.5, -2},
                                           RoundingCase{0.4, 0}, RoundingCase{0.6, 1}, RoundingCase{2.4999, 2},
                                           RoundingCase{7, 7}, RoundingCase{-2.6, -3}),
                         rounding_name);

TEST(Rounding, SaturatesInsteadOfOverflowing) {
    EXPECT_GT(round_half_even(std::numeric_limits<double>::infinity()), 1'000'000'000LL);
    EXPECT_LT(round_half_even(-1e300), -1'000'000'000LL);
    EXPECT_EQ(round_half_even(std::nan("")), 0);
}

// What the program writes for a whole number (a level's title, a vertex in
// the picture) is digits alone, without the blank before a positive number
// or any thousands separator, and the number reader reads it back.
TEST(IntegerText, DigitsAloneThatReadBackAsTheNumber) {
    EXPECT_EQ(integer_text(0), "0");
    EXPECT_EQ(integer_text(99), "99");
    EXPECT_EQ(integer_text(-4), "-4");
    for (const long long v : {1LL, 9LL, 10LL, 100LL, 1000LL, 32767LL, -32768LL, 1234567LL, -1234567LL}) {
        const std::string text = integer_text(v);
        EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
        EXPECT_TRUE(is_number_as_a_whole(text)) << text;
        EXPECT_EQ(Valeur_Texte(text), static_cast<double>(v)) << text;
    }
}

}  // namespace
}  // namespace graphe::testing

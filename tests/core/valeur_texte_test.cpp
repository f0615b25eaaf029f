#include "model/valeur_texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace graphe;

namespace {

struct TextCase {
    const char* text;
    double value;
    bool whole_number;
};

const TextCase text_cases[] = {
    {"12", 12, true},     {"3a", 3, false},        {".5", 0.5, true},
    {"1e1", 10, true},    {"", 0, false},          {"abc", 0, false},
    {"   ", 0, false},    {" 1 2 ", 12, true},  // blanks anywhere are skipped
    {"\t4\n2", 42, true},                       // so are tabs and line feeds
    {"4\r2", 4, false},                         // a carriage return ends the number
    {"-3", -3, true},     {"+5", 5, true},         {"- 7", -7, true},
    {"+", 0, false},      {"5.", 5, true},         {"1.2.3", 1.2, false},  // one point only
    {"5,7", 5, false},                                                     // a comma ends the number
    {"5,", 5, false},     {"2E3", 2000, true},     {"2d2", 200, true},
    {"2D-1", 0.2, true},  {"1e", 1, false},  // an exponent needs digits
    {"1e+", 1, false},    {"e5", 0, false},        {"&H1F", 31, true},
    {"&hff", 255, true},  {"&HFFFF", 65535, true},  // always non-negative
    {"&O17", 15, true},   {"&o8", 0, false},       {"&H", 0, false},
    {"-&H10", 0, false},  {"1e9", 1e9, true},
};

TEST(ValeurTexte, LeadingNumberRule) {
    for (const TextCase& c : text_cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Valeur_Texte(c.text), c.value);
        EXPECT_EQ(is_number_as_a_whole(c.text), c.whole_number);
    }
}

TEST(ValeurTexte, HugeExponentIsInfiniteNotAnError) {
    EXPECT_TRUE(std::isinf(Valeur_Texte("9e999")));
    EXPECT_EQ(Valeur_Texte("1e-999"), 0.0);
}

TEST(round_half_even, HalfGoesToEvenNeighbour) {
    const struct {
        double in;
        long long out;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2},    {3.5, 4}, {-0.5, 0},  {-1.5, -2},
        {0.4, 0}, {0.6, 1}, {2.4999, 2}, {7, 7},   {-2.6, -3},
    };
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
}

TEST(round_half_even, SaturatesInsteadOfOverflowing) {
    EXPECT_GT(round_half_even(std::numeric_limits<double>::infinity()), 1'000'000'000LL);
    EXPECT_LT(round_half_even(-1e300), -1'000'000'000LL);
    EXPECT_EQ(round_half_even(std::nan("")), 0);
}

TEST(TexteEntier, DecimalWithoutBlank) {
    EXPECT_EQ(integer_text(0), "0");
    EXPECT_EQ(integer_text(99), "99");
    EXPECT_EQ(integer_text(-4), "-4");
}

}  // namespace

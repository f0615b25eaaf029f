// Any bytes into the number reader Valeur_Texte and the "number as a whole"
// test, then through rounding and integer text.

#include <charconv>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "model/valeur_texte.h"

namespace graphe::fuzz {
namespace {

constexpr double kSaturation = 1e15;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string without_blanks(std::string_view t) {
    std::string s;
    for (char c : t)
        if (!is_blank(c)) s.push_back(c);
    return s;
}

// The grammar of a whole number, written as patterns rather than as the
// reader's scan: a sign, digits with at most one point and at least one
// digit, an E or D exponent with digits of its own; or &H / &O and digits.
const std::regex kDecimal("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eEdD][+-]?[0-9]+)?");
const std::regex kHexadecimal("&[hH][0-9a-fA-F]+");
const std::regex kOctal("&[oO][0-7]+");

// Characters that can continue no number wherever they stand.
constexpr std::string_view kEnders = ",x!\r;";

void check_rounding(double v) {
    const long long r = round_half_even(v);
    if (std::isnan(v)) {
        CHECK(r == 0, "NaN rounds to 0");
        return;
    }
    if (v > kSaturation) {
        CHECK(r == 1'000'000'000'000'000LL, "a value above 1e15 saturates at 1e15");
        return;
    }
    if (v < -kSaturation) {
        CHECK(r == -1'000'000'000'000'000LL, "a value below -1e15 saturates at -1e15");
        return;
    }
    const double gap = v - static_cast<double>(r);  // exact: |v| <= 1e15 < 2^53
    CHECK(std::fabs(gap) <= 0.5, "rounding goes to the nearest integer");
    if (std::fabs(gap) == 0.5) CHECK(r % 2 == 0, "a half goes to the even neighbour");
}

void check_integer_text(long long r) {
    const std::string t = integer_text(r);
    CHECK(!t.empty() && (t[0] == '-') == (r < 0), "a minus sign exactly when negative");
    const std::string_view digits = std::string_view(t).substr(r < 0 ? 1 : 0);
    CHECK(!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos,
          "decimal digits, no blank");
    CHECK(digits == "0" || digits[0] != '0', "no leading zero");
    CHECK(is_number_as_a_whole(t) && Valeur_Texte(t) == static_cast<double>(r), "an integer text reads back as itself");
}

}  // namespace
}  // namespace graphe::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace graphe;
    using namespace graphe::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = Valeur_Texte(text);
    const bool whole = is_number_as_a_whole(text);
    CHECK(!std::isnan(v), "a text reads as a number, never NaN");

    // Blanks, tabs and line feeds are ignored wherever they stand.
    const std::string bare = without_blanks(text);
    std::string spread;
    for (std::size_t k = 0; k < text.size(); ++k) {
        spread += text[k];
        spread += " \t\n"[k % 3];
    }
    for (const std::string& same : {bare, spread}) {
        CHECK(Valeur_Texte(same) == v, "blanks change no value");
        CHECK(is_number_as_a_whole(same) == whole, "blanks change no whole number");
    }

    // The whole-number test follows the grammar.
    const bool decimal = std::regex_match(bare, kDecimal);
    const bool based = std::regex_match(bare, kHexadecimal) || std::regex_match(bare, kOctal);
    CHECK(whole == (decimal || based), "a whole number is a decimal, &H or &O number and nothing else");

    // A whole decimal number has its usual value (the point is the decimal
    // separator whatever the locale).
    if (decimal) {
        std::string plain = bare[0] == '+' ? bare.substr(1) : bare;
        for (char& c : plain)
            if (c == 'd' || c == 'D') c = 'e';
        double expected = 0;
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        CHECK(end == plain.data() + plain.size(), "the grammar's number is a number");
        if (error == std::errc::result_out_of_range)
            CHECK(std::isinf(v) || std::fabs(v) < 1e-300, "out of range: infinite, or next to 0");
        else
            CHECK(v == expected, "a whole decimal number has its usual value");
    }
    if (based && bare.size() <= 2 + 13) {  // 13 digits or fewer: exact in a double
        const int base = (bare[1] == 'H' || bare[1] == 'h') ? 16 : 8;
        long long expected = 0;
        std::from_chars(bare.data() + 2, bare.data() + bare.size(), expected, base);
        CHECK(v == static_cast<double>(expected), "&H / &O numbers are read in base 16 / 8");
    }

    // The leading-number rule: the value is that of the longest start of the
    // text that is a whole number, 0 if none is.
    double leading = 0;
    for (std::size_t k = text.size(); k >= 1; --k)
        if (is_number_as_a_whole(std::string_view(text).substr(0, k))) {
            leading = Valeur_Texte(std::string_view(text).substr(0, k));
            break;
        }
    CHECK(v == leading, "the value is that of the number at the start");
    // Appending anything after a character that ends the number changes
    // nothing, and the whole is then no number.
    for (char ender : kEnders) {
        const std::string longer = text + ender + text;
        CHECK(Valeur_Texte(longer) == v, "what follows the end of the number is not read");
        CHECK(!is_number_as_a_whole(longer), "a text with a character after its number is no whole number");
    }

    // Rounding: nearest, halves to even, saturation instead of overflow.
    check_rounding(v);
    const long long r = round_half_even(v);
    if (std::llabs(r) < (1LL << 52)) {
        check_rounding(static_cast<double>(r) + 0.5);
        check_rounding(static_cast<double>(r) - 0.5);
    }
    if (size >= sizeof(double)) {  // any double, NaN and infinities included
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        check_rounding(raw);
    }
    check_integer_text(r);
    return 0;
}

/*
 * Turns typed text into numbers and integers back into text. One scanner, read_number, strips
 * blanks, takes a prefixed hexadecimal or octal integer or else a decimal, and reports the value,
 * whether a digit was seen and whether the text was used up. Both text-reading functions draw on
 * that result, so they follow the same syntax.
 */
#include "model/valeur_texte.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace graphe {
namespace {

bool is_ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Reading {
    double value = 0.0;
    bool any_digit = false;
    bool consumed_all = false;
};

// strtod follows LC_NUMERIC, which the toolkit sets from the user's (French)
// locale; the number's decimal separator is always the point.
double parse_c_locale(const std::string& s) {
    // Created on the first call and kept for the rest of the run, so later calls reuse it.
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(s.c_str(), nullptr, c_locale);
}

Reading read_number(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!is_ignored(c)) s.push_back(c);

    Reading r;
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        i = 2;
        for (; i < s.size(); ++i) {
            const int d = hex_digit(s[i]);
            // The base test also ends an octal number at 8 or 9: "&O19" gives 1 with the 9 unread,
            // so it is not a number as a whole.
            if (d < 0 || d >= base) break;
            r.value = r.value * base + d;
            r.any_digit = true;
        }
        r.consumed_all = i == s.size();
        return r;
    }

    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool point = false;
    for (; i < s.size(); ++i) {
        if (is_digit(s[i])) {
            number.push_back(s[i]);
            r.any_digit = true;
        } else if (s[i] == '.' && !point) {
            number.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // An exponent counts only after a mantissa digit and with digits of its own.
    if (r.any_digit && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        // j scans ahead while i stays on the letter, so "1e+" gives 1 and leaves i short of the
        // end. The exponent is rebuilt with an e because strtod does not know D: "2d3" becomes
        // "2e3", 2000.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        const std::size_t first_digit = j;
        while (j < s.size() && is_digit(s[j])) exponent.push_back(s[j++]);
        if (j > first_digit) {
            number += exponent;
            i = j;
        }
    }
    r.consumed_all = i == s.size();
    if (r.any_digit) r.value = parse_c_locale(number);
    return r;
}

}  // namespace

double Valeur_Texte(std::string_view text) { return read_number(text).value; }

bool is_number_as_a_whole(std::string_view text) {
    const Reading r = read_number(text);
    return r.any_digit && r.consumed_all;
}

long long round_half_even(double value) {
    constexpr double limit = 1e15;
    // NaN would fail both comparisons below and reach the cast, which is undefined for it as for
    // values outside long long. The limits catch the infinities too.
    if (std::isnan(value)) return 0;
    if (value > limit) return static_cast<long long>(limit);
    if (value < -limit) return -static_cast<long long>(limit);
    // The default floating-point rounding mode is to nearest, ties to even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string integer_text(long long value) { return std::to_string(value); }

}  // namespace graphe

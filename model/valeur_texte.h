#pragma once

#include <string>
#include <string_view>

namespace graphe {

// The leading-number rule shared by every input field: blanks, tabs and line
// feeds are ignored; an optional sign, digits with at most one point, then an
// optional E or D exponent; "&H" / "&O" start a hexadecimal / octal integer.
// Reading stops at the first character that cannot continue the number, and
// a text without a number at its start gives 0.
double Valeur_Texte(std::string_view text);

// True when the leading-number rule reads every character of the text (blanks
// aside) and finds at least one digit: "5.", "+5", "1e1" are, "3a", "1e", "5,"
// are not.
bool is_number_as_a_whole(std::string_view text);

// Nearest integer, a half going to the even neighbour (0.5 -> 0, 1.5 -> 2).
// Values beyond +/-1e15 (and infinities) saturate there and NaN gives 0, so a
// huge typed number stays out of every range a caller tests without overflow.
long long round_half_even(double value);

// Decimal digits, a minus sign when negative, no leading blank.
std::string integer_text(long long value);

}  // namespace graphe

// Unit tokens: the vocabulary with which captions and column headings name a
// physical dimension, such as "F/L2^2" (force per square length) or "L2".
//
// A token is F (force family) or L (length family), optionally followed by one
// digit. Each has a name in the English system (1), in SI (2) and a symbolic
// name (3), and a factor: the number of English units in one SI unit.
//
//   token     English      SI     symbolic  English per SI
//   F, F0     lbs          kN     F         224.8089237
//   F1        kips         kN     F         0.2248089237
//   F2        tons         kN     F         0.1124044745
//   F4        lb-sec2/in   Mg     M         5.7101483
//   F5        sec          sec    T         1
//   F6        slug         Mg     F         68.364249
//   L, L0     in           m      L         39.37007874
//   L1        in           mm     L         0.03937007874
//   L2        ft           m      L         3.280839895
//   L3        rad          rad    L         1
#pragma once

#include <string>
#include <string_view>

namespace orvex::frontend {

// Unit systems of the front end.
enum UnitSystem : int { kEnglish = 1, kSI = 2, kSymbolic = 3 };

// Label form: of the force tokens only the first kind found in the order F6,
// F5, F4, F2, F1, F is named (all its occurrences), likewise of the length
// tokens in the order L2, L1, L3, L; the symbolic system shows the string
// unchanged. "F/L2^2" reads "lbs/ft^2" in English and "kN/m^2" in SI.
std::string UnitText(std::string_view unitsString, int system);

// Heading form: every occurrence of every token is named, in the order F2,
// F1, F4, F5, F6, F, L3, L2, L1, L, in the given system (1, 2 or 3).
std::string HeadingUnits(std::string_view unitsString, int system);

// The multiplier that takes a stored value of dimension `unitsString` from
// one unit system to the other: (numerator / denominator) of the token
// factors, to the power +1 from SI to English, -1 from English to SI, and 1
// for any other pair. "F/L2^2" from SI to English is about 20.885.
long double ConversionFactor(int fromSystem, int toSystem, std::string_view unitsString);

}  // namespace orvex::frontend

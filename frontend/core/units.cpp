#include "units.h"

#include <array>
#include <cmath>

namespace orvex::frontend {

namespace {

struct Token {
  const char* text;  // as written in a units string
  const char* names[3];  // English, SI, symbolic
  long double englishPerSI;
};

const Token kF{"F", {"lbs", "kN", "F"}, 224.8089237L};
const Token kF1{"F1", {"kips", "kN", "F"}, 0.2248089237L};
const Token kF2{"F2", {"tons", "kN", "F"}, 0.1124044745L};
const Token kF4{"F4", {"lb-sec2/in", "Mg", "M"}, 5.7101483L};
const Token kF5{"F5", {"sec", "sec", "T"}, 1.0L};
const Token kF6{"F6", {"slug", "Mg", "F"}, 68.364249L};
const Token kL{"L", {"in", "m", "L"}, 39.37007874L};
const Token kL1{"L1", {"in", "mm", "L"}, 0.03937007874L};
const Token kL2{"L2", {"ft", "m", "L"}, 3.280839895L};
const Token kL3{"L3", {"rad", "rad", "L"}, 1.0L};

int ClampSystem(int system) { return system < 1 ? 1 : (system > 3 ? 3 : system); }

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  std::size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
}

// Names the first token of `order` that occurs in `text`, all its occurrences.
template <std::size_t N>
void NameFirstFound(std::string& text, const std::array<const Token*, N>& order, int system) {
  for (const Token* token : order) {
    if (text.find(token->text) != std::string::npos) {
      ReplaceAll(text, token->text, token->names[system - 1]);
      return;
    }
  }
}

// One side of a units string: [F[d][^e]][L[d][^e]].
long double SideFactor(std::string_view side) {
  auto exponent = [&side]() -> int {
    if (side.size() >= 2 && side[0] == '^' && side[1] >= '0' && side[1] <= '9') {
      const int e = side[1] - '0';
      side.remove_prefix(2);
      return e;
    }
    return 1;
  };
  long double factor = 1;
  if (!side.empty() && side[0] == 'F') {
    side.remove_prefix(1);
    const Token* token = &kF;
    if (!side.empty()) {
      switch (side[0]) {
        case '1': token = &kF1; break;
        case '2': token = &kF2; break;
        case '4': token = &kF4; break;
        case '5': token = &kF5; break;
        case '6': token = &kF6; break;
        default: break;
      }
      if (side[0] == '0' || token != &kF) side.remove_prefix(1);
    }
    factor *= std::pow(token->englishPerSI, static_cast<long double>(exponent()));
  }
  if (!side.empty() && side[0] == 'L') {
    side.remove_prefix(1);
    const Token* token = &kL;
    if (!side.empty()) {
      switch (side[0]) {
        case '1': token = &kL1; break;
        case '2': token = &kL2; break;
        case '3': token = &kL3; break;
        default: break;
      }
      if (side[0] == '0' || token != &kL) side.remove_prefix(1);
    }
    factor *= std::pow(token->englishPerSI, static_cast<long double>(exponent()));
  }
  return factor;
}

}  // namespace

std::string UnitText(std::string_view unitsString, int system) {
  system = ClampSystem(system);
  std::string text(unitsString);
  if (system == kSymbolic) return text;
  NameFirstFound(text, std::array<const Token*, 6>{&kF6, &kF5, &kF4, &kF2, &kF1, &kF}, system);
  NameFirstFound(text, std::array<const Token*, 4>{&kL2, &kL1, &kL3, &kL}, system);
  return text;
}

std::string HeadingUnits(std::string_view unitsString, int system) {
  system = ClampSystem(system);
  std::string text(unitsString);
  for (const Token* token : {&kF2, &kF1, &kF4, &kF5, &kF6, &kF, &kL3, &kL2, &kL1, &kL})
    ReplaceAll(text, token->text, token->names[system - 1]);
  return text;
}

long double ConversionFactor(int fromSystem, int toSystem, std::string_view unitsString) {
  const std::size_t slash = unitsString.find('/');
  const std::string_view numerator = unitsString.substr(0, slash);
  const std::string_view denominator =
      slash == std::string_view::npos ? std::string_view{} : unitsString.substr(slash + 1);
  const long double ratio = SideFactor(numerator) / SideFactor(denominator);
  if (fromSystem == kSI && toSystem == kEnglish) return ratio;
  if (fromSystem == kEnglish && toSystem == kSI) return 1 / ratio;
  return 1;
}

}  // namespace orvex::frontend

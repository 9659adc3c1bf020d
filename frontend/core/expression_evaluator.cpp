#include "expression_evaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "number_text.h"
#include "word_reader.h"

namespace orvex::frontend {

namespace {

const char* const kBlank = "entry cannot be blank";
const char* const kParentheses = "() (parentheses) do not match";
const char* const kInvalidExpression = "invalid expression";
const char* const kInvalidCharacter = "invalid character(s) in expression";
const char* const kInvalidHex = "invalid use of $ (hex function)";
const char* const kFactorial = "! (factoral) applicable to integers only";

// Deeper nesting of functions and factorials than any typed entry needs; a
// longer chain is refused instead of exhausting the stack.
constexpr int kMaxOperandDepth = 500;

[[noreturn]] void Fail(const char* reason) {
  throw EAssignError(std::string("Entry could not be evaluated:\n") + reason);
}

long double Checked(long double value) {
  if (std::isnan(value)) throw EMathError("Invalid floating point operation");
  if (std::isinf(value)) throw EMathError("Floating point overflow");
  return value;
}

long double Divide(long double a, long double b) {
  if (b == 0) throw EMathError("Division by zero");
  return Checked(a / b);
}

// Intermediate results travel as text, as the operands they replace.
std::string AsOperand(long double value) { return FormatGeneral(Checked(value), 18); }

bool IsOperator(char c) {
  return c == '%' || c == '&' || c == '*' || c == '+' || c == '/' || c == '=' || c == '^' || c == '|';
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct Function {
  const char* name;
  long double (*apply)(long double);
};

// Tested by prefix in this order, so that "arctanh" wins over "arctan" and
// "tanh" over "tan".
const std::array<Function, 24> kFunctions{{
    {"arctanh", [](long double x) { return std::atanh(x); }},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return Divide(1, std::tan(x)); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::acos(x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", [](long double x) { return Divide(1, std::cos(x)); }},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::asin(x); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", [](long double x) { return Divide(1, std::sin(x)); }},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", [](long double x) { return x - std::trunc(x); }},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", [](long double x) { return x == 0 ? Divide(1, 0) : std::log(x); }},
    {"round", [](long double x) { return std::nearbyint(x); }},  // halves to even
    {"ceil", [](long double x) { return std::ceil(x); }},
    {"floor", [](long double x) { return std::floor(x); }},
    {"log", [](long double x) { return x == 0 ? Divide(1, 0) : std::log10(x); }},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
}};

bool IsFunctionName(std::string_view text) {
  const std::string lower = Lower(text);
  for (const Function& f : kFunctions)
    if (lower == f.name) return true;
  return false;
}

long double Factorial(long double n) {
  if (std::trunc(n) != n) Fail(kFactorial);
  const long double magnitude = std::fabs(n);
  // 1755! is beyond the largest extended value.
  if (magnitude > 1754) throw EMathError("Floating point overflow");
  long double result = 1;
  for (long double k = 2; k <= magnitude; ++k) result *= k;
  return n < 0 ? -result : result;
}

long double Hexadecimal(std::string_view digits) {
  if (digits.empty() || digits.size() > 16) Fail(kInvalidHex);
  uint64_t value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else Fail(kInvalidHex);
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return static_cast<long double>(value);
}

std::string WithoutDoubleMinus(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

long double EvaluateOperand(std::string_view raw, int depth) {
  if (depth > kMaxOperandDepth) Fail(kInvalidExpression);
  const std::string operand = Lower(WithoutDoubleMinus(raw));
  if (operand == "pi") return std::numbers::pi_v<long double>;
  if (operand == "-pi") return -std::numbers::pi_v<long double>;
  if (operand == "e") return std::numbers::e_v<long double>;
  if (operand == "-e") return -std::numbers::e_v<long double>;
  for (const Function& f : kFunctions) {
    const std::string_view name(f.name);
    if (operand.starts_with(name))
      return Checked(f.apply(EvaluateOperand(std::string_view(operand).substr(name.size()), depth + 1)));
  }
  if (!operand.empty() && operand.back() == '!')
    return Factorial(EvaluateOperand(std::string_view(operand).substr(0, operand.size() - 1), depth + 1));
  if (!operand.empty() && operand.front() == '$') return Hexadecimal(std::string_view(operand).substr(1));
  const std::optional<long double> value = ParseReal(operand);
  if (!value) Fail(kInvalidCharacter);
  return *value;
}

long double ApplyOperator(char op, long double a, long double b) {
  switch (op) {
    case '^': return Checked(std::pow(a, b));
    case '*': return Checked(a * b);
    case '/': return Divide(a, b);
    case '%': {
      const long double ta = std::trunc(a), tb = std::trunc(b);
      constexpr long double kLimit = 9223372036854775807.0L;
      if (!(std::fabs(ta) <= kLimit) || !(std::fabs(tb) <= kLimit))
        throw EMathError("Invalid floating point operation");
      const auto ia = static_cast<int64_t>(ta), ib = static_cast<int64_t>(tb);
      if (ib == 0) throw EMathError("Division by zero");
      return ib == -1 ? 0 : static_cast<long double>(ia % ib);
    }
    case '&': return (a != 0 && b != 0) ? 1 : 0;
    case '+': return Checked(a + b);
    case '-': return Checked(a - b);
    case '|': return (a != 0 || b != 0) ? 1 : 0;
    case '=': return a == b ? 1 : 0;
  }
  Fail(kInvalidExpression);
}

// Replaces every parenthesised group, innermost first, by its value.
std::string ResolveParentheses(std::string text) {
  for (;;) {
    const std::size_t close = text.find(')');
    if (close == std::string::npos) return text;
    const std::size_t open = text.rfind('(', close);
    if (open == std::string::npos) Fail(kParentheses);
    const long double inner = EvaluateExpression(std::string_view(text).substr(open + 1, close - open - 1));
    text.replace(open, close - open + 1, AsOperand(inner));
  }
}

struct Tokens {
  std::vector<std::string> operands;
  std::vector<char> operators;
};

// A minus is a sign when nothing stands before it, after another operator or
// minus, after an exponent letter, or after a function name (or "!" or "$")
// that begins its operand: "sin-0.5" is the sine of -0.5, in "2*sin-0.5" too.
Tokens Split(const std::string& text) {
  Tokens tokens;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsOperator(c)) {
      tokens.operands.push_back(current);
      tokens.operators.push_back(c);
      current.clear();
      continue;
    }
    if (c == '-') {
      const char before = i > 0 ? text[i - 1] : '\0';
      const bool sign = i == 0 || IsOperator(before) || before == '~' || before == '-' || before == 'E' ||
                        before == 'e' || current == "!" || current == "$" || IsFunctionName(current);
      if (!sign) {
        tokens.operands.push_back(current);
        tokens.operators.push_back('-');
        current.clear();
        continue;
      }
    }
    current += c;
  }
  // A trailing operator leaves no operand behind it, so "5+" is incomplete,
  // while "+5" has an empty first operand that fails as an invalid character.
  if (!current.empty()) tokens.operands.push_back(current);
  return tokens;
}

void ReducePass(Tokens& tokens, std::string_view pass, int depth) {
  std::size_t i = 0;
  while (i < tokens.operators.size()) {
    const char op = tokens.operators[i];
    if (pass.find(op) == std::string_view::npos) {
      ++i;
      continue;
    }
    const long double a = EvaluateOperand(tokens.operands[i], depth);
    const long double b = EvaluateOperand(tokens.operands[i + 1], depth);
    tokens.operands[i] = AsOperand(ApplyOperator(op, a, b));
    tokens.operands.erase(tokens.operands.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    tokens.operators.erase(tokens.operators.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

long double EvaluateExpression(std::string_view text) {
  if (text.empty()) Fail(kBlank);
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t') compact += c;
  if (compact.empty()) Fail(kBlank);

  Tokens tokens = Split(ResolveParentheses(compact));
  if (tokens.operands.size() != tokens.operators.size() + 1) Fail(kInvalidExpression);
  for (std::string_view pass : {"^", "*/%&", "+-|", "="}) ReducePass(tokens, pass, 0);
  return EvaluateOperand(tokens.operands[0], 0);
}

}  // namespace orvex::frontend

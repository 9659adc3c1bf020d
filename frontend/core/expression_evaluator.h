// The evaluator behind every typed number: an entry may be an expression
// such as "12*3.28", "sqrt(2)/2", "$1F" or "5!".
//
// Grammar, as the user sees it:
//   - blanks and tabs are ignored; parentheses group, innermost first;
//   - operators, by pass (each pass left to right): ^ ; * / % & ; + - | ; =
//     (so 2^3^2 is 64); % takes the remainder of both operands truncated to
//     whole numbers; & | = give 1 or 0;
//   - operands: pi, e, a number ("2e-3"), a hexadecimal integer ("$FF"), a
//     factorial ("5!", "-3!" is -6), or a function name followed by its
//     argument ("sin0.5", "sqrt16"): arctanh arctan cotan tanh tan arccosh
//     arccos cosh cos sec arcsinh arcsin sinh sin csc abs frac int ln round
//     ceil floor log sqrt (angles in radians, log base 10, round to even).
//
// Failures the user can fix raise EAssignError with "Entry could not be
// evaluated:", a line break and the reason. Arithmetic faults of a valid
// expression (division by zero, overflow, a function outside its domain)
// raise EMathError.
#pragma once

#include <string_view>

#include "entry_errors.h"

namespace orvex::frontend {

long double EvaluateExpression(std::string_view text);

}  // namespace orvex::frontend

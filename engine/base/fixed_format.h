// Fixed-column field formatting for the report, the curve report and the plot
// data file. Each function returns exactly one field:
//   F(x, w, d)   fixed point, w columns, d decimals      ("  12.35")
//   E(x, w, d)   exponent form 0.ddd…E±nn, d significant   (" 0.123E+04")
//   I(n, w, m)   integer in w columns, at least m digits   (I2.2 -> "07")
//   A(s, w)      text in w columns (cut on the right, padded on the left)
// A value that does not fit its field, or is not finite, prints as w
// asterisks. Rounding is to nearest with halves away from zero, taken on the
// exact binary value, as the fixed-column writers of the report always did.
// FreeInt and FreeReal write list-directed ("free format") values: a blank,
// then the number, in as many digits as it needs.
#pragma once

#include <string>
#include <string_view>

namespace orvex::engine::fmt {

std::string F(double x, int w, int d);
std::string E(double x, int w, int d);
std::string I(long long n, int w, int m = 0);
// F and E appended to a line being built, without a string of their own:
// the listings write tens of thousands of fields.
void AppendF(std::string& out, double x, int w, int d);
void AppendE(std::string& out, double x, int w, int d);
// E written into a line put together in a character buffer: exactly w
// characters at `at`; returns their end.
char* WriteE(char* at, double x, int w, int d);
std::string A(std::string_view s, int w);
// n blanks (the X edit descriptor).
std::string X(int n);
// n copies of `c`, for the dash and equals lines of the report.
std::string Repeat(char c, int n);
std::string FreeInt(long long n);
std::string FreeReal(float x);

// Fields written as asterisks or NaN since the last reset. Every run starts
// from zero; a run that wrote one cannot pass for a sound analysis.
long long StarredFields();
void ResetStarredFields();
// Adds the fields starred by work done on another thread for this run.
void AddStarredFields(long long count);

}  // namespace orvex::engine::fmt

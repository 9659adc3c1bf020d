// Errors of numeric entry. EAssignError carries a message for the user (an
// entry that cannot be evaluated or stored); EIntError, EMinError and
// EMaxError name the check an entry field failed; EMathError is an
// arithmetic fault of a valid expression (division by zero, overflow, a
// function outside its domain), which is not the user's typing error and so
// is kept apart from EAssignError.
#pragma once

#include <stdexcept>
#include <string>

namespace orvex::frontend {

class EAssignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EIntError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EMinError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EMaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orvex::frontend

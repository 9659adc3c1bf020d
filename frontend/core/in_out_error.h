// EInOutError: a file that cannot be opened, ends too early or holds a word
// that is not the number expected. Readers raise it; the command that started
// the reading catches it and shows the message.
//
// `what()` is the text the user sees. The line and item (both counted from 1,
// 0 when they do not apply) and the file are kept apart as well, so that a
// caller can name the file without parsing the message.
#pragma once

#include <stdexcept>
#include <string>

namespace orvex::frontend {

class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(const std::string& message, int line = 0, int item = 0,
                       std::string file = {})
      : std::runtime_error(message), line_(line), item_(item), file_(std::move(file)) {}

  int Line() const { return line_; }
  int Item() const { return item_; }
  const std::string& File() const { return file_; }

 private:
  int line_;
  int item_;
  std::string file_;
};

}  // namespace orvex::frontend

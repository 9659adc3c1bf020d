// The one report of a failed write of `orvex graphs`, for pictures and CSV
// files alike: the file and the system's reason, or what went wrong.
#pragma once

#include <exception>
#include <filesystem>
#include <iostream>

namespace orvex::cli {

// Names what went wrong while writing the graphs; the exit code.
inline int WriteFailed(const std::exception& e) {
  if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
    std::cerr << "orvex graphs: cannot write " << file->path1().string() << ": " << file->code().message() << '\n';
  } else {
    std::cerr << "orvex graphs: " << e.what() << '\n';
  }
  return 1;
}

}  // namespace orvex::cli

// TProjectSnapshot: the whole project held by value — every field of the
// project and every value of its eleven tables, the layers' parameter tables
// included — so that an edit can be taken back exactly (undo) and made again
// (redo). Values are kept as stored, never through their text form, so a
// restored project writes the very same data file.
//
// The file name is not part of a snapshot: it names where the project is
// saved, not what it says.
#pragma once

#include <memory>

#include "program_data.h"

namespace orvex::frontend {

class TProjectSnapshot {
 public:
  // The project and its tables as they stand.
  static TProjectSnapshot Of(const TProgramData& project);

  // Puts the snapshot's fields and table values back into `project` and its
  // tables (its file name stays); the project is then marked changed.
  void RestoreInto(TProgramData& project) const;

  int Units() const;

  bool operator==(const TProjectSnapshot& other) const;

 private:
  struct TData;
  std::shared_ptr<const TData> data_;
};

}  // namespace orvex::frontend

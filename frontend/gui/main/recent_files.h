// The ten most recently opened data files, most recent first.
#pragma once

#include <QStringList>

namespace orvex::gui {

class TRecentFiles {
 public:
  static constexpr int kMaxFiles = 10;

  explicit TRecentFiles(QStringList files = {});

  const QStringList& Files() const { return files_; }

  // Puts `file` first: an entry already first changes nothing (false), a
  // later entry moves up, a new one pushes the others down and the tenth
  // drops out. Names compare exactly, case included.
  bool MoveToTop(const QString& file);

  // The menu caption of entry `index` (0-based): "n path", the path shown
  // from after `currentDir` + "/" when it contains that.
  QString MenuCaption(int index, const QString& currentDir) const;

 private:
  QStringList files_;
};

}  // namespace orvex::gui

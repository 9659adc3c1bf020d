/*
 * Keeps the recent-file list at no more than kMaxFiles entries, newest first, and captions its
 * menu items.
 */
#include "main/recent_files.h"

namespace orvex::gui {

TRecentFiles::TRecentFiles(QStringList files) {
  // Empty names are skipped, and entries after the tenth non-empty one are dropped in order.
  for (const QString& file : files)
    if (!file.isEmpty() && files_.size() < kMaxFiles) files_.append(file);
}

bool TRecentFiles::MoveToTop(const QString& file) {
  const qsizetype at = files_.indexOf(file);
  if (at == 0) return false;
  if (at > 0) files_.removeAt(at);
  files_.prepend(file);
  while (files_.size() > kMaxFiles) files_.removeLast();
  return true;
}

QString TRecentFiles::MenuCaption(int index, const QString& currentDir) const {
  QString path = files_.value(index);
  const QString prefix = currentDir + QLatin1Char('/');
  // With currentDir "C:/work", the entry "C:/work/a/b.ox8d" at index 1 is captioned "2 a/b.ox8d".
  if (const qsizetype at = path.indexOf(prefix); !currentDir.isEmpty() && at >= 0)
    path = path.mid(at + prefix.size());
  return QStringLiteral("%1 %2").arg(index + 1).arg(path);
}

}  // namespace orvex::gui

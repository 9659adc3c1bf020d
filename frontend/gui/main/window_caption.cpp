/*
 * Builds the display name and window caption from a project path, and tests and sets the project
 * file extension.
 */
#include "main/window_caption.h"

#include <QFileInfo>

namespace orvex::gui {

QString DisplayName(const QString& fileName) {
  QString name = QFileInfo(fileName).fileName();
  // The extension is five characters with its dot: "Pile1.OX8D" becomes "Pile1".
  if (HasCurrentExtension(name)) name.chop(5);
  // Only ASCII a-z is raised, and a one-letter name is left alone: "pile" becomes "Pile", "p"
  // stays "p".
  if (name.size() > 1 && name[0] >= QLatin1Char('a') && name[0] <= QLatin1Char('z')) name[0] = name[0].toUpper();
  return name;
}

QString WindowCaption(const QString& fileName) {
  return QStringLiteral("ORVEX 2017.8.4 - ") + DisplayName(fileName);
}

bool IsDefaultFileName(const QString& fileName) { return fileName == QLatin1String(kDefaultFileName); }

bool HasCurrentExtension(const QString& fileName) {
  return fileName.toLower().endsWith(QLatin1String(".ox8d"));
}

QString WithCurrentExtension(const QString& fileName) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  QString base = fileName;
  // suffix is what follows the last dot, so "a.b.txt" becomes "a.b.ox8d".
  if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
  return base + QStringLiteral(".ox8d");
}

}  // namespace orvex::gui

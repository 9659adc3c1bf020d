/*
 * Reads and writes TMainSettings in one QSettings group, with each recent file under its own
 * numbered key.
 */
#include "main/main_settings.h"

#include <QSettings>

#include "main/recent_files.h"

namespace orvex::gui {

namespace {
const QString kGroup = QStringLiteral("2017.8.4");
const QString kWordProcessor = QStringLiteral("Word Processor");
const QString kWindowGeometry = QStringLiteral("Window Geometry");
const QString kWindowState = QStringLiteral("Window State");
// FileKey(1) gives "File1"; the keys run from 1 to TRecentFiles::kMaxFiles.
QString FileKey(int i) { return QStringLiteral("File%1").arg(i); }
}  // namespace

TMainSettings LoadMainSettings() {
  QSettings store;
  store.beginGroup(kGroup);
  TMainSettings settings;
  settings.wordProcessor = store.value(kWordProcessor).toString();
  settings.windowGeometry = store.value(kWindowGeometry).toByteArray();
  settings.windowState = store.value(kWindowState).toByteArray();
  for (int i = 1; i <= TRecentFiles::kMaxFiles; ++i) {
    const QString file = store.value(FileKey(i)).toString();
    // Empty slots are skipped, so gaps in the stored keys never become blank list entries, and the
    // order is kept.
    if (!file.isEmpty()) settings.recentFiles.append(file);
  }
  return settings;
}

void StoreMainSettings(const TMainSettings& settings) {
  QSettings store;
  store.beginGroup(kGroup);
  store.setValue(kWordProcessor, settings.wordProcessor);
  // An empty geometry or state is not written, so the previously stored value survives.
  if (!settings.windowGeometry.isEmpty()) store.setValue(kWindowGeometry, settings.windowGeometry);
  if (!settings.windowState.isEmpty()) store.setValue(kWindowState, settings.windowState);
  // Every slot is written. QStringList::value returns an empty string past the end, which clears
  // stale slots beyond the list.
  for (int i = 1; i <= TRecentFiles::kMaxFiles; ++i)
    store.setValue(FileKey(i), settings.recentFiles.value(i - 1));
}

}  // namespace orvex::gui

#include "entry/word_processor_setting.h"

#include <QSettings>

namespace orvex::gui {

namespace {
// The main window reads the same group and key.
const QString kGroup = QStringLiteral("2017.8.4");
const QString kKey = QStringLiteral("Word Processor");
}  // namespace

QString ReadWordProcessor() {
  QSettings store;
  store.beginGroup(kGroup);
  return store.value(kKey).toString();
}

void WriteWordProcessor(const QString& command) {
  QSettings store;
  store.beginGroup(kGroup);
  store.setValue(kKey, command);
}

}  // namespace orvex::gui

// The text editor that shows the report and the data file: one setting of
// the user, kept with the program's other settings.
#pragma once

#include <QString>

namespace orvex::gui {

QString ReadWordProcessor();
void WriteWordProcessor(const QString& command);

}  // namespace orvex::gui

// The enabling of the main window's commands, run whenever the project, its
// results or the active child window change: items enabled by their rules
// in the command table, checked, captioned and shown from the project, the
// results read and the files on disk.
#pragma once

#include <QString>

#include "main/main_actions.h"
#include "main_graphs.h"
#include "program_data.h"

namespace orvex::gui {

class TRecentFiles;

// Recent items "n path" for the files of the list, the rest hidden.
void ShowRecentFiles(const TMainActions& actions, const TRecentFiles& recent, const QString& currentDir);

// Every command by its rule; the radio and check marks of the Data menu; the
// graph items while their curves exist; the design-chart items by IChart and
// NPOINTPD alone.
void UpdateCommands(const TMainActions& actions, const TCommandState& state);

// Every command off (while a run is under way).
void DisableCommands(const TMainActions& actions);

// "Design Chart (0.5-in movement)" for settlement `index` (0-based).
QString DesignChartCaption(const frontend::TProgramData& project, int index);

}  // namespace orvex::gui

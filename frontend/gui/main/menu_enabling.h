// What each menu offers as it opens: items enabled, checked, captioned and
// shown from the project, the results read and the files on disk.
#pragma once

#include <QString>

#include "main/main_actions.h"
#include "main_graphs.h"
#include "program_data.h"

namespace orvex::gui {

class TRecentFiles;

// Recent items "n path" for the files of the list, the rest hidden.
void ShowRecentFiles(const TMainActions& actions, const TRecentFiles& recent, const QString& currentDir);

// Factor of safety only for ASD; multiple lengths and design charts only for
// a given length, and never both; the radio items of the three submenus.
void EnableDataMenu(const TMainActions& actions, const frontend::TProgramData& project);

// The text items, each while its file exists.
void EnableComputationMenu(const TMainActions& actions, const frontend::TProgramData& project);

// The graph items need read results and the plot data file; the design-chart
// items follow IChart and NPOINTPD alone.
void EnableGraphicsMenu(const TMainActions& actions, const frontend::TProgramData& project,
                        frontend::TMainGraphs& graphs, bool resultsShown);

// "Design Chart (0.5-in movement)" for settlement `index` (0-based).
QString DesignChartCaption(const frontend::TProgramData& project, int index);

}  // namespace orvex::gui

/*
 * Maps each TInputWindow to the function that makes its widget, and tags every sub-window it adds
 * to the MDI area with a property holding that kind plus one. The tag lets an open window be found
 * again and told apart from untagged graphs or views. ShowInputWindow looks for a tagged window
 * first and makes a new one only when none matches. CommitActiveInputWindow stores the active
 * window's edits before another command goes on.
 */
#include "entry/input_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "common/child_windows.h"
#include "entry/fields_dialog.h"
#include "entry/input_dialog.h"
#include "entry/lengths_dialog.h"
#include "entry/loading_dialog.h"
#include "entry/option_dialogs.h"
#include "common/project_session.h"
#include "entry/shaft_properties_dialog.h"
#include "entry/soil_layers_dialog.h"

namespace orvex::gui {

namespace {

using TWindowFactory = QWidget* (*)(TProjectSession&);

struct TInputWindowEntry {
  TInputWindow which;
  TWindowFactory create;
};

const TInputWindowEntry kInputWindows[] = {
    {TInputWindow::ProjectTitle, CreateProjectTitleWindow},
    {TInputWindow::ControlOptions, CreateControlOptionsWindow},
    {TInputWindow::SoilLayers, CreateSoilLayersWindow},
    {TInputWindow::ShaftProperties, CreateShaftPropertiesWindow},
    {TInputWindow::WaterTable, CreateWaterTableWindow},
    {TInputWindow::ShaftLength, CreateShaftLengthWindow},
    {TInputWindow::DesignLoad, CreateDesignLoadWindow},
    {TInputWindow::FactorOfSafety, CreateFactorOfSafetyWindow},
    {TInputWindow::MultipleLengths, CreateMultipleLengthsWindow},
    {TInputWindow::DesignCharts, CreateDesignChartsWindow},
    {TInputWindow::PrintTZCurves, CreatePrintTZCurvesWindow},
};

const char kWhichProperty[] = "orvexInputWindow";

// Adding one keeps every tag above zero, so a sub-window without the property (toInt gives 0)
// never matches ProjectTitle, whose tag is 1, and IsInputWindow can simply test for a positive
// tag.
int Tag(TInputWindow which) { return static_cast<int>(which) + 1; }

}  // namespace

QMdiSubWindow* FindInputWindow(TInputWindow which, QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList())
    if (window->property(kWhichProperty).toInt() == Tag(which)) return window;
  return nullptr;
}

bool IsInputWindow(const QMdiSubWindow& window) { return window.property(kWhichProperty).toInt() > 0; }

void ShowInputWindow(TInputWindow which, TProjectSession& session, QMdiArea& area) {
  if (QMdiSubWindow* open = FindInputWindow(which, area)) {
    ActivateChildWindow(*open);
    return;
  }
  for (const TInputWindowEntry& entry : kInputWindows) {
    if (entry.which != which) continue;
    QWidget* widget = entry.create(session);
    // A factory that returns null leaves the area unchanged and tags nothing.
    if (!widget) return;
    AddChildWindow(area, widget)->setProperty(kWhichProperty, Tag(which));
    return;
  }
}

bool CommitActiveInputWindow(QMdiArea& area) {
  QMdiSubWindow* active = area.activeSubWindow();
  if (!active) return true;
  // The soil layers window is tested first and committed through its own Commit rather than
  // through TInputDialog::Store.
  if (auto* layers = qobject_cast<TDlgSoilLayers*>(active->widget())) return layers->Commit();
  auto* dialog = qobject_cast<TInputDialog*>(active->widget());
  // An active sub-window that is not a TInputDialog, such as a graph, has nothing to store and
  // counts as success.
  return !dialog || dialog->Store();
}

}  // namespace orvex::gui

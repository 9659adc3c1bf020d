#include "entry/input_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "entry/area_placement.h"
#include "entry/fields_dialog.h"
#include "entry/input_dialog.h"
#include "entry/lengths_dialog.h"
#include "entry/loading_dialog.h"
#include "entry/option_dialogs.h"
#include "entry/project_session.h"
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

QMdiSubWindow* FindOpen(TInputWindow which, QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList())
    if (window->property(kWhichProperty).toInt() == static_cast<int>(which) + 1) return window;
  return nullptr;
}

}  // namespace

void ShowInputWindow(TInputWindow which, TProjectSession& session, QMdiArea& area) {
  if (QMdiSubWindow* open = FindOpen(which, area)) {
    open->show();
    area.setActiveSubWindow(open);
    return;
  }
  for (const TInputWindowEntry& entry : kInputWindows) {
    if (entry.which != which) continue;
    QWidget* widget = entry.create(session);
    if (!widget) return;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* window = area.addSubWindow(widget);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty(kWhichProperty, static_cast<int>(which) + 1);
    window->show();
    window->adjustSize();  // the whole window in view at any scale
    KeepInsideArea(*window);
    area.setActiveSubWindow(window);
    return;
  }
}

bool CommitActiveInputWindow(QMdiArea& area) {
  QMdiSubWindow* active = area.activeSubWindow();
  if (!active) return true;
  if (auto* layers = qobject_cast<TDlgSoilLayers*>(active->widget())) return layers->Commit();
  auto* dialog = qobject_cast<TInputDialog*>(active->widget());
  return !dialog || dialog->Store();
}

}  // namespace orvex::gui

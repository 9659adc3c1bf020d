/*
 * Lists the problems that kept a data file from running and opens the input window where each one
 * is mended. ShowRunProblems reuses the area's one TRunProblems window or adds a new one;
 * SetProblems then copies the problems and fills the list in the same order, so a list row is an
 * index into problems_. Activating an item defers OpenProblem to the event loop. OpenProblem maps
 * the problem to its place, the place to an input window, and for a layer's data goes on to that
 * layer's editor.
 */
#include "main/run_problems.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "common/child_windows.h"
#include "entry/input_windows.h"
#include "entry/soil_layers_dialog.h"
#include "problem_places.h"

namespace orvex::gui {

namespace {

using frontend::TInputPlace;

// Menu problems have no input window, so OpenProblem returns false for them. SoilLayers and
// LayerData both open the soil layers window; the layer itself is chosen afterwards.
std::optional<TInputWindow> InputWindowOf(TInputPlace place) {
  switch (place) {
    case TInputPlace::Menu: return std::nullopt;
    case TInputPlace::ProjectTitle: return TInputWindow::ProjectTitle;
    case TInputPlace::ControlOptions: return TInputWindow::ControlOptions;
    case TInputPlace::SoilLayers:
    case TInputPlace::LayerData: return TInputWindow::SoilLayers;
    case TInputPlace::ShaftProperties: return TInputWindow::ShaftProperties;
    case TInputPlace::WaterTable: return TInputWindow::WaterTable;
    case TInputPlace::ShaftLength: return TInputWindow::ShaftLength;
    case TInputPlace::DesignLoad: return TInputWindow::DesignLoad;
    case TInputPlace::FactorOfSafety: return TInputWindow::FactorOfSafety;
    case TInputPlace::MultipleLengths: return TInputWindow::MultipleLengths;
    case TInputPlace::DesignCharts: return TInputWindow::DesignCharts;
    case TInputPlace::PrintTZCurves: return TInputWindow::PrintTZCurves;
  }
  // Reached only for a value outside the listed enumerators.
  return std::nullopt;
}

}  // namespace

TRunProblems::TRunProblems(TProjectSession& session, QMdiArea& area, QWidget* parent)
    : QWidget(parent), session_(session), area_(area) {
  setObjectName(QStringLiteral("TRunProblems"));
  setWindowTitle(tr("Problems Found"));
  list_ = new QListWidget(this);
  list_->setWordWrap(true);
  list_->setAlternatingRowColors(true);
  // Opened once the click that asked is over, so the list does not take
  // the activation back from the window it opened.
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    // The row, not the item pointer, is captured: a later SetProblems clears the list and deletes
    // its items.
    QTimer::singleShot(0, this, [this, row] { OpenProblem(row); });
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("The analysis did not run. Double-click a problem to open the window where it is "
                                  "mended."),
                               this));
  layout->addWidget(list_, 1);
  resize(720, 300);
}

void TRunProblems::SetProblems(const std::string& fileName, const std::vector<orvex::TDataFileProblem>& problems) {
  // Kept beside the list so that list row i and problems_[i] name the same problem.
  problems_ = problems;
  list_->clear();
  for (const orvex::TDataFileProblem& problem : problems_)
    list_->addItem(QString::fromStdString(frontend::ProblemForUser(fileName, problem)));
  // With the first row current, Enter acts on it at once.
  if (list_->count() > 0) list_->setCurrentRow(0);
}

bool TRunProblems::OpenProblem(int row) {
  // Out-of-range rows, including -1 for an item no longer in the list, give false.
  if (row < 0 || row >= static_cast<int>(problems_.size())) return false;
  const std::optional<frontend::TProblemPlace> place = frontend::PlaceOf(problems_[static_cast<std::size_t>(row)]);
  if (!place) return false;
  const std::optional<TInputWindow> window = InputWindowOf(place->window);
  if (!window) return false;
  ShowInputWindow(*window, session_, area_);
  // Places other than layer data, and layer numbers below 1, stop once the window is shown.
  if (place->window != TInputPlace::LayerData || place->layer < 1) return true;
  // The layer editor is reached through the active sub-window; when that is not the soil layers
  // dialog, the window still counts as opened.
  QMdiSubWindow* active = area_.activeSubWindow();
  auto* layers = active ? qobject_cast<TDlgSoilLayers*>(active->widget()) : nullptr;
  if (layers == nullptr) return true;
  // place->layer counts from 1 and EditLayer from 0: layer 3 opens index 2.
  layers->EditLayer(place->layer - 1);
  return true;
}

TRunProblems* ShowRunProblems(TProjectSession& session, QMdiArea& area, const std::string& fileName,
                              const std::vector<orvex::TDataFileProblem>& problems) {
  // An area has one problems window: an existing one is brought forward and refilled rather than
  // duplicated.
  auto* list = FindChildWidget<TRunProblems>(area);
  if (list != nullptr) {
    // The widget's parent is its MDI sub-window, and that is what gets activated.
    ActivateChildWindow(*qobject_cast<QMdiSubWindow*>(list->parentWidget()));
  } else {
    list = new TRunProblems(session, area);
    AddChildWindow(area, list);
  }
  list->SetProblems(fileName, problems);
  return list;
}

}  // namespace orvex::gui

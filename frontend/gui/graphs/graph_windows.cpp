#include "graphs/graph_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "entry/area_placement.h"
#include "entry/project_session.h"
#include "graph_model.h"
#include "graph_view.h"
#include "page_context.h"
#include "graphs/plot_form.h"

namespace orvex::gui {

namespace {

TPlotForm* FormOf(QMdiSubWindow* window) { return qobject_cast<TPlotForm*>(window->widget()); }

}  // namespace

void ShowGraphWindow(frontend::TGraphPlot& graph, TProjectSession& session, QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList()) {
    TPlotForm* form = FormOf(window);
    if (form && &form->Graph() == &graph) {
      if (window->isMinimized()) window->showNormal();
      area.setActiveSubWindow(window);
      return;
    }
  }
  if (!render::FullView(graph)) {
    QMessageBox::information(&area, QString::fromStdString(graph.Caption()).trimmed(),
                             "The graph has no points to draw.");
    return;
  }
  auto* form = new TPlotForm(graph);
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->SetPageContext([&session] { return render::PageContextOf(session.Project()); });
  QMdiSubWindow* window = area.addSubWindow(form);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->resize(720, 540);
  window->show();
  KeepInsideArea(*window);
}

void RefreshGraphWindows(QMdiArea& area) {
  for (QMdiSubWindow* window : area.subWindowList())
    if (TPlotForm* form = FormOf(window)) form->Reload();
}

}  // namespace orvex::gui

/*
 * Shows one graph window per graph in an MDI area. An open TPlotForm is matched by the graph
 * object's address. Otherwise a new form is built, unless the graph has no full view, in which
 * case the user is told and no window is made.
 */
#include "graphs/graph_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/child_windows.h"
#include "common/project_session.h"
#include "common/user_message.h"
#include "graph_model.h"
#include "graph_view.h"
#include "page_context.h"
#include "graphs/plot_form.h"

namespace orvex::gui {

void ShowGraphWindow(frontend::TGraphPlot& graph, TProjectSession& session, QMdiArea& area) {
  const auto isThisGraph = [&graph](QWidget* widget) {
    auto* form = qobject_cast<TPlotForm*>(widget);
    // Matches by identity, not by title or contents.
    return form && &form->Graph() == &graph;
  };
  ShowChildWindow(
      area, isThisGraph,
      [&graph, &area, &session]() -> QWidget* {
        if (!render::FullView(graph)) {
          ShowInformation(&area, QStringLiteral("The graph has no points to draw."),
                          QString::fromStdString(graph.Caption()).trimmed());
          return nullptr;
        }
        auto* form = new TPlotForm(graph);
        // The context is computed from the current project on each call, so the session must
        // outlive the form.
        form->SetPageContext([&session] { return render::PageContextOf(session.Project()); });
        return form;
      },
      QSize(720, 540));
}

}  // namespace orvex::gui

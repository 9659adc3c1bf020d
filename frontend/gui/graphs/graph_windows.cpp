#include "graphs/graph_windows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

#include "entry/project_session.h"
#include "graph_model.h"

namespace orvex::gui {

// Placeholder until the graph window is built: names the graph and its point counts.
void ShowGraphWindow(frontend::TGraphPlot& graph, TProjectSession&, QMdiArea& area) {
  auto* label = new QLabel(QString::fromStdString(graph.Caption()));
  label->setAttribute(Qt::WA_DeleteOnClose);
  area.addSubWindow(label)->show();
}

void RefreshGraphWindows(QMdiArea&) {}

void ShowExportDialog(TProjectSession&, QWidget* parent) {
  QMessageBox::information(parent, QStringLiteral("Export to Excel"), QStringLiteral("Not built yet."));
}

}  // namespace orvex::gui

#include "views/model_views.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "entry/project_session.h"

namespace orvex::gui {

namespace {
// Placeholder until the views are built.
void ShowPlaceholder(QMdiArea& area, const char* caption) {
  auto* label = new QLabel(QString::fromLatin1(caption));
  label->setAttribute(Qt::WA_DeleteOnClose);
  area.addSubWindow(label)->show();
}
}  // namespace

void Show3DView(TProjectSession&, QMdiArea& area) { ShowPlaceholder(area, "3-D View"); }
void ShowElevationView(TProjectSession&, QMdiArea& area) { ShowPlaceholder(area, "Elevation View"); }
void ShowCombinedPlots(TProjectSession&, QMdiArea& area) { ShowPlaceholder(area, "Combined Plots"); }

}  // namespace orvex::gui

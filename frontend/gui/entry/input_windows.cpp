#include "entry/input_windows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "entry/project_session.h"
#include "entry/soil_layers_dialog.h"

namespace orvex::gui {

// Placeholder until the input dialogs are built: a window that names itself.
void ShowInputWindow(TInputWindow which, TProjectSession& session, QMdiArea& area) {
  if (which == TInputWindow::SoilLayers) {
    for (QMdiSubWindow* frame : area.subWindowList())
      if (qobject_cast<TDlgSoilLayers*>(frame->widget())) return area.setActiveSubWindow(frame);
    area.addSubWindow(CreateSoilLayersWindow(session))->show();
    return;
  }
  auto* label = new QLabel(QStringLiteral("Input window %1").arg(static_cast<int>(which)));
  label->setAttribute(Qt::WA_DeleteOnClose);
  area.addSubWindow(label)->show();
}

bool CommitActiveInputWindow(QMdiArea& area) {
  QMdiSubWindow* frame = area.activeSubWindow();
  if (auto* layers = frame ? qobject_cast<TDlgSoilLayers*>(frame->widget()) : nullptr) return layers->Commit();
  return true;
}

}  // namespace orvex::gui

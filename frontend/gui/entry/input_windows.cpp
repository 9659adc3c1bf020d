#include "entry/input_windows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "entry/project_session.h"

namespace orvex::gui {

// Placeholder until the input dialogs are built: a window that names itself.
void ShowInputWindow(TInputWindow which, TProjectSession&, QMdiArea& area) {
  auto* label = new QLabel(QStringLiteral("Input window %1").arg(static_cast<int>(which)));
  label->setAttribute(Qt::WA_DeleteOnClose);
  area.addSubWindow(label)->show();
}

bool CommitActiveInputWindow(QMdiArea&) { return true; }

}  // namespace orvex::gui

#include "views/model_views.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "entry/area_placement.h"
#include "entry/project_session.h"
#include "views/three_d_view.h"
#include "views/elevation_view.h"
#include "views/gl_window.h"

namespace orvex::gui {

namespace {

template <class Window>
Window* FindWindow(QMdiArea& area) {
  for (QMdiSubWindow* sub : area.subWindowList())
    if (auto* window = qobject_cast<Window*>(sub->widget())) return window;
  return nullptr;
}

// Shows `window` in its own child window of `area`, freed when closed.
void AddToArea(QMdiArea& area, QWidget* window) {
  QMdiSubWindow* sub = area.addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(window->size());
  sub->show();
  KeepInsideArea(*sub);
}

void Activate(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    sub->showNormal();
    sub->mdiArea()->setActiveSubWindow(sub);
  }
}

}  // namespace

TDlgBlock* Find3DView(QMdiArea& area) { return FindWindow<TDlgBlock>(area); }

void Show3DView(TProjectSession& session, QMdiArea& area) {
  TDlgBlock* view = Find3DView(area);
  if (view == nullptr) {
    view = new TDlgBlock(session, OpenGLAvailable());
    AddToArea(area, view);
  }
  Activate(view);
  view->FitToWindow();
}

void ShowElevationView(TProjectSession& session, QMdiArea& area) {
  auto* view = FindWindow<TDlgSideView>(area);
  if (view == nullptr) {
    view = new TDlgSideView(session);
    view->resize(700, 640);
    AddToArea(area, view);
  }
  Activate(view);
}

void ShowCombinedPlots(TProjectSession& session, QMdiArea& area) {
  Show3DView(session, area);
  Find3DView(area)->ShowPileDiagrams();
}

}  // namespace orvex::gui

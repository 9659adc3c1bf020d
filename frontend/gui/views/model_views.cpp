/*
 * Opens or raises the single 3-D view and the single elevation view of an MDI area, first looking
 * for an existing view by type before making a new one. Each new view gets a child window of its
 * own size.
 */
#include "views/model_views.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/child_windows.h"
#include "common/project_session.h"
#include "views/three_d_view.h"
#include "views/elevation_view.h"
#include "views/gl_window.h"

namespace orvex::gui {

namespace {

// Shows `window` in its own child window of `area`, freed when closed.
void AddToArea(QMdiArea& area, QWidget* window) { AddChildWindow(area, window, window->size()); }

void Activate(QWidget* window) {
  // Only a view hosted in an MDI subwindow is activated; any other is left as it is.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) ActivateChildWindow(*sub);
}

}  // namespace

TDlgBlock* Find3DView(QMdiArea& area) { return FindChildWidget<TDlgBlock>(area); }

void Show3DView(TProjectSession& session, QMdiArea& area) {
  TDlgBlock* view = Find3DView(area);
  if (view == nullptr) {
    // The view is told once, when it is made, whether OpenGL is available.
    view = new TDlgBlock(session, OpenGLAvailable());
    AddToArea(area, view);
  }
  Activate(view);
  // The view is refitted on every show, whether it is new or was already open.
  view->FitToWindow();
}

void ShowElevationView(TProjectSession& session, QMdiArea& area) {
  auto* view = FindChildWidget<TDlgSideView>(area);
  if (view == nullptr) {
    view = new TDlgSideView(session);
    // Sized before it is added, because the child window takes the view's size then.
    view->resize(700, 640);
    AddToArea(area, view);
  }
  Activate(view);
}

void ShowCombinedPlots(TProjectSession& session, QMdiArea& area) {
  Show3DView(session, area);
  // Show3DView has just made or found the view, so this lookup finds it.
  Find3DView(area)->ShowPileDiagrams();
}

}  // namespace orvex::gui

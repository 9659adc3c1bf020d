/*
 * Finds, activates and adds the main window's child windows in one way. ShowChildWindow activates
 * a match found by FindChildWindow, or else makes the widget and hands it to AddChildWindow, which
 * shows it, fits it inside the area and makes it active.
 */
#include "common/child_windows.h"

#include <QMdiArea>

#include "common/area_placement.h"

namespace orvex::gui {

QMdiSubWindow* FindChildWindow(QMdiArea& area, const TWidgetTest& matches) {
  // Windows are tried in subWindowList order, and the first match wins.
  for (QMdiSubWindow* window : area.subWindowList())
    if (matches(window->widget())) return window;
  return nullptr;
}

void ActivateChildWindow(QMdiSubWindow& window) {
  // showNormal also brings back a hidden window.
  if (window.isMinimized() || window.isHidden()) window.showNormal();
  if (window.mdiArea()) window.mdiArea()->setActiveSubWindow(&window);
}

QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* widget, QSize size) {
  widget->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* window = area.addSubWindow(widget);
  // Both the widget and its frame are deleted when the window closes.
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (size.isValid()) window->resize(size);
  window->show();
  if (!size.isValid()) window->adjustSize();  // the whole window in view at any scale
  // The window is placed after its final size is set, so the clamp uses that size.
  KeepInsideArea(*window);
  area.setActiveSubWindow(window);
  return window;
}

QMdiSubWindow* ShowChildWindow(QMdiArea& area, const TWidgetTest& matches, const std::function<QWidget*()>& make,
                               QSize size) {
  if (QMdiSubWindow* open = FindChildWindow(area, matches)) {
    ActivateChildWindow(*open);
    return open;
  }
  QWidget* widget = make();
  // When make gives null, nothing is opened and null is returned.
  return widget ? AddChildWindow(area, widget, size) : nullptr;
}

}  // namespace orvex::gui

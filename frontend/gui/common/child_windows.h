// Child windows of the main window's area: every window family finds an open
// one or makes it through these, so that each opens the same way — freed when
// closed, placed whole inside the area, brought to the front.
#pragma once

#include <QMdiSubWindow>
#include <QSize>
#include <functional>

class QMdiArea;

namespace orvex::gui {

using TWidgetTest = std::function<bool(QWidget* widget)>;

// The first child window of `area` whose widget passes `matches`, or nullptr.
QMdiSubWindow* FindChildWindow(QMdiArea& area, const TWidgetTest& matches);

// The first child window whose widget is a `Widget`, or nullptr.
template <class Widget>
Widget* FindChildWidget(QMdiArea& area);

// Restores `window` when minimised and makes it the active one.
void ActivateChildWindow(QMdiSubWindow& window);

// Puts `widget` into a new child window of `area`, both freed when closed;
// `size` (when valid) is the window's first size, else the widget's own.
// The window is shown inside the area and made active.
QMdiSubWindow* AddChildWindow(QMdiArea& area, QWidget* widget, QSize size = {});

// The open child window that passes `matches`, brought to the front; else
// the one `make` gives (nullptr: none is opened), added as AddChildWindow does.
QMdiSubWindow* ShowChildWindow(QMdiArea& area, const TWidgetTest& matches, const std::function<QWidget*()>& make,
                               QSize size = {});

template <class Widget>
Widget* FindChildWidget(QMdiArea& area) {
  QMdiSubWindow* window = FindChildWindow(area, [](QWidget* widget) { return qobject_cast<Widget*>(widget) != nullptr; });
  return window ? qobject_cast<Widget*>(window->widget()) : nullptr;
}

}  // namespace orvex::gui

// winorvex2017: the window program. One optional argument names the data
// file to open.
#include <QApplication>

#include "main/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Varmek");
  QApplication::setApplicationName("ORVEX");
  orvex::gui::TMainWindow window;
  window.show();
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) window.OpenArgument(arguments.at(1));
  return QApplication::exec();
}

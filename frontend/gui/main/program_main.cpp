// winorvex2017: the window program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Varmek");
  QApplication::setApplicationName("ORVEX");
  QMainWindow window;
  window.show();
  return QApplication::exec();
}

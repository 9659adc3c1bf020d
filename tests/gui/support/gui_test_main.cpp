// The main of every window suite: one QApplication for the whole program, so
// that widgets can be made in any test.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Varmek-Test");  // never the user's own settings
  QApplication::setApplicationName("ORVEX");
  return RUN_ALL_TESTS();
}

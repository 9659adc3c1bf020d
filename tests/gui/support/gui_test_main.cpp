// The main of every window suite: one QApplication for the whole program, so
// that widgets can be made in any test.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Without a display the suites can still be listed (ctest asks each one for
  // its tests before running any); they are meant to run under xvfb-run.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Never the user's own settings, and never another test's: suites run in
  // parallel, and one that clears its settings must not empty another's.
  QTemporaryDir settingsDir;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  QApplication::setOrganizationName("Varmek-Test");
  QApplication::setApplicationName("ORVEX");
  return RUN_ALL_TESTS();
}

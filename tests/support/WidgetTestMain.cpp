#include <gtest/gtest.h>

#include <QApplication>

// Widget tests need an application object. Test discovery runs the program outside CTest's
// environment, so the offscreen platform is chosen here as well: no test needs a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

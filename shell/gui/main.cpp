#include "shell/gui/Main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VantrelCrossword"));
  return vantrel::Main(application);
}

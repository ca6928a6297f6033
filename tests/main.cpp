#include <gtest/gtest.h>
#include "app/Application.h"

// One application object for the whole suite: widget tests need it, and the
// offscreen platform keeps them independent of a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

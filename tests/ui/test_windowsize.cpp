#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/MainWindowFixture.h"

// The main window's size follows its typing box: the window manager is told
// that a normal window cannot be resized, a maximised one fills the screen.

namespace {

class WindowSizeTest : public MainWindowTest {
 protected:
  void ExpectFixed(const char* when) {
    EXPECT_EQ(w_->minimumSize(), w_->size()) << when;
    EXPECT_EQ(w_->maximumSize(), w_->size()) << when;
  }
};

}  // namespace

TEST_F(WindowSizeTest, NormalWindowIsFixedAndMaximiseAndRestoreStillWork) {
  ExpectFixed("at start");
  const QSize tight = w_->size();

  QFont wide(QStringLiteral("Liberation Mono"));
  wide.setPixelSize(20);
  w_->PouzijFont(wide);
  QApplication::processEvents();
  EXPECT_GT(w_->width(), tight.width());
  ExpectFixed("after a font change");

  QFont small(QStringLiteral("Liberation Mono"));
  small.setPixelSize(8);  // a box well inside the screen
  w_->PouzijFont(small);
  QApplication::processEvents();
  const QSize normal = w_->size();
  w_->showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(w_->JeMaximalizovano());
  EXPECT_GT(w_->width(), normal.width());
  EXPECT_GT(w_->height(), normal.height());
  EXPECT_LT(w_->minimumWidth(), normal.width());
  EXPECT_GT(w_->maximumWidth(), w_->width());
  // The box is centred in the larger window.
  const QRect box = Find<TypingBox>("PaintBoxType")->geometry();
  EXPECT_EQ(box.x(), (Find("Client")->width() - box.width() - kRozdilSirky) / 2);

  w_->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(w_->JeMaximalizovano());
  EXPECT_EQ(w_->size(), normal);
  ExpectFixed("after restore");
}

// Own files can have hundreds of thousands of lines.
TEST_F(WindowSizeTest, LineFieldsShowSixDigits) {
  for (StatusEdit* e : {Find<StatusEdit>("EditPocetRadku"), Find<StatusEdit>("EditCisloRadku")}) {
    for (const char* value : {"888888", "100000"}) {
      e->SetTextIfChanged(QString::fromLatin1(value));
      const QFontMetrics fm(e->TextFont());
      EXPECT_LE(fm.horizontalAdvance(e->text()), e->TextRect().width()) << e->toolTip().toStdString() << " " << value;
      // Still a legible size.
      EXPECT_GE(fm.height(), e->fontMetrics().height() * 2 / 3) << e->toolTip().toStdString();
    }
  }
}

#include <gtest/gtest.h>

#include <QApplication>

#include "app/HOknoPM.h"
#include "lessons/ErrInst.h"
#include "lessons/Lekce.h"
#include "platform/ProgramDir.h"
#include "settings/Options.h"

// The main window's size follows its typing box: the window manager is told
// that a normal window cannot be resized, a maximised one fills the screen.

namespace {

class WindowSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOptions_ = OptionsRec;
    SetProgramDirForTests(QStringLiteral(TASTOVKA_DATA_DIR));
    SetProblemHook([](bool, const QString&) {});
    AktLekce.Vymaz();
    AktLekce.Cislo = 0;
    w_ = std::make_unique<TFormHOknoPM>();
    OptionsRec.AutoStop = false;
    w_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    w_.reset();
    SetProblemHook(nullptr);
    SetProgramDirForTests(QString());
    OptionsRec = savedOptions_;
  }
  void ExpectFixed(const char* when) {
    EXPECT_EQ(w_->minimumSize(), w_->size()) << when;
    EXPECT_EQ(w_->maximumSize(), w_->size()) << when;
  }

  std::unique_ptr<TFormHOknoPM> w_;
  TOptionsRec savedOptions_;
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
  const QRect box = w_->PaintBoxType->geometry();
  EXPECT_EQ(box.x(), (w_->Client->width() - box.width() - w_->RozdilSirky) / 2);

  w_->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(w_->JeMaximalizovano());
  EXPECT_EQ(w_->size(), normal);
  ExpectFixed("after restore");
}

// Own files can have hundreds of thousands of lines.
TEST_F(WindowSizeTest, LineFieldsShowSixDigits) {
  for (StatusEdit* e : {w_->EditPocetRadku, w_->EditCisloRadku}) {
    for (const char* value : {"888888", "100000"}) {
      e->SetTextIfChanged(QString::fromLatin1(value));
      const QFontMetrics fm(e->TextFont());
      EXPECT_LE(fm.horizontalAdvance(e->text()), e->TextRect().width()) << e->toolTip().toStdString() << " " << value;
      // Still a legible size.
      EXPECT_GE(fm.height(), e->fontMetrics().height() * 2 / 3) << e->toolTip().toStdString();
    }
  }
}

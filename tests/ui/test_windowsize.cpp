#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QWindow>
#include <fstream>

#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/display/FontDialog.h"
#include "ui/settings/OptionsForm.h"

// The main window's size follows its typing box: a normal window keeps the
// size of its box, which is its least size; no greatest size is set, so that
// the window manager offers to maximise; a maximised one fills the screen.

namespace {

class WindowSizeTest : public MainWindowTest {
 protected:
  void ExpectFixed(const char* when) {
    EXPECT_EQ(w_->minimumSize(), w_->size()) << when;
    EXPECT_EQ(w_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << when;
    // A larger size asked of a normal window is taken back.
    const QSize size = w_->size();
    w_->resize(size + QSize(40, 30));
    QApplication::processEvents();
    EXPECT_EQ(w_->size(), size) << when;
    ExpectPanelFillsTheWidth(when);
  }
  // No grey margins beside the status panel.
  void ExpectPanelFillsTheWidth(const char* when) {
    EXPECT_EQ(Find<StatusPanel>("Panel1")->x(), 0) << when;
    EXPECT_GE(Find<StatusPanel>("Panel1")->width(), Find("Client")->width()) << when;
  }
  QRect Available() const { return w_->screen()->availableGeometry(); }
};

}  // namespace

TEST_F(WindowSizeTest, NormalWindowIsFixedAndMaximiseAndRestoreStillWork) {
  ExpectFixed("at start");
  UseSmallFont();
  ExpectFixed("with a small font");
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
  ExpectPanelFillsTheWidth("maximised");

  w_->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(w_->JeMaximalizovano());
  EXPECT_EQ(w_->size(), normal);
  ExpectFixed("after restore");
}

// However large the font and the spacing, the window stays within the
// screen's free area, and it moves onto it.
TEST_F(WindowSizeTest, NeverLargerThanTheScreen) {
  for (int pixels : {30, 200}) {
    SCOPED_TRACE(pixels);
    OptionsRec.CharSpace = 15;
    QFont huge(QStringLiteral("Liberation Mono"));
    huge.setPixelSize(pixels);
    w_->PouzijFont(huge);
    QApplication::processEvents();
    EXPECT_TRUE(Available().contains(w_->frameGeometry()))
        << w_->frameGeometry().x() << "," << w_->frameGeometry().y() << " " << w_->frameGeometry().width() << "x"
        << w_->frameGeometry().height();
    ExpectFixed("huge font");
  }
}

// The options and the font dialogs say, before anything is applied, when
// the window would no longer fit the screen.
TEST_F(WindowSizeTest, DialogsRefuseWhatWouldNotFitTheScreen) {
  QFont font(QStringLiteral("Liberation Mono"));
  font.setPixelSize(12);
  OptionsRec.CharSpace = 0;
  w_->PouzijFont(font);
  bool seen = false;
  OnNextModal([&](QWidget* m) {
    auto* d = static_cast<TFormOptions*>(m);
    QLabel* note = d->LabelNevejdeSe;
    EXPECT_FALSE(note->isVisible());
    d->UpDownCharSpace->setValue(15);
    EXPECT_TRUE(note->isVisible());
    d->UpDownCharSpace->setValue(1);
    EXPECT_FALSE(note->isVisible());
    seen = true;
    d->reject();
  });
  Action("ActionOptions")->trigger();
  EXPECT_TRUE(seen);

  seen = false;
  OnNextModal([&](QWidget* m) {
    auto* d = static_cast<TFontDialog*>(m);
    d->SpinVelikost->setValue(80);
    EXPECT_TRUE(d->LabelNevejdeSe->isVisible());
    d->SpinVelikost->setValue(10);
    EXPECT_FALSE(d->LabelNevejdeSe->isVisible());
    seen = true;
    d->reject();
  });
  Action("ActionFont")->trigger();
  EXPECT_TRUE(seen);
  EXPECT_EQ(w_->FontPsani(), font);
}

// Only a fixed-pitch face types under its model: a proportional one in the
// settings is passed over as a missing one is, and the font dialog then
// shows the face in use and keeps it on OK.
TEST_F(WindowSizeTest, AProportionalFontIsNotUsedForTyping) {
  struct Case {
    const char* name;
    bool kept;
  } cases[] = {{"DejaVu Sans", false}, {"Liberation Sans", false}, {"DejaVu Sans Mono", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w_.reset();
    {
      std::ofstream ini(QFile::encodeName(SettingsPath()).toStdString(), std::ios::binary);
      ini << "[Font]\r\nName=" << c.name << "\r\nSize=12\r\n";
    }
    Start();
    const QFontInfo used(w_->FontPsani());
    EXPECT_TRUE(used.fixedPitch()) << used.family().toStdString();
    EXPECT_EQ(used.family() == QLatin1String(c.name), c.kept) << used.family().toStdString();
    QString selected;
    OnNextModal([&](QWidget* m) {
      auto* d = static_cast<TFontDialog*>(m);
      if (d->ListPismo->currentItem()) selected = d->ListPismo->currentItem()->text();
      d->ButtonOK->click();
    });
    Find<QAction>("ActionFont")->trigger();
    EXPECT_EQ(selected, used.family());
    EXPECT_EQ(QFontInfo(w_->FontPsani()).family(), used.family());
  }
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

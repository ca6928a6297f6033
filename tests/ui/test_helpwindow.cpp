#include "ui/app/HelpWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <vector>

namespace {

// Where the links to the chapters stand in the view, top first.
struct Odkaz {
  QString cil;
  QPoint misto;
};

std::vector<Odkaz> ViditelneOdkazy(const QTextBrowser& b) {
  std::vector<Odkaz> odkazy;
  for (QTextBlock bl = b.document()->begin(); bl.isValid(); bl = bl.next())
    for (auto it = bl.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QString href = f.charFormat().anchorHref();
      if (!f.charFormat().isAnchor() || !href.startsWith(QLatin1Char('#'))) continue;
      QTextCursor c(b.document());
      c.setPosition(f.position() + 1);
      const QRect r = b.cursorRect(c);
      if (r.top() >= 0 && r.bottom() < b.viewport()->height()) odkazy.push_back({href.mid(1), r.center()});
    }
  return odkazy;
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    help_.resize(800, 500);
    help_.Open(QStringLiteral(TASTOVKA_DATA_DIR "/ZEKO.html"), QString::fromLatin1(TemaObsah));
    help_.show();
    QApplication::setActiveWindow(&help_);
    QApplication::processEvents();
  }
  QTextBrowser& B() { return *help_.Browser; }
  int Poloha() { return B().verticalScrollBar()->value(); }
  // A link clicked with the mouse, as the learner does: the browser takes
  // the focus and its cursor stays on the link.
  void Klikni(const Odkaz& o) {
    QTest::mouseClick(B().viewport(), Qt::LeftButton, {}, o.misto);
    QApplication::processEvents();
  }
  void Tlacitko(QToolButton* b) {
    ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
  }

  HelpWindow help_{nullptr};
};

}  // namespace

// Forward after back returns to the chapter where it was left, not to the
// contents scrolled to its link, and stays available while there is more.
TEST_F(HelpWindowTest, ForwardAfterBackReturnsToTheChapters) {
  const std::vector<Odkaz> odkazy = ViditelneOdkazy(B());
  ASSERT_GE(odkazy.size(), 2u) << "the contents must show chapter links";
  const int obsah = Poloha();

  Klikni(odkazy[0]);
  ASSERT_EQ(B().source().fragment(), odkazy[0].cil);
  const int prvni = Poloha();
  ASSERT_GT(prvni, obsah);

  Tlacitko(help_.ButtonBack);
  EXPECT_EQ(B().source().fragment(), QString::fromLatin1(TemaObsah));
  EXPECT_EQ(Poloha(), obsah);
  Tlacitko(help_.ButtonForward);
  EXPECT_EQ(B().source().fragment(), odkazy[0].cil);
  EXPECT_EQ(Poloha(), prvni);
  EXPECT_FALSE(help_.ButtonForward->isEnabled());

  // Two chapters deep, back twice, forward twice: each step where it was.
  Tlacitko(help_.ButtonBack);
  Klikni(ViditelneOdkazy(B())[1]);
  const QString druhy = B().source().fragment();
  const int poloha2 = Poloha();
  ASSERT_NE(druhy, odkazy[0].cil);
  help_.Browser->setSource(B().source().resolved(QUrl(QLatin1Char('#') + odkazy[0].cil)));
  QApplication::processEvents();
  const int poloha3 = Poloha();
  Tlacitko(help_.ButtonBack);
  Tlacitko(help_.ButtonBack);
  EXPECT_EQ(B().source().fragment(), QString::fromLatin1(TemaObsah));
  Tlacitko(help_.ButtonForward);
  EXPECT_EQ(B().source().fragment(), druhy);
  EXPECT_EQ(Poloha(), poloha2);
  EXPECT_TRUE(help_.ButtonForward->isEnabled());
  Tlacitko(help_.ButtonForward);
  EXPECT_EQ(B().source().fragment(), odkazy[0].cil);
  EXPECT_EQ(Poloha(), poloha3);
}

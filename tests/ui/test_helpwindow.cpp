#include "ui/app/HelpWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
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

// A table as wide as the page may end a pixel past it when its cells are
// rounded: no scroll bar for that, but one for a picture wider than the page.
TEST(HelpWindowScrolling, NoHorizontalBarForARoundingButOneForWideContent) {
  QFile pomoc(QStringLiteral(TASTOVKA_DATA_DIR "/ZEKO.html"));
  ASSERT_TRUE(pomoc.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(pomoc.readAll());
  const qsizetype zacatek = html.indexOf(QStringLiteral("<section id=\"NASTAVENI\">"));
  const qsizetype konec = html.indexOf(QStringLiteral("</section>"), zacatek);
  ASSERT_GT(zacatek, 0);
  ASSERT_GT(konec, zacatek);
  // The page's own stylesheet with only its table of options.
  QTemporaryDir dir;
  const QString cesta = dir.filePath(QStringLiteral("tabulka.html"));
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write((html.left(html.indexOf(QStringLiteral("<body"))) + QStringLiteral("<body>") +
           html.mid(zacatek, konec - zacatek) + QStringLiteral("</section></body></html>"))
              .toUtf8());
  f.close();

  HelpWindow help(nullptr);
  help.Open(cesta, QString());
  help.show();
  QScrollBar* bar = help.Browser->horizontalScrollBar();
  int presahy = 0;
  for (int w = 700; w <= 1000; w += 10) {
    help.resize(w, 600);
    QApplication::processEvents();
    ASSERT_LE(bar->maximum(), 2) << w;
    if (bar->maximum() > 0) ++presahy;
    EXPECT_FALSE(bar->isVisible()) << "width " << w << ", the page " << bar->maximum() << " px wider";
  }
  EXPECT_GT(presahy, 0) << "the table no longer ends past the page at any width: the check checks nothing";

  // The keyboard picture is wider than a narrow window: that scrolls.
  help.Open(QStringLiteral(TASTOVKA_DATA_DIR "/ZEKO.html"), QStringLiteral("KLAVESNICE"));
  help.resize(560, 600);
  QApplication::processEvents();
  EXPECT_GT(bar->maximum(), 2);
  EXPECT_TRUE(bar->isVisible());
}

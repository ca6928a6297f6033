/*
 * Tests the window that reports a problem or gives information (TFormErr) and the free functions
 * around it: each mode's caption, controls and text-area height, the design geometry, the
 * read-only wrapping text, how resizing moves the bottom rows, the title-bar buttons, the hook
 * that replaces the window, and the two pictures. Tests that show the window modally first queue
 * PriZobrazeni, whose zero-delay timer runs inside the modal event loop, checks the window and
 * clicks its button so the showing call returns. The fixture clears the problem hook after every
 * test, so a hook set in one test cannot swallow the windows of the next.
 */
#include "ui/lessons/ErrInst.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Lets the Czech captions and texts be written as UTF-8 literals and compared with QString values.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs `check` on the modal window once its event loop is running, then closes
// it with its button, so a call that shows the window returns.
void PriZobrazeni(std::function<void(TFormErr&)> check) {
  // A zero-delay single shot fires only once an event loop runs, so when queued just before a
  // showing call it runs inside that call's modal loop; the check is moved into the lambda to
  // outlive the caller's variable.
  QTimer::singleShot(0, [check = std::move(check)] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* f = qobject_cast<TFormErr*>(w)) {
      check(*f);
      f->BitBtnZavritOkno->click();
    } else if (w) {
      ADD_FAILURE() << "a modal window other than the problem window is open";
      w->close();
    } else {
      ADD_FAILURE() << "no problem window is open";
    }
  });
}

// The lowest pixel row below the control, counted from the bottom edge of
// the client area.
int OdstupOdSpodku(const QWidget& w) { return w.parentWidget()->height() - (w.y() + w.height()); }

// Restores the window as the way problems are shown, undoing any hook a test installed.
class ErrInstTest : public ::testing::Test {
 protected:
  void TearDown() override { SetProblemHook(nullptr); }
};

// One mode of the window paired with the caption it must show.
struct Rezim {
  bool jeChyba;
  const char* titulek;
};

}  // namespace

TEST_F(ErrInstTest, EachModeShowsItsControlsCaptionAndTextHeight) {
  for (const Rezim r : {Rezim{true, "Nalezena chyba"}, Rezim{false, "Informace"}}) {
    SCOPED_TRACE(r.titulek);
    TFormErr f(nullptr, r.jeChyba);
    EXPECT_EQ(f.JeChyba, r.jeChyba);
    f.NastavText(QStringLiteral("Text"));
    f.show();

    EXPECT_EQ(f.windowTitle(), U(r.titulek));
    EXPECT_EQ(f.LabelNapoveda->isVisible(), r.jeChyba);
    EXPECT_EQ(f.ImageChyba->isVisible(), r.jeChyba);
    EXPECT_EQ(f.ImageReport->isVisible(), !r.jeChyba);
    EXPECT_TRUE(f.BitBtnZavritOkno->isVisible());
    EXPECT_EQ(f.BitBtnZavritOkno->text(), U("&Zavřít okno"));
    // Advice comes from the program's own help, not from a web page.
    EXPECT_EQ(f.LabelNapoveda->text(), U("Radu najdete v nápovědě (klávesa F1)."));
    for (const QLabel* l : f.findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains(QStringLiteral("http")));

    // The text area ends one label height above the download sentence, or in
    // information mode above the button, taking the room of the hidden rows.
    const QWidget* mez = r.jeChyba ? static_cast<QWidget*>(f.LabelNapoveda) : f.BitBtnZavritOkno;
    // The text area always starts 13 px from the top.
    EXPECT_EQ(f.MemoChyba->y(), 13);
    // In the design size the error mode's area is 116 px high against 145 px in information mode;
    // the 29 px difference is the advice row that information mode hides.
    EXPECT_EQ(f.MemoChyba->y() + f.MemoChyba->height(), mez->y() - f.LabelNapoveda->height());
    // Exact heights are checked only when the window kept its design size, since larger fonts may
    // grow it.
    if (f.size() == QSize(357, 206)) {
      // Nothing had to grow for the fonts: the design heights.
      EXPECT_EQ(f.MemoChyba->height(), r.jeChyba ? 116 : 145);
    }
    f.close();
  }
}

TEST_F(ErrInstTest, DesignGeometryWhereTheFontsFit) {
  TFormErr f(nullptr, true);
  f.show();
  // The window may only be larger than its design, never smaller.
  EXPECT_GE(f.width(), 357);
  EXPECT_GE(f.height(), 206);
  EXPECT_EQ(f.ImageChyba->geometry(), QRect(7, 17, 33, 34));
  EXPECT_EQ(f.ImageReport->geometry(), QRect(7, 18, 33, 33));
  EXPECT_EQ(f.MemoChyba->x(), 48);
  EXPECT_EQ(f.LabelNapoveda->x(), 46);
  // The sentence fits its control.
  const QLabel* l = f.LabelNapoveda;
  // Width and height are measured with the label's own font metrics, so the whole sentence shows
  // without clipping.
  EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
  EXPECT_GE(l->height(), l->fontMetrics().height());
  EXPECT_LE(l->x() + l->width(), f.width());
  EXPECT_GE(f.BitBtnZavritOkno->width(), f.BitBtnZavritOkno->sizeHint().width());
  // The button keeps a 7 px margin above the bottom edge of the client area.
  EXPECT_EQ(OdstupOdSpodku(*f.BitBtnZavritOkno), 7);
}

TEST_F(ErrInstTest, TextAreaHoldsOnlyTheGivenTextAndCannotBeEdited) {
  TFormErr f(nullptr, true);
  // The first text is set only to prove the second replaces it rather than being appended.
  f.NastavText(QStringLiteral("nejdřív jiný text"));
  f.NastavText(U("Chybí soubor lekcí: ZEKOCA.DAT\r\nInstalace je neúplná."));
  // The Windows line break "\r\n" becomes one paragraph break, giving exactly two blocks.
  EXPECT_EQ(f.MemoChyba->toPlainText(), U("Chybí soubor lekcí: ZEKOCA.DAT\nInstalace je neúplná."));
  EXPECT_EQ(f.MemoChyba->document()->blockCount(), 2);
  EXPECT_TRUE(f.MemoChyba->isReadOnly());

  f.show();
  f.MemoChyba->setFocus();
  // Key events are sent straight to the text area; neither the letter nor Delete may change the
  // text or close the window.
  QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(f.MemoChyba, &x);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(f.MemoChyba, &del);
  EXPECT_EQ(f.MemoChyba->toPlainText(), U("Chybí soubor lekcí: ZEKOCA.DAT\nInstalace je neúplná."));
  EXPECT_TRUE(f.isVisible()) << "a key in the text area must not close the window";
}

TEST_F(ErrInstTest, LongTextWrapsAndScrollsVertically) {
  TFormErr f(nullptr, true);
  QString dlouhy;
  // Forty copies of one sentence make a single paragraph far wider and taller than the area.
  for (int i = 0; i < 40; ++i) dlouhy += U("Nemohu otevřít soubor lekcí, protože chybí. ");
  f.NastavText(dlouhy);
  f.show();
  QApplication::processEvents();

  const QTextBlock blok = f.MemoChyba->document()->firstBlock();
  ASSERT_NE(blok.layout(), nullptr);
  EXPECT_GT(blok.layout()->lineCount(), 5) << "one paragraph must wrap at the width of the text area";
  EXPECT_GT(f.MemoChyba->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(f.MemoChyba->verticalScrollBar()->isVisible());
  // Wrapping at the area's width leaves no need for a horizontal scroll bar.
  EXPECT_FALSE(f.MemoChyba->horizontalScrollBar()->isVisible());
}

TEST_F(ErrInstTest, ResizingMovesTheBottomRowsAndSizesTheTextArea) {
  for (const bool jeChyba : {true, false}) {
    SCOPED_TRACE(jeChyba ? "problem" : "information");
    TFormErr f(nullptr, jeChyba);
    f.show();
    const QRect memo = f.MemoChyba->geometry();
    const QRect tlacitko = f.BitBtnZavritOkno->geometry();
    const QRect napoveda = f.LabelNapoveda->geometry();
    const QRect obrazek = (jeChyba ? f.ImageChyba : f.ImageReport)->geometry();
    const QSize puvodni = f.size();

    // Growing by 120×90 widens and heightens the text area by the same amounts, moves the button
    // and advice row down by 90 only, and leaves the picture where it was.
    f.resize(puvodni + QSize(120, 90));
    ASSERT_EQ(f.size(), puvodni + QSize(120, 90));
    EXPECT_EQ(f.MemoChyba->geometry(), memo.adjusted(0, 0, 120, 90));
    EXPECT_EQ(f.BitBtnZavritOkno->geometry(), tlacitko.translated(0, 90));
    EXPECT_EQ(f.LabelNapoveda->geometry(), napoveda.translated(0, 90));
    EXPECT_EQ((jeChyba ? f.ImageChyba : f.ImageReport)->geometry(), obrazek);

    // Back to the design size: everything where it was.
    f.resize(puvodni);
    EXPECT_EQ(f.MemoChyba->geometry(), memo);
    EXPECT_EQ(f.BitBtnZavritOkno->geometry(), tlacitko);

    // The smallest window keeps the design width and some text area.
    f.resize(10, 10);
    EXPECT_EQ(f.size(), f.minimumSize());
    EXPECT_GE(f.width(), 357);
    EXPECT_LT(f.height(), puvodni.height());
    EXPECT_GT(f.MemoChyba->height(), 30);
    EXPECT_EQ(f.BitBtnZavritOkno->geometry(), tlacitko.translated(0, f.height() - puvodni.height()));
    const QWidget* mez = jeChyba ? static_cast<QWidget*>(f.LabelNapoveda) : f.BitBtnZavritOkno;
    // Even at the minimum the text area ends above the advice row, or above the button in
    // information mode.
    EXPECT_GT(mez->y(), f.MemoChyba->y() + f.MemoChyba->height());
  }
}

TEST_F(ErrInstTest, WindowOffersOnlyMaximise) {
  TFormErr f(nullptr, true);
  const Qt::WindowFlags flags = f.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  // Unequal minimum and maximum sizes are what make the window resizable.
  EXPECT_NE(f.minimumSize(), f.maximumSize()) << "the window must be resizable";
}

TEST_F(ErrInstTest, HookTakesThePlaceOfTheWindow) {
  std::vector<std::pair<bool, QString>> volani;
  // The hook records each call and checks that no modal window is open while it answers.
  SetProblemHook([&](bool jeChyba, const QString& text) {
    volani.emplace_back(jeChyba, text);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no window while the hook answers";
  });
  ZobrazChybu(QStringLiteral("chyba"));
  ZobrazInfo(QStringLiteral("info"));
  ASSERT_EQ(volani.size(), 2u);
  EXPECT_EQ(volani[0], std::make_pair(true, QStringLiteral("chyba")));
  EXPECT_EQ(volani[1], std::make_pair(false, QStringLiteral("info")));

  // Without the hook the window comes back.
  SetProblemHook(nullptr);
  bool zobrazeno = false;
  PriZobrazeni([&](TFormErr&) { zobrazeno = true; });
  ZobrazInfo(QStringLiteral("info"));
  EXPECT_TRUE(zobrazeno);
}

TEST_F(ErrInstTest, CallsShowAModalWindowOwnedByTheMainWindowAndDestroyIt) {
  QMainWindow hlavni;
  hlavni.show();
  // The main window is made active so the shown window gets it as its parent.
  QApplication::setActiveWindow(&hlavni);

  struct Pripad {
    void (*zobraz)(const QString&);
    bool jeChyba;
    const char* titulek;
  };
  for (const Pripad p : {Pripad{&ZobrazChybu, true, "Nalezena chyba"}, Pripad{&ZobrazInfo, false, "Informace"}}) {
    SCOPED_TRACE(p.titulek);
    bool zobrazeno = false;
    // QPointer turns null when the window is deleted, which proves it is destroyed once closed.
    QPointer<TFormErr> okno;
    PriZobrazeni([&](TFormErr& f) {
      zobrazeno = true;
      okno = &f;
      EXPECT_TRUE(f.isVisible());
      EXPECT_TRUE(f.isModal());
      EXPECT_EQ(f.parentWidget(), &hlavni);
      EXPECT_EQ(f.JeChyba, p.jeChyba);
      EXPECT_EQ(f.windowTitle(), U(p.titulek));
      EXPECT_EQ(f.MemoChyba->toPlainText(), U("řádek 1\nřádek 2"));
    });
    // The "\r\n" in the argument must reach the text area as a plain line break.
    p.zobraz(U("řádek 1\r\nřádek 2"));
    EXPECT_TRUE(zobrazeno);
    EXPECT_TRUE(okno.isNull()) << "the window must be destroyed after it closed";
  }
}

TEST_F(ErrInstTest, PicturesAreDrawn) {
  struct Obrazek {
    QPixmap pm;
    QSize velikost;
  };
  for (const Obrazek& o : {Obrazek{ObrazekReport(), QSize(33, 33)}, Obrazek{ObrazekChyba(), QSize(33, 34)}}) {
    // The device-independent size divides by the device pixel ratio, so the sizes hold on
    // high-density screens too.
    EXPECT_EQ(o.pm.deviceIndependentSize().toSize(), o.velikost);
    const QImage img = o.pm.toImage();
    int barevnych = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) > 0) ++barevnych;
    // For the 33×33 picture that means over 544 of its 1089 pixels must be not fully transparent.
    EXPECT_GT(barevnych, img.width() * img.height() / 2) << "the picture must fill most of its place";
  }
}

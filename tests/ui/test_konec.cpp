/*
 * Tests TFormKonec, the dialog shown at the end of a text, filled from the THodnoceni that Ohodnot
 * computes. It checks the wording for a lesson and for an own file, the highlighted error rate,
 * the bulleted report and the focus and Enter/Esc handling. It also checks the result code of each
 * button and of closing, and that texts and fields fit their widgets. H only passes its arguments
 * to Ohodnot.
 */
#include "ui/report/Konec.h"

#include "core/report/Hodnoceni.h"
#include "tests/support/TypingStatsOf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <string>
#include <vector>

namespace {

// The dialog, showing the grading of a finished text.
THodnoceni H(const TTypingStats& s, int32_t cisloAkt, const QString& soubor, int32_t uhozu) {
  // uhozu is the keystroke count of the whole lesson. The first test compares it with the 400
  // typed keystrokes in its warning.
  return Ohodnot(s, cisloAkt, soubor, uhozu);
}

TEST(KonecDialog, FilledFromTheGrading) {
  // Lesson 12, 20 errors in 400 keystrokes (5,0 %), 380 correct in 4 minutes:
  // 95 a minute against 70, errors grade 5.
  const THodnoceni h = H(Stats(20, 400, 380, 240000), 12, QString(), 500);
  QWidget owner;
  TFormKonec dlg(&owner, h);
  EXPECT_EQ(S(dlg.windowTitle()), "Konec lekce 12");
  EXPECT_EQ(S(dlg.BitBtnKDalsi->text()), "&Přejít k další lekci");
  EXPECT_EQ(S(dlg.BitBtnKOpakovat->text()), "&Opakovat lekci");
  EXPECT_EQ(S(dlg.BitBtn3->text()), "&Ukončit program");
  EXPECT_FALSE(dlg.BitBtnKDalsi->isEnabled());
  EXPECT_EQ(S(dlg.EditKDoba->text()), "00:04:00");
  EXPECT_EQ(S(dlg.EditKChyby->text()), "20");
  // 20 errors in 400 keystrokes is 5 %, shown with a decimal comma.
  EXPECT_EQ(S(dlg.EditKFrekvence->text()), "5,0");
  EXPECT_EQ(S(dlg.EditKPocetUhozu->text()), "400");
  // 100 is 400 keystrokes over 4 minutes, and 95 below is the 380 correct keystrokes over the same
  // time.
  EXPECT_EQ(S(dlg.EditKRychlost->text()), "100");
  EXPECT_EQ(S(dlg.EditKAbsRychlost->text()), "95");

  // Only the error rate needs attention.
  const QPalette pal = dlg.palette();
  // The field that needs attention takes the dialog's own Highlight and HighlightedText colours;
  // the other fields keep their normal base.
  EXPECT_EQ(dlg.EditKFrekvence->palette().color(QPalette::Base), pal.color(QPalette::Highlight));
  EXPECT_EQ(dlg.EditKFrekvence->palette().color(QPalette::Text), pal.color(QPalette::HighlightedText));
  EXPECT_NE(dlg.EditKAbsRychlost->palette().color(QPalette::Base), pal.color(QPalette::Highlight));
  EXPECT_NE(dlg.EditKChyby->palette().color(QPalette::Base), pal.color(QPalette::Highlight));

  // Warning, error line, speed line, recommendation: bulleted, last bold.
  const QTextDocument* doc = dlg.RichEditKonec->document();
  // Exactly four blocks, each an item of a disc list.
  ASSERT_EQ(doc->blockCount(), 4);
  int i = 0;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next(), ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(b.textList(), nullptr);
    EXPECT_EQ(b.textList()->format().style(), QTextListFormat::ListDisc);
    // Every fragment of the last block must be bold, and no fragment of the others.
    const bool posledni = i == 3;
    for (auto it = b.begin(); !it.atEnd(); ++it)
      EXPECT_EQ(it.fragment().charFormat().fontWeight() >= QFont::Bold, posledni);
  }
  EXPECT_EQ(S(doc->lastBlock().text()), "Určitě si zopakujte poslední cvičení.");
  // The warning appears because 400 keystrokes is less than the lesson's 500.
  EXPECT_EQ(S(doc->firstBlock().text()),
            "Napsali jste asi jen část lekce, pouze 400 úhozů z 500 v lekci. Vaše hodnocení bude zkreslené!");
  EXPECT_TRUE(dlg.RichEditKonec->isReadOnly());
}

TEST(KonecDialog, OwnFile) {
  // A CisloAkt of -1 makes this an own file. The title carries the path, and the first button
  // opens a file and stays enabled.
  const THodnoceni h = H(Stats(0, 300, 300, 60000), -1, QStringLiteral("/home/jana/diktat.txt"), 300);
  TFormKonec dlg(nullptr, h);
  EXPECT_EQ(S(dlg.windowTitle()), "Konec souboru /home/jana/diktat.txt");
  EXPECT_EQ(S(dlg.BitBtnKDalsi->text()), "&Otevřít soubor");
  EXPECT_EQ(S(dlg.BitBtnKOpakovat->text()), "&Opakovat soubor");
  EXPECT_TRUE(dlg.BitBtnKDalsi->isEnabled());
}

TEST(KonecDialog, RepeatHasFocusAndEnterAnswersNothing) {
  const THodnoceni h = H(Stats(0, 300, 300, 60000), 3, QString(), 300);
  QWidget owner;
  owner.resize(800, 600);
  owner.show();
  TFormKonec dlg(&owner, h);
  dlg.show();
  dlg.activateWindow();
  QApplication::processEvents();
  // Repeat starts with the focus, and Tab goes from it to the go-on button.
  EXPECT_EQ(dlg.focusWidget(), dlg.BitBtnKOpakovat);
  EXPECT_EQ(dlg.BitBtnKOpakovat->nextInFocusChain(), dlg.BitBtnKDalsi);

  for (QPushButton* b : {dlg.BitBtnKDalsi, dlg.BitBtnKOpakovat, dlg.BitBtn3}) {
    // None of the buttons is default or auto-default, so Enter on the focused button must leave
    // the dialog open.
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
  }
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dlg.BitBtnKOpakovat, &enter);
  EXPECT_TRUE(dlg.isVisible());

  // Esc, like the close box, answers "closed".
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dlg, &esc);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), TFormKonec::mrCancel);
}

TEST(KonecDialog, ResultsOfButtonsAndClosing) {
  const THodnoceni h = H(Stats(0, 300, 300, 60000), 3, QString(), 300);
  const struct {
    // A member pointer lets the same click and check run on each of the three buttons.
    QPushButton* TFormKonec::*tlacitko;
    int vysledek;
  } cases[] = {
      {&TFormKonec::BitBtnKDalsi, 6},
      {&TFormKonec::BitBtnKOpakovat, 4},
      {&TFormKonec::BitBtn3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vysledek);
    // A fresh dialog for each case, because the click closes it.
    TFormKonec dlg(nullptr, h);
    dlg.show();
    (dlg.*c.tlacitko)->click();
    EXPECT_EQ(dlg.result(), c.vysledek);
    EXPECT_FALSE(dlg.isVisible());
  }
  TFormKonec dlg(nullptr, h);
  dlg.show();
  // Rejecting and closing through the close box both give 2.
  dlg.reject();
  EXPECT_EQ(dlg.result(), 2);
  TFormKonec zavreny(nullptr, h);
  zavreny.show();
  zavreny.close();
  EXPECT_EQ(zavreny.result(), 2);
}

TEST(KonecDialog, DisabledGoOnButtonDoesNotAnswer) {
  // With all-zero stats the go-on button is disabled, and a click on a disabled QPushButton does
  // not emit clicked.
  const THodnoceni h = H(Stats(0, 0, 0, 0), 3, QString(), 300);
  TFormKonec dlg(nullptr, h);
  dlg.show();
  ASSERT_FALSE(dlg.BitBtnKDalsi->isEnabled());
  dlg.BitBtnKDalsi->click();
  EXPECT_TRUE(dlg.isVisible());
}

TEST(KonecDialog, TextsFitTheDesktopFont) {
  // The longest wordings: an own file and lesson-range texts.
  const THodnoceni h = H(Stats(0, 300, 300, 60000), 30, QString(), 300);
  TFormKonec dlg(nullptr, h);
  dlg.show();
  QApplication::processEvents();
  EXPECT_GE(dlg.width(), 424);
  EXPECT_GE(dlg.height(), 373);
  for (QLabel* l : dlg.findChildren<QLabel*>()) {
    SCOPED_TRACE(S(l->text()));
    EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text()));
    EXPECT_TRUE(dlg.rect().contains(QRect(l->mapTo(&dlg, QPoint(0, 0)), l->size())));
  }
  for (QPushButton* b : {dlg.BitBtnKDalsi, dlg.BitBtnKOpakovat, dlg.BitBtn3}) {
    SCOPED_TRACE(S(b->text()));
    // Buttons may be wider than their size hint, never narrower.
    EXPECT_GE(b->width(), b->sizeHint().width());
  }
  // 48 pixels at least, and a writing time fits whole.
  ASSERT_EQ(S(dlg.EditKDoba->text()), "00:01:00");
  for (QLineEdit* e : dlg.findChildren<QLineEdit*>()) {
    SCOPED_TRACE(S(e->objectName()));
    EXPECT_GE(e->width(), 48);
    const int ram = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    // The frame is taken off both sides. A full time, plus 4 pixels, must still fit in what is
    // left.
    EXPECT_LE(e->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 4, e->width() - 2 * ram);
    EXPECT_TRUE(e->isReadOnly());
    // The fields are read-only and out of the Tab chain, so Tab moves only between the buttons.
    EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus);
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstring>

#include "core/exam/OpisTexty.h"
#include "core/exam/ZkusebniOpis.h"
#include "core/settings/SettingsLocation.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/exam/ExamDialog.h"
#include "ui/exam/ExamResultWindow.h"
#include "ui/exam/ExamStart.h"

// The copy test in the main window: loaded on top of the lessons, typed
// through key events to its time, its result window and protocol, and the
// command line that asks for one.

namespace {

class ExamTest : public MainWindowTest {
 protected:
  // Practice test of three minutes on the program's text 1, typing on.
  void StartTest() {
    ASSERT_TRUE(w_->ZacniOpis(UrovenOpisu::Cvicny3, 1));
    ASSERT_NE(w_->Opis(), nullptr);
    Action("ActionContinue")->trigger();
  }
  const Psani& Exam() const { return w_->ActiveEngine(); }
  std::string ExamLine() const { return std::string(Exam().Radek().Predloha, Exam().Radek().DelkaPredlohy); }
  QString Text(const char* field) const { return Field(field)->text(); }
  void Tick(uint32_t ms) {
    clock_.Advance(ms);
    w_->TimerSecTimer();
  }
};

TEST_F(ExamTest, ATestTypedToItsTimeShowsItsResultAndLeavesTheLessonsAsTheyWere) {
  Present({W("lekce jedna"), W("lekce dva")});
  const TTypingStats statsPred = TypingStats;
  StartTest();
  EXPECT_TRUE(w_->windowTitle().contains(QStringLiteral("zkušební opis")));
  EXPECT_EQ(Text("EditDobaDoKonce"), QStringLiteral("3:00"));
  EXPECT_EQ(Text("EditCisloRadku"), QStringLiteral("0"));

  // The first line right but its third character, then Enter.
  const std::string prvni = ExamLine();
  ASSERT_GE(prvni.size(), 4u);
  std::string napsano = prvni;
  napsano[2] = napsano[2] == 'q' ? 'w' : 'q';
  for (char c : napsano) {
    clock_.Advance(150);
    Type(cp1250::ToQString(std::string(1, c)));
  }
  clock_.Advance(150);
  Enter();
  EXPECT_NE(ExamLine(), prvni);
  // F8 does not stop a running test.
  Action("ActionPause")->trigger();
  EXPECT_FALSE(Exam().Stop());
  // A tick paints the fields; the next one hands them to the line edits.
  Tick(1500);
  Tick(0);
  EXPECT_EQ(Text("EditCisloRadku"), QStringLiteral("1"));
  // From the first key: the rest of the line, Enter and 1.5 s; the time
  // left is rounded up to whole seconds.
  const int zbyva = (3 * 60000 - static_cast<int>(napsano.size()) * 150 - 1500 + 999) / 1000;
  EXPECT_EQ(Text("EditDobaDoKonce"), QStringLiteral("%1:%2").arg(zbyva / 60).arg(zbyva % 60, 2, 10, QLatin1Char('0')));

  QString vysledek;
  QString titulek;
  OnNextModal([&](QWidget* m) {
    auto* okno = qobject_cast<ExamResultWindow*>(m);
    ASSERT_NE(okno, nullptr);
    titulek = okno->windowTitle();
    for (int i = 0; auto* v = okno->findChild<QLabel*>(QStringLiteral("value%1").arg(i)); ++i)
      vysledek += v->text() + QLatin1Char('|');
    okno->closeButton->click();
  });
  Tick(3 * 60000);
  EXPECT_EQ(titulek, QStringLiteral("Výsledek zkušebního opisu"));
  // Gross: the line and its Enter; one error; net 10 below.
  const int hrube = static_cast<int>(prvni.size()) + 1;
  EXPECT_TRUE(vysledek.contains(QStringLiteral("|3:00|%1|1|%2|").arg(hrube).arg(hrube - 10))) << vysledek.toStdString();
  ASSERT_TRUE(w_->PosledniOpis());
  EXPECT_EQ(w_->PosledniOpis()->vysledek.hrubeUhozy, hrube);
  EXPECT_EQ(w_->PosledniOpis()->zaznam.druh, VysledekTextu::Druh::Opis);

  // Back at the lessons: the text and line they were at, stopped, the
  // learner's statistics untouched.
  EXPECT_EQ(w_->Opis(), nullptr);
  EXPECT_EQ(&w_->ActiveEngine(), &Drill());
  EXPECT_EQ(Line(), "lekce jedna");
  EXPECT_TRUE(Stopped());
  EXPECT_EQ(std::memcmp(&statsPred, &TypingStats, sizeof statsPred), 0);
  EXPECT_EQ(&Find<TypingBox>("PaintBoxType")->Line(), &Drill().Radek());
  EXPECT_TRUE(w_->windowTitle().contains(QStringLiteral("lekce 5")));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(ExamTest, TheDialogOffersTheLevelsAndTheTexts) {
  const NacteniOpisu texty = NactiOpisy();
  ASSERT_TRUE(texty);
  OnNextModal([](QWidget* m) {
    auto* d = qobject_cast<ExamDialog*>(m);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Zkušební opis"));
    EXPECT_EQ(d->levelCombo->count(), 5);
    EXPECT_EQ(d->textCombo->itemText(0), QStringLiteral("Náhodný text"));
    EXPECT_EQ(d->textCombo->itemText(d->textCombo->count() - 1), QStringLiteral("Vlastní soubor…"));
    d->levelCombo->setCurrentIndex(2);
    d->textCombo->setCurrentIndex(3);
    d->accept();
  });
  Action("ActionOpis")->trigger();
  ASSERT_NE(w_->Opis(), nullptr);
  EXPECT_EQ(w_->Opis()->Uroven(), UrovenOpisu::Mistrovska);
  EXPECT_EQ(w_->Opis()->NazevTextu(), cp1250::ToQString(texty.texty.at(2).nazev));
  EXPECT_EQ(Text("EditDobaDoKonce"), QStringLiteral("20:00"));
  EXPECT_TRUE(Exam().Stop());
}

TEST_F(ExamTest, TheProtocolIsWrittenAsAPdfOrTheReasonIsGiven) {
  QTemporaryDir dir;
  ProtokolOpisu p{SpoctiVysledek(UrovenOpisu::Zakladni, 2500, 3, 600000), QStringLiteral("Obchodní dopis"),
                  QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  ExamResultWindow okno(w_.get(), p);
  const QString soubor = dir.filePath(QStringLiteral("protokol.pdf"));
  OnNextModal([&](QWidget* m) {
    auto* d = qobject_cast<QFileDialog*>(m);
    ASSERT_NE(d, nullptr);
    d->selectFile(soubor);
    static_cast<QDialog*>(d)->accept();  // the file dialog's own accept is protected
  });
  okno.pdfButton->click();
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
  EXPECT_GT(f.size(), 1000);
  EXPECT_TRUE(problems_.empty());

  // The figures the protocol carries: two decimals with a decimal comma.
  const auto radky = RadkyProtokolu(p);
  auto hodnota = [&](const char* popis) {
    for (const auto& [l, v] : radky)
      if (l == QString::fromUtf8(popis)) return v;
    return QString();
  };
  EXPECT_EQ(hodnota("Čisté úhozy"), QStringLiteral("2470"));
  EXPECT_EQ(hodnota("Chybovost"), QStringLiteral("0,12 %"));
  EXPECT_EQ(hodnota("Přesnost"), QStringLiteral("99,88 %"));
  EXPECT_EQ(hodnota("Datum"), QStringLiteral("14. 12. 2026 9:30"));

  // A folder that is not there: nothing written, and the learner is told.
  QString chyba;
  const QString nikam = dir.filePath(QStringLiteral("neni/protokol.pdf"));
  EXPECT_FALSE(UlozProtokolPdf(p, nikam, chyba));
  EXPECT_TRUE(chyba.contains(nikam));
  EXPECT_FALSE(QFileInfo::exists(nikam));
}

TEST_F(ExamTest, AWrongTestOnTheCommandLineEndsWithCode2AndTouchesNothing) {
  const QFileInfo pred(SettingsPath());
  const QDateTime zmena = pred.lastModified();
  const struct {
    QStringList argumenty;
    const char* zprava;
  } pripady[] = {
      {{QStringLiteral("--opis=tezka")}, "„tezka“"},
      {{QStringLiteral("--opis=zakladni"), QStringLiteral("--text=9")}, "číslo 9"},
      {{QStringLiteral("--text=1")}, "--opis"},
  };
  for (const auto& p : pripady) {
    problems_.clear();
    EXPECT_EQ(OdmitniChybnyOpis(QStringList{QStringLiteral("tastovka")} + p.argumenty), 2);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_TRUE(problems_.front().first);
    EXPECT_TRUE(problems_.front().second.contains(QString::fromUtf8(p.zprava)))
        << problems_.front().second.toStdString();
  }
  problems_.clear();
  EXPECT_FALSE(
      OdmitniChybnyOpis({QStringLiteral("tastovka"), QStringLiteral("--opis=cvicny5"), QStringLiteral("--text=8")}));
  EXPECT_TRUE(problems_.empty());
  const QFileInfo po(SettingsPath());
  EXPECT_EQ(po.exists(), pred.exists());
  EXPECT_EQ(po.lastModified(), zmena);
}

}  // namespace

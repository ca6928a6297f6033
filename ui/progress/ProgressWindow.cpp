/*
 * Builds the progress window: a line of writing times above three tabs (a chart with a text
 * filter, a table of course lessons and a keyboard map of errors), and buttons to export, clear
 * and close. Obnov loads the records from the journal into zaznamy_, which every page draws from.
 * It redraws the time line and chart at once and marks the table and keyboard stale; DoplnKartu
 * fills a stale page only when its tab is current. Changing the filter redraws only the chart. The
 * window's place is read from and written to the [Pokrok] section of the settings file.
 */
#include "ui/progress/ProgressWindow.h"

#include <QBoxLayout>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

#include "core/journal/Denik.h"
#include "core/journal/Pokrok.h"
#include "core/platform/IniFile.h"
#include "ui/keyboard/KeyboardWindow.h"
#include "ui/lessons/ErrInst.h"

// Only whole seconds count. For example, 3 905 000 ms is 3905 s, which gives "1 h 05 min" with the
// minutes padded, and 125 000 ms gives "2 min 5 s" unpadded.
QString DelkaPsani(qint64 ms) {
  const qint64 s = ms / 1000;
  if (s >= 3600) return QStringLiteral("%1 h %2 min").arg(s / 3600).arg(s % 3600 / 60, 2, 10, QLatin1Char('0'));
  if (s >= 60) return QStringLiteral("%1 min %2 s").arg(s / 60).arg(s % 60);
  return QStringLiteral("%1 s").arg(s);
}

// Qt::Window makes it a top-level window even though it has an owner.
ProgressWindow::ProgressWindow(QWidget* owner, Denik& denik) : QWidget(owner, Qt::Window), denik_(denik) {
  setObjectName(QStringLiteral("OknoPokroku"));
  setWindowTitle(QStringLiteral("Můj pokrok"));
  auto* hlavni = new QVBoxLayout(this);

  cas_ = new QLabel(this);
  cas_->setObjectName(QStringLiteral("SouhrnCasu"));
  cas_->setWordWrap(true);
  hlavni->addWidget(cas_);

  karty_ = new QTabWidget(this);
  hlavni->addWidget(karty_, 1);

  auto* stranaGrafu = new QWidget;
  auto* grafLayout = new QVBoxLayout(stranaGrafu);
  auto* radekVyberu = new QHBoxLayout;
  auto* popisVyberu = new QLabel(QStringLiteral("&Texty:"));
  vyber_ = new QComboBox;
  vyber_->setObjectName(QStringLiteral("VyberTextu"));
  // Each of the four groups carries its Co value as data. The lessons below carry minus their
  // number, which the chart's filter reads as a single lesson.
  vyber_->addItem(QStringLiteral("Všechny texty"), QVariant::fromValue(int(VyberTextu::Co::Vse)));
  vyber_->addItem(QStringLiteral("Lekce kurzu"), QVariant::fromValue(int(VyberTextu::Co::Lekce)));
  vyber_->addItem(QStringLiteral("Vlastní texty"), QVariant::fromValue(int(VyberTextu::Co::VlastniTexty)));
  vyber_->addItem(QStringLiteral("Jen zkoušky (opisy)"), QVariant::fromValue(int(VyberTextu::Co::Opisy)));
  for (int n = 1; n <= kPocetLekciKurzu; ++n) vyber_->addItem(QStringLiteral("Lekce %1").arg(n), -n);
  // The buddy lets the &T mnemonic move focus to the combo box.
  popisVyberu->setBuddy(vyber_);
  radekVyberu->addWidget(popisVyberu);
  radekVyberu->addWidget(vyber_);
  radekVyberu->addStretch(1);
  grafLayout->addLayout(radekVyberu);
  graf_ = new QChartView;
  graf_->setObjectName(QStringLiteral("GrafPokroku"));
  graf_->setRenderHint(QPainter::Antialiasing);
  graf_->setMinimumSize(480, 280);
  grafLayout->addWidget(graf_, 1);
  karty_->addTab(stranaGrafu, QStringLiteral("&Rychlost a chyby"));

  // One row per course lesson and seven columns, matching the headers below and the cells
  // VyplnLekce fills.
  lekce_ = new QTableWidget(kPocetLekciKurzu, 7);
  lekce_->setObjectName(QStringLiteral("TabulkaLekci"));
  lekce_->setHorizontalHeaderLabels({QStringLiteral("Lekce"), QStringLiteral("Psáno"),
                                     QStringLiteral("Nejvyšší rychlost"), QStringLiteral("Nejméně chyb (‰)"),
                                     QStringLiteral("Známka za chyby"), QStringLiteral("Známka za rychlost"),
                                     QStringLiteral("Naposledy")});
  lekce_->verticalHeader()->hide();
  lekce_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lekce_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lekce_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* stranaLekci = new QWidget;
  auto* lekceLayout = new QVBoxLayout(stranaLekci);
  lekceLayout->addWidget(lekce_, 1);
  lekceLayout->addWidget(new QLabel(
      QStringLiteral("Bílá: lekce ještě nepsaná · žlutá: psaná · zelená: splněná (hodnocení doporučilo pokračovat)")));
  karty_->addTab(stranaLekci, QStringLiteral("&Lekce kurzu"));

  auto* stranaKlaves = new QWidget;
  auto* klavesyLayout = new QVBoxLayout(stranaKlaves);
  klavesyLayout->addWidget(
      new QLabel(QStringLiteral("Chyby posledních %1 textů na klávesnici: čím červenější klávesa, tím víc chyb.")
                     .arg(kPosledniTextyChyb)));
  // Made without a parent and turned into a plain widget by the Qt::Widget flag, so it sits in the
  // tab's layout instead of opening as a window.
  klavesy_ = new KeyboardWindow(nullptr);
  klavesy_->setWindowFlags(Qt::Widget);
  klavesy_->setObjectName(QStringLiteral("MapaChyb"));
  klavesyLayout->addWidget(klavesy_, 1);
  nejslabsi_ = new QLabel;
  nejslabsi_->setObjectName(QStringLiteral("NejslabsiKlavesy"));
  klavesyLayout->addWidget(nejslabsi_);
  karty_->addTab(stranaKlaves, QStringLiteral("&Slabé klávesy"));

  auto* tlacitka = new QHBoxLayout;
  auto* export_ = new QPushButton(QStringLiteral("&Exportovat do CSV…"));
  export_->setObjectName(QStringLiteral("ExportCsv"));
  auto* smazat = new QPushButton(QStringLiteral("Smazat &historii…"));
  smazat->setObjectName(QStringLiteral("SmazatHistorii"));
  auto* zavrit = new QPushButton(QStringLiteral("&Zavřít"));
  tlacitka->addWidget(export_);
  tlacitka->addWidget(smazat);
  tlacitka->addStretch(1);
  tlacitka->addWidget(zavrit);
  hlavni->addLayout(tlacitka);

  connect(vyber_, &QComboBox::currentIndexChanged, this, &ProgressWindow::Vyber);
  // Switching tabs fills the newly shown page if it is stale.
  connect(karty_, &QTabWidget::currentChanged, this, &ProgressWindow::DoplnKartu);
  connect(export_, &QPushButton::clicked, this, &ProgressWindow::PriExportu);
  connect(smazat, &QPushButton::clicked, this, &ProgressWindow::PriMazani);
  connect(zavrit, &QPushButton::clicked, this, &QWidget::close);
  resize(760, 560);
}

void ProgressWindow::Obnov() {
  // Replaces every record the pages draw from; kPosledniTextyChyb is handed to the journal.
  zaznamy_ = denik_.ZaznamyProPrehled(kPosledniTextyChyb);
  const QString hlaseni = denik_.NoveHlaseni();
  // A message the journal has for the learner is shown before anything is drawn.
  if (!hlaseni.isEmpty()) ZobrazChybu(hlaseni);
  VypisCas();
  KresliGraf();
  // The other pages are filled when they are shown, so that the chart
  // comes first.
  lekceZastarale_ = klavesyZastarale_ = true;
  // Fills the current page now if it is the table or the keyboard.
  DoplnKartu();
}

void ProgressWindow::DoplnKartu() {
  // std::exchange returns the old flag and clears it, so each page is filled at most once per
  // Obnov, and only while it is shown.
  if (karty_->currentIndex() == 1 && std::exchange(lekceZastarale_, false)) VyplnLekce();
  if (karty_->currentIndex() == 2 && std::exchange(klavesyZastarale_, false)) KresliKlavesy();
}

void ProgressWindow::Vyber() { KresliGraf(); }

void ProgressWindow::VypisCas() {
  // Today's date anchors the today, this-week and days-in-a-row figures.
  const CasPsani c = SpocitejCas(zaznamy_, QDate::currentDate());
  cas_->setText(QStringLiteral("Dnes: %1 · Tento týden: %2 · Celkem: %3 · Dokončených textů: %4 · Dní v řadě: %5")
                    .arg(DelkaPsani(c.dnesMs), DelkaPsani(c.tydenMs), DelkaPsani(c.celkemMs))
                    .arg(c.textu)
                    .arg(c.dnuVRade));
}

void ProgressWindow::KresliKlavesy() {
  const auto chyby = ChybyNaKlavesach(zaznamy_);
  // The layout follows the newest record's qwertz flag; with no records QWERTZ is shown.
  klavesy_->SetVariant(zaznamy_.empty() || zaznamy_.back().qwertz);
  klavesy_->SetHeat(chyby);
  QStringList jmena;
  const KeyboardMap& mapa = KeyboardMap::Of(klavesy_->Qwertz());
  for (KeyId id : NejslabsiKlavesy(chyby)) {
    const KeyInfo& k = mapa.Key(id);
    // A key's label is used when it has one, otherwise its base character.
    const QString jmeno = k.label ? QString::fromUtf8(k.label) : QString(QChar(k.base));
    jmena << QStringLiteral("%1 (%2×)").arg(jmeno).arg(chyby[static_cast<int>(id)]);
  }
  nejslabsi_->setText(jmena.isEmpty() ? QStringLiteral("V posledních textech nebyla žádná chyba.")
                                      : QStringLiteral("Nejslabší klávesy: ") + jmena.join(QStringLiteral(", ")));
}

bool ProgressWindow::ExportujDo(const QString& soubor) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
  // export leaves any existing file as it was.
  QSaveFile f(soubor);
  const QByteArray data = ZaznamyDoCsv(denik_.Zaznamy());
  // The byte count must match in full; because of short-circuiting, nothing is written when open
  // fails, and errorString then tells why.
  if (f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.commit()) return true;
  ZobrazChybu(QStringLiteral("Deník se nepodařilo uložit do souboru %1 (%2). Deník sám zůstal beze změny.")
                  .arg(QDir::toNativeSeparators(soubor), f.errorString()));
  return false;
}

void ProgressWindow::PriExportu() {
  const QString vychozi =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/muj-pokrok.csv");
  const QString soubor = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit deník jako CSV"), vychozi,
                                                      QStringLiteral("Soubory CSV (*.csv)"));
  // An empty name means the dialog was cancelled, and nothing is written.
  if (!soubor.isEmpty()) ExportujDo(soubor);
}

void ProgressWindow::PriMazani() {
  // The count shown is the number of records loaded for this window.
  const auto odpoved = QMessageBox::question(
      this, QStringLiteral("Smazat historii"),
      QStringLiteral("Opravdu smazat záznamy všech %1 dokončených textů? Tento krok nelze vrátit.")
          .arg(zaznamy_.size()),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  // No is the default button, so Enter alone never deletes.
  if (odpoved == QMessageBox::Yes) SmazHistorii();
}

void ProgressWindow::SmazHistorii() {
  // Obnov runs even after a failure, so the window shows whatever the journal still holds.
  if (!denik_.Smaz()) ZobrazChybu(denik_.Problem());
  Obnov();
}

void ProgressWindow::NactiMisto(const IniFile& ini) {
  // With no saved width the window keeps the constructor's 760 × 560.
  if (!ini.ValueExists("Pokrok", "Width")) return;
  // Missing position keys read as 0, and missing sizes as the current size.
  const QRect r(ini.ReadInteger("Pokrok", "Left", 0), ini.ReadInteger("Pokrok", "Top", 0),
                ini.ReadInteger("Pokrok", "Width", width()), ini.ReadInteger("Pokrok", "Height", height()));
  // A place off every screen (a monitor since removed) is left to the
  // window manager, like the keyboard window's.
  for (QScreen* screen : QGuiApplication::screens()) {
    // Only a 20-pixel strip at the top of the saved place is tested: for (100, 50, 760, 560) it is
    // (100, 50, 760, 20). The window goes there if that strip touches a screen's free area.
    if (screen->availableGeometry().intersects(r.adjusted(0, 0, 0, -r.height() + 20))) {
      // The saved top-left is kept and the size is cut to that screen's free size.
      setGeometry(r.intersected(QRect(r.topLeft(), screen->availableGeometry().size())));
      return;
    }
  }
  // Otherwise only the size is restored, capped at 4000 × 3000, and the position is left to the
  // window manager.
  resize(r.size().boundedTo(QSize(4000, 3000)));
}

void ProgressWindow::UlozMisto(IniFile& ini) const {
  // geometry() leaves out the frame, matching the setGeometry call in NactiMisto.
  const QRect r = geometry();
  ini.WriteInteger("Pokrok", "Left", r.x());
  ini.WriteInteger("Pokrok", "Top", r.y());
  ini.WriteInteger("Pokrok", "Width", r.width());
  ini.WriteInteger("Pokrok", "Height", r.height());
}

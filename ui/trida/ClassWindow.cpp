/*
 * Shows the teacher's class overview in its own window. Obnov fetches rows through Zdroj::prehled,
 * and Ukaz fills the table one row at a time through UkazRadek. A single message label reports
 * load faults or an empty class, and clears itself on success. Opening a pupil fetches their
 * records through Zdroj::zaznamyZaka and rewrites them into a Denik kept in a temporary directory.
 * One ProgressWindow, reused for every pupil, then reads that Denik. Export writes TridaDoCsv of
 * the rows currently shown, through QSaveFile.
 */
#include "ui/trida/ClassWindow.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/journal/Denik.h"
#include "ui/lessons/ErrInst.h"
#include "ui/progress/ProgressWindow.h"

namespace {

// The column indices follow the header label order at 444, and kSloupcu is the count of columns,
// 8.
enum Sloupec { kZak, kLekce, kTextu, kRychlost, kChybovost, kTrend, kKlavesy, kZkouska, kSloupcu };

// An empty optional shows as a dash rather than a number.
QString Nebo(std::optional<int> n) { return n ? QString::number(*n) : QStringLiteral("–"); }

}  // namespace

// Only the sign of trend counts: 3 gives ↑, −1 gives ↓ and 0 gives →.
QString TrendSipka(int trend) {
  if (trend > 0) return QStringLiteral("↑");
  if (trend < 0) return QStringLiteral("↓");
  return QStringLiteral("→");
}

QString PopisZkousky(const std::optional<ZaznamTextu::Zkouska>& z) {
  if (!z) return QStringLiteral("–");
  return QStringLiteral("známka %1, %2 čistých úhozů/min").arg(z->znamka).arg(z->cistychZaMinutu);
}

// The value is in per mille and is shown as a percent with one decimal in Czech format, so 37
// becomes "3,7 %". A missing value shows a dash.
QString PopisChybovosti(std::optional<int> promile) {
  if (!promile) return QStringLiteral("–");
  return QLocale(QLocale::Czech).toString(*promile / 10.0, 'f', 1) + QStringLiteral(" %");
}

ClassWindow::ClassWindow(QWidget* owner, Zdroj zdroj) : QWidget(owner, Qt::Window), zdroj_(std::move(zdroj)) {
  setObjectName(QStringLiteral("OknoTridy"));
  setWindowTitle(QStringLiteral("Třída"));
  auto* hlavni = new QVBoxLayout(this);

  tabulka_ = new QTableWidget(0, kSloupcu, this);
  tabulka_->setObjectName(QStringLiteral("TabulkaTridy"));
  tabulka_->setHorizontalHeaderLabels({QStringLiteral("Žák"), QStringLiteral("Lekce"),
                                       QStringLiteral("Textů tento týden"), QStringLiteral("Rychlost"),
                                       QStringLiteral("Chybovost"), QStringLiteral("Trend"),
                                       QStringLiteral("Nejslabší klávesy"), QStringLiteral("Nejlepší opis")});
  // The tooltips are looked up by the column enum, so the enum and the header labels must stay in
  // the same order.
  tabulka_->horizontalHeaderItem(kLekce)->setToolTip(QStringLiteral("Nejvyšší napsaná lekce kurzu"));
  tabulka_->horizontalHeaderItem(kRychlost)->setToolTip(QStringLiteral("Správné úhozy za minutu v posledním textu"));
  tabulka_->horizontalHeaderItem(kChybovost)->setToolTip(QStringLiteral("Chybné úhozy v posledním textu"));
  tabulka_->horizontalHeaderItem(kTrend)->setToolTip(
      QStringLiteral("Rychlost posledních pěti textů proti pěti předchozím"));
  tabulka_->verticalHeader()->hide();
  tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabulka_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tabulka_->horizontalHeader()->setStretchLastSection(true);
  tabulka_->setMinimumSize(720, 300);
  hlavni->addWidget(tabulka_, 1);

  zprava_ = new QLabel(this);
  zprava_->setObjectName(QStringLiteral("ZpravaTridy"));
  zprava_->setWordWrap(true);
  // Plain text format makes error strings from the source display literally, even if they contain
  // markup characters.
  zprava_->setTextFormat(Qt::PlainText);
  zprava_->hide();
  hlavni->addWidget(zprava_);

  auto* tlacitka = new QHBoxLayout;
  auto* pokrok = new QPushButton(QStringLiteral("&Pokrok žáka…"));
  pokrok->setObjectName(QStringLiteral("PokrokZaka"));
  auto* obnovit = new QPushButton(QStringLiteral("&Obnovit"));
  obnovit->setObjectName(QStringLiteral("ObnovitTridu"));
  auto* csv = new QPushButton(QStringLiteral("&Uložit jako CSV…"));
  csv->setObjectName(QStringLiteral("ExportTridy"));
  auto* zavrit = new QPushButton(QStringLiteral("&Zavřít"));
  for (QPushButton* b : {pokrok, obnovit, csv}) tlacitka->addWidget(b);
  tlacitka->addStretch(1);
  tlacitka->addWidget(zavrit);
  hlavni->addLayout(tlacitka);

  // The activated signal fires on a double-click or Enter on a row, depending on the platform.
  connect(tabulka_, &QTableWidget::activated, this, [this](const QModelIndex& i) { OtevriZaka(i.row()); });
  connect(pokrok, &QPushButton::clicked, this, [this] {
    // currentRow is −1 when no row is selected, and then the button does nothing.
    if (tabulka_->currentRow() >= 0) OtevriZaka(tabulka_->currentRow());
  });
  connect(obnovit, &QPushButton::clicked, this, &ClassWindow::Obnov);
  connect(csv, &QPushButton::clicked, this, &ClassWindow::PriExportu);
  connect(zavrit, &QPushButton::clicked, this, &QWidget::close);
}

// After the body runs, the members go in reverse declaration order: denikZaka_ before slozka_. The
// journal is therefore closed before its temporary directory is removed.
ClassWindow::~ClassWindow() {
  // The progress window reads the pupil's journal: it goes first.
  delete pokrokZaka_;
}

// A non-empty chyba counts as failure even if rows came back; radky_ and the table are then left
// as they were.
void ClassWindow::Obnov() {
  QString chyba;
  std::vector<RadekTridy> radky = zdroj_.prehled(&chyba);
  if (!chyba.isEmpty()) {
    Zprava(QStringLiteral("Přehled třídy nelze načíst: %1").arg(chyba));
    return;
  }
  Ukaz(std::move(radky));
}

// Repainting is paused while rows are rebuilt. setRowCount drops or adds rows, and each setItem
// replaces the old cell item. The final Zprava also clears any earlier error.
void ClassWindow::Ukaz(std::vector<RadekTridy> radky) {
  radky_ = std::move(radky);
  tabulka_->setUpdatesEnabled(false);
  tabulka_->setRowCount(static_cast<int>(radky_.size()));
  for (int r = 0; r < tabulka_->rowCount(); ++r) UkazRadek(r, radky_[static_cast<size_t>(r)]);
  tabulka_->setUpdatesEnabled(true);
  Zprava(radky_.empty() ? QStringLiteral("Ve třídě zatím není žádný žák.") : QString());
}

void ClassWindow::UkazRadek(int r, const RadekTridy& z) {
  const auto bunka = [this, r](int sloupec, const QString& text, Qt::Alignment zarovnani = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(zarovnani | Qt::AlignVCenter);
    tabulka_->setItem(r, sloupec, item);
  };
  bunka(kZak, z.zak);
  // A lesson of 0 or less means none has been written yet and shows as a dash.
  bunka(kLekce, z.lekce > 0 ? QString::number(z.lekce) : QStringLiteral("–"), Qt::AlignRight);
  bunka(kTextu, QString::number(z.textuTentoTyden), Qt::AlignRight);
  bunka(kRychlost, Nebo(z.rychlost), Qt::AlignRight);
  bunka(kChybovost, PopisChybovosti(z.chybovost), Qt::AlignRight);
  // The trend arrow is shown only when a speed is known; otherwise the cell stays empty.
  bunka(kTrend, z.rychlost ? TrendSipka(z.trend) : QString(), Qt::AlignHCenter);
  bunka(kKlavesy, z.nejslabsiZnaky);
  bunka(kZkouska, PopisZkousky(z.zkouska));
}

bool ClassWindow::OtevriZaka(int radek) {
  // Out-of-range rows, including −1, are rejected without any message.
  if (radek < 0 || radek >= static_cast<int>(radky_.size())) return false;
  const QString& zak = radky_[static_cast<size_t>(radek)].zak;
  QString chyba;
  const std::vector<ZaznamTextu> zaznamy = zdroj_.zaznamyZaka(zak, &chyba);
  if (!chyba.isEmpty()) {
    Zprava(QStringLiteral("Pokrok žáka %1 nelze načíst: %2").arg(zak, chyba));
    return false;
  }
  // The temporary journal is created once and reused for every pupil opened later.
  if (!denikZaka_) {
    slozka_ = std::make_unique<QTemporaryDir>();
    denikZaka_ = std::make_unique<Denik>(slozka_->filePath(QStringLiteral("zak.sqlite")));
  }
  // Smaz clears the previous pupil's records before ZapisVse, so two pupils never mix. An invalid
  // directory short-circuits the other steps, and the reason then comes from the directory instead
  // of the journal.
  if (!slozka_->isValid() || !denikZaka_->Smaz() || !denikZaka_->ZapisVse(zaznamy)) {
    const QString duvod = slozka_->isValid() ? denikZaka_->Problem() : slozka_->errorString();
    Zprava(QStringLiteral("Pokrok žáka %1 nelze ukázat: %2").arg(zak, duvod));
    return false;
  }
  // A single progress window is created on first use and then only retitled and refreshed for each
  // pupil.
  if (!pokrokZaka_) {
    pokrokZaka_ = new ProgressWindow(this, *denikZaka_);
    // The copy is the teacher's view of the server's records: forgetting it
    // would forget nothing of the pupil's.
    if (auto* smazat = pokrokZaka_->findChild<QWidget*>(QStringLiteral("SmazatHistorii"))) smazat->hide();
  }
  pokrokZaka_->setWindowTitle(QStringLiteral("Pokrok žáka %1").arg(zak));
  // Obnov makes the window read the journal that now holds this pupil's records.
  pokrokZaka_->Obnov();
  pokrokZaka_->show();
  pokrokZaka_->raise();
  pokrokZaka_->activateWindow();
  // Clears any earlier failure message once a pupil opened successfully.
  Zprava(QString());
  return true;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any existing file untouched. write returns −1 on error.
bool ClassWindow::ExportujDo(const QString& soubor) {
  QSaveFile f(soubor);
  if (f.open(QIODevice::WriteOnly) && f.write(TridaDoCsv(radky_)) >= 0 && f.commit()) return true;
  ZobrazChybu(QStringLiteral("Přehled třídy se nepodařilo uložit do souboru %1 (%2).")
                  .arg(QDir::toNativeSeparators(soubor), f.errorString()));
  return false;
}

void ClassWindow::PriExportu() {
  const QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString navrh =
      QDir(slozka).filePath(QStringLiteral("trida-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
  const QString soubor = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit třídu jako CSV"), navrh,
                                                      QStringLiteral("Soubory CSV (*.csv)"));
  // A cancelled file dialog returns an empty name, and then nothing is written.
  if (!soubor.isEmpty()) ExportujDo(soubor);
}

// An empty text hides the label, so calling Zprava with an empty string is how a message is
// dismissed.
void ClassWindow::Zprava(const QString& text) {
  zprava_->setText(text);
  zprava_->setVisible(!text.isEmpty());
}

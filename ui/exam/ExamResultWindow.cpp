/*
 * Turns a ProtokolOpisu into label and value rows with RadkyProtokolu, which both the result
 * dialog's grid and the PDF page use, so both show the same figures in the same order. The dialog
 * lays out those rows, the decision sentence below them and two buttons. UlozitJakoPdf chooses a
 * file through a save dialog and hands it to UlozProtokolPdf, which paints one A4 page with
 * KresliProtokol through QPrinter. A failure comes back as a Czech message that is shown with
 * ZobrazChybu.
 */
#include "ui/exam/ExamResultWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "ui/lessons/ErrInst.h"

namespace {

// The Czech locale is fixed, so the text does not follow the system's language; the pattern gives
// day and month without leading zeros and a 24-hour time.
QString Datum(const QDateTime& kdy) {
  return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(kdy, QStringLiteral("d. M. yyyy H:mm"));
}

QString Titulek() { return QStringLiteral("Výsledek zkušebního opisu"); }

// The protocol's page: a heading, the figures in two columns and the
// sentence on the deciding threshold, within the printable area.
void KresliProtokol(QPainter& painter, const QRectF& stranka, const ProtokolOpisu& p) {
  // Every size derives from one row height, a fortieth of the printable height, so the page looks
  // the same at any printer resolution. For example, a printable height of 4000 px gives rows of
  // 100 px, a 120 px heading and 60 px text.
  const double radek = stranka.height() / 40;
  QFont nadpis(QStringLiteral("DejaVu Sans"));
  nadpis.setPixelSize(static_cast<int>(radek * 1.2));
  nadpis.setBold(true);
  QFont text(QStringLiteral("DejaVu Sans"));
  text.setPixelSize(static_cast<int>(radek * 0.6));

  double y = stranka.top();
  painter.setFont(nadpis);
  painter.drawText(QRectF(stranka.left(), y, stranka.width(), radek * 2), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Protokol zkušebního opisu"));
  y += radek * 3;
  painter.setFont(text);
  // Labels take the left 40% of the width; values start there and take the rest.
  const double sloupec = stranka.width() * 0.4;
  for (const auto& [popis, hodnota] : RadkyProtokolu(p)) {
    painter.drawText(QRectF(stranka.left(), y, sloupec, radek), Qt::AlignLeft | Qt::AlignVCenter, popis);
    painter.drawText(QRectF(stranka.left() + sloupec, y, stranka.width() - sloupec, radek),
                     Qt::AlignLeft | Qt::AlignVCenter, hodnota);
    y += radek;
  }
  y += radek;
  // The decision sentence gets a four-row box with word wrap, and the next line starts after five
  // rows, leaving one row empty below it.
  painter.drawText(QRectF(stranka.left(), y, stranka.width(), radek * 4), Qt::AlignLeft | Qt::TextWordWrap,
                   p.vysledek.rozhodnuti);
  y += radek * 5;
  painter.drawText(QRectF(stranka.left(), y, stranka.width(), radek), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Za každou chybu se odečítá %1 úhozů; čisté úhozy = hrubé úhozy − %1 × chyby.")
                       .arg(PenalizaceChyby));
  y += radek * 3;
  painter.drawText(QRectF(stranka.left(), y, stranka.width() / 2, radek), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Podpis: ………………………………"));
}

}  // namespace

// The order here is the order of both the dialog grid and the PDF. The last label reads "Známka"
// or "Hodnocení" depending on ZnamkujeSe for the level.
std::vector<std::pair<QString, QString>> RadkyProtokolu(const ProtokolOpisu& p) {
  const VysledekOpisu& v = p.vysledek;
  return {
      {QStringLiteral("Úroveň"), NazevUrovne(v.uroven)},
      {QStringLiteral("Text"), p.text},
      {QStringLiteral("Datum"), Datum(p.kdy)},
      {QStringLiteral("Doba psaní"), v.doba},
      {QStringLiteral("Hrubé úhozy"), QString::number(v.hrubeUhozy)},
      {QStringLiteral("Chyby"), QString::number(v.chyby)},
      {QStringLiteral("Čisté úhozy"), QString::number(v.cisteUhozy)},
      {QStringLiteral("Čisté úhozy za minutu"), v.cistychZaMinutu},
      {QStringLiteral("Chybovost"), v.chybovost},
      {QStringLiteral("Přesnost"), v.presnost},
      {ZnamkujeSe(v.uroven) ? QStringLiteral("Známka") : QStringLiteral("Hodnocení"), v.hodnoceni},
  };
}

bool UlozProtokolPdf(const ProtokolOpisu& p, const QString& soubor, QString& chyba) {
  // HighResolution makes the page measure in printer device pixels; KresliProtokol scales from the
  // rectangle it is given, not from screen sizes.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(soubor);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(QStringLiteral("Protokol zkušebního opisu"));
  printer.setCreator(QStringLiteral("Tastovka"));
  QPainter painter;
  // QPrinter opens the file only when painting starts; a folder that cannot
  // be written to fails here, or leaves no file.
  bool ok = painter.begin(&printer);
  if (ok) {
    // With QPrinter's default non-full-page mode, the painter's origin is the top-left of the
    // printable area, so drawing at 0,0 with the area's size fills exactly that area.
    const QRect plocha = printer.pageLayout().paintRectPixels(printer.resolution());
    KresliProtokol(painter, QRectF(QPointF(0, 0), plocha.size()), p);
    // end() finishes the PDF, and its result replaces ok.
    ok = painter.end();
  }
  const QFileInfo info(soubor);
  // Success needs all three: painting began, painting ended, and a non-empty file is now at the
  // path.
  if (ok && info.exists() && info.size() > 0) return true;
  chyba = QStringLiteral("Nemohu uložit protokol do souboru %1: soubor nelze zapsat (chybí složka nebo právo zápisu).")
              .arg(soubor);
  return false;
}

ExamResultWindow::ExamResultWindow(QWidget* owner, ProtokolOpisu protokol)
    : QDialog(owner), protokol_(std::move(protokol)) {
  setObjectName(QStringLiteral("ExamResultWindow"));
  setWindowTitle(Titulek());

  auto* grid = new QGridLayout;
  int r = 0;
  // The value labels are named value0, value1 and so on in row order, so each figure can be found
  // by its index in RadkyProtokolu.
  for (const auto& [popis, hodnota] : RadkyProtokolu(protokol_)) {
    auto* label = new QLabel(popis + QLatin1Char(':'), this);
    auto* value = new QLabel(hodnota, this);
    value->setObjectName(QStringLiteral("value%1").arg(r));
    // Values can be selected with the mouse, so a figure can be copied out.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    grid->addWidget(label, r, 0);
    grid->addWidget(value, r, 1);
    ++r;
  }
  auto* rozhodnuti = new QLabel(protokol_.vysledek.rozhodnuti, this);
  rozhodnuti->setObjectName(QStringLiteral("decision"));
  rozhodnuti->setWordWrap(true);

  pdfButton = new QPushButton(QStringLiteral("&Uložit jako PDF…"), this);
  pdfButton->setObjectName(QStringLiteral("pdfButton"));
  closeButton = new QPushButton(QStringLiteral("&Zavřít"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  // Close is the default button, so Enter closes the window instead of opening the save dialog.
  closeButton->setDefault(true);
  connect(pdfButton, &QPushButton::clicked, this, &ExamResultWindow::UlozitJakoPdf);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(pdfButton);
  buttons->addWidget(closeButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(rozhodnuti);
  layout->addLayout(buttons);
  setMinimumWidth(480);
}

void ExamResultWindow::UlozitJakoPdf() {
  // The documents folder where there is one, else home: never the folder
  // the program happened to be started from.
  QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // When there is no documents location, or it is not a directory, the home directory is used.
  if (!QFileInfo(slozka).isDir()) slozka = QDir::homePath();
  // The suggested name is built from the test's time in the pattern yyyy-MM-dd-HHmm, so protocols
  // from different tests get different names.
  const QString navrh =
      QStringLiteral("zkusebni-opis-%1.pdf").arg(protokol_.kdy.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
  QFileDialog dialog(this, QStringLiteral("Uložit protokol jako PDF"), slozka + QLatin1Char('/') + navrh,
                     QStringLiteral("Dokument PDF (*.pdf)"));
  dialog.setObjectName(QStringLiteral("pdfFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets .pdf appended.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A cancelled dialog, or one with no file selected, writes nothing and reports nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString chyba;
  if (!UlozProtokolPdf(protokol_, dialog.selectedFiles().constFirst(), chyba)) ZobrazChybu(chyba);
}

// The chart of speed and errors and the course table of the progress window.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QTableWidget>
#include <QValueAxis>

#include "core/journal/Pokrok.h"
#include "ui/progress/ProgressWindow.h"

namespace {

// Speed points and their average share the first colour, errors the second; the last two tint rows
// of the lesson table.
const QColor kRychlost(0x1f, 0x5f, 0xa8);
const QColor kChyby(0xc0, 0x39, 0x2b);
const QColor kProbrana(0xff, 0xf1, 0xbf);
const QColor kSplnena(0xcf, 0xef, 0xcb);

// Points of an average line at most: a low and a high point to each pixel
// of a chart 600 pixels wide, which the window is at first.
constexpr int kBodyCary = 1200;

// One point per text without a line between them: a line series draws all
// its points in one item, which keeps ten thousand texts quick.
QLineSeries* Body(const QString& nazev, const QColor& barva) {
  auto* s = new QLineSeries;
  s->setName(nazev);
  QPen pero(barva);
  // The colour is kept but the pen style is NoPen, so no line joins the points.
  pero.setStyle(Qt::NoPen);
  s->setPen(pero);
  // The marker is painted once: a 7-pixel disc inset by one pixel in a 9 × 9 image, so the
  // antialiased edge is not clipped.
  QImage znacka(9, 9, QImage::Format_ARGB32_Premultiplied);
  znacka.fill(Qt::transparent);
  {
    QPainter p(&znacka);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(barva);
    p.drawEllipse(QRectF(1, 1, 7, 7));
  }
  s->setLightMarker(znacka);
  s->setMarkerSize(9);
  s->setPointsVisible(true);
  return s;
}

// A solid line: a dashed pen along thousands of points costs a third of
// a second to paint.
QLineSeries* Cara(const QString& nazev, const QColor& barva) {
  auto* s = new QLineSeries;
  s->setName(nazev);
  s->setPen(QPen(barva, 2));
  return s;
}

VyberTextu Vybrano(const QComboBox& c) {
  const int data = c.currentData().toInt();
  // Negative item data stands for one lesson: -3 selects lesson 3; data of zero or more is a Co
  // value with no lesson.
  if (data < 0) return {VyberTextu::Co::JednaLekce, -data};
  return {static_cast<VyberTextu::Co>(data), 0};
}

}  // namespace

void ProgressWindow::KresliGraf() {
  QChart* chart = graf_->chart();
  // Series and axes are made only on the first call; later calls just replace points. The order of
  // rady matters, because the series are read back by position below.
  if (chart->series().isEmpty()) {
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QList<QLineSeries*> rady = {
        Body(QStringLiteral("Rychlost textu"), kRychlost),
        Cara(QStringLiteral("Průměr rychlosti (posledních %1)").arg(kOknoPrumeru), kRychlost),
        Body(QStringLiteral("Chyby textu"), kChyby),
        Cara(QStringLiteral("Průměr chyb (posledních %1)").arg(kOknoPrumeru), kChyby)};
    auto* osaX = new QValueAxis;
    osaX->setTitleText(QStringLiteral("Dokončené texty v pořadí"));
    osaX->setLabelFormat(QStringLiteral("%d"));
    auto* osaRychlosti = new QValueAxis;
    osaRychlosti->setTitleText(QStringLiteral("Správných úhozů za minutu"));
    osaRychlosti->setLabelFormat(QStringLiteral("%d"));
    auto* osaChyb = new QValueAxis;
    osaChyb->setTitleText(QStringLiteral("Chyb na tisíc úhozů (‰)"));
    osaChyb->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(osaX, Qt::AlignBottom);
    chart->addAxis(osaRychlosti, Qt::AlignLeft);
    chart->addAxis(osaChyb, Qt::AlignRight);
    for (int i = 0; i < rady.size(); ++i) {
      chart->addSeries(rady[i]);
      rady[i]->attachAxis(osaX);
      // The first two series, speed and its average, use the left axis; the two error series use
      // the right one.
      rady[i]->attachAxis(i < 2 ? osaRychlosti : osaChyb);
    }
  }
  const std::vector<BodPokroku> body = BodyPokroku(zaznamy_, Vybrano(*vyber_));
  QList<QPointF> rychlost, prumerRychlosti, chyby, prumerChyb;
  for (QList<QPointF>* rada : {&rychlost, &prumerRychlosti, &chyby, &prumerChyb}) rada->reserve(qsizetype(body.size()));
  // Starting maxima of 100 and 10 keep a usable axis range when there are few texts or only low
  // values.
  double maxRychlost = 100, maxChyby = 10;
  for (size_t i = 0; i < body.size(); ++i) {
    // Texts are numbered from 1 in the order they were completed.
    const double x = double(i + 1);
    rychlost << QPointF(x, body[i].rychlost);
    prumerRychlosti << QPointF(x, body[i].prumerRychlosti);
    chyby << QPointF(x, body[i].frekvence);
    prumerChyb << QPointF(x, body[i].prumerFrekvence);
    maxRychlost = std::max(maxRychlost, double(body[i].rychlost));
    maxChyby = std::max(maxChyby, double(body[i].frekvence));
  }
  const QList<QAbstractSeries*> rady = chart->series();
  static_cast<QLineSeries*>(rady[0])->replace(rychlost);
  // Only the average lines are thinned, to at most kBodyCary points; every single text keeps its
  // point.
  static_cast<QLineSeries*>(rady[1])->replace(ThinOutLine(prumerRychlosti, kBodyCary));
  static_cast<QLineSeries*>(rady[2])->replace(chyby);
  static_cast<QLineSeries*>(rady[3])->replace(ThinOutLine(prumerChyb, kBodyCary));
  // The indices follow the order in which the axes were added: x, speed, errors.
  const QList<QAbstractAxis*> osy = chart->axes();
  // At least 0..2; with 5 texts the axis runs 0..6, leaving a margin after the last point.
  osy[0]->setRange(0, std::max<double>(double(body.size()) + 1, 2));
  // The 1.1 factor leaves 10 % of headroom above the highest point.
  osy[1]->setRange(0, maxRychlost * 1.1);
  osy[2]->setRange(0, maxChyby * 1.1);
  // The title appears only as a note for an empty chart.
  chart->setTitle(body.empty() ? QStringLiteral("Zatím žádný dokončený text") : QString());
}

void ProgressWindow::VyplnLekce() {
  const auto prehled = PrehledLekci(zaznamy_);
  // Column 0 is left-aligned and the rest centred; an invalid colour keeps the table's default
  // background.
  auto bunka = [this](int radek, int sloupec, const QString& text, const QColor& barva) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(sloupec == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter));
    if (barva.isValid()) item->setBackground(barva);
    lekce_->setItem(radek, sloupec, item);
  };
  // prehled holds one entry per course lesson, read by index.
  for (int i = 0; i < kPocetLekciKurzu; ++i) {
    const StavLekce& s = prehled[size_t(i)];
    const QColor barva = s.barva == StavLekce::Barva::Splnena    ? kSplnena
                         : s.barva == StavLekce::Barva::Probrana ? kProbrana
                                                                 : QColor();
    // A lesson never written shows a dash in every figure column.
    const bool psano = s.pocet > 0;
    const QString nic = QStringLiteral("–");
    bunka(i, 0, QStringLiteral("Lekce %1").arg(i + 1), barva);
    bunka(i, 1, psano ? QStringLiteral("%1×").arg(s.pocet) : nic, barva);
    bunka(i, 2, psano ? QString::number(s.nejRychlost) : nic, barva);
    bunka(i, 3, psano ? QString::number(s.nejFrekvence) : nic, barva);
    bunka(i, 4, psano ? QString::number(s.nejStupenChyb) : nic, barva);
    bunka(i, 5, psano ? QString::number(s.nejStupenRychlosti) : nic, barva);
    // The last time is shown in the user's locale, short format.
    bunka(i, 6, psano ? QLocale().toString(s.naposledy, QLocale::ShortFormat) : nic, barva);
  }
}

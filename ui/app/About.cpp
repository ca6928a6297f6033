/*
 * Paints the about box's picture and shows it in a fixed dialog with one close button.
 * RadkyOAplikaci gives the text lines with their places and fonts. ObrazekOAplikaci paints a
 * header band, those lines and a small keyboard on 320 x 240, and TFormAbout shows the pixmap in a
 * label with the button over its lower right corner.
 */
#include "ui/app/About.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "ui/display/Ikony.h"

namespace {

constexpr QSize VelikostObrazku(320, 240);
const QColor Tyrkys(29, 107, 116);
const QColor Inkoust(37, 49, 59);

QFont Pismo(int pixely, bool tucne = false) {
  QFont f;
  f.setPixelSize(pixely);
  f.setBold(tucne);
  return f;
}

// A small keyboard seen from above: four rows of keys, the home keys of
// the index fingers marked, and the space bar.
void KresliKlavesnici(QPainter& p, QRectF r) {
  p.setPen(QPen(Tyrkys, 1.2));
  p.setBrush(QColor(248, 250, 250));
  p.drawRoundedRect(r, 5, 5);
  const double okraj = 5, mezera = 2;
  // Thirteen keys and twelve gaps fill the width inside the margins: for the 190-wide keyboard
  // drawn below, (190 - 10 - 24) / 13 = 12, so the top row ends right at the margin.
  const double klavesa = (r.width() - 2 * okraj - 12 * mezera) / 13.0;
  // Five rows share the height, four of keys and one for the space bar: 66 high gives (66 - 10 -
  // 8) / 5 = 9.6.
  const double vyska = (r.height() - 2 * okraj - 4 * mezera) / 5.0;
  const int pocty[] = {13, 12, 12, 11};
  // Each row start shifts by its fraction of a key step, and the shorter rows still end inside the
  // margin.
  const double posuny[] = {0, 0.5, 0.75, 1.25};
  p.setPen(QPen(QColor(120, 135, 145), 0.8));
  for (int radek = 0; radek < 4; ++radek) {
    const double y = r.top() + okraj + radek * (vyska + mezera);
    for (int i = 0; i < pocty[radek]; ++i) {
      const double x = r.left() + okraj + (posuny[radek] + i) * (klavesa + mezera);
      const bool domaci = radek == 2 && (i == 3 || i == 6);
      p.setBrush(domaci ? QColor(188, 218, 244) : QColor(230, 236, 240));
      p.drawRoundedRect(QRectF(x, y, klavesa, vyska), 1.5, 1.5);
    }
  }
  const double y = r.top() + okraj + 4 * (vyska + mezera);
  p.setBrush(QColor(220, 209, 243));
  // The space bar starts 3.5 key steps in and spans six keys and their five gaps, 82 wide at the
  // size used here.
  p.drawRoundedRect(QRectF(r.left() + okraj + 3.5 * (klavesa + mezera), y, 6 * klavesa + 5 * mezera, vyska), 1.5, 1.5);
}

}  // namespace

// Places are in picture units, stacked between the header band, which ends at 44, and the
// keyboard, which starts at 160.
std::vector<RadekOAplikaci> RadkyOAplikaci() {
  return {
      {QStringLiteral("Plná a volná verze programu, vytvořená v dobré víře, že bude užitečná."), QRect(12, 50, 296, 32),
       Pismo(12), false},
      {QStringLiteral("Svobodný software"), QRect(12, 84, 296, 18), Pismo(14, true), true},
      {QStringLiteral("Šíří se pod licencí ") + QString::fromUtf8(LicenceProgramu) + QLatin1Char('.'),
       QRect(12, 103, 296, 16), Pismo(12), false},
      {QStringLiteral("Návod najdete v nápovědě: klávesa F1 nebo nabídka Nápověda."), QRect(12, 122, 296, 32),
       Pismo(12), false},
  };
}

QPixmap ObrazekOAplikaci() {
  return KreslenyObrazek(VelikostObrazku, 2, [](QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), VelikostObrazku), Qt::white);
    p.fillRect(QRect(0, 0, 320, 44), QColor(228, 241, 242));
    p.setPen(Tyrkys);
    p.drawLine(0, 44, 320, 44);

    p.setFont(Pismo(26, true));
    p.drawText(QRect(12, 4, 200, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tastovka"));
    p.setFont(Pismo(15, true));
    p.drawText(QRect(160, 4, 148, 36), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("verze ") + QStringLiteral(TASTOVKA_VERSION));

    for (const RadekOAplikaci& r : RadkyOAplikaci()) {
      p.setPen(r.nadpis ? Tyrkys : Inkoust);
      p.setFont(r.pismo);
      p.drawText(r.misto, Qt::TextWordWrap, r.text);
    }

    // The keyboard ends at x 202, left of the close button that TFormAbout places at 215.
    KresliKlavesnici(p, QRectF(12, 160, 190, 66));
  });
}

TFormAbout::TFormAbout(QWidget* owner) : QDialog(owner) {
  // A title bar without buttons: no system menu, no close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("O programu"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setFixedSize(320, 239);

  Image2 = new QLabel(this);
  Image2->setGeometry(0, 0, 321, 233);
  Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image2->setPixmap(ObrazekOAplikaci());

  BitBtn1 = new QPushButton(IkonaDvere(), QStringLiteral("&Zavřít okno"), this);
  BitBtn1->setGeometry(215, 207, 98, 25);
  // Default and focused, the button is what Enter presses, and its click accepts the dialog.
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  BitBtn1->setFocus();
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Escape leaves the box open.
  if (event->key() == Qt::Key_Escape) {
    // Returning before QDialog::keyPressEvent keeps the base class from rejecting the dialog on
    // Escape.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

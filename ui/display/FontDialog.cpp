/*
 * Converts between the stored font record and QFont, lists the fixed-pitch families, and runs a
 * font dialog whose controls are rebuilt into a QFont by Font() on every change. UkazVzorek shows
 * that font in the sample and shows the warning label when the optional VejdeSe check rejects it.
 * SetFont fills the controls from a QFont before the dialog is used. Shown is emitted only for
 * shows the program asks for.
 */
#include "ui/display/FontDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "core/settings/WorkState.h"
#include "ui/display/Ikony.h"

QFont FontZeZaznamu(const TFontZaznam& z) {
  QFont f(z.Name);
  // A face that cannot be had is stood in for by a fixed-pitch one.
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(z.Size);
  f.setBold(z.Bold);
  f.setItalic(z.Italic);
  return f;
}

TFontZaznam ZaznamFontu(const QFont& f) {
  TFontZaznam z;
  z.Name = f.family();
  // pointSize is -1 for a font sized in pixels, so the size actually resolved by QFontInfo is
  // stored instead.
  z.Size = f.pointSize() > 0 ? f.pointSize() : QFontInfo(f).pointSize();
  z.Bold = f.bold();
  z.Italic = f.italic();
  return z;
}

QStringList PismaSPevnouRozteci() {
  QStringList out;
  // Only families that support the Latin writing system are offered; private system families are
  // skipped.
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    if (QFontDatabase::isFixedPitch(family)) out.append(family);
  }
  return out;
}

TFontDialog::TFontDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Písmo"));

  ListPismo = new QListWidget(this);
  ListPismo->addItems(PismaSPevnouRozteci());
  ListPismo->setMinimumWidth(220);
  auto* labelPismo = new QLabel(QStringLiteral("&Písmo:"), this);
  labelPismo->setBuddy(ListPismo);

  SpinVelikost = new QSpinBox(this);
  // SetFont clamps incoming sizes to this same range, so a stored size above the maximum becomes
  // the maximum.
  SpinVelikost->setRange(1, NejvetsiVelikostFontu);
  auto* labelVelikost = new QLabel(QStringLiteral("&Velikost:"), this);
  labelVelikost->setBuddy(SpinVelikost);
  CheckTucne = new QCheckBox(QStringLiteral("&Tučné"), this);
  CheckKurziva = new QCheckBox(QStringLiteral("&Kurzíva"), this);

  auto* ukazka = new QGroupBox(QStringLiteral("Ukázka"), this);
  LabelUkazka = new QLabel(QStringLiteral("AaBbYyZz ŘřŠšŽž 0123"), ukazka);
  LabelUkazka->setAlignment(Qt::AlignCenter);
  LabelUkazka->setMinimumHeight(48);
  auto* ukazkaLayout = new QVBoxLayout(ukazka);
  ukazkaLayout->addWidget(LabelUkazka);

  ButtonOK = new QPushButton(IkonaVyber(true), QStringLiteral("OK"), this);
  ButtonZrusit = new QPushButton(IkonaVyber(false), QStringLiteral("Zrušit"), this);
  ButtonPouzit = new QPushButton(QStringLiteral("P&oužít"), this);
  ButtonOK->setDefault(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(ButtonOK, QDialogButtonBox::AcceptRole);
  buttons->addButton(ButtonZrusit, QDialogButtonBox::RejectRole);
  buttons->addButton(ButtonPouzit, QDialogButtonBox::ApplyRole);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(ButtonZrusit, &QPushButton::clicked, this, &QDialog::reject);
  connect(ButtonPouzit, &QPushButton::clicked, this, &TFontDialog::Apply);

  LabelNevejdeSe = new QLabel(
      QStringLiteral("S tímto písmem by se okno nevešlo na obrazovku. Zvolte menší velikost nebo menší mezeru "
                     "mezi znaky v nastavení."),
      this);
  LabelNevejdeSe->setObjectName(QStringLiteral("LabelNevejdeSe"));
  LabelNevejdeSe->setWordWrap(true);
  LabelNevejdeSe->setStyleSheet(QStringLiteral("color: #b00000"));
  LabelNevejdeSe->hide();

  auto* grid = new QGridLayout(this);
  grid->addWidget(labelPismo, 0, 0);
  grid->addWidget(ListPismo, 1, 0, 4, 1);
  grid->addWidget(labelVelikost, 0, 1);
  grid->addWidget(SpinVelikost, 1, 1);
  grid->addWidget(CheckTucne, 2, 1);
  grid->addWidget(CheckKurziva, 3, 1);
  grid->setRowStretch(4, 1);
  grid->addWidget(ukazka, 5, 0, 1, 2);
  grid->addWidget(LabelNevejdeSe, 6, 0, 1, 2);
  grid->addWidget(buttons, 7, 0, 1, 2);

  // Every control change redraws the sample and rechecks the fit.
  connect(ListPismo, &QListWidget::currentRowChanged, this, &TFontDialog::UkazVzorek);
  connect(SpinVelikost, &QSpinBox::valueChanged, this, &TFontDialog::UkazVzorek);
  connect(CheckTucne, &QCheckBox::toggled, this, &TFontDialog::UkazVzorek);
  connect(CheckKurziva, &QCheckBox::toggled, this, &TFontDialog::UkazVzorek);
}

void TFontDialog::SetFont(const QFont& font) {
  // A face the system stands in for (the default one among them) shows as
  // the font that is really drawn.
  QList<QListWidgetItem*> found = ListPismo->findItems(font.family(), Qt::MatchFixedString);
  if (found.isEmpty()) found = ListPismo->findItems(QFontInfo(font).family(), Qt::MatchFixedString);
  if (!found.isEmpty()) ListPismo->setCurrentItem(found.constFirst());
  // Nothing selected keeps the face in use, not an empty name.
  rodina_ = found.isEmpty() ? font.family() : found.constFirst()->text();
  // Falls back to the resolved size when the font is sized in pixels, then clamps, so a size of 0
  // becomes 1.
  const int points = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
  SpinVelikost->setValue(std::clamp(points, 1, NejvetsiVelikostFontu));
  CheckTucne->setChecked(font.bold());
  CheckKurziva->setChecked(font.italic());
  // Called directly because setValue and setChecked emit nothing when the value is already the
  // same, which would leave an old sample.
  UkazVzorek();
}

QFont TFontDialog::Font() const {
  const QListWidgetItem* item = ListPismo->currentItem();
  TFontZaznam z;
  // With no current item, the family SetFont kept is used, so the font never gets an empty name.
  z.Name = item ? item->text() : rodina_;
  z.Size = SpinVelikost->value();
  z.Bold = CheckTucne->isChecked();
  z.Italic = CheckKurziva->isChecked();
  return FontZeZaznamu(z);
}

void TFontDialog::UkazVzorek() {
  const QFont font = Font();
  LabelUkazka->setFont(font);
  // An unset VejdeSe counts as fitting, so the warning stays hidden.
  const bool vejdeSe = !VejdeSe || VejdeSe(font);
  // Said before it is applied; taken anyway, the window is cut to the
  // screen.
  LabelNevejdeSe->setVisible(!vejdeSe);
}

void TFontDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; only a show() from the program emits Shown.
  if (!event->spontaneous()) emit Shown();
}

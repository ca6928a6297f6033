/*
 * Builds the options dialog and keeps it in sync with OptionsRec. Each time the dialog is shown,
 * the record is turned into control values through ValuesFromRecord and SetValues, and the spacing
 * check runs again. "Uložit a zavřít" reads every control through Values, stores the result with
 * StoreValues and then accepts. "Storno" only rejects, so unsaved edits are thrown away and the
 * next show reloads the record. The spacing spin box drives OverMezeru, which asks the optional
 * VejdeSeMezera callback whether the spacing fits. The Test button passes the combo index to Zvuk.
 */
#include "ui/settings/OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/Options.h"
#include "ui/display/Ikony.h"
#include "ui/lessons/LekceForm.h"
#include "ui/platform/Beep.h"

// Each constructor sets this pointer, and the destructor clears it only while it still points at
// that dialog, so destroying an older dialog never wipes the pointer to a newer one.
TFormOptions* FormOptions = nullptr;

namespace {

// The design size of the client area; the dialog grows where the desktop's
// fonts need more room.
constexpr int SirkaKlienta = 446;
// These are lower bounds only: at 255 each dimension takes the larger of this value and the
// layout's hint, so a hint of 520×310 gives a 520×331 dialog.
constexpr int VyskaKlienta = 331;

// A loudspeaker with sound waves: the glyph of the test button.
QIcon IkonaReproduktor() {
  // Draws a closed outline of the speaker body with a dark pen and fill, then clears the brush so
  // the two wave arcs are drawn as strokes only.
  return KreslenaIkona([](QPainter& p) {
    QPainterPath telo;
    telo.moveTo(1.5, 6);
    telo.lineTo(4.5, 6);
    telo.lineTo(8.5, 2.5);
    telo.lineTo(8.5, 13.5);
    telo.lineTo(4.5, 10);
    telo.lineTo(1.5, 10);
    telo.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(90, 90, 90));
    p.drawPath(telo);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 110, 190), 1.3, Qt::SolidLine, Qt::RoundCap));
    // QPainter angles are in sixteenths of a degree, so each arc starts at −60° and spans 120°.
    // That is the side facing away from the speaker body, centred on the horizontal axis.
    p.drawArc(QRectF(7, 5, 5, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(7, 2.5, 8, 11), -60 * 16, 120 * 16);
  });
}

}  // namespace

// The range is 0 to maximum, and with wrapping off the arrows stop at either end instead of
// jumping from the maximum back to 0.
SpinField::SpinField(int maximum, QWidget* parent) : QSpinBox(parent) {
  setRange(0, maximum);
  setWrapping(false);
  setAlignment(Qt::AlignRight);
}

// Zvuk starts as ChybovyZvuk, so the Test button plays the real error signal unless something
// replaces the callback.
TFormOptions::TFormOptions(QWidget* owner) : QDialog(owner), Zvuk(ChybovyZvuk) {
  FormOptions = this;
  // CustomizeWindowHint with only the title, system menu and close-button hints leaves out the
  // minimize and maximize buttons; the fixed-size hint matches setFixedSize at 255.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Nastavení parametrů programu"));

  UpDownCharSpace = new SpinField(MaxCharSpace, this);
  EditCharSpace = UpDownCharSpace->Edit();
  // The value is set before the connection at 141, and LabelNevejdeSe is created only at 134.
  // Connecting earlier would make this setValue run OverMezeru on a null label.
  UpDownCharSpace->setValue(1);
  Label2 =
      new QLabel(QStringLiteral("[pixel] rozšířená &mezera mezi znaky psaného textu pro jeho lepší čitelnost"), this);
  Label2->setWordWrap(true);
  // The "&m" in the label text makes Alt+M move focus to the spin box through this buddy link.
  Label2->setBuddy(UpDownCharSpace);
  LabelNevejdeSe = new QLabel(
      QStringLiteral("S touto mezerou by se okno s nynějším písmem nevešlo na obrazovku. Zvolte menší mezeru "
                     "nebo menší písmo."),
      this);
  // The object name lets code outside the dialog find the note with findChild.
  LabelNevejdeSe->setObjectName(QStringLiteral("LabelNevejdeSe"));
  LabelNevejdeSe->setWordWrap(true);
  LabelNevejdeSe->setStyleSheet(QStringLiteral("color: #b00000"));
  // Every change of the spacing, typed or stepped, checks again whether the main window would
  // still fit.
  connect(UpDownCharSpace, &QSpinBox::valueChanged, this, &TFormOptions::OverMezeru);

  CheckBoxCaret = new QCheckBox(QStringLiteral("Zobrazovat pohyb &vozíku"), this);
  CheckBoxErrorBeep = new QCheckBox(QStringLiteral("&Generovat zvuk při chybě"), this);
  ComboBoxZvuk = new QComboBox(this);
  ComboBoxZvuk->addItems(ZvukyChyby());
  ComboBoxZvuk->setEditable(false);
  BitBtnText = new QPushButton(IkonaReproduktor(), QStringLiteral("&Test"), this);
  // With auto-default off, Enter in the dialog goes to the default OK button instead of playing a
  // sound when Test has focus.
  BitBtnText->setAutoDefault(false);
  connect(BitBtnText, &QPushButton::clicked, this, &TFormOptions::BitBtnTextClick);

  CheckBoxOpakuj = new QCheckBox(QStringLiteral("&Opakovat řádek při počtu chyb větším než"), this);
  UpDownOpakuj = new SpinField(MaxErrRep, this);
  EditOpakuj = UpDownOpakuj->Edit();
  UpDownOpakuj->setValue(1);
  CheckBoxPosunPriChybe = new QCheckBox(
      QStringLiteral("&Přejít na další znak při chybě v psaní - oprava pomocí klávesy Posun zpět [Backspace]"), this);
  CheckBoxAutoStop =
      new QCheckBox(QStringLiteral("&Automaticky zastavit psaní (režim STOP) při přepnutí na jinou aplikaci"), this);
  CheckBoxNecinnost = new QCheckBox(QStringLiteral("Zastavit psaní (režim STOP), když &nepíšete déle než"), this);
  UpDownNecinnost = new SpinField(MaxIdleSeconds, this);
  // This raises the lower bound from SpinField's 0 to MinIdleSeconds; QSpinBox clamps any value
  // set below it.
  UpDownNecinnost->setMinimum(MinIdleSeconds);
  UpDownNecinnost->setSuffix(QStringLiteral(" s"));
  // These starting values are overwritten from OptionsRec by FormShow on each show.
  UpDownNecinnost->setValue(30);
  CheckBoxSpeed = new QCheckBox(QStringLiteral("Zobrazovat &rychlost psaní"), this);

  RadioGroupSpeed =
      new TRadioGroup(QStringLiteral("Měřít&ko ukazatele rychlosti"),
                      {QStringLiteral("0-200"), QStringLiteral("0-400"), QStringLiteral("0-600")}, 1, this);
  RadioGroupCloseQuery =
      new TRadioGroup(QStringLiteral("&Dotaz před zavřením programu"),
                      {QStringLiteral("Žádný - zavřít okamžitě"), QStringLiteral("Zeptat se s předvoleným ANO"),
                       QStringLiteral("Zeptat se, ale s předvolbou NE")},
                      1, this);

  BitBtnOptionOK = new QPushButton(IkonaVyber(true), QStringLiteral("&Uložit a zavřít"), this);
  BitBtnOptionOK->setDefault(true);
  // The values are stored before accept(), so OptionsRec is already updated when the caller sees
  // the dialog accepted.
  connect(BitBtnOptionOK, &QPushButton::clicked, this, [this] {
    BitBtnOptionOKClick();
    accept();
  });
  BitBtn2 = new QPushButton(IkonaVyber(false), QStringLiteral("&Storno"), this);
  BitBtn2->setAutoDefault(false);
  // Nothing is stored on reject; the next showEvent reloads the controls from OptionsRec.
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* b : {BitBtnOptionOK, BitBtn2}) b->setMinimumSize(100, 27);

  // Top to bottom as the learner reads them.
  auto* mezera = new QHBoxLayout;
  mezera->addWidget(UpDownCharSpace);
  mezera->addWidget(Label2, 1);
  auto* zvuk = new QHBoxLayout;
  zvuk->addWidget(CheckBoxErrorBeep);
  zvuk->addSpacing(8);
  zvuk->addWidget(ComboBoxZvuk, 1);
  zvuk->addWidget(BitBtnText);
  auto* opakuj = new QHBoxLayout;
  opakuj->addWidget(CheckBoxOpakuj);
  opakuj->addWidget(UpDownOpakuj);
  opakuj->addStretch(1);
  auto* necinnost = new QHBoxLayout;
  necinnost->addWidget(CheckBoxNecinnost);
  necinnost->addWidget(UpDownNecinnost);
  necinnost->addStretch(1);
  auto* skupiny = new QHBoxLayout;
  skupiny->addWidget(RadioGroupSpeed);
  skupiny->addWidget(RadioGroupCloseQuery, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch(1);
  tlacitka->addWidget(BitBtnOptionOK);
  tlacitka->addWidget(BitBtn2);

  auto* hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(12, 10, 12, 10);
  hlavni->setSpacing(6);
  hlavni->addLayout(mezera);
  // The warning sits just under the spacing row it refers to.
  hlavni->addWidget(LabelNevejdeSe);
  hlavni->addWidget(CheckBoxCaret);
  hlavni->addLayout(zvuk);
  hlavni->addLayout(opakuj);
  hlavni->addWidget(CheckBoxPosunPriChybe);
  hlavni->addWidget(CheckBoxAutoStop);
  hlavni->addLayout(necinnost);
  hlavni->addWidget(CheckBoxSpeed);
  hlavni->addLayout(skupiny);
  // The stretch pushes the OK and Storno row to the bottom when the fixed height is larger than
  // the content needs.
  hlavni->addStretch(1);
  hlavni->addLayout(tlacitka);

  // The walk with Tab starts at the error signal.
  QWidget* poradi[] = {CheckBoxErrorBeep,
                       ComboBoxZvuk,
                       BitBtnText,
                       CheckBoxOpakuj,
                       UpDownOpakuj,
                       CheckBoxPosunPriChybe,
                       CheckBoxAutoStop,
                       CheckBoxNecinnost,
                       UpDownNecinnost,
                       CheckBoxSpeed,
                       RadioGroupSpeed->Item(0),
                       RadioGroupSpeed->Item(1),
                       RadioGroupSpeed->Item(2),
                       RadioGroupCloseQuery->Item(0),
                       RadioGroupCloseQuery->Item(1),
                       RadioGroupCloseQuery->Item(2),
                       BitBtnOptionOK,
                       BitBtn2,
                       UpDownCharSpace,
                       CheckBoxCaret};
  // The chain is set pair by pair, so the 20 widgets above need 19 setTabOrder calls. A widget
  // left out of the array keeps whatever position Qt gives it.
  for (size_t i = 1; i < std::size(poradi); ++i) setTabOrder(poradi[i - 1], poradi[i]);

  // The long check box texts decide the width; the design size is the least.
  Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(Label2->text()) / 2);
  // The note on a spacing too wide has its room kept while it is hidden.
  const QSize potreba = hlavni->totalSizeHint();
  // The size hint is taken while LabelNevejdeSe is still counted by the layout, so its height is
  // included. Hiding it afterwards leaves that room free for when it is shown.
  setFixedSize(std::max(SirkaKlienta, potreba.width()), std::max(VyskaKlienta, potreba.height()));
  LabelNevejdeSe->hide();
}

// The global pointer is cleared only when it still refers to this dialog.
TFormOptions::~TFormOptions() {
  if (FormOptions == this) FormOptions = nullptr;
}

// Values are reloaded on every show, not just once, so a dialog that was cancelled and reopened
// shows the stored record again. Focus then goes to the first widget of the tab chain.
void TFormOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  CheckBoxErrorBeep->setFocus(Qt::TabFocusReason);
}

// The sound field is the combo's row index, which Qt reports as −1 when no row is selected.
OptionsDialogValues TFormOptions::Values() const {
  OptionsDialogValues v;
  v.charSpace = UpDownCharSpace->value();
  v.caret = CheckBoxCaret->isChecked();
  v.errorBeep = CheckBoxErrorBeep->isChecked();
  v.sound = ComboBoxZvuk->currentIndex();
  v.repeatLine = CheckBoxOpakuj->isChecked();
  v.errRep = UpDownOpakuj->value();
  v.moveOnError = CheckBoxPosunPriChybe->isChecked();
  v.autoStop = CheckBoxAutoStop->isChecked();
  v.idleStop = CheckBoxNecinnost->isChecked();
  v.idleSeconds = UpDownNecinnost->value();
  v.speed = CheckBoxSpeed->isChecked();
  v.speedItem = RadioGroupSpeed->ItemIndex();
  v.closeQuery = RadioGroupCloseQuery->ItemIndex();
  return v;
}

// QSpinBox clamps values outside its range. setValue emits valueChanged only when the value
// actually changes, which is why FormShow calls OverMezeru explicitly afterwards.
void TFormOptions::SetValues(const OptionsDialogValues& v) {
  UpDownCharSpace->setValue(v.charSpace);
  CheckBoxCaret->setChecked(v.caret);
  CheckBoxErrorBeep->setChecked(v.errorBeep);
  ComboBoxZvuk->setCurrentIndex(v.sound);
  CheckBoxOpakuj->setChecked(v.repeatLine);
  UpDownOpakuj->setValue(v.errRep);
  CheckBoxPosunPriChybe->setChecked(v.moveOnError);
  CheckBoxAutoStop->setChecked(v.autoStop);
  CheckBoxNecinnost->setChecked(v.idleStop);
  UpDownNecinnost->setValue(v.idleSeconds);
  CheckBoxSpeed->setChecked(v.speed);
  RadioGroupSpeed->SetItemIndex(v.speedItem);
  RadioGroupCloseQuery->SetItemIndex(v.closeQuery);
}

// The record is loaded first so that OverMezeru checks the stored spacing and not the spacing left
// from the last show.
void TFormOptions::FormShow() {
  SetValues(ValuesFromRecord(OptionsRec));
  OverMezeru();
}

void TFormOptions::OverMezeru() {
  // When no VejdeSeMezera callback is set, every spacing counts as fitting and the note stays
  // hidden.
  const bool vejdeSe = !VejdeSeMezera || VejdeSeMezera(UpDownCharSpace->value());
  // Told in the dialog, before anything is applied; the dialog keeps its
  // size, the note taking the room it was given. Saved anyway, the window
  // is cut to the screen.
  LabelNevejdeSe->setVisible(!vejdeSe);
}

// Converts the controls back into the record; this is the only path that writes OptionsRec from
// this dialog.
void TFormOptions::BitBtnOptionOKClick() { StoreValues(Values(), OptionsRec); }

// With an empty Zvuk the button does nothing.
void TFormOptions::BitBtnTextClick() {
  if (Zvuk) Zvuk(ComboBoxZvuk->currentIndex());
}

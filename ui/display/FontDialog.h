#pragma once
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The typing font dialog: the installed fixed-pitch fonts, a size without
// practical limits, bold and italic, a sample, and OK, Cancel and Apply.
// Apply hands the chosen font over while the dialog stays open.
class TFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TFontDialog(QWidget* parent = nullptr);

  void SetFont(const QFont& font);
  QFont Font() const;

  QListWidget* ListPismo = nullptr;
  QSpinBox* SpinVelikost = nullptr;
  QCheckBox* CheckTucne = nullptr;
  QCheckBox* CheckKurziva = nullptr;
  QLabel* LabelUkazka = nullptr;
  QPushButton* ButtonOK = nullptr;
  QPushButton* ButtonZrusit = nullptr;
  QPushButton* ButtonPouzit = nullptr;
  QLabel* LabelNevejdeSe = nullptr;

  // Whether the main window still fits on the screen with this font; when
  // it would not, the dialog says so. Unset, nothing is said.
  std::function<bool(const QFont&)> VejdeSe;

 signals:
  void Apply();
  void Shown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void UkazVzorek();

  QString rodina_;  // the face in use when the dialog opened
};

struct TFontZaznam;
// The typing font made from its [Font] values, and back.
QFont FontZeZaznamu(const TFontZaznam& zaznam);
TFontZaznam ZaznamFontu(const QFont& font);

// The installed fixed-pitch font families, in the order the list shows them.
QStringList PismaSPevnouRozteci();

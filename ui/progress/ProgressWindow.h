#pragma once
#include <QWidget>
#include <vector>

#include "core/journal/ZaznamTextu.h"

class Denik;
class IniFile;
class KeyboardWindow;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

// "Můj pokrok": what the journal holds, drawn. A window of its own beside
// the main window, not modal; it reads the journal when it is opened and
// after every text, and remembers its place in the settings file.
class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  ProgressWindow(QWidget* owner, Denik& denik);

  // Reads the journal anew and shows it.
  void Obnov();

  // Writes every record to a CSV file; false, with the learner told why,
  // when the file cannot be written.
  bool ExportujDo(const QString& soubor);
  // Forgets the whole journal; the learner has confirmed it.
  void SmazHistorii();

  // Section [Pokrok] of the settings file: where the window stood.
  void NactiMisto(const IniFile& ini);
  void UlozMisto(IniFile& ini) const;

  // The texts as drawn: the figures without file names, the errors per
  // character of the last texts only.
  const std::vector<ZaznamTextu>& Zaznamy() const { return zaznamy_; }

 private:
  void Vyber();
  void PriExportu();
  void PriMazani();
  void KresliGraf();
  void VyplnLekce();
  void KresliKlavesy();
  void DoplnKartu();
  void VypisCas();

  Denik& denik_;
  std::vector<ZaznamTextu> zaznamy_;
  QComboBox* vyber_ = nullptr;
  QChartView* graf_ = nullptr;
  QTableWidget* lekce_ = nullptr;
  KeyboardWindow* klavesy_ = nullptr;
  QLabel* nejslabsi_ = nullptr;
  QLabel* cas_ = nullptr;
  QTabWidget* karty_ = nullptr;
  bool lekceZastarale_ = true;
  bool klavesyZastarale_ = true;
};

// How long the learner typed, for the learner: "1 h 05 min", "3 min 20 s".
QString DelkaPsani(qint64 ms);

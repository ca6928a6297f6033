#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/journal/ZaznamTextu.h"
#include "core/trida/PrehledTridy.h"

class Denik;
class ProgressWindow;
class QLabel;
class QTableWidget;
class QTemporaryDir;

// "Třída": the teacher's overview, a window of its own beside the main
// window. One pupil a row; a row opens that pupil's progress in the same
// window the learner has for their own journal; the class goes out as a
// CSV file.
class ClassWindow : public QWidget {
  Q_OBJECT
 public:
  // Where the rows and a pupil's records come from (the class server);
  // each gives nothing, with the reason in Czech in *chyba, on a fault.
  struct Zdroj {
    std::function<std::vector<RadekTridy>(QString* chyba)> prehled;
    std::function<std::vector<ZaznamTextu>(const QString& zak, QString* chyba)> zaznamyZaka;
  };

  ClassWindow(QWidget* owner, Zdroj zdroj);
  ~ClassWindow() override;

  // Reads the class anew; a fault is told in the window and the rows shown
  // stay.
  void Obnov();
  void Ukaz(std::vector<RadekTridy> radky);
  const std::vector<RadekTridy>& Radky() const { return radky_; }

  // Opens the progress of the pupil in row `radek`; false, with the reason
  // shown, when their records cannot be read.
  bool OtevriZaka(int radek);
  ProgressWindow* PokrokZaka() const { return pokrokZaka_; }

  // Writes the class to a CSV file; false, with the teacher told why, when
  // the file cannot be written.
  bool ExportujDo(const QString& soubor);

 private:
  void UkazRadek(int r, const RadekTridy& z);
  void PriExportu();
  void Zprava(const QString& text);

  Zdroj zdroj_;
  std::vector<RadekTridy> radky_;
  QTableWidget* tabulka_ = nullptr;
  QLabel* zprava_ = nullptr;
  // The opened pupil's records, copied into a journal of their own on a
  // temporary file: the progress window reads a journal.
  std::unique_ptr<QTemporaryDir> slozka_;
  std::unique_ptr<Denik> denikZaka_;
  ProgressWindow* pokrokZaka_ = nullptr;
};

// A pupil's figures as the overview shows them.
QString TrendSipka(int trend);
QString PopisZkousky(const std::optional<ZaznamTextu::Zkouska>& z);
QString PopisChybovosti(std::optional<int> promile);

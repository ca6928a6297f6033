#pragma once
#include <QFont>
#include <QMainWindow>
#include <QString>

#include "display/TypingBox.h"
#include "drill/TypingState.h"

// The main window: the typing box over the status panel and the status bar.
// The typing fields (the expected line, the typed text, the carriage and the
// stop flag) are part of it.
class TFormHOknoPM : public QMainWindow, public TypingLine {
  Q_OBJECT
 public:
  TFormHOknoPM();
  ~TFormHOknoPM() override;

  QString IniSoubor;
  QFont FontPsani;
  bool StartHotov = false;
  bool PrvniKresleni = false;
  int RozdilSirky = 1;
  int VychoziLeft = 0;
  int VychoziTop = 1;

  QWidget* Client = nullptr;
  TypingBox* PaintBoxType = nullptr;

  void FormCreate();
  void FormResize();
  void PouzijFont(const QFont& font);
  void UpravRozvrzeni();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void LoadingStep();
  bool VRozvrzeni = false;
};

extern TFormHOknoPM* FormHOknoPM;

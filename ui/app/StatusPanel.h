#pragma once
#include <QFrame>
#include <QString>
#include <vector>

#include "core/drill/Psani.h"

class QGroupBox;
class QLabel;
class QPushButton;
class SpeedBar;
class StatusEdit;

// The panel under the typing box: the task, the error and line counters,
// the writing time and the estimate, the stop and continue buttons and the
// speed group with its gauge. It shows what the drill answers; its controls
// sit at the places of a design for a 13-pixel font, scaled for a larger one.
class StatusPanel : public QFrame {
  Q_OBJECT
 public:
  explicit StatusPanel(QWidget* parent);

  void ShowTask(const QString& task);
  void Show(const PoleChyb& f);
  void Show(const PoleRychlosti& f);
  void Show(const PoleRadku& f);
  // Hands every value painted during keystrokes to its field.
  void Publish();

  // The speed group and the button that brings it back.
  void ShowSpeedGroup(bool shown);
  bool SpeedGroupShown() const;
  // The gauge's top value, its labels spread over it.
  void SetSpeedScale(int maximum);

  // The field that keeps the keyboard focus.
  StatusEdit* FocusField() const { return lineNumber_; }
  QPushButton* PauseButton() const { return pause_; }
  QPushButton* ContinueButton() const { return continue_; }
  // A design width in the scale of the panel's font.
  int Scaled(int designWidth) const;
  // The width the controls need.
  int NaturalWidth() const { return Scaled(509); }
  // Takes the given width (never less than the natural one); the controls
  // stay together in its middle.
  void Stretch(int width);

 signals:
  // The learner hid or showed the speed group.
  void speedGroupToggled(bool shown);

 private:
  struct Placed {
    QWidget* w;
    QRect design;
  };
  struct LabelFit {
    QLabel* label;
    int designX;
    int editX;  // the design x of the edit the label stands before, -1 when none
  };
  StatusEdit* NewEdit(QWidget* parent, const char* name, QRect design, const QString& hint);
  QLabel* NewLabel(QWidget* parent, const QString& text, QPoint design, Qt::Alignment align, int editX);
  void CreateFields();
  void CreateSpeedGroup();
  void Place();
  void PlaceControls();

  StatusEdit* task_ = nullptr;
  StatusEdit* lineErrors_ = nullptr;
  StatusEdit* textErrors_ = nullptr;
  StatusEdit* errorRate_ = nullptr;
  StatusEdit* lineNumber_ = nullptr;
  StatusEdit* lineCount_ = nullptr;
  StatusEdit* writingTime_ = nullptr;
  StatusEdit* timeLeft_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* showSpeed_ = nullptr;
  QGroupBox* speedGroup_ = nullptr;
  StatusEdit* speedMin_ = nullptr;
  StatusEdit* speedAverage_ = nullptr;
  StatusEdit* speedMax_ = nullptr;
  StatusEdit* speedOverall_ = nullptr;
  SpeedBar* gauge_ = nullptr;
  QLabel* scaleLabels_[9] = {};
  int offset_ = 0;  // of the controls, when the panel is wider than they need
  std::vector<Placed> placed_;
  std::vector<StatusEdit*> edits_;  // every field, published once a second
  std::vector<LabelFit> labels_;
  double factor_ = 1.0;
};

#pragma once
#include <QLabel>

// The quiet mark in the status bar while the class's server cannot be
// reached: the pupil types on, and the results wait to be sent. Hidden
// while the server answers and when the pupil works alone.
class OfflineMark : public QLabel {
  Q_OBJECT
 public:
  explicit OfflineMark(QWidget* parent);

  // Whether the last attempt to reach the server failed, and how many
  // results wait to be sent.
  void Ukaz(bool offline, int cekajici);
};

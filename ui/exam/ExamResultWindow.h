#pragma once
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

#include "core/exam/Opis.h"

class QPushButton;

// What a protocol of a copy test says: the test, the text, the date and the
// counted figures.
struct ProtokolOpisu {
  VysledekOpisu vysledek;
  QString text;  // the text's title or the own file's name
  QDateTime kdy;
};

// The protocol's lines as label and value, in the order shown.
std::vector<std::pair<QString, QString>> RadkyProtokolu(const ProtokolOpisu& p);

// Writes the protocol as a one-page PDF. False, with the reason in Czech in
// `chyba`, when the file could not be written.
bool UlozProtokolPdf(const ProtokolOpisu& p, const QString& soubor, QString& chyba);

// The result of a copy test: the figures, the grade or pass with the
// threshold that decided it, and the protocol saved as a PDF.
class ExamResultWindow : public QDialog {
  Q_OBJECT
 public:
  ExamResultWindow(QWidget* owner, ProtokolOpisu protokol);

  const ProtokolOpisu& Protokol() const { return protokol_; }
  // Asks for the file name and writes the PDF; a failure is shown.
  void UlozitJakoPdf();

  QPushButton* pdfButton = nullptr;
  QPushButton* closeButton = nullptr;

 private:
  ProtokolOpisu protokol_;
};

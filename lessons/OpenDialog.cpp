#include "lessons/OpenDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QLineEdit>

TOpenDialogFile::TOpenDialogFile(QWidget* parent) : QFileDialog(parent, QStringLiteral("Otevrit textovy soubor")) {
  // Qt's own dialog, so that it speaks Czech on any desktop.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::ReadOnly, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  // The pattern is the last bracket of a filter and only the text before it
  // is shown: "*.*" would hide the many files whose names have no dot.
  setOption(QFileDialog::HideNameFilterDetails, true);
  setNameFilters({QStringLiteral("Text (*.txt) (*.txt)"), QString::fromUtf8("Všechny soubory (*.*) (*)")});
  setSizeGripEnabled(true);
}

void TOpenDialogFile::accept() {
  const QStringList files = selectedFiles();
  if (files.size() == 1) {
    const QFileInfo typed(files.constFirst());
    const QString withTxt = files.constFirst() + QStringLiteral(".txt");
    if (!typed.exists() && typed.suffix().isEmpty() && QFileInfo(withTxt).isFile()) selectFile(withTxt);
  }
  QFileDialog::accept();
}

void TOpenDialogFile::done(int result) {
  if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    if (QCompleter* c = edit->completer()) {
      c->popup()->hide();
      completer_ = c;
      edit->setCompleter(nullptr);
    }
  }
  QFileDialog::done(result);
}

void TOpenDialogFile::showEvent(QShowEvent* event) {
  if (completer_) {
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setCompleter(completer_);
    completer_ = nullptr;
  }
  QFileDialog::showEvent(event);
}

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
  setNameFilters({QStringLiteral("Text (*.txt)"), QStringLiteral("Všechny soubory (*.*)")});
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
  // Every line edit of the dialog that completes names gives its completer
  // up until the dialog shows again.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    if (QCompleter* c = edit->completer()) {
      c->popup()->hide();
      completers_.push_back({edit, c});
      edit->setCompleter(nullptr);
    }
  }
  QFileDialog::done(result);
}

void TOpenDialogFile::showEvent(QShowEvent* event) {
  for (auto& [edit, c] : completers_)
    if (edit) edit->setCompleter(c);
  completers_.clear();
  QFileDialog::showEvent(event);
}

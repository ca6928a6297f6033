#include "lessons/OpenDialog.h"

#include "lessons/OpenDialogColumns.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

TOpenDialogFile::TOpenDialogFile(QWidget* parent) : QFileDialog(parent, QString::fromUtf8("Otevřít textový soubor")) {
  // Qt's own dialog, so that it speaks Czech on any desktop.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::ReadOnly, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  setNameFilters({QStringLiteral("Text (*.txt)"), QString::fromUtf8("Všechny soubory (*.*)")});
  setSizeGripEnabled(true);
  setProxyModel(new CzechFileColumns(this));
  setViewMode(QFileDialog::Detail);
  // The folder is read on a thread: the columns fit once it is there.
  if (auto* files = findChild<QFileSystemModel*>())
    connect(
        files, &QFileSystemModel::directoryLoaded, this,
        [this] {
          if (isVisible()) FitColumns();
        },
        Qt::QueuedConnection);
}

void TOpenDialogFile::FitColumns() {
  // Every column as wide as what it shows, the dialog wide enough for all
  // of them and for the places on its left.
  auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  if (!view || !sidebar || !splitter) return;
  QHeaderView* header = view->header();
  int columns = 0;
  for (int c = 0; c < header->count(); ++c) {
    const int need = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), header->sectionSizeHint(c));
    if (header->sectionSize(c) < need) header->resizeSection(c, need);
    columns += header->sectionSize(c);
  }
  const int places = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8;
  const int viewExtra = view->width() - view->viewport()->width() + view->verticalScrollBar()->sizeHint().width();
  const int want = width() - splitter->width() + places + splitter->handleWidth() + columns + viewExtra;
  if (width() < want) resize(want, height());
  QList<int> sizes = splitter->sizes();
  if (sizes.size() == 2 && sizes[0] < places) {
    sizes[1] -= places - sizes[0];
    sizes[0] = places;
    splitter->setSizes(sizes);
  }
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
  FitColumns();
}

#include "ui/lessons/OpenDialog.h"

#include "ui/lessons/OpenDialogColumns.h"

#include "core/drill/Psani.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

TOpenDialogFile::TOpenDialogFile(QWidget* parent) : QFileDialog(parent, QStringLiteral("Otevřít textový soubor")) {
  // Qt's own dialog, so that it speaks Czech on any desktop.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setOption(QFileDialog::ReadOnly, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  // The pattern is the last bracket of a filter and only the text before it
  // is shown: "*.*" would hide the many files whose names have no dot.
  setOption(QFileDialog::HideNameFilterDetails, true);
  setNameFilters({QStringLiteral("Text (*.txt) (*.txt)"), QStringLiteral("Všechny soubory (*.*) (*)")});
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
  // of them and for the places on its left, but never wider than the
  // screen: a file name may be 255 bytes long, and then the name column
  // gives way and long names are shortened in the middle.
  // The dialog's only tree view is its detail view; its splitter holds the
  // places on the left and the file views on the right.
  auto* view = findChild<QTreeView*>();
  auto* splitter = findChild<QSplitter*>();
  auto* sidebar = splitter && splitter->count() == 2 ? qobject_cast<QListView*>(splitter->widget(0)) : nullptr;
  if (!view || !sidebar) return;
  view->setTextElideMode(Qt::ElideMiddle);
  QHeaderView* header = view->header();
  int columns = 0;
  for (int c = 0; c < header->count(); ++c) {
    const int need = std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), header->sectionSizeHint(c));
    if (header->sectionSize(c) < need) header->resizeSection(c, need);
    columns += header->sectionSize(c);
  }
  const int places = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8;
  const int viewExtra = view->width() - view->viewport()->width() + view->verticalScrollBar()->sizeHint().width();
  int want = width() - splitter->width() + places + splitter->handleWidth() + columns + viewExtra;
  const QRect area = screen() ? screen()->availableGeometry() : QRect();
  const int most = area.isValid() ? area.width() - (frameGeometry().width() - width()) : want;
  if (want > most && header->count() > 0) {
    const int names = header->sectionSize(0);
    header->resizeSection(0, std::max(names - (want - most), std::min(names, kLeastNameWidth)));
    want -= names - header->sectionSize(0);
  }
  if (width() < std::min(want, most)) resize(std::min(want, most), height());
  if (width() > most) resize(most, height());
  if (area.isValid() && isVisible() && frameGeometry().right() > area.right())
    move(pos().x() - (frameGeometry().right() - area.right()), pos().y());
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
  FitColumns();
}

void TOpenDialogFile::StartAt(const QString& lastOwnFile) {
  const QFileInfo last(lastOwnFile);
  if (!lastOwnFile.isEmpty() && !JeProcviceni(lastOwnFile) && last.absoluteDir().exists()) {
    setDirectory(last.absolutePath());
    if (last.isFile()) selectFile(last.absoluteFilePath());
    return;
  }
  setDirectory(QDir::homePath());
}

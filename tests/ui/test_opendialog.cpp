#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeView>

#include "ui/lessons/OpenDialog.h"
#include "ui/lessons/OpenDialogColumns.h"

namespace {
void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("nadpis\ntext\n");
}
}  // namespace

// A name typed without an extension opens that file when it exists, and the
// ".txt" file of that name only when it does not.
TEST(OpenDialogTest, AddsTxtOnlyWhenTheTypedNameIsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Touch(dir.filePath(QStringLiteral("cviceni.txt")));
  Touch(dir.filePath(QStringLiteral("poznamky")));
  Touch(dir.filePath(QStringLiteral("poznamky.txt")));
  struct Case {
    const char* typed;
    const char* opened;
  } cases[] = {{"cviceni", "cviceni.txt"}, {"poznamky", "poznamky"}, {"cviceni.txt", "cviceni.txt"}};
  for (const Case& c : cases) {
    TOpenDialogFile dialog(nullptr);
    dialog.setDirectory(dir.path());
    dialog.selectFile(QString::fromUtf8(c.typed));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
    // The same typed as a full path.
    dialog.setResult(QDialog::Rejected);
    dialog.setDirectory(QDir::rootPath());
    dialog.selectFile(dir.filePath(QString::fromUtf8(c.typed)));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    EXPECT_EQ(QDir(dir.path()).relativeFilePath(dialog.selectedFiles().constFirst()), QString::fromUtf8(c.opened))
        << c.typed;
  }
  EXPECT_EQ(TOpenDialogFile(nullptr).windowTitle(), QString::fromUtf8("Otevřít textový soubor"));
}

TEST(OpenDialogTest, CzechFileSizes) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0 bajtů"},   {1, "1 bajt"},        {3, "3 bajty"},   {12, "12 bajtů"},
      {22, "22 bajtů"}, {1023, "1023 bajtů"}, {1536, "1,5 kB"}, {5 << 20, "5,0 MB"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(CzechFileSize(bytes), QString::fromUtf8(text)) << bytes;
}

// Every word the dialog shows is Czech, and no column cuts what it shows.
TEST(OpenDialogTest, ColumnsAreCzechAndWholeAtTheirDefaultSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slozka")));
  Touch(dir.filePath(QStringLiteral("cviceni.txt")));
  Touch(dir.filePath(QStringLiteral("poznamky")));
  TOpenDialogFile dialog(nullptr);
  dialog.setDirectory(dir.path());
  dialog.show();
  auto* view = dialog.findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  // The file model reads the folder on a thread of its own.
  QDeadlineTimer deadline(5000);
  // The text filter shows the folder and the ".txt" file.
  while (view->model()->rowCount(view->rootIndex()) < 2 && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const QAbstractItemModel* m = view->model();
  ASSERT_EQ(m->rowCount(view->rootIndex()), 2);
  QStringList shown;
  for (int c = 0; c < 4; ++c) shown << m->headerData(c, Qt::Horizontal).toString();
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) shown << m->index(r, c, view->rootIndex()).data().toString();
  const QString all = shown.join(QLatin1Char('|'));
  for (const char* english : {"Folder", "File", "byte", "Size", "Type", "Date", "Name", "AM", "PM"})
    EXPECT_FALSE(all.contains(QLatin1String(english))) << english << " in " << all.toStdString();
  EXPECT_TRUE(all.contains(QString::fromUtf8("Složka"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QString::fromUtf8("12 bajtů"))) << all.toStdString();

  QApplication::processEvents();
  for (int c = 0; c < 4; ++c) {
    const int need =
        std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), view->header()->sectionSizeHint(c));
    EXPECT_GE(view->header()->sectionSize(c), need) << "column " << c;
  }
  auto* splitter = dialog.findChild<QSplitter*>();
  ASSERT_NE(splitter, nullptr);
  auto* sidebar = qobject_cast<QListView*>(splitter->widget(0));
  ASSERT_NE(sidebar, nullptr);
  EXPECT_GE(sidebar->viewport()->width(), sidebar->sizeHintForColumn(0));
}

// "All files" lists the many files whose names have no dot, under the label
// the learner knows.
TEST(OpenDialogTest, AllFilesFilterListsFilesWithoutADot) {
  TOpenDialogFile dialog(nullptr);
  QComboBox* typy = nullptr;
  for (QComboBox* c : dialog.findChildren<QComboBox*>())
    if (c->findText(QStringLiteral("Text (*.txt)")) >= 0) typy = c;
  auto* model = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(typy, nullptr);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(typy->count(), 2);
  EXPECT_EQ(typy->itemText(0), QStringLiteral("Text (*.txt)"));
  EXPECT_EQ(typy->itemText(1), QStringLiteral("Všechny soubory (*.*)"));
  EXPECT_EQ(model->nameFilters(), QStringList{QStringLiteral("*.txt")});
  typy->setCurrentIndex(1);  // as the learner picks it
  emit typy->activated(1);
  EXPECT_EQ(model->nameFilters(), QStringList{QStringLiteral("*")});
}

// A folder with a file name of 255 bytes, the longest a name can be: the
// dialog stays on the screen and the other columns stay whole; the name
// column gives way.
TEST(OpenDialogTest, LongestFileNameKeepsTheDialogOnTheScreen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dlouha")));
  const QString dlouha = dir.filePath(QStringLiteral("dlouha"));
  Touch(dlouha + QLatin1Char('/') + QString(251, QLatin1Char('m')) + QStringLiteral(".txt"));
  Touch(dir.filePath(QStringLiteral("kratky.txt")));
  TOpenDialogFile dialog(nullptr);
  dialog.setDirectory(dir.path());
  dialog.show();
  auto* view = dialog.findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(dialog.screen(), nullptr);
  // Visiting the folder, as the learner double-clicks it.
  dialog.setDirectory(dlouha);
  QDeadlineTimer deadline(5000);
  while (view->model()->rowCount(view->rootIndex()) < 1 && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ASSERT_EQ(view->model()->rowCount(view->rootIndex()), 1);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // The name alone is wider than the screen.
  const QRect area = dialog.screen()->availableGeometry();
  ASSERT_GT(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(0), area.width());
  EXPECT_LE(dialog.frameGeometry().width(), area.width());
  EXPECT_TRUE(area.contains(dialog.frameGeometry()))
      << "dialog at " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " size "
      << dialog.frameGeometry().width() << " on a screen of " << area.width();
  for (int c = 1; c < 4; ++c) {
    const int need =
        std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), view->header()->sectionSizeHint(c));
    EXPECT_GE(view->header()->sectionSize(c), need) << "column " << c;
  }
  // The other columns can be seen beside the name.
  EXPECT_LE(view->header()->sectionSize(0) + view->header()->sectionSize(1), view->viewport()->width());
}

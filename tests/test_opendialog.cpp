#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include "lessons/OpenDialog.h"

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
  EXPECT_EQ(TOpenDialogFile(nullptr).windowTitle(), QStringLiteral("Otevrit textovy soubor"));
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

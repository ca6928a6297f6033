#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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

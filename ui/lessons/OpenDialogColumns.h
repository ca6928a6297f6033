#pragma once
#include <QFileInfo>
#include <QIdentityProxyModel>

// The columns of the own-text open dialog in Czech: the toolkit's file model
// names sizes, types and dates in the system's language, which is often
// English, whatever the program's translation says.
class CzechFileColumns : public QIdentityProxyModel {
  Q_OBJECT
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

// The type of a file or folder in Czech, for the type column.
QString CzechFileType(const QFileInfo& info);

// "1 bajt", "3 bajty", "512 bajtů", "1,5 kB", "12,0 MB".
QString CzechFileSize(qint64 bytes);

/*
 * Gives the own-text open dialog Czech column texts. CzechFileColumns catches display-role
 * requests and maps the view index to the source QFileSystemModel. It then formats the size, type
 * and date columns with the two free functions and renames the four headers. Other roles, columns
 * and source models pass through unchanged.
 */
#include "ui/lessons/OpenDialogColumns.h"

#include <QFileSystemModel>
#include <QLocale>

QString CzechFileSize(qint64 bytes) {
  const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
  if (bytes < 1024) {
    // Czech counts one, two to four, and five or more differently.
    const char* word = bytes == 1 ? "bajt" : (bytes >= 2 && bytes <= 4) ? "bajty" : "bajtů";
    return QString::number(bytes) + QLatin1Char(' ') + QString::fromUtf8(word);
  }
  const char* units[] = {"kB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1024;
  int unit = 0;
  // Divides by 1024 until the value is below 1024, stopping at TB so the index stays within units.
  // For example, 1572864 bytes becomes 1536 kB, then 1.5, shown as "1,5 MB".
  while (value >= 1024 && unit < 3) {
    value /= 1024;
    ++unit;
  }
  return cz.toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString CzechFileType(const QFileInfo& info) {
  // A symbolic link whose target is gone.
  if (info.isSymLink() && !info.exists()) return QStringLiteral("Zástupce");
  if (info.isRoot()) return QStringLiteral("Disk");
  if (info.isDir()) return QStringLiteral("Složka");
  if (!info.suffix().isEmpty()) return QStringLiteral("Soubor %1").arg(info.suffix());
  return QStringLiteral("Soubor");
}

QVariant CzechFileColumns::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return QIdentityProxyModel::data(index, role);
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!files) return QIdentityProxyModel::data(index, role);
  const QModelIndex source = mapToSource(index);
  const QFileInfo info = files->fileInfo(source);
  switch (index.column()) {
    // Folders get an empty size cell rather than a byte count.
    case 1: return info.isDir() ? QString() : CzechFileSize(info.size());
    case 2: return CzechFileType(info);
    case 3: return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(info.lastModified(), QLocale::ShortFormat);
    default: return QIdentityProxyModel::data(index, role);
  }
}

QVariant CzechFileColumns::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
    switch (section) {
      case 0: return QStringLiteral("Název");
      case 1: return QStringLiteral("Velikost");
      case 2: return QStringLiteral("Typ");
      case 3: return QStringLiteral("Datum změny");
      default: break;
    }
  }
  return QIdentityProxyModel::headerData(section, orientation, role);
}

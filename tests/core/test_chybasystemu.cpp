#include "core/lessons/TextReader.h"
#include "core/platform/ChybaSystemu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace {

// The reasons the learner meets when a file cannot be read or saved, each
// with a word that must be in its text.
const std::map<int, const char*> kBezne = {
    {ENOENT, "neexistuje"}, {ENOTDIR, "není složka"}, {EACCES, "oprávnění"}, {EPERM, "nepovolil"},
    {EISDIR, "složka"},     {ENOSPC, "místo"},        {EDQUOT, "vyhrazené"}, {EROFS, "jen ke čtení"},
    {EIO, "chybu"},         {ENAMETOOLONG, "dlouh"},  {ELOOP, "odkaz"},      {EMFILE, "příliš mnoho"},
    {EBUSY, "používáno"},   {ETXTBSY, "program"},     {EFBIG, "velký"},      {ENOMEM, "paměti"},
};

TEST(ChybaSystemu, CommonErrorsHaveCzechReasonsOfTheirOwn) {
  // The C library's texts would be English here, as when LANG is unset.
  std::map<QString, int> videno;
  for (const auto& [cislo, slovo] : kBezne) {
    const QString text = PopisChyby(cislo);
    SCOPED_TRACE(std::strerror(cislo));
    EXPECT_TRUE(text.contains(QString::fromUtf8(slovo))) << text.toStdString();
    EXPECT_NE(text, QString::fromLocal8Bit(std::strerror(cislo)));
    EXPECT_FALSE(text.contains(QString::number(cislo))) << "fell back to the number: " << text.toStdString();
    // A phrase to put into a sentence.
    EXPECT_TRUE(text.front().isLower()) << text.toStdString();
    EXPECT_FALSE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
    const auto [kde, nove] = videno.emplace(text, cislo);
    EXPECT_TRUE(nove) << "same text as " << std::strerror(kde->second);
  }
}

TEST(ChybaSystemu, UnknownNumbersKeepTheNumber) {
  for (int cislo : {0, -1, 9999, EHWPOISON}) {
    const QString text = PopisChyby(cislo);
    EXPECT_TRUE(text.contains(QStringLiteral("číslo %1").arg(cislo))) << text.toStdString();
  }
}

TEST(ChybaSystemu, ReadErrorMessageIsCzech) {
  const QString duvod = textreader::Duvod({textreader::Otevreni::ChybaCteni, EIO});
  EXPECT_EQ(duvod, QStringLiteral("Při čtení došlo k chybě: %1.").arg(PopisChyby(EIO)));
  EXPECT_FALSE(duvod.contains(QString::fromLocal8Bit(std::strerror(EIO))));
}

}  // namespace

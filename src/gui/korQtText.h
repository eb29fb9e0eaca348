#pragma once
// Texts between the program's UTF-8 strings and Qt's.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace kor {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

inline QStringList Q(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << Q(text);
  return list;
}

}  // namespace kor

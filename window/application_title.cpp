#include "ui/application_title.h"

#include <algorithm>

namespace rumbalis {

QString ApplicationTitle(const QString& programPath) {
  constexpr qsizetype kMaxTitleLength = 255;
  const qsizetype folderEnd =
      std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
  QString title = programPath.mid(folderEnd + 1);
  title.truncate(title.indexOf(u'.') >= 0 ? title.indexOf(u'.') : title.size());
  title = title.left(1) + title.mid(1).toLower();
  title.truncate(kMaxTitleLength);
  return title;
}

}  // namespace rumbalis

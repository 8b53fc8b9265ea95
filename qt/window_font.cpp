#include "ui/window_font.h"

#include <QFont>
#include <QWidget>

namespace rumbalis {

void UseFontStandIn() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("FreeSans"));
}

void ApplyFontHeights(QWidget& window) {
  QFont windowFont = window.font();
  windowFont.setPixelSize(kWindowFontPixels);
  window.setFont(windowFont);
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->font().bold()) continue;
    QFont boldFont = control->font();
    boldFont.setPixelSize(kBoldFontPixels);
    control->setFont(boldFont);
  }
}

}  // namespace rumbalis

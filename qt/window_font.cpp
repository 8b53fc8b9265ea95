/*
 * Substitutes the layout's font family and sets font heights in pixels, one for the window and one
 * for bold controls.
 */
#include "qt/window_font.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <string_view>

#include "window/form_names.h"

namespace rumbalis {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void UseFontStandIn() {
  QFont::insertSubstitution(FromUtf8(window::kLayoutFontFamily), FromUtf8(window::kFontStandIn));
}

void ApplyFontHeights(QWidget& form) {
  QFont windowFont = form.font();
  windowFont.setPixelSize(window::kWindowFontPixels);
  // Controls that set no size of their own inherit this one.
  form.setFont(windowFont);
  for (QWidget* control : form.findChildren<QWidget*>()) {
    if (!control->font().bold()) continue;
    // Starting from the control's own font keeps its family and style.
    QFont boldFont = control->font();
    boldFont.setPixelSize(window::kBoldFontPixels);
    control->setFont(boldFont);
  }
}

}  // namespace rumbalis

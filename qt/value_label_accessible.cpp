/*
 * A factory registered with Qt's accessibility gives a label named in the value label table an
 * interface that exposes its text, and returns null for other objects so that Qt looks elsewhere.
 * Queries read the label's text afresh, so no copy can go stale. Offsets count UTF-16 units, and
 * places on the screen are worked out from the label's font.
 */
#include "qt/value_label_accessible.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "window/form_names.h"

namespace rumbalis {
namespace {

bool IsValueLabel(const QObject& object) {
  const QByteArray name = object.objectName().toLatin1();
  const std::string_view shown(name.constData(), static_cast<std::size_t>(name.size()));
  return std::find(window::kValueLabelNames.begin(), window::kValueLabelNames.end(), shown) !=
         window::kValueLabelNames.end();
}

QAccessibleInterface* ValueLabelFactory(const QString& className, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (className != QLatin1String("QLabel") || label == nullptr || !IsValueLabel(*label))
    return nullptr;
  return new ValueLabelAccessible(label);
}

}  // namespace

ValueLabelAccessible::ValueLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

void* ValueLabelAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The two bases lie at different addresses, so the pointer is adjusted before it becomes void.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ValueLabelAccessible::Shown() const {
  return static_cast<const QLabel*>(widget())->text();
}

QString ValueLabelAccessible::text(int startOffset, int endOffset) const {
  // The end offset is exclusive: 1 to 3 of "63.4" gives "3.".
  return Shown().mid(startOffset, endOffset - startOffset);
}

int ValueLabelAccessible::characterCount() const {
  return static_cast<int>(Shown().size());
}

void ValueLabelAccessible::selection(int /*selectionIndex*/, int* startOffset,
                                     int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// The label draws its text in one line from its left edge.
QRect ValueLabelAccessible::characterRect(int offset) const {
  const QString shown = Shown();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(widget()->font());
  const QPoint origin = widget()->mapToGlobal(QPoint(0, 0));
  // The left edge is the width of the text before the character; the height is the whole label's.
  return {origin.x() + metrics.horizontalAdvance(shown.left(offset)), origin.y(),
          metrics.horizontalAdvance(shown.at(offset)), widget()->height()};
}

// Takes the first character whose rectangle holds the point, in screen coordinates; -1 means none
// does.
int ValueLabelAccessible::offsetAtPoint(const QPoint& point) const {
  for (int offset = 0; offset < characterCount(); ++offset)
    if (characterRect(offset).contains(point)) return offset;
  return -1;
}

QString ValueLabelAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void ReadValueLabelsAsText() {
  // The static's initializer runs once, so repeated calls install the factory a single time.
  static const bool installed = (QAccessible::installFactory(ValueLabelFactory), true);
  static_cast<void>(installed);
}

}  // namespace rumbalis

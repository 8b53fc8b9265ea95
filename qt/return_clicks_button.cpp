/*
 * An event filter, owned by the button it watches, turns an unmodified Return or Enter press into
 * an animated click.
 */
#include "qt/return_clicks_button.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>

namespace rumbalis {
namespace {

class ReturnClicksButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool return_key = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, which is masked out here; with Shift or Ctrl
    // held the key passes through.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!return_key || modifiers != Qt::NoModifier) return false;
    // Held down, Return clicks once, as Space does.
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->animateClick();
    // Repeats are swallowed too, going no further.
    return true;
  }
};

}  // namespace

void ClickWithReturn(QPushButton& button) {
  button.installEventFilter(new ReturnClicksButton(&button));
}

}  // namespace rumbalis

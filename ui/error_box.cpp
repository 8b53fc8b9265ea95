#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <new>
#include <string>

#include "core/arithmetic/error_message.h"

namespace rumbalis {
namespace {

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return "Memoria insuficiente";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Error desconocido";
  }
}

}  // namespace

void ShowErrorBox(std::exception_ptr error) {
  // A drag or a popup that was under way ends here, as the box takes the input.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();

  const QPointer<QWidget> activeWindow = QApplication::activeWindow();
  const QPointer<QWidget> focused = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromUtf8(WithFullStop(MessageOf(error))), QMessageBox::Ok, activeWindow);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Not every window system gives the activation back: the window and its control take it.
  if (activeWindow) activeWindow->activateWindow();
  if (focused) focused->setFocus(Qt::OtherFocusReason);
}

}  // namespace rumbalis

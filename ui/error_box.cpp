#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <string>

#include "core/error_message.h"

namespace rumbalis {
namespace {

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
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

  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                  QString::fromUtf8(WithFullStop(MessageOf(error))), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace rumbalis

/*
 * Opens the window, clicks its buttons by name, and reads the clipboard and the error box. An
 * error box keeps the click that opened it from returning, so ErrorBoxCloser must exist before the
 * click: its timer fires inside the box's own loop, reads the box and presses OK.
 */
#include "tests/qt/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

bool WindowFixture::OpenWindow() {
  window_ = std::make_unique<TForm1>();
  window_->show();
  window_->activateWindow();
  return QTest::qWaitForWindowActive(window_.get());
}

void WindowFixture::Click(const char* buttonName) {
  QTest::mouseClick(&Find<QPushButton>(buttonName), Qt::LeftButton);
}

QByteArray ClipboardBytes() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data == nullptr ? QByteArray() : data->data(QStringLiteral("text/plain"));
}

ErrorBoxCloser::ErrorBoxCloser() {
  timer_.callOnTimeout([this] { CloseBoxIfOpen(); });
  timer_.start(10);
}

void ErrorBoxCloser::CloseBoxIfOpen() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return;
  shown_ = ShownBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                    box->isModal()};
  // Stopped first, so one closer answers one box and Shown() keeps what that box held.
  timer_.stop();
  box->button(QMessageBox::Ok)->click();
}

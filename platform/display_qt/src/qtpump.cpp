// qtpump.cpp - waiting for Qt input or a deadline, and the Qt clipboard
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

#include "qtparts.h"

namespace display {

WaitResult QtPump::Wait(std::int64_t deadlineMs, InputEvent& out) {
  while (true) {
    if (!queue_.empty()) {
      out = queue_.front();
      queue_.pop_front();
      return WaitResult::Event;
    }
    if (woken_.exchange(false)) return WaitResult::Woken;
    const std::int64_t now = clock_.NowMs();
    if (deadlineMs >= 0 && now >= deadlineMs) {
      QCoreApplication::processEvents();
      if (!queue_.empty()) continue;
      return WaitResult::Deadline;
    }
    // A timer wakes the wait at the deadline; Qt's own events wake it earlier.
    QTimer timer;
    if (deadlineMs >= 0) {
      timer.setSingleShot(true);
      timer.start(int(std::min<std::int64_t>(deadlineMs - now, 1 << 30)));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void QtPump::Wake() {
  woken_ = true;
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

void QtPump::Discard(bool mouse, bool keys) {
  QCoreApplication::processEvents();
  DiscardInput(queue_, mouse, keys);
}

QtClipboard::QtClipboard() {
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [this] { NotifyChanged(); });
}

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboard::Text() const { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace display

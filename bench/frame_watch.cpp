#include "frame_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// On X the frame has been sent, not yet drawn; one round trip to the server waits until it has
// handled everything sent before, the frame included.
void waitForWindowSystem() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    if (xcb_connection_t *connection = x11->connection())
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
}  // namespace

FrameWatch::FrameWatch(const QWidget &window) : m_window(window) { qApp->installEventFilter(this); }

bool FrameWatch::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Paint) {
    ++m_paints;
    return false;
  }
  const bool frameRequest = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
  // Expose reaches the window system's window, update requests the top-level widget.
  if (!frameRequest || (watched != m_window.windowHandle() && watched != &m_window)) return false;

  const int paintsBefore = m_paints;
  watched->event(event);  // the window paints whatever is due and flushes it
  if (m_paints == paintsBefore) return true;
  waitForWindowSystem();
  m_lastFrame = Clock::now();
  ++m_frames;
  if (m_onFrame) m_onFrame();
  return true;
}

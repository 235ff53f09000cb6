#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QWidget;

// Notes each frame of one window the moment it has been painted and handed to the window system:
// the toolkit paints and flushes a window while it handles the window's expose and update
// requests, so the watch lets it handle them, waits until the window system has drawn the frame
// and then looks at the clock.
class FrameWatch : public QObject {
public:
  using Clock = std::chrono::steady_clock;

  explicit FrameWatch(const QWidget &window);

  int frames() const { return m_frames; }
  Clock::time_point lastFrame() const { return m_lastFrame; }
  // Called after every frame.
  void onFrame(std::function<void()> action) { m_onFrame = std::move(action); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  const QWidget &m_window;
  int m_paints = 0;
  int m_frames = 0;
  Clock::time_point m_lastFrame;
  std::function<void()> m_onFrame;
};

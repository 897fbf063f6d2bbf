// A timer with a short tick interval whose ticks are delivered in batches: it wakes once per
// delivery period and then emits Timeout() once for every tick that has fallen due since the
// last batch. A 1 ms timer thus still ticks a thousand times a second, but the program wakes
// only forty times, and everything the ticks change is repainted once per batch.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace orvanta::widgets {

class CoalescedTimer : public QObject {
  Q_OBJECT

public:
  // Milliseconds on a steady clock.
  using Clock = std::function<qint64()>;

  // Forty batches a second: smooth enough for the About window's twinkling dots, and few enough
  // wakeups and repaints to keep the open window near 1 % of one core (bench/about_cpu.sh).
  static constexpr int kDeliveryPeriodMs = 25;
  // After a stall (a suspended process, a blocked event loop) at most this many ticks are
  // caught up on; the rest are dropped.
  static constexpr int kMostTicksPerBatch = 1000;

  explicit CoalescedTimer(QObject* parent, Clock clock = {});

  void SetInterval(int milliseconds);
  int Interval() const { return interval_; }
  void Start();
  void Stop();
  bool IsActive() const { return active_; }

  // Emits Timeout() for each tick due by now; called on each wakeup.
  void DeliverDueTicks();

signals:
  void Timeout();

private:
  Clock clock_;
  QTimer wakeup_;
  int interval_ = 1;
  bool active_ = false;
  qint64 startedAt_ = 0;
  qint64 ticksDelivered_ = 0;
};

}  // namespace orvanta::widgets

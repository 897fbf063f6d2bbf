// A short-interval timer whose ticks are delivered in batches.
#include "orvanta/widgets/coalesced_timer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace orvanta::widgets {

namespace {

CoalescedTimer::Clock SteadyClock() {
  // A std::function must be copyable, so the copies share one running timer.
  auto elapsed = std::make_shared<QElapsedTimer>();
  elapsed->start();
  return [elapsed] { return elapsed->elapsed(); };
}

}  // namespace

CoalescedTimer::CoalescedTimer(QObject* parent, Clock clock)
    : QObject(parent), clock_(clock ? std::move(clock) : SteadyClock()), wakeup_(this) {
  wakeup_.setTimerType(Qt::PreciseTimer);
  connect(&wakeup_, &QTimer::timeout, this, &CoalescedTimer::DeliverDueTicks);
}

void CoalescedTimer::SetInterval(int milliseconds) {
  interval_ = std::max(milliseconds, 1);
  // Ticks are counted in units of the interval, so a running timer starts its count afresh; ticks
  // not yet delivered are lost.
  if (active_) {
    Start();
  }
}

void CoalescedTimer::Start() {
  active_ = true;
  startedAt_ = clock_();
  ticksDelivered_ = 0;
  wakeup_.start(std::max(interval_, kDeliveryPeriodMs));
}

void CoalescedTimer::Stop() {
  active_ = false;
  wakeup_.stop();
}

void CoalescedTimer::DeliverDueTicks() {
  if (!active_) {
    return;
  }
  // Counting from the start keeps the remainder of each division: at an interval of 10, a wakeup
  // at 25 ms delivers 2 ticks and one at 50 ms 5 - 2 = 3.
  const qint64 due = (clock_() - startedAt_) / interval_ - ticksDelivered_;
  if (due > kMostTicksPerBatch) {
    // Dropped ticks count as delivered, or the next wakeup would find them due again: of 1500 due,
    // 500 are skipped here.
    ticksDelivered_ += due - kMostTicksPerBatch;
  }
  const qint64 batch = std::min<qint64>(due, kMostTicksPerBatch);
  for (qint64 i = 0; i < batch && active_; ++i) {
    ++ticksDelivered_;
    emit Timeout();  // a receiver may stop the timer; no further tick of the batch then follows
  }
}

}  // namespace orvanta::widgets

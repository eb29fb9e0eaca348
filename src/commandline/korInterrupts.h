#pragma once
// Ctrl-C and SIGTERM for the command line. Both signals are blocked in every thread (threads
// started later, the client library's among them, inherit the mask, so the library's own
// handlers never see them) and read by a thread of ours, where anything may be done.

#include <signal.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace kor {

class TInterruptWatch {
public:
  // Make it before any other thread starts.
  TInterruptWatch();
  // Stops watching; the signal mask is as it was before.
  ~TInterruptWatch();
  TInterruptWatch(const TInterruptWatch&) = delete;
  TInterruptWatch& operator=(const TInterruptWatch&) = delete;

  // Called on the watch's thread for the first signal. Without one, and at the second signal
  // whatever is set, the program ends at once with ExitCode().
  void SetOnInterrupt(std::function<void()> onInterrupt);
  // 0 until a signal came, then the number of the first.
  int Signal() const { return signal_; }
  // 128 + the signal's number, as a shell reports a program the signal ended.
  int ExitCode() const { return 128 + signal_; }

private:
  void Watch();

  sigset_t previousMask_;
  int signalFd_ = -1;
  int stopFd_ = -1;
  std::atomic<int> signal_{0};
  std::mutex lock_;
  std::function<void()> onInterrupt_;
  std::thread thread_;
};

}  // namespace kor

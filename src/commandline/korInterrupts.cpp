/*
 * Turns SIGINT and SIGTERM into reads on a signalfd served by one watcher thread, so the handler
 * runs as ordinary code under a mutex rather than in signal context. The constructor blocks the
 * signals in the calling thread before any descriptor or thread exists. The watcher polls the
 * signalfd together with an eventfd that the destructor writes to stop it; after that, the earlier
 * mask is restored.
 */
#include "commandline/korInterrupts.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace kor {

namespace {

sigset_t InterruptSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

TInterruptWatch::TInterruptWatch() {
  sigset_t signals = InterruptSignals();
  // The previous mask is saved so that both the failure path and the destructor can restore it.
  pthread_sigmask(SIG_BLOCK, &signals, &previousMask_);
  signalFd_ = signalfd(-1, &signals, SFD_CLOEXEC);
  stopFd_ = eventfd(0, EFD_CLOEXEC);
  if (signalFd_ < 0 || stopFd_ < 0) {
    // errno is captured first, since close and pthread_sigmask may change it.
    std::error_code error(errno, std::system_category());
    if (signalFd_ >= 0) close(signalFd_);
    if (stopFd_ >= 0) close(stopFd_);
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    throw std::system_error(error, "cannot watch for Ctrl-C");
  }
  // The thread starts last, after every field it reads has been set.
  thread_ = std::thread([this] { Watch(); });
}

TInterruptWatch::~TInterruptWatch() {
  std::uint64_t one = 1;
  (void)!write(stopFd_, &one, sizeof one);
  thread_.join();
  close(signalFd_);
  close(stopFd_);
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void TInterruptWatch::SetOnInterrupt(std::function<void()> onInterrupt) {
  std::lock_guard guard(lock_);
  onInterrupt_ = std::move(onInterrupt);
}

void TInterruptWatch::Watch() {
  for (;;) {
    pollfd fds[] = {{signalFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      // An interrupted poll is retried; any other failure ends the watch, and the signals then
      // stay blocked and unread.
      if (errno == EINTR) continue;
      return;
    }
    // A stop request wins over a signal that is pending at the same time.
    if (fds[1].revents) return;
    signalfd_siginfo info;
    if (read(signalFd_, &info, sizeof info) != sizeof info) continue;
    int number = static_cast<int>(info.ssi_signo);
    std::lock_guard guard(lock_);
    // A second signal, or a first one with no handler set, ends the process at once; e.g. a first
    // SIGINT (2) with no handler gives 130.
    if (signal_ != 0 || !onInterrupt_) {
      // Nothing is waited for: what the database has not committed is rolled back by it.
      _exit(128 + (signal_ != 0 ? signal_.load() : number));
    }
    // signal_ is set before the handler runs, so Signal() already reports it to code the handler
    // wakes.
    signal_ = number;
    onInterrupt_();
  }
}

}  // namespace kor

// For tests that put a named pipe where the game expects a file: runs the work and, should it
// still be running after a deadline (blocked opening or reading a pipe that nobody writes to),
// says so and unblocks it by opening the pipes' other ends, so that a fault shows as a failed
// test and never as a suite that hangs.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class FifoWatchdog {
 public:
  explicit FifoWatchdog(std::vector<std::string> fifos,
                        std::chrono::seconds deadline = std::chrono::seconds(10))
      : fifos_(std::move(fifos)), deadline_(deadline) {}

  // Runs `work`; true when it finished before the deadline, false when it had to be unblocked.
  template <typename F>
  bool finishes_in_time(F work) {
    std::atomic<bool> done{false};
    std::atomic<bool> late{false};
    std::thread watcher([&] {
      const auto until = std::chrono::steady_clock::now() + deadline_;
      while (!done && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (done) return;
      late = true;
      // A reader end held open lets a blocked writer through (and keeps it from SIGPIPE); a
      // writer end opened and closed again lets a blocked reader through to the end of file.
      std::vector<int> readers;
      for (const std::string& f : fifos_)
        readers.push_back(::open(f.c_str(), O_RDONLY | O_NONBLOCK));
      while (!done) {
        for (const std::string& f : fifos_) {
          const int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd >= 0) ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      for (int fd : readers) {
        if (fd >= 0) ::close(fd);
      }
    });
    work();
    done = true;
    watcher.join();
    return !late;
  }

 private:
  std::vector<std::string> fifos_;
  std::chrono::seconds deadline_;
};

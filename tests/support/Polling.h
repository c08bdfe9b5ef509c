#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Asks `done` every few milliseconds until it answers true or `timeout` has passed.
// True if it answered true in time. `done` is asked at least once.
inline bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    constexpr std::chrono::milliseconds kInterval{10};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kInterval);
    }
}

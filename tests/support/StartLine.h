// A start line for the thread tests: every thread waits at it until all
// have arrived, so that their first uses of shared state really overlap.
#pragma once

#include <atomic>
#include <thread>

class StartLine {
public:
    explicit StartLine(int count) : m_waiting(count) {}
    void Arrive()
    {
        m_waiting.fetch_sub(1);
        while (m_waiting.load() > 0)
            std::this_thread::yield();
    }

private:
    std::atomic<int> m_waiting;
};

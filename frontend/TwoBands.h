#pragma once
// Work on the rows of a screen-sized picture in two bands at once, the upper one on a thread
// of its own: the same result as one pass, in about half the time on two cores.
#include <system_error>
#include <thread>

namespace zum {

// Calls work(0, rows / 2) and work(rows / 2, rows), at once when a thread can be started.
template <class Work>
void inTwoBands(int rows, const Work& work) {
    const int middle = rows / 2;
    std::thread upper;
    try {
        upper = std::thread([&work, middle] { work(0, middle); });
    } catch (const std::system_error&) {
        work(0, middle);
    }
    work(middle, rows);
    if (upper.joinable()) upper.join();
}

}  // namespace zum

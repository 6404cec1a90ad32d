#pragma once

// What the start-up benchmarks' tools read of a running process.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/types.h>

inline long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The processor time of the whole process, threads that have ended included: a program that does part of
// its start on a thread of its own would otherwise leave that part out. -1 where the clock cannot be read.
inline double CpuMilliseconds(pid_t pid) {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        return -1;
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

#pragma once
// The number of processors the process may actually use, for sizing its thread sets.
//
// The machine's processor count says nothing about what the process is given: a program started
// with an affinity mask (taskset, a batch system) or in a container with a processor quota runs on
// fewer, and more threads than that only wait for each other. The count is the processors in the
// calling thread's affinity mask, lowered to the quota of its control group (cgroup v2 "cpu.max"
// of its group and of every group above it, or cgroup v1's "cpu.cfs_quota_us" over
// "cpu.cfs_period_us"), rounded up; never below 1.

#include <optional>
#include <string_view>

namespace os {

int UsableCpus();

// Processors a "cpu.max" text ("QUOTA PERIOD", QUOTA "max" for none) allows, rounded up; empty
// when it sets no limit or cannot be read.
std::optional<int> CpusOfQuota(std::string_view cpuMax);

}  // namespace os

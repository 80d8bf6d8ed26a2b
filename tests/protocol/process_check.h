// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests look at to see that no engine process is left: the live processes (zombies
// aside, which a container's first process may never collect) of a process group, or with a
// tag among their arguments.
#include <sys/types.h>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace protocol_test {

// The live processes for which `wanted(folder)` holds, `folder` being its /proc/PID/.
inline std::vector<pid_t> LiveProcesses(const std::function<bool(const std::string& folder)>& wanted) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (const dirent* entry = readdir(proc)) {
    const std::string name = entry->d_name;
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string folder = "/proc/" + name + "/";
    std::ifstream stat(folder + "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ...: the command may hold spaces and parentheses.
    const std::size_t close = line.rfind(')');
    char state = 0;
    if (close == std::string::npos || std::sscanf(line.c_str() + close + 1, " %c", &state) != 1) continue;
    if (state != 'Z' && state != 'X' && wanted(folder)) found.push_back(pid_t(std::stol(name)));
  }
  closedir(proc);
  return found;
}

inline std::vector<pid_t> LiveProcessesInGroup(pid_t group) {
  return LiveProcesses([group](const std::string& folder) {
    std::ifstream stat(folder + "stat");
    std::string line;
    std::getline(stat, line);
    long parent = 0, pgrp = 0;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && std::sscanf(line.c_str() + close + 1, " %*c %ld %ld", &parent, &pgrp) == 2 &&
           pgrp == group;
  });
}

// The live processes with `argument` among the arguments of their command line.
inline std::vector<pid_t> LiveProcessesWithArgument(const std::string& argument) {
  return LiveProcesses([&argument](const std::string& folder) {
    std::ifstream cmdline(folder + "cmdline");
    std::string word;
    while (std::getline(cmdline, word, '\0'))
      if (word == argument) return true;
    return false;
  });
}

// Whether `found` comes to list no process within a few seconds: SIGKILL is sent at once, but
// a process it was sent to that is not our child (an engine's own child) may take a moment to
// go, and nobody here waits for it.
inline bool NoneLeft(const std::function<std::vector<pid_t>()>& found) {
  for (int i = 0; i < 500; ++i) {
    if (found().empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}
inline bool GroupGone(pid_t group) {
  return NoneLeft([group] { return LiveProcessesInGroup(group); });
}
inline bool GoneAll(const std::string& argument) {
  return NoneLeft([&argument] { return LiveProcessesWithArgument(argument); });
}

}  // namespace protocol_test

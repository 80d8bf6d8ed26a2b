// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests look at to see that no engine process is left: the live processes (zombies
// aside, which a container's first process may never collect) of a process group.
#include <sys/types.h>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace protocol_test {

inline std::vector<pid_t> LiveProcessesInGroup(pid_t group) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (const dirent* entry = readdir(proc)) {
    const std::string name = entry->d_name;
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat("/proc/" + name + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid pgrp ...: the command may hold spaces and parentheses.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0, pgrp = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %ld %ld", &state, &parent, &pgrp) != 3) continue;
    if (pgrp == group && state != 'Z' && state != 'X') found.push_back(pid_t(std::stol(name)));
  }
  closedir(proc);
  return found;
}

// The live processes with `argument` among the arguments of their command line.
inline std::vector<pid_t> LiveProcessesWithArgument(const std::string& argument) {
  std::vector<pid_t> found;
  DIR* proc = opendir("/proc");
  if (!proc) return found;
  while (const dirent* entry = readdir(proc)) {
    const std::string name = entry->d_name;
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream cmdline("/proc/" + name + "/cmdline");
    std::string word;
    while (std::getline(cmdline, word, '\0'))
      if (word == argument) {
        found.push_back(pid_t(std::stol(name)));
        break;
      }
  }
  closedir(proc);
  return found;
}

// Whether the group has no live process left within a few seconds: SIGKILL is sent at once,
// but a process it was sent to that is not our child (an engine's own child) may take a
// moment to go, and nobody here waits for it.
inline bool GroupGone(pid_t group) {
  for (int i = 0; i < 500; ++i) {
    if (LiveProcessesInGroup(group).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The same for the processes with `argument` on their command line (a zombie has none).
inline bool GoneAll(const std::string& argument) {
  for (int i = 0; i < 500; ++i) {
    if (LiveProcessesWithArgument(argument).empty()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace protocol_test

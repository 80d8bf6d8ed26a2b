// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A slow disk for a probe, preloaded (LD_PRELOAD) into the game and whatever the probe starts
// with it: in kalmex-bubbles every fsync and fdatasync waits KB_SLOW_FSYNC_MS milliseconds (300
// when unset) before doing its work and, with KB_SLOW_FSYNC_LOG set, appends a line to that
// file: the call, whether it came from the main thread (the window thread) or another, and how
// long it took in milliseconds. Other programs sync as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int Slowly(int fd, const char* name) {
  int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, name);
  if (strcmp(program_invocation_short_name, "kalmex-bubbles") != 0) return real(fd);
  const char* delay = getenv("KB_SLOW_FSYNC_MS");
  const long ms = delay ? atol(delay) : 300;
  const double start = NowMs();
  const struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&wait, NULL);
  const int result = real(fd);
  const char* log = getenv("KB_SLOW_FSYNC_LOG");
  if (log) {
    FILE* f = fopen(log, "a");
    if (f) {
      fprintf(f, "%s %s %.1f\n", name, gettid() == getpid() ? "window-thread" : "other-thread", NowMs() - start);
      fclose(f);
    }
  }
  return result;
}

int fsync(int fd) { return Slowly(fd, "fsync"); }
int fdatasync(int fd) { return Slowly(fd, "fdatasync"); }

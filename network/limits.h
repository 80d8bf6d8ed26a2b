// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The numbers of the network game (docs/NETWORK.md). Tests give shorter times; both sides of
// one game must use the same stretching.
#include <chrono>

namespace network {

struct Limits {
  std::chrono::milliseconds aliveEvery{2000};      // an ALIVE when nothing else was sent
  std::chrono::milliseconds silentGone{6000};      // a peer heard nothing from this long is gone
  std::chrono::milliseconds proveWithin{5000};     // a new connection's time to prove its code
  std::chrono::milliseconds connectWithin{5000};   // the guest's time to reach the host and be welcomed
  std::chrono::milliseconds retryEvery{2000};      // a guest that lost the host tries again this often
  std::chrono::milliseconds resumeFor{60000};      // ... for this long
  int linesPerSecond = 40;    // more from a peer in any second is a flood; we send at most half
  int provingAtOnce = 4;      // connections proving their code at once
  int wrongPerAddress = 3;    // wrong proofs from one address, then a new code
  int wrongPerCode = 10;      // wrong proofs in all, then a new code
  int stretchRounds = 100000; // PBKDF2 rounds that make a key of the join code
};

}  // namespace network

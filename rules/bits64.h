// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A set of up to 64 cells in one word, with the operations of Bits256: the cell set of the
// boards of at most 64 cells (7 × 7 and smaller, 8 × 8), on which the search does each set
// operation in one instruction rather than four.
#include <bit>
#include <cstdint>

#include "rules/bits256.h"

namespace rules {

class Bits64 {
 public:
  static constexpr int kBits = 64;

  constexpr Bits64() = default;
  // The first 64 cells of a wider set: all of them on a board that fits.
  static Bits64 Of(const Bits256& wide) { return Bits64(wide.Word(0)); }
  static constexpr Bits64 Single(int bit) { return Bits64(std::uint64_t{1} << bit); }
  // The bits 0 … count - 1.
  static constexpr Bits64 Lowest(int count) { return Bits64(count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1); }

  constexpr bool Test(int bit) const { return (word_ >> bit) & 1; }
  constexpr void Set(int bit) { word_ |= std::uint64_t{1} << bit; }
  constexpr void Reset(int bit) { word_ &= ~(std::uint64_t{1} << bit); }
  constexpr bool Any() const { return word_ != 0; }
  constexpr bool None() const { return word_ == 0; }
  constexpr int Count() const {
#ifdef __POPCNT__
    return std::popcount(word_);
#else
    // In place, as Bits256 counts (no library call for each count).
    std::uint64_t w = word_ - ((word_ >> 1) & 0x5555555555555555u);
    w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return int((w * 0x0101010101010101u) >> 56);
#endif
  }
  // The lowest set bit; the set must not be empty.
  constexpr int First() const { return std::countr_zero(word_); }

  // Calls f(bit) for every set bit, lowest first.
  template <typename F>
  constexpr void ForEach(F&& f) const {
    for (std::uint64_t w = word_; w; w &= w - 1) f(std::countr_zero(w));
  }

  // Shifts by n from 1 to 63; bits shifted out are lost.
  constexpr Bits64 operator<<(int n) const { return Bits64(word_ << n); }
  constexpr Bits64 operator>>(int n) const { return Bits64(word_ >> n); }

  constexpr Bits64 operator&(Bits64 o) const { return Bits64(word_ & o.word_); }
  constexpr Bits64 operator|(Bits64 o) const { return Bits64(word_ | o.word_); }
  constexpr Bits64 operator^(Bits64 o) const { return Bits64(word_ ^ o.word_); }
  // The bits of this set that are not in o.
  constexpr Bits64 Without(Bits64 o) const { return Bits64(word_ & ~o.word_); }
  constexpr Bits64& operator&=(Bits64 o) { return *this = *this & o; }
  constexpr Bits64& operator|=(Bits64 o) { return *this = *this | o; }
  constexpr Bits64& operator^=(Bits64 o) { return *this = *this ^ o; }
  constexpr bool operator==(const Bits64&) const = default;

  constexpr std::uint64_t Word(int) const { return word_; }

 private:
  constexpr explicit Bits64(std::uint64_t w) : word_(w) {}
  std::uint64_t word_ = 0;
};

}  // namespace rules

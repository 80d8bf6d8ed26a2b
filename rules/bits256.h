// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A set of up to 256 cells as four 64-bit words: bit i of the set is bit i % 64 of word
// i / 64. Shifts move every cell by the same number of bits, as moving a whole board by a
// column or a row does.
#include <array>
#include <bit>
#include <cstdint>

namespace rules {

class Bits256 {
 public:
  static constexpr int kBits = 256;

  constexpr Bits256() = default;
  // The same set: lets code written for any cell set type take a Bits256 as it is.
  static constexpr Bits256 Of(const Bits256& b) { return b; }
  static constexpr Bits256 Single(int bit) {
    Bits256 b;
    b.words_[std::size_t(bit >> 6)] = std::uint64_t{1} << (bit & 63);
    return b;
  }
  // The bits 0 … count - 1.
  static constexpr Bits256 Lowest(int count) {
    Bits256 b;
    for (int i = 0; i < 4; ++i) {
      const int inWord = count - 64 * i;
      b.words_[std::size_t(i)] = inWord >= 64 ? ~std::uint64_t{0} : inWord <= 0 ? 0 : (std::uint64_t{1} << inWord) - 1;
    }
    return b;
  }

  constexpr bool Test(int bit) const { return (words_[std::size_t(bit >> 6)] >> (bit & 63)) & 1; }
  constexpr void Set(int bit) { words_[std::size_t(bit >> 6)] |= std::uint64_t{1} << (bit & 63); }
  constexpr void Reset(int bit) { words_[std::size_t(bit >> 6)] &= ~(std::uint64_t{1} << (bit & 63)); }
  constexpr bool Any() const { return (words_[0] | words_[1] | words_[2] | words_[3]) != 0; }
  constexpr bool None() const { return !Any(); }
  constexpr int Count() const {
#ifdef __POPCNT__
    return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]) + std::popcount(words_[3]);
#else
    // The x86-64 baseline has no population-count instruction, and std::popcount becomes a
    // library call for each word. Counted here in place: each word's bits summed per byte
    // (at most 8), the four words' byte counts added (at most 32, still a byte), the bytes
    // paired into 16-bit sums (the whole count, up to 256, fits), and those summed by one
    // multiplication.
    std::uint64_t bytes = 0;
    for (std::uint64_t w : words_) {
      w -= (w >> 1) & 0x5555555555555555u;
      w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
      bytes += (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    }
    const std::uint64_t pairs = (bytes & 0x00ff00ff00ff00ffu) + ((bytes >> 8) & 0x00ff00ff00ff00ffu);
    return int((pairs * 0x0001000100010001u) >> 48);
#endif
  }
  // The lowest set bit; the set must not be empty.
  constexpr int First() const {
    for (int i = 0;; ++i)
      if (words_[std::size_t(i)]) return 64 * i + std::countr_zero(words_[std::size_t(i)]);
  }

  // Calls f(bit) for every set bit, lowest first.
  template <typename F>
  constexpr void ForEach(F&& f) const {
    for (int i = 0; i < 4; ++i)
      for (std::uint64_t w = words_[std::size_t(i)]; w; w &= w - 1) f(64 * i + std::countr_zero(w));
  }

  // Shifts towards higher bits (n from 1 to 63); bits shifted past 255 are lost. Written out
  // word by word: the search shifts whole boards at every position it looks at.
  constexpr Bits256 operator<<(int n) const {
    Bits256 r;
    r.words_[0] = words_[0] << n;
    r.words_[1] = (words_[1] << n) | (words_[0] >> (64 - n));
    r.words_[2] = (words_[2] << n) | (words_[1] >> (64 - n));
    r.words_[3] = (words_[3] << n) | (words_[2] >> (64 - n));
    return r;
  }
  // Shifts towards lower bits (n from 1 to 63).
  constexpr Bits256 operator>>(int n) const {
    Bits256 r;
    r.words_[0] = (words_[0] >> n) | (words_[1] << (64 - n));
    r.words_[1] = (words_[1] >> n) | (words_[2] << (64 - n));
    r.words_[2] = (words_[2] >> n) | (words_[3] << (64 - n));
    r.words_[3] = words_[3] >> n;
    return r;
  }

  constexpr Bits256 operator&(const Bits256& o) const { return Combine(o, [](auto a, auto b) { return a & b; }); }
  constexpr Bits256 operator|(const Bits256& o) const { return Combine(o, [](auto a, auto b) { return a | b; }); }
  constexpr Bits256 operator^(const Bits256& o) const { return Combine(o, [](auto a, auto b) { return a ^ b; }); }
  // The bits of this set that are not in o.
  constexpr Bits256 Without(const Bits256& o) const { return Combine(o, [](auto a, auto b) { return a & ~b; }); }
  constexpr Bits256& operator&=(const Bits256& o) { return *this = *this & o; }
  constexpr Bits256& operator|=(const Bits256& o) { return *this = *this | o; }
  constexpr Bits256& operator^=(const Bits256& o) { return *this = *this ^ o; }
  constexpr bool operator==(const Bits256&) const = default;

  constexpr std::uint64_t Word(int i) const { return words_[std::size_t(i)]; }

 private:
  template <typename Op>
  constexpr Bits256 Combine(const Bits256& o, Op op) const {
    Bits256 r;
    for (std::size_t i = 0; i < 4; ++i) r.words_[i] = op(words_[i], o.words_[i]);
    return r;
  }
  std::array<std::uint64_t, 4> words_{};
};

}  // namespace rules

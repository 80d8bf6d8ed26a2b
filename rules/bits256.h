// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A set of up to 256 cells as four 64-bit words: bit i of the set is bit i % 64 of word
// i / 64. Shifts move every cell by the same number of bits, as moving a whole board by a
// column or a row does.
#include <bit>
#include <cstdint>

namespace rules {

class Bits256 {
 public:
  static constexpr int kBits = 256;

  constexpr Bits256() = default;
  // The same set: lets code written for any cell set type take a Bits256 as it is.
  static Bits256 Of(const Bits256& b) { return b; }
  static Bits256 Single(int bit) {
    Bits256 b;
    b.words_[bit >> 6] = std::uint64_t{1} << (bit & 63);
    return b;
  }
  // The bits 0 … count - 1.
  static Bits256 Lowest(int count) {
    Bits256 b;
    for (int i = 0; i < 4; ++i) {
      const int inWord = count - 64 * i;
      b.words_[i] = inWord >= 64 ? ~std::uint64_t{0} : inWord <= 0 ? 0 : (std::uint64_t{1} << inWord) - 1;
    }
    return b;
  }

  bool Test(int bit) const { return (words_[bit >> 6] >> (bit & 63)) & 1; }
  void Set(int bit) { words_[bit >> 6] |= std::uint64_t{1} << (bit & 63); }
  void Reset(int bit) { words_[bit >> 6] &= ~(std::uint64_t{1} << (bit & 63)); }
  bool Any() const { return (words_[0] | words_[1] | words_[2] | words_[3]) != 0; }
  bool None() const { return !Any(); }
  int Count() const {
#ifdef __POPCNT__
    return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]) + std::popcount(words_[3]);
#else
    // The x86-64 baseline has no population-count instruction, and std::popcount becomes a
    // library call for each word. Counted here in place: each word's bits summed per byte
    // (at most 8), the four words' byte counts added (at most 32, still a byte), the bytes
    // paired into 16-bit sums (the whole count, up to 256, fits), and those summed by one
    // multiplication.
    Words w = words_;
    w -= (w >> 1) & 0x5555555555555555u;
    w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
    w = (w + (w >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    const std::uint64_t bytes = w[0] + w[1] + w[2] + w[3];
    const std::uint64_t pairs = (bytes & 0x00ff00ff00ff00ffu) + ((bytes >> 8) & 0x00ff00ff00ff00ffu);
    return int((pairs * 0x0001000100010001u) >> 48);
#endif
  }
  // The lowest set bit; the set must not be empty.
  int First() const {
    for (int i = 0;; ++i)
      if (words_[i]) return 64 * i + std::countr_zero(std::uint64_t(words_[i]));
  }

  // Calls f(bit) for every set bit, lowest first.
  template <typename F>
  void ForEach(F&& f) const {
    for (int i = 0; i < 4; ++i)
      for (std::uint64_t w = words_[i]; w; w &= w - 1) f(64 * i + std::countr_zero(w));
  }

  // Shifts towards higher bits (n from 1 to 63); bits shifted past 255 are lost. Each word
  // shifted, and the bits that leave it brought into the next: the words moved up by one as a
  // whole, so that every step stays in vector registers.
  Bits256 operator<<(int n) const {
    const Words up = __builtin_shufflevector(words_, Words{}, 4, 0, 1, 2);
    return Bits256((words_ << n) | (up >> (64 - n)));
  }
  // Shifts towards lower bits (n from 1 to 63).
  Bits256 operator>>(int n) const {
    const Words down = __builtin_shufflevector(words_, Words{}, 1, 2, 3, 4);
    return Bits256((words_ >> n) | (down << (64 - n)));
  }

  Bits256 operator&(const Bits256& o) const { return Bits256(words_ & o.words_); }
  Bits256 operator|(const Bits256& o) const { return Bits256(words_ | o.words_); }
  Bits256 operator^(const Bits256& o) const { return Bits256(words_ ^ o.words_); }
  // The bits of this set that are not in o.
  Bits256 Without(const Bits256& o) const { return Bits256(words_ & ~o.words_); }
  Bits256& operator&=(const Bits256& o) { return *this = *this & o; }
  Bits256& operator|=(const Bits256& o) { return *this = *this | o; }
  Bits256& operator^=(const Bits256& o) { return *this = *this ^ o; }
  bool operator==(const Bits256& o) const {
    const Words differ = words_ ^ o.words_;
    return (differ[0] | differ[1] | differ[2] | differ[3]) == 0;
  }

  std::uint64_t Word(int i) const { return words_[i]; }

 private:
  // Four 64-bit words as one vector of the compiler's (GCC and Clang both have them): each
  // operation on the set is written once for all four words, and the compiler keeps them in
  // whatever vector registers the machine has, two SSE registers on the x86-64 baseline.
  // Written word by word instead, the compiler joined some operations into vector registers and
  // left the shifts in general ones, and each value passed through memory between the two.
  using Words = std::uint64_t __attribute__((vector_size(32)));

  explicit Bits256(const Words& w) : words_(w) {}
  Words words_{};
};

}  // namespace rules

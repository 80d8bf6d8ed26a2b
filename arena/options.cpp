// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/options.h"

#include <charconv>
#include <map>
#include <thread>

namespace arena {

const char* const kUsage =
    "usage: kb-arena --a LEVEL --b LEVEL [--games N] [--size CxR] [--seed S] [--move-ms MS] [--jobs J]\n"
    "  LEVEL: easy, normal, hard or expert\n"
    "  --games N    games to play, an even number: each opening once with A as Blue, once as Green (200)\n"
    "  --size CxR   board of C columns (3-19) and R rows (3-12) (7x7)\n"
    "  --seed S     seed of the openings and the levels' draws (1)\n"
    "  --move-ms MS Expert's time per move in milliseconds, Hard a fifth of it (1000)\n"
    "  --jobs J     games played at once (all cores)\n";

namespace {

// A whole decimal number within [low, high].
std::optional<long long> Number(const std::string& text, long long low, long long high) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

std::variant<MatchSettings, std::string> ParseArguments(int argc, const char* const* argv) {
  std::map<std::string, std::string> given;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name != "--a" && name != "--b" && name != "--games" && name != "--size" && name != "--seed" &&
        name != "--move-ms" && name != "--jobs")
      return "unknown option '" + name + "'";
    if (i + 1 >= argc) return "option " + name + " needs a value";
    if (!given.emplace(name, argv[i + 1]).second) return "option " + name + " given twice";
  }
  if (!given.count("--a") || !given.count("--b")) return std::string("both --a and --b are needed");

  const auto games = Number(given.count("--games") ? given["--games"] : "200", 2, 1000000);
  if (!games || *games % 2 != 0) return "--games wants an even number from 2 up, not '" + given["--games"] + "'";
  const std::string size = given.count("--size") ? given["--size"] : "7x7";
  const auto x = size.find('x');
  const auto columns = Number(size.substr(0, x), 3, 19);
  const auto rows = x == std::string::npos ? std::nullopt : Number(size.substr(x + 1), 3, 12);
  if (!columns || !rows) return "--size wants CxR with 3 to 19 columns and 3 to 12 rows, not '" + size + "'";
  const auto seed = Number(given.count("--seed") ? given["--seed"] : "1", 0, 0xFFFFFFFFLL);
  if (!seed) return "--seed wants a number from 0 to 4294967295, not '" + given["--seed"] + "'";
  const auto moveMs = Number(given.count("--move-ms") ? given["--move-ms"] : "0", 0, 3600000);
  if (!moveMs || (given.count("--move-ms") && *moveMs == 0))
    return "--move-ms wants a number of milliseconds from 1 up, not '" + given["--move-ms"] + "'";
  const long long cores = std::max(1u, std::thread::hardware_concurrency());
  const auto jobs = Number(given.count("--jobs") ? given["--jobs"] : std::to_string(cores), 1, 1024);
  if (!jobs) return "--jobs wants a number from 1 to 1024, not '" + given["--jobs"] + "'";

  const auto a = PlayerSpec::Parse(given["--a"], int(*moveMs));
  if (!a) return "--a: unknown level '" + given["--a"] + "' (easy, normal, hard or expert)";
  const auto b = PlayerSpec::Parse(given["--b"], int(*moveMs));
  if (!b) return "--b: unknown level '" + given["--b"] + "' (easy, normal, hard or expert)";
  return MatchSettings{*a, *b, int(*games), int(*columns), int(*rows), std::uint32_t(*seed), int(*jobs)};
}

}  // namespace arena

// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/options.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "protocol/messages.h"

namespace arena {

// The defaults in parentheses match those passed to Value in ParseArguments.
const char* const kUsage =
    "usage: kb-arena --a LEVEL --b LEVEL [--games N] [--size CxR] [--seed S] [--move-ms MS] [--jobs J]\n"
    "                [--margin-ms MS] [--level-seed S] [--engine-log FILE] [--records DIR]\n"
    "  LEVEL: easy, normal, hard or expert; mcts, the Monte Carlo tree search, thinking --move-ms,\n"
    "         or mcts:N, N rounds a move whatever the time; or engine:COMMAND, an engine program\n"
    "         speaking the engine protocol, then its arguments, separated by spaces\n"
    "  --games N    games to play, an even number: each opening once with A as Blue, once as Green (200)\n"
    "  --size CxR   board of C columns (3-19) and R rows (3-12) (7x7)\n"
    "  --seed S     seed of the openings and the levels' draws (1)\n"
    "  --move-ms MS Expert's, mcts's and an engine's time per move in milliseconds, Hard a fifth of it (1000)\n"
    "  --jobs J     games played at once (all cores)\n"
    "  --margin-ms MS   time an engine may take beyond --move-ms before it forfeits (500)\n"
    "  --level-seed S   the levels start every game's draws from S, as kb-engine --seed S does\n"
    "  --engine-log FILE  write every line exchanged with the engines to FILE\n"
    "  --records DIR  write every game into the folder DIR as a record file (game-0001.kbrec, ...)\n";

namespace {

using Given = std::map<std::string, std::string>;

// Every option takes a value: ParseArguments reads the command line as name and value pairs.
const std::set<std::string> kOptions{"--a",       "--b",         "--games",        "--size",      "--seed", "--move-ms",
                                     "--jobs",    "--margin-ms", "--level-seed",   "--engine-log", "--records"};

// Gives nothing for text protocol::ParseNumber rejects or for a number outside low to high.
std::optional<long long> Number(const std::string& text, long long low, long long high) {
  return protocol::ParseNumber(text, low, high);
}

std::string Value(const Given& given, const std::string& name, const std::string& otherwise) {
  const auto it = given.find(name);
  return it == given.end() ? otherwise : it->second;
}

// Every line exchanged with the engines, to a file, from all threads.
std::function<void(int, char, std::string_view)> EngineLog(const std::string& path) {
  // Copies of the returned function share one Log through the shared_ptr, and the file stays open
  // while any copy lives. The mutex keeps lines from different threads from interleaving.
  struct Log {
    std::mutex lock;
    std::ofstream file;
  };
  auto log = std::make_shared<Log>();
  log->file.open(path);
  // An empty function tells ParseEngineTerms that the file could not be opened.
  if (!log->file) return nullptr;
  return [log](int pid, char direction, std::string_view line) {
    const std::lock_guard<std::mutex> guard(log->lock);
    log->file << pid << ' ' << direction << ' ' << line << std::endl;
  };
}

// The engines' terms, or why they are wrong.
std::variant<EngineTerms, std::string> ParseEngineTerms(const Given& given, long long moveMs) {
  EngineTerms terms;
  // Without --move-ms the engines keep EngineTerms' own 1000 ms.
  if (moveMs > 0) terms.moveMs = int(moveMs);
  const auto margin = Number(Value(given, "--margin-ms", "500"), 0, 3600000);
  if (!margin)
    return "--margin-ms wants a number of milliseconds from 0 up, not '" + Value(given, "--margin-ms", "") + "'";
  terms.marginMs = int(*margin);
  if (given.count("--engine-log")) {
    terms.log = EngineLog(given.at("--engine-log"));
    if (!terms.log) return "--engine-log: cannot write '" + given.at("--engine-log") + "'";
  }
  return terms;
}

std::variant<PlayerSpec, std::string> ParsePlayer(const Given& given, const std::string& side, long long moveMs,
                                                  const EngineTerms& terms) {
  // at() cannot fail here, because ParseArguments checks first that --a and --b are present.
  const std::string text = given.at(side);
  if (auto player = PlayerSpec::Parse(text, int(moveMs), terms)) return *player;
  // PlayerSpec::Parse also gives nothing for "engine:" with an empty command, so this separates
  // that case from an unknown level.
  if (text.rfind("engine:", 0) == 0) return side + ": 'engine:' wants the engine's command after it";
  return side + ": unknown level '" + text + "' (easy, normal, hard, expert, mcts, mcts:N or engine:COMMAND)";
}

}  // namespace

std::variant<MatchSettings, std::string> ParseArguments(int argc, const char* const* argv) {
  Given given;
  // Names sit at odd indices and values at the next one, so a value that starts with "--" is still
  // taken as a value.
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (!kOptions.count(name)) return "unknown option '" + name + "'";
    if (i + 1 >= argc) return "option " + name + " needs a value";
    // emplace keeps the first value and reports false for a name already present.
    if (!given.emplace(name, argv[i + 1]).second) return "option " + name + " given twice";
  }
  if (!given.count("--a") || !given.count("--b")) return std::string("both --a and --b are needed");

  const auto games = Number(Value(given, "--games", "200"), 2, 1000000);
  // given["--games"] inserts an empty entry when absent, but the default "200" always passes, so
  // the message only ever shows a given value.
  if (!games || *games % 2 != 0) return "--games wants an even number from 2 up, not '" + given["--games"] + "'";
  const std::string size = Value(given, "--size", "7x7");
  const auto x = size.find('x');
  const auto columns = Number(size.substr(0, x), 3, 19);
  // Without an 'x' the whole text goes to columns and rows stays empty, so "7" is rejected. "9x5"
  // gives 9 columns and 5 rows.
  const auto rows = x == std::string::npos ? std::nullopt : Number(size.substr(x + 1), 3, 12);
  if (!columns || !rows) return "--size wants CxR with 3 to 19 columns and 3 to 12 rows, not '" + size + "'";
  const auto seed = Number(Value(given, "--seed", "1"), 0, 0xFFFFFFFFLL);
  if (!seed) return "--seed wants a number from 0 to 4294967295, not '" + given["--seed"] + "'";
  std::optional<std::uint32_t> levelSeed;
  if (given.count("--level-seed")) {
    const auto s = Number(given["--level-seed"], 0, 0xFFFFFFFFLL);
    if (!s) return "--level-seed wants a number from 0 to 4294967295, not '" + given["--level-seed"] + "'";
    levelSeed = std::uint32_t(*s);
  }
  const auto moveMs = Number(Value(given, "--move-ms", "0"), 0, 3600000);
  // 0 stands for "not given", so an explicit 0 is rejected rather than taken as the default.
  if (!moveMs || (given.count("--move-ms") && *moveMs == 0))
    return "--move-ms wants a number of milliseconds from 1 up, not '" + given["--move-ms"] + "'";
  // hardware_concurrency may report 0 when it cannot tell, hence at least one job.
  const long long cores = std::max(1u, std::thread::hardware_concurrency());
  const auto jobs = Number(Value(given, "--jobs", std::to_string(cores)), 1, 1024);
  if (!jobs) return "--jobs wants a number from 1 to 1024, not '" + given["--jobs"] + "'";

  // The terms are parsed before the players because engine players' factories capture them.
  const auto terms = ParseEngineTerms(given, *moveMs);
  if (const auto* error = std::get_if<std::string>(&terms)) return *error;
  const auto a = ParsePlayer(given, "--a", *moveMs, std::get<EngineTerms>(terms));
  if (const auto* error = std::get_if<std::string>(&a)) return *error;
  const auto b = ParsePlayer(given, "--b", *moveMs, std::get<EngineTerms>(terms));
  if (const auto* error = std::get_if<std::string>(&b)) return *error;
  // The initializer follows MatchSettings' field order; recordsFolder starts empty and is set
  // below.
  MatchSettings settings{std::get<PlayerSpec>(a), std::get<PlayerSpec>(b), int(*games), int(*columns), int(*rows),
                         std::uint32_t(*seed),   int(*jobs),             int(*moveMs), levelSeed,
                         {}};
  if (given.count("--records")) {
    settings.recordsFolder = given["--records"];
    std::error_code error;
    // The error_code overload does not throw. Success is judged by is_directory afterwards, which
    // also accepts a folder that already existed.
    std::filesystem::create_directories(settings.recordsFolder, error);
    if (!std::filesystem::is_directory(settings.recordsFolder))
      return "--records: cannot make the folder '" + settings.recordsFolder + "'";
  }
  return settings;
}

}  // namespace arena

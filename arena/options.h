// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arena's command line.
#include <optional>
#include <string>
#include <variant>

#include "arena/match.h"

namespace arena {

// The match the command line asks for, or why it is wrong.
std::variant<MatchSettings, std::string> ParseArguments(int argc, const char* const* argv);

extern const char* const kUsage;

}  // namespace arena

// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sampled positions as CSV, so that a fit can be made again, with other features too, without
// playing the games again: a header line, then one line per position with its game, the
// position as the engine protocol writes it (without the word "position"), its label, and the
// values of the features (for reading by people and other programs; they are worked out
// afresh when the file is read).
#include <istream>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/tuning/sampled_games.h"

namespace tuning {

void WriteSamples(std::ostream& out, const std::vector<Sample>& samples);
// The samples of a file written by WriteSamples, or what is wrong with it (with its line).
std::variant<std::vector<Sample>, std::string> ReadSamples(std::istream& in);

}  // namespace tuning

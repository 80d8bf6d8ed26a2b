// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/accessibility/board_texts.h"

#include "rules/notation.h"

namespace forms {

namespace {
// Cell names follow the board's own notation, converted for Qt text.
QString Named(rules::Cell cell, const rules::BoardShape& shape) {
  return QString::fromStdString(rules::CellName(cell, shape));
}
}  // namespace

// Any player other than Blue is named Green.
QString BoardTexts::PlayerName(rules::Player player) { return player == rules::kBlue ? tr("Blue") : tr("Green"); }

QString BoardTexts::Cell(std::uint8_t owner, Target target, std::optional<int> turns) {
  // Any owner other than Blue or Green, kNoOwner included, reads as "empty".
  QString text = owner == rules::kBlue ? tr("Blue bubble") : owner == rules::kGreen ? tr("Green bubble") : tr("empty");
  if (target == Target::Clone) text += tr(", clone target");
  if (target == Target::Jump) text += tr(", jump target");
  // A count of 0 is still written when a target and a count are both given.
  if (target != Target::None && turns) text += tr(", turns %1").arg(*turns);
  return text;
}

QString BoardTexts::Preview(const QString& cell, Target target, int turns) {
  // Any target other than Jump takes the clone sentence; ShowPreview calls this only for Clone or
  // Jump.
  return (target == Target::Jump ? tr("%1: jump, turns %2") : tr("%1: clone, turns %2")).arg(cell).arg(turns);
}

QString BoardTexts::Board(int columns, int rows, std::optional<rules::Player> toMove, int blue, int green) {
  // Board(7, 7, Blue, 2, 2) gives "Board 7 by 7. Blue to move. Blue 2, Green 2."
  const QString state = toMove ? ToMove(*toMove) : tr("Game over.");
  return tr("Board %1 by %2.").arg(columns).arg(rows) + ' ' + state + ' ' + Counts(blue, green);
}

QString BoardTexts::BoardHelp() {
  return tr("The arrow keys move over the cells; Space or Return selects a bubble and then moves it.");
}

QString BoardTexts::Move(rules::Player mover, rules::Move move, const rules::BoardShape& shape, int turned) {
  const QString to = Named(shape.To(move), shape);
  // A jump names both of its cells, while a clone names only its target.
  QString text = move.jump ? tr("%1 jumps from %2 to %3").arg(PlayerName(mover), Named(shape.From(move), shape), to)
                           : tr("%1 clones to %2").arg(PlayerName(mover), to);
  // Czech counts one, two to four, and five or more bubbles with three endings.
  if (turned == 1) text += tr(" and turns 1 bubble");
  else if (turned >= 2 && turned <= 4) text += tr(" and turns %1 bubbles", "two to four").arg(turned);
  else if (turned >= 5) text += tr(" and turns %1 bubbles", "five or more").arg(turned);
  // A turn count of 0 adds nothing ("Blue clones to c3."). Every variant ends here with one full
  // stop, so Refresh can add the counts after a space.
  return text + '.';
}

QString BoardTexts::Counts(int blue, int green) {
  return tr("%1 %2, %3 %4.").arg(PlayerName(rules::kBlue)).arg(blue).arg(PlayerName(rules::kGreen)).arg(green);
}

QString BoardTexts::ToMove(rules::Player player) { return tr("%1 to move.").arg(PlayerName(player)); }

QString BoardTexts::Result(int blue, int green) {
  // The winner's count always comes first, whichever side wins, by taking the max and the min.
  if (blue == green) return tr("Game over: a draw, %1 to %2.").arg(blue).arg(green);
  const rules::Player winner = blue > green ? rules::kBlue : rules::kGreen;
  return tr("Game over: %1 wins, %2 to %3.").arg(PlayerName(winner)).arg(std::max(blue, green)).arg(std::min(blue, green));
}

QString BoardTexts::Hint(rules::Move move, const rules::BoardShape& shape) {
  const QString from = Named(shape.From(move), shape), to = Named(shape.To(move), shape);
  // A hint names both cells, whether it is a clone or a jump.
  return (move.jump ? tr("Hint: jump from %1 to %2.") : tr("Hint: clone from %1 to %2.")).arg(from, to);
}

QString BoardTexts::Selected(const QString& cell) { return tr("%1 selected.").arg(cell); }
QString BoardTexts::Deselected() { return tr("Selection cancelled."); }
QString BoardTexts::OutOfReach() { return tr("That cell is out of reach."); }
QString BoardTexts::NotMovable() { return tr("Choose one of your bubbles that can move."); }
QString BoardTexts::NothingPlayed() { return tr("No move has been played yet."); }

}  // namespace forms

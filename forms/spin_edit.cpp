// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/spin_edit.h"

#include <algorithm>

namespace forms {

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent) {
  setRange(minimum, maximum);
  // setRange comes first so that the starting value is clamped to the given range rather than to
  // the spin box's default one.
  setValue(value);
}

int SpinEdit::Value() const { return valueFromText(text()); }

// Any string of digits and plus or minus signs is Acceptable, even an empty one or "5-+"; other
// characters are refused, and no text is ever Intermediate.
QValidator::State SpinEdit::validate(QString& input, int&) const {
  const bool digitsAndSigns = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
  });
  return digitsAndSigns ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& text) const {
  bool isInteger = false;
  const int typed = text.toInt(&isInteger);
  // With range 3..9: "42" gives 9, "+5" gives 5, and "" or "5-" (no integer) give 3.
  return std::clamp(isInteger ? typed : minimum(), minimum(), maximum());
}

}  // namespace forms

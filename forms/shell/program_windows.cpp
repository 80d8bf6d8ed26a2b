// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/program_windows.h"

#include <utility>

#include "forms/about_box.h"
#include "forms/game_over_window.h"
#include "forms/high_score_window.h"
#include "forms/language_chooser.h"
#include "forms/new_game_dialog.h"
#include "forms/rules_window.h"
#include "forms/shell/secondary_windows.h"
#include "forms/turn_indicator_window.h"

namespace forms {

ProgramWindows::ProgramWindows(Dialogs& dialogs) {
  // The chooser comes before the main window, which it opens or closes once the user answers.
  form6_ = std::make_unique<TForm6>([this] { ShowGame(); }, [this] { form1_->close(); });
  form1_ = std::make_unique<TForm1>(*form6_, *this, dialogs);
  // The game runs behind the chooser, but no computer moves until the user has chosen.
  form6_->OnUp([this](bool up) { form1_->Game().HoldComputer(up); });
  aboutBox_ = std::make_unique<TAboutBox>();
  okBottomDlg_ = std::make_unique<TOKBottomDlg>(*form1_);
  form2_ = std::make_unique<TForm2>(*form1_);
  form3_ = std::make_unique<TForm3>(*form1_, *form2_, dialogs);
  form4_ = std::make_unique<TForm4>(*form1_);
  form5_ = std::make_unique<TForm5>(*form6_);
  secondary_ = std::make_unique<SecondaryWindows>(*form1_);
  for (QWidget* window : std::initializer_list<QWidget*>{okBottomDlg_.get(), form2_.get(), form5_.get(),
                                                        aboutBox_.get(), form3_.get()})
    secondary_->Add(*window);
}

void ProgramWindows::ShowGame() {
  form1_->show();
  // Its messages come up over the game; a file that fails leaves the start-up board. A network
  // game hosted from the command line plays on from the file's game.
  if (!startGame_.empty()) form1_->OpenGameFile(std::exchange(startGame_, {}));
  if (startNetwork_) std::exchange(startNetwork_, {})(*form1_);
}

// The members go in reverse order of their declaration, which is the order of creation.
ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ShowSecondary(Secondary which) {
  switch (which) {
    case Secondary::NewGame: okBottomDlg_->show(); break;
    case Secondary::HighScore: form2_->show(); break;
    case Secondary::Rules: form5_->show(); break;
    case Secondary::About: aboutBox_->show(); break;
    case Secondary::GameOver: form3_->ShowGameOver(); break;
  }
}

void ProgramWindows::SetIndicatorVisible(bool visible) {
  if (form4_) form4_->setVisible(visible);
}

void ProgramWindows::RepaintIndicator() {
  if (form4_) form4_->RepaintPicture();
}

}  // namespace forms

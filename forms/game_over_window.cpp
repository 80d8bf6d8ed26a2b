// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/game_over_window.h"

#include <QEvent>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "engine/score_table.h"
#include "forms/board/bitmap_image.h"
#include "forms/high_score_window.h"
#include "forms/shell/application.h"
#include "forms/shell/control_placement.h"
#include "forms/shell/dialogs.h"
#include "forms/shell/fonts.h"

namespace forms {

namespace {
constexpr int kBubbleSize = 30;
constexpr int kBlueFrame = 0;     // the whole Blue bubble of the colour-change list
constexpr int kGreenFrame = 24;   // the whole Green bubble
constexpr int kNameLength = 20;
// Client area of the sizeable window, whose outer size is 350 × 227 with the classic frame.
constexpr int kClientWidth = 342;
constexpr int kClientHeight = 200;
}  // namespace

TForm3::TForm3(GameCommands& game, TForm2& highScore, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | kNoBorderIcons | Qt::WindowStaysOnTopHint),
      game_(game),
      highScore_(highScore),
      dialogs_(dialogs),
      picture_(kBubbleSize, kBubbleSize, platform::clBtnFace) {
  setFont(DialogFont());
  resize(kClientWidth, kClientHeight);
  setAttribute(Qt::WA_QuitOnClose, false);

  // The designer's texts stand until the first game ends; the name box keeps its own through
  // a draw.
  Label1 = AddLabel(this, tr("Label1"), {130, 5, 152, 56});
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(ArialFont(48, true));
  SetCaption(Label1, Label1->text());
  Label2 = AddLabel(this, tr("Label2"), {45, 75, 63, 24});
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(ArialFont(21));
  SetCaption(Label2, Label2->text());
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(5, 70, kBubbleSize, kBubbleSize);
  Label3 = AddLabel(this, QString(), {5, 120, 85, 13});
  Label3->setObjectName(QStringLiteral("Label3"));
  Edit1 = new QLineEdit(tr("Edit1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(5, 135, 331, 21);
  Edit1->setMaxLength(kNameLength);
  AssistedNote = AddWrappingLabel(this, QString(), {5, 120, 331, 13});
  AssistedNote->setObjectName(QStringLiteral("AssistedNote"));
  AssistedNote->hide();
  EngineNote = AddWrappingLabel(this, QString(), {5, 120, 331, 13});
  EngineNote->setObjectName(QStringLiteral("EngineNote"));
  EngineNote->hide();
  WatchedNote = AddWrappingLabel(this, QString(), {5, 120, 331, 13});
  WatchedNote->setObjectName(QStringLiteral("WatchedNote"));
  WatchedNote->hide();
  FriendNote = AddWrappingLabel(this, QString(), {5, 120, 331, 13});
  FriendNote->setObjectName(QStringLiteral("FriendNote"));
  FriendNote->hide();
  Button1 = AddButton(this, QString(), {135, 165, 75, 25});
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setAutoDefault(false);
  // Reported here rather than in the event loop: an exception must not unwind through Qt.
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
  RetranslateUi();
  CentreOnScreen(this);
}

void TForm3::RetranslateUi() {
  setWindowTitle(tr("Game Over"));
  SetCaption(Label3, tr("Enter player name"));
  SetCaption(AssistedNote, tr("A move was taken back or a hint was shown in this game, so its result does not enter the high-score table."));
  SetCaption(EngineNote, tr("The computer was an engine program in this game, so its result enters no high-score table."));
  SetCaption(WatchedNote, tr("No person played in this game, so its result enters no high-score table."));
  SetCaption(FriendNote, tr("This was a network game with a friend, so its result enters no high-score table."));
  Button1->setText(tr("&OK"));
  Edit1->setAccessibleName(tr("Enter player name"));
  Edit1->setAccessibleDescription(tr("The name the result enters the high-score table under"));
  Image1->setAccessibleName(tr("The winner's bubble"));
}

void TForm3::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TForm3::ShowWinner(int frame, const QString& name, const QString& message) {
  Image1->setVisible(true);
  game_.Lists().ImageList1.Draw(picture_, 0, 0, frame);
  Image1->setPixmap(QPixmap::fromImage(WrapBitmap(picture_)));
  // A helped winner's name would not be entered: the box stays disabled, as after a draw.
  Edit1->setEnabled(!game_.Assisted());
  Edit1->setText(name);
  SetCaption(Label2, message);
}

// Without a name, the note says why the result is not entered.
void TForm3::AskForName(bool ask) {
  const bool watched = game_.Watched();
  const bool withFriend = !watched && game_.WithFriend();
  const bool againstEngine = !watched && !withFriend && game_.AgainstEngineProgram();
  Label3->setVisible(ask);
  Edit1->setVisible(ask);
  AssistedNote->setVisible(!ask && !againstEngine && !watched && !withFriend);
  EngineNote->setVisible(!ask && againstEngine);
  WatchedNote->setVisible(!ask && watched);
  FriendNote->setVisible(!ask && withFriend);
}

bool TForm3::EntersNoTable() const { return game_.AgainstEngineProgram() || game_.Watched() || game_.WithFriend(); }

void TForm3::ShowGameOver() {
  SetCaption(Label1, tr("Game Over"));
  Label1->move((width() - Label1->width()) / 2, Label1->y());

  const engine::GameState& game = game_.State();
  AskForName(!EntersNoTable() && (!game_.Assisted() || game.GreenCount == game.BlueCount));
  if (game.GreenCount == game.BlueCount) {
    // A draw keeps the name box's last text.
    Image1->setVisible(false);
    Edit1->setEnabled(false);
    SetCaption(Label2, tr("It's a draw !!"));
  } else if (game_.Winner() == rules::kBlue) {
    ShowWinner(kBlueFrame, tr("Player 1"), tr("Blue is winner !!"));
  } else {
    ShowWinner(kGreenFrame, tr("Player 2"), tr("Green is winner !!"));
  }
  show();
}

void TForm3::Button1Click() {
  if (EntersNoTable()) {
    hide();
    return;
  }
  if (Edit1->isEnabled() && Edit1->text().isEmpty()) {
    dialogs_.Tell(nullptr, Dialogs::Sign::None, tr("Kalmex Bubbles"), tr("Enter your name !!!"));
    return;
  }
  // After a draw the table is still sorted and written.
  game_.RecordResult(Edit1->isEnabled() ? std::optional(Edit1->text().toStdString()) : std::nullopt);
  // The high-score window comes up before this one goes: the main window waits on.
  highScore_.show();
  hide();
}

// The name box takes the keys whenever it asks for a name, also when OK had them at the last
// game's end; otherwise OK does.
void TForm3::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Edit1->isVisible() && Edit1->isEnabled()) Edit1->setFocus(Qt::OtherFocusReason);
  else Button1->setFocus(Qt::OtherFocusReason);
}

void TForm3::closeEvent(QCloseEvent* event) { event->accept(); }

}  // namespace forms

// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/network_game_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/spin_edit.h"
#include "network/discovery_browser.h"

namespace forms {

namespace {
// The longest player name, in characters; typed names are limited by the line edits and cut again
// with left() when read.
constexpr int kNameLength = 40;
}

// The USER environment variable, cut to kNameLength; when it is unset or empty, "Player" is used.
QString DefaultPlayerName() {
  const QString user = qEnvironmentVariable("USER").left(kNameLength);
  return user.isEmpty() ? QStringLiteral("Player") : user;
}

// The stack's page 0 holds the Host and Join tabs and page 1 the waiting page; problem_ sits below
// both and stays hidden until Failed. Tab and label texts start empty and are filled by
// RetranslateUi, which must run after every Build call because it touches their widgets.
NetworkGameDialog::NetworkGameDialog(game::NetworkGame& network, std::function<network::SharedGame()> gameOnBoard,
                                     QWidget* parent)
    : QDialog(parent), network_(network), gameOnBoard_(std::move(gameOnBoard)) {
  setObjectName(QStringLiteral("NetworkGameDialog"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  ways_ = new QTabWidget(pages_);
  ways_->addTab(BuildHost(), QString());
  ways_->addTab(BuildJoin(), QString());
  pages_->addWidget(ways_);
  pages_->addWidget(BuildWaiting());
  layout->addWidget(pages_);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("Problem"));
  problem_->setTextFormat(Qt::PlainText);
  problem_->setWordWrap(true);
  problem_->hide();
  layout->addWidget(problem_);
  ShowPage(0);

  connect(&network_, &game::NetworkGame::waiting, this, &NetworkGameDialog::ShowWhereToJoin);
  // accept, not reject, closes the dialog once the game has started, so reject's Leave never ends
  // a game that has begun.
  connect(&network_, &game::NetworkGame::started, this, [this] { accept(); });
  connect(&network_, &game::NetworkGame::failed, this, &NetworkGameDialog::Failed);
  // A refused connection is shown on the waiting page, which stays up.
  connect(&network_, &game::NetworkGame::connectionRefused, this, [this](const QString& what) {
    refused_->setText(what);
    refused_->show();
  });
  RetranslateUi();
}

NetworkGameDialog::~NetworkGameDialog() = default;

QWidget* NetworkGameDialog::BuildHost() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  auto* size = new QHBoxLayout;
  // The new-game dialog's limits.
  columns_ = new SpinEdit(3, 19, 7, page);
  columns_->setObjectName(QStringLiteral("Columns"));
  rows_ = new SpinEdit(3, 12, 7, page);
  rows_->setObjectName(QStringLiteral("Rows"));
  size->addWidget(columns_);
  size->addWidget(new QLabel(QStringLiteral("×"), page));
  size->addWidget(rows_);
  sizeLabel_ = new QLabel(page);
  form->addRow(sizeLabel_, size);
  colour_ = new QComboBox(page);
  colour_->setObjectName(QStringLiteral("Colour"));
  // Two empty items get their names in RetranslateUi; Host reads index 0 as Blue and 1 as Green.
  colour_->addItems({QString(), QString()});
  colourLabel_ = new QLabel(page);
  form->addRow(colourLabel_, colour_);
  hostName_ = new QLineEdit(DefaultPlayerName(), page);
  hostName_->setObjectName(QStringLiteral("HostName"));
  hostName_->setMaxLength(kNameLength);
  hostNameLabel_ = new QLabel(page);
  form->addRow(hostNameLabel_, hostName_);
  continueBoard_ = new QCheckBox(page);
  continueBoard_->setObjectName(QStringLiteral("ContinueBoard"));
  form->addRow(continueBoard_);
  // Continuing the board uses that game's own size, so the size boxes are disabled while the box
  // is checked.
  connect(continueBoard_, &QCheckBox::toggled, this, [this](bool on) {
    columns_->setEnabled(!on);
    rows_->setEnabled(!on);
  });
  hostButton_ = new QPushButton(page);
  hostButton_->setObjectName(QStringLiteral("HostButton"));
  connect(hostButton_, &QPushButton::clicked, this, &NetworkGameDialog::Host);
  form->addRow(hostButton_);
  return page;
}

QWidget* NetworkGameDialog::BuildJoin() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  foundLabel_ = new QLabel(page);
  form->addRow(foundLabel_);
  found_ = new QListWidget(page);
  found_->setObjectName(QStringLiteral("Found"));
  found_->setMaximumHeight(90);
  form->addRow(found_);
  foundEmpty_ = new QLabel(page);
  foundEmpty_->setObjectName(QStringLiteral("FoundEmpty"));
  foundEmpty_->setTextFormat(Qt::PlainText);
  foundEmpty_->setWordWrap(true);
  form->addRow(foundEmpty_);
  address_ = new QLineEdit(page);
  address_->setObjectName(QStringLiteral("Address"));
  addressLabel_ = new QLabel(page);
  form->addRow(addressLabel_, address_);
  code_ = new QLineEdit(page);
  code_->setObjectName(QStringLiteral("Code"));
  codeLabel_ = new QLabel(page);
  form->addRow(codeLabel_, code_);
  joinName_ = new QLineEdit(DefaultPlayerName(), page);
  joinName_->setObjectName(QStringLiteral("JoinName"));
  joinName_->setMaxLength(kNameLength);
  joinNameLabel_ = new QLabel(page);
  form->addRow(joinNameLabel_, joinName_);
  joinButton_ = new QPushButton(page);
  joinButton_->setObjectName(QStringLiteral("JoinButton"));
  connect(joinButton_, &QPushButton::clicked, this, &NetworkGameDialog::Join);
  form->addRow(joinButton_);

  // The browser starts at once and lists games found on the local network; both its change and its
  // loss rebuild the list.
  browser_ = new network::GameBrowser(this);
  connect(browser_, &network::GameBrowser::changed, this, &NetworkGameDialog::ShowFound);
  connect(browser_, &network::GameBrowser::unavailable, this, &NetworkGameDialog::ShowFound);
  browser_->Start();
  // Picking a found game copies its address:port into the address box.
  connect(found_, &QListWidget::currentRowChanged, this, &NetworkGameDialog::PickFound);
  // Called once here, so the empty-list text shows before the browser reports anything.
  ShowFound();
  return page;
}

QWidget* NetworkGameDialog::BuildWaiting() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  waitingText_ = new QLabel(page);
  waitingText_->setWordWrap(true);
  waitingText_->setTextFormat(Qt::PlainText);
  layout->addWidget(waitingText_);
  whereToJoin_ = new QLabel(page);
  whereToJoin_->setObjectName(QStringLiteral("WhereToJoin"));
  whereToJoin_->setTextFormat(Qt::PlainText);
  // The addresses and code can be selected and copied as well as read out.
  whereToJoin_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Larger, to be read out to the friend; the dialogs' font is set in pixels.
  QFont big = whereToJoin_->font();
  // A pixel font of 12 px becomes 18 px; a font given in points is scaled by 1.5 instead.
  if (big.pixelSize() > 0) big.setPixelSize(big.pixelSize() * 3 / 2);
  else big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  whereToJoin_->setFont(big);
  layout->addWidget(whereToJoin_);
  refused_ = new QLabel(page);
  refused_->setObjectName(QStringLiteral("Refused"));
  refused_->setTextFormat(Qt::PlainText);
  refused_->setWordWrap(true);
  refused_->hide();
  layout->addWidget(refused_);
  stopButton_ = new QPushButton(page);
  stopButton_->setObjectName(QStringLiteral("StopButton"));
  // Stop waiting goes through reject, which leaves the network game.
  connect(stopButton_, &QPushButton::clicked, this, &NetworkGameDialog::reject);
  layout->addWidget(stopButton_);
  layout->addStretch();
  return page;
}

void NetworkGameDialog::Host() {
  network::HostSettings settings;
  // The name is trimmed and cut to kNameLength; an empty name falls back to DefaultPlayerName.
  settings.name = hostName_->text().trimmed().left(kNameLength);
  if (settings.name.isEmpty()) settings.name = DefaultPlayerName();
  settings.hostColour = colour_->currentIndex() == 0 ? rules::kBlue : rules::kGreen;
  if (continueBoard_->isChecked()) {
    // The board's game is read now, through the callback.
    settings.game = gameOnBoard_();
  } else {
    // Only the start position is set, from the size boxes, for example 7 × 7 by default.
    settings.game.start = rules::Position::Start(columns_->value(), rows_->value());
  }
  problem_->hide();
  network_.Host(settings);
  // Hosting turns to the waiting page; problem_ was hidden first so an earlier failure no longer
  // shows.
  Hosting();
}

void NetworkGameDialog::Join() {
  const auto address = network::ParseAddress(address_->text().trimmed());
  // The address is checked before the code; each failure returns to page 0 with its message, and
  // nothing is sent.
  if (!address) return Failed(tr("Type the host's address and port, for example 192.168.1.20:5093."));
  if (!network::NormalCode(code_->text())) return Failed(tr("The join code is twelve letters and digits, as the host shows it."));
  network::JoinSettings settings;
  settings.host = address->first;
  settings.port = address->second;
  settings.code = code_->text();
  settings.name = joinName_->text().trimmed().left(kNameLength);
  if (settings.name.isEmpty()) settings.name = DefaultPlayerName();
  problem_->hide();
  network_.Join(settings);
  Joining(address_->text().trimmed());
}

void NetworkGameDialog::Hosting() {
  // An empty joiningAddress_ makes RetranslateUi choose the host's waiting text.
  joiningAddress_.clear();
  refused_->hide();
  whereToJoin_->clear();
  ShowPage(1);
  RetranslateUi();
  // The addresses show at once if the connection already exists; otherwise the `waiting` signal
  // fills them in.
  ShowWhereToJoin();
}

void NetworkGameDialog::Joining(const QString& address) {
  // No addresses follow, because ShowWhereToJoin returns for a side that is not the host.
  joiningAddress_ = address;
  refused_->hide();
  whereToJoin_->clear();
  ShowPage(1);
  RetranslateUi();
}

namespace {

// "192.168.1.20:5093", "[fe80::1%eth0]:5093": as the join box reads it back.
QString AddressAndPort(const QHostAddress& address, quint16 port) {
  // An IPv6 address is put in brackets so its own colons stay apart from the colon before the
  // port.
  const QString host = address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']'
                                                                          : address.toString();
  return host + u':' + QString::number(port);
}

}  // namespace

void NetworkGameDialog::ShowWhereToJoin() {
  const network::Connection* connection = network_.Connection();
  // Only a hosting connection has addresses and a code to give out.
  if (!connection || !connection->IsHost()) return;
  QStringList lines;
  // Each address gets its own line, then a blank line, then the join code.
  for (const QHostAddress& address : connection->Addresses()) lines << AddressAndPort(address, connection->Port());
  lines << QString() << tr("Join code: %1").arg(connection->Code());
  whereToJoin_->setText(lines.join(u'\n'));
}

void NetworkGameDialog::ShowFound() {
  // The list is rebuilt from scratch each time.
  found_->clear();
  for (const network::FoundGame& game : browser_->Games()) {
    // A game with no address is skipped; otherwise only its first address is used, and it is
    // stored on the item for PickFound.
    if (game.addresses.isEmpty()) continue;
    const QString where = AddressAndPort(game.addresses.constFirst(), game.port);
    auto* item = new QListWidgetItem(tr("%1 (%2) at %3").arg(game.name, game.board, where), found_);
    item->setData(Qt::UserRole, where);
  }
  // The explanation shows only while the list is empty; it gives the browser's reason when the
  // browser is unavailable.
  foundEmpty_->setVisible(found_->count() == 0);
  foundEmpty_->setText(browser_->Unavailable() ? browser_->Reason() : tr("No game is waiting on the local network yet."));
}

void NetworkGameDialog::PickFound() {
  // Clearing the list leaves no current item, so the null check keeps the address box as the user
  // typed it.
  if (QListWidgetItem* item = found_->currentItem()) address_->setText(item->data(Qt::UserRole).toString());
}

// The dialog takes the size of the page shown, not of the largest.
void NetworkGameDialog::ShowPage(int page) {
  // Hidden pages get the Ignored size policy, so only the shown page counts toward the size that
  // adjustSize computes.
  for (int i = 0; i < pages_->count(); ++i)
    pages_->widget(i)->setSizePolicy(i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                     i == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  pages_->setCurrentIndex(page);
  adjustSize();
}

void NetworkGameDialog::Failed(const QString& why) {
  // Failure returns to the tabs, so the user can change the settings and try again.
  ShowPage(0);
  problem_->setText(why);
  problem_->show();
}

void NetworkGameDialog::reject() {
  // Waiting stops; nothing else was begun.
  if (pages_->currentIndex() == 1 && network_.On() && !network_.Connected()) network_.Leave();
  QDialog::reject();
}

void NetworkGameDialog::changeEvent(QEvent* event) {
  // Texts are redone on a language change before the base class handles the event.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void NetworkGameDialog::RetranslateUi() {
  setWindowTitle(tr("Network game"));
  ways_->setTabText(0, tr("Host a game"));
  ways_->setTabText(1, tr("Join a game"));
  sizeLabel_->setText(tr("Board size:"));
  colourLabel_->setText(tr("Your colour:"));
  colour_->setItemText(0, tr("Blue"));
  colour_->setItemText(1, tr("Green"));
  hostNameLabel_->setText(tr("Your name:"));
  joinNameLabel_->setText(tr("Your name:"));
  continueBoard_->setText(tr("Continue the game on the board"));
  hostButton_->setText(tr("Host"));
  foundLabel_->setText(tr("Games on the local network:"));
  found_->setAccessibleName(foundLabel_->text());
  addressLabel_->setText(tr("Address:port:"));
  codeLabel_->setText(tr("Join code:"));
  joinButton_->setText(tr("Join"));
  stopButton_->setText(tr("Stop waiting"));
  // The waiting text depends on the side: the host is told to give out an address and code, the
  // joining side sees the address it tries.
  waitingText_->setText(joiningAddress_.isEmpty()
                            ? tr("Waiting for your friend. Give them one of these addresses and the join code:")
                            : tr("Joining the game at %1...").arg(joiningAddress_));
  // The accessible names follow the labels, so they are set after them.
  whereToJoin_->setAccessibleName(waitingText_->text());
  // Both lists contain translated words, so they are rebuilt too.
  ShowFound();
  ShowWhereToJoin();
}

}  // namespace forms

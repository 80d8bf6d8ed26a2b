// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/status_bar_widget.h"

#include <QPainter>
#include <QPaintEvent>

#include "forms/shell/fonts.h"

namespace forms {

namespace {
QColor ToQColor(platform::TColor c) { return QColor(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }
}  // namespace

StatusBarWidget::StatusBarWidget(platform::StatusBarModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  // Qt does not clear the background before painting, so paintEvent must fill the whole damaged
  // rectangle itself, which its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(DialogFont());
  // A colour change repaints the whole bar; any other value is a panel index, and only that
  // panel's strip is repainted.
  model_.OnChange = [this](int panel) {
    update(panel == platform::StatusBarModel::kColorChanged ? rect() : PanelRect(panel));
  };
}

// The callback is cleared so that a later change in the model does not call into this destroyed
// widget.
StatusBarWidget::~StatusBarWidget() { model_.OnChange = nullptr; }

// Panel 2, for example, covers x 200 to 299 over the full height of 19.
QRect StatusBarWidget::PanelRect(int panel) const { return QRect(panel * kPanelWidth, 0, kPanelWidth, kHeight); }

void StatusBarWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(model_.Color()));
  const QColor shadow(128, 128, 128);
  const QColor light(255, 255, 255);
  for (int i = 0; i < platform::StatusBarModel::kPanels; ++i) {
    // Panel 0 becomes left 1, top 1, right 97, bottom 17, so neighbouring panels' frames stay
    // apart.
    const QRect r = PanelRect(i).adjusted(1, 1, -2, -1);
    // Panels outside the damaged area are skipped, so a one-panel update draws only that panel.
    if (!r.intersects(event->rect())) continue;
    // A sunken panel: dark upper-left edges, light lower-right edges.
    painter.setPen(shadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(light);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignCenter, QString::fromUtf8(model_.PanelText(i).c_str()));
  }
}

}  // namespace forms

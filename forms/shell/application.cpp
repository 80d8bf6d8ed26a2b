// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/application.h"

#include <QMessageBox>

namespace forms {

namespace {
std::function<void(const QString&)>& Reporter() {
  static std::function<void(const QString&)> reporter = [](const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("forms::KbApplication", "Kalmex Bubbles"),
                    message, QMessageBox::Ok);
    box.exec();
  };
  return reporter;
}
}  // namespace

KbApplication::KbApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KbApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportException(error);
  } catch (...) {
    ReportException(std::runtime_error(QT_TRANSLATE_NOOP("platform::EInOutError", "Unexpected error")));
  }
  return false;
}

// The messages come from the file routines, in English; a translation may give them in another
// language under the context "platform::EInOutError".
void ReportException(const std::exception& error) {
  Reporter()(QCoreApplication::translate("platform::EInOutError", error.what()));
}

void SetExceptionReporter(std::function<void(const QString&)> reporter) { Reporter() = std::move(reporter); }

bool Guarded(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ReportException(error);
  } catch (...) {
    ReportException(std::runtime_error(QT_TRANSLATE_NOOP("platform::EInOutError", "Unexpected error")));
  }
  return false;
}

}  // namespace forms

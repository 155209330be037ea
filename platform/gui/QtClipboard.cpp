/*
 * Reads and writes the application's system clipboard as plain text through QGuiApplication.
 */
#include "platform/gui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vantrel {

QString QtClipboard::Text() const { return QGuiApplication::clipboard()->text(); }

void QtClipboard::SetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace vantrel

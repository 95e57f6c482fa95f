/*
 * Keeps a dark flag for QML. The flag comes from the Material theme variable when that is set, and
 * otherwise from the lightness of the application palette. A filter on the application recomputes
 * it on each palette change and emits darkChanged only when the value changes.
 */
#include "systemappearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

SystemAppearance::SystemAppearance(QObject* parent)
    : QObject(parent) {
    // Built before the application object exists, it installs no filter, and later palette changes
    // are missed.
    if (qApp)
        qApp->installEventFilter(this);
    refresh();
}

bool SystemAppearance::isDarkPalette(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a window colour of #303030 (lightness 48) counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

std::optional<bool> SystemAppearance::forcedByEnvironment() {
    const QByteArray value = qgetenv("QT_QUICK_CONTROLS_MATERIAL_THEME").trimmed().toLower();
    if (value == "dark")
        return true;
    if (value == "light")
        return false;
    return std::nullopt;
}

bool SystemAppearance::eventFilter(QObject* watched, QEvent* event) {
    // The application object receives this once per palette change; other receivers are
    // widgets or windows that would only repeat it.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        refresh();
    // The event is passed on, never consumed.
    return QObject::eventFilter(watched, event);
}

void SystemAppearance::refresh() {
    // The palette is read even when the variable decides.
    const bool dark = forcedByEnvironment().value_or(isDarkPalette(QGuiApplication::palette()));
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}

#pragma once

// Tells QML whether the operating system asks for a dark look. Qt 6.4 has no colour-scheme
// hint, so the answer comes from the lightness of the system palette's window colour and is
// refreshed whenever the application palette changes.

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QPalette;

class SystemAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// True when the system palette is dark (or the Material theme variable forces Dark).
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    explicit SystemAppearance(QObject* parent = nullptr);

    bool dark() const { return m_dark; }

    /// A palette is dark when its window colour is darker than mid-grey.
    static bool isDarkPalette(const QPalette& palette);

    /// Reads QT_QUICK_CONTROLS_MATERIAL_THEME the way the Material style does: "Dark" or
    /// "Light" force a look, anything else (or nothing) follows the system.
    static std::optional<bool> forcedByEnvironment();

Q_SIGNALS:
    void darkChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    bool m_dark = false;
};

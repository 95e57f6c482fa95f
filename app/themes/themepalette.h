// The colours of the light and dark themes as one table: the QML Theme reads it, and the tests
// check the contrast of every pair of roles that carries text against the very same values.
#pragma once

#include <QColor>
#include <QLatin1StringView>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <span>

/// One colour role and its value in each theme (#AARRGGBB).
struct ThemeRole {
    QLatin1StringView name;
    QRgb light;
    QRgb dark;
};

class ThemePalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// Role name → colour of the light theme.
    Q_PROPERTY(QVariantMap light READ light CONSTANT)
    /// Role name → colour of the dark theme.
    Q_PROPERTY(QVariantMap dark READ dark CONSTANT)

public:
    using QObject::QObject;

    /// Every role, in the order of the table.
    static std::span<const ThemeRole> roles();
    /// The `dark` argument of colour(): which of the two themes.
    static constexpr bool lightTheme = false;
    static constexpr bool darkTheme = true;

    /// The colour of a role in one theme; an invalid colour for an unknown name.
    static QColor colour(QLatin1StringView role, bool dark);

    QVariantMap light() const { return map(lightTheme); }
    QVariantMap dark() const { return map(darkTheme); }

private:
    static QVariantMap map(bool dark);
};

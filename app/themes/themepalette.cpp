#include "themepalette.h"

using namespace Qt::StringLiterals;

namespace {

// The given scheme is kept wherever its text stays readable (a contrast of at least 4.5:1);
// where it does not, the theme has its own variant. "Content" is the colour drawn on a fill.
constexpr ThemeRole table[] = {
    // The scheme's roles.
    {"primary"_L1, 0xFF2196F3, 0xFF2196F3},
    // White on the material blue reads at 3.1:1 only; black reads at 6.7:1.
    {"primaryContent"_L1, 0xFF000000, 0xFF000000},
    // The primary colour as text (links, headings, the chosen tab) on pages and cards.
    {"primaryText"_L1, 0xFF0D52B0, 0xFF90CAF9},
    {"secondary"_L1, 0xFFD5D4D4, 0xFF262626},
    {"secondaryContent"_L1, 0xFF000000, 0xFFFFFFFF},
    {"tertiary"_L1, 0xFF262626, 0xFFDFDFDF},
    {"error"_L1, 0xFFB00020, 0xFFF4A6B2},
    {"errorContent"_L1, 0xFFFFFFFF, 0xFF000000},
    {"surface"_L1, 0xFFFFFFFF, 0xFFDFDFDF},
    {"surfaceContent"_L1, 0xFF000000, 0xFF000000},
    {"background"_L1, 0xFFF3F3F3, 0xFF454545},
    {"backgroundContent"_L1, 0xFF000000, 0xFFFFFFFF},

    // Secondary text: the change-password title, a dialog's grey "Close", idle field labels.
    {"greyText"_L1, 0xFF5D5D5D, 0xFFBDBDBD},
    // Alert dialogs and the wash behind them, which darkens the window in both themes.
    {"dialog"_L1, 0xFFFFFFFF, 0xFF424242},
    {"dim"_L1, 0x66000000, 0x80000000},
    // Red and orange: icons in full strength, text and filled buttons in readable shades.
    {"red"_L1, 0xFFFF0000, 0xFFFF0000},
    {"dangerText"_L1, 0xFFD50000, 0xFFFFA098},
    {"dangerFill"_L1, 0xFFD32F2F, 0xFFD32F2F},
    {"dangerContent"_L1, 0xFFFFFFFF, 0xFFFFFFFF},
    {"orange"_L1, 0xFFFF5900, 0xFFFF5900},
    {"cautionFill"_L1, 0xFFC43E00, 0xFFC43E00},
    {"cautionContent"_L1, 0xFFFFFFFF, 0xFFFFFFFF},
    {"deepOrange"_L1, 0xFFFF5722, 0xFFFF5722},
    // The main button while its action is not allowed; its label is the text colour.
    {"inactive"_L1, 0xFF9E9E9E, 0xFF5E5E5E},
    // Today in the month calendar: the primary colour at half strength over the card.
    {"todayMark"_L1, 0x802196F3, 0x802196F3},
    {"todayText"_L1, 0xFF262626, 0xFFFAFAFA},
    // Notice banners and their text.
    {"noticeSuccess"_L1, 0xFF2E7D32, 0xFF2E7D32},
    {"noticeWarning"_L1, 0xFFB84A00, 0xFFB84A00},
    {"noticeError"_L1, 0xFFC62828, 0xFFC62828},
    {"noticeContent"_L1, 0xFFFFFFFF, 0xFFFFFFFF},
    // Icons and pictures.
    {"grey"_L1, 0xFF9E9E9E, 0xFF9E9E9E},
    {"spinner"_L1, 0xFF0094F9, 0xFF0094F9},
    {"imageLoading"_L1, 0xFFC8C8C8, 0xFF5A5A5A},
    {"imageError"_L1, 0xFFFFCDD2, 0xFFFFCDD2},
    {"shadow"_L1, 0x33000000, 0x33000000},
    // The drawn title bar: minimize and maximize in blue, close in red; white when lit.
    {"sizeButton"_L1, 0xFF2196F3, 0xFF2196F3},
    {"closeButton"_L1, 0xFFF44336, 0xFFF44336},
    {"windowButtonLit"_L1, 0xFFFFFFFF, 0xFFFFFFFF},
};

} // namespace

std::span<const ThemeRole> ThemePalette::roles() {
    return table;
}

QColor ThemePalette::colour(QLatin1StringView role, bool dark) {
    for (const ThemeRole& entry : table) {
        if (entry.name == role)
            return QColor::fromRgba(dark ? entry.dark : entry.light);
    }
    return {};
}

QVariantMap ThemePalette::map(bool dark) {
    QVariantMap colours;
    for (const ThemeRole& entry : table)
        colours.insert(QString(entry.name), QColor::fromRgba(dark ? entry.dark : entry.light));
    return colours;
}

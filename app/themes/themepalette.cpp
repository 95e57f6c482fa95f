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
    // Marks beside a text that names the same thing (status dots, calendar bars, markers):
    // the same strong colours in both themes.
    {"markGreen"_L1, 0xFF43A047, 0xFF43A047},
    {"markRed"_L1, 0xFFE53935, 0xFFE53935},
    {"markOrange"_L1, 0xFFFB8C00, 0xFFFB8C00},
    {"markBlue"_L1, 0xFF1E88E5, 0xFF1E88E5},
    {"markGrey"_L1, 0xFF7E7E7E, 0xFF7E7E7E},
    // Menu entries that say what they do by colour: unblock (safe) and block (caution), on the
    // menu's fill (the dialog role).
    {"safeText"_L1, 0xFF2E7D32, 0xFF81C784},
    {"cautionText"_L1, 0xFFC43E00, 0xFFFFAB91},
    // A charge's box: a faint red or blue wash over the card and an edge in the marker's colour.
    {"pendingWash"_L1, 0x1AFFEBEE, 0x1AFFEBEE},
    {"settledWash"_L1, 0x1AE3F2FD, 0x1AE3F2FD},
    {"pendingEdge"_L1, 0x59E53935, 0x59E53935},
    {"settledEdge"_L1, 0x591E88E5, 0x591E88E5},
    // The report charts: online blue, walk-in red, the total green; the tooltip is white on a
    // blue-grey deep enough for its text on both pages (the lighter blue-grey at 80 % let the
    // light page through and read at about 3:1).
    {"chartOnline"_L1, 0xFF2196F3, 0xFF2196F3},
    {"chartWalkIn"_L1, 0xFFF44336, 0xFFF44336},
    {"chartTotal"_L1, 0xFF43A047, 0xFF43A047},
    {"tooltip"_L1, 0xE6455A64, 0xE6455A64},
    {"tooltipContent"_L1, 0xFFFFFFFF, 0xFFFFFFFF},
    // The drawn title bar: minimize and maximize in blue, close in red; white when lit. The
    // material blue reads at 2.8:1 on the light page: a deeper blue there.
    {"sizeButton"_L1, 0xFF1976D2, 0xFF2196F3},
    // On the dark page the given red reads at 2.3:1 only: a lighter red there, and a deeper red
    // under the white cross when lit.
    {"closeButton"_L1, 0xFFF44336, 0xFFFF8A80},
    {"closeButtonFill"_L1, 0xFFF44336, 0xFFD32F2F},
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

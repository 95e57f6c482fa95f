// Every colour pair of the two themes that carries text reads at 4.5:1 or more (WCAG AA), marks
// without a text at 3:1, no screen draws a colour outside the palette, the
// wash behind dialogs darkens the window, and the QML Theme draws with the table's values.
#include "themes/themepalette.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The WCAG 2 relative luminance and contrast ratio, written from the definition.
double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A translucent colour painted over an opaque one.
QColor over(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + below.redF() * (1 - a)),
                            float(top.greenF() * a + below.greenF() * (1 - a)),
                            float(top.blueF() * a + below.blueF() * (1 - a)));
}

QColor role(const char* name, bool dark) {
    const QColor colour = ThemePalette::colour(QLatin1StringView(name), dark);
    if (!colour.isValid())
        qFatal("No colour role named %s", name);
    return colour;
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textPairs_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fill");
        // The page under a translucent fill (the calendar's today mark lies on the card).
        QTest::addColumn<QString>("under");

        struct Pair {
            const char* what;
            const char* text;
            const char* fill;
            const char* under;
        };
        const Pair pairs[] = {
            {"page text", "tertiary", "background", ""},
            {"card text", "tertiary", "secondary", ""},
            {"dialog title and message, a drop-down's entries", "tertiary", "dialog", ""},
            {"the chosen entry of a drop-down", "primaryText", "dialog", ""},
            {"links, headings, chosen tab", "primaryText", "background", ""},
            {"weekend days, card headings", "primaryText", "secondary", ""},
            {"main button, badge, delete dialog's Close, highlighted entry", "primaryContent",
             "primary", ""},
            {"field messages", "error", "background", ""},
            {"text on the error colour", "errorContent", "error", ""},
            {"text on cards' own role", "secondaryContent", "secondary", ""},
            {"text on surfaces", "surfaceContent", "surface", ""},
            {"text on the page's own role", "backgroundContent", "background", ""},
            {"change-password title, idle field labels", "greyText", "background", ""},
            {"grey Close of a dialog", "greyText", "dialog", ""},
            {"red Close of a failure dialog", "dangerText", "dialog", ""},
            {"confirming on red", "dangerContent", "dangerFill", ""},
            {"confirming on orange", "cautionContent", "cautionFill", ""},
            {"inactive main button", "tertiary", "inactive", ""},
            {"today in the calendar", "todayText", "todayMark", "secondary"},
            {"success notice", "noticeContent", "noticeSuccess", ""},
            {"warning notice", "noticeContent", "noticeWarning", ""},
            {"error notice", "noticeContent", "noticeError", ""},
            {"unblock in the employee menu", "safeText", "dialog", ""},
            {"block in the employee menu", "cautionText", "dialog", ""},
            {"delete in the employee menu", "dangerText", "dialog", ""},
            {"chart tooltip over the page", "tooltipContent", "tooltip", "background"},
            {"chart tooltip over a card", "tooltipContent", "tooltip", "secondary"},
            {"a pending charge's lines", "tertiary", "pendingWash", "background"},
            {"a settled charge's lines", "tertiary", "settledWash", "background"},
            {"cross of the red close button", "dangerContent", "dangerFill", ""},
        };
        for (const bool dark : {false, true}) {
            for (const Pair& p : pairs) {
                QTest::addRow("%s: %s", dark ? "dark" : "light", p.what)
                    << dark << QString::fromLatin1(p.text) << QString::fromLatin1(p.fill)
                    << QString::fromLatin1(p.under);
            }
        }
    }
    void textPairs() {
        QFETCH(bool, dark);
        QFETCH(QString, text);
        QFETCH(QString, fill);
        QFETCH(QString, under);
        QColor background = role(qPrintable(fill), dark);
        if (!under.isEmpty())
            background = over(background, role(qPrintable(under), dark));
        QCOMPARE(background.alpha(), 255);
        const QColor foreground = role(qPrintable(text), dark);
        QCOMPARE(foreground.alpha(), 255);
        const double ratio = contrast(foreground, background);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(u"%1 on %2 reads at %3:1"_s.arg(foreground.name(), background.name(),
                                                            QString::number(ratio, 'f', 2))));
    }

    // Marks and icons that carry meaning without a text of their own (the window's buttons,
    // the cross of a lit close button) need 3:1 against what they lie on.
    void markPairs_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("fill");
        const char* pairs[][3] = {
            {"close button on the page", "closeButton", "background"},
            {"minimize and maximize on the page", "sizeButton", "background"},
            {"lit close button", "windowButtonLit", "closeButtonFill"},
            {"lit minimize and maximize", "windowButtonLit", "sizeButton"},
        };
        for (const bool dark : {false, true}) {
            for (const auto& p : pairs)
                QTest::addRow("%s: %s", dark ? "dark" : "light", p[0])
                    << dark << QString::fromLatin1(p[1]) << QString::fromLatin1(p[2]);
        }
    }
    void markPairs() {
        QFETCH(bool, dark);
        QFETCH(QString, mark);
        QFETCH(QString, fill);
        const QColor foreground = role(qPrintable(mark), dark);
        const QColor background = role(qPrintable(fill), dark);
        const double ratio = contrast(foreground, background);
        QVERIFY2(ratio >= 3.0,
                 qPrintable(u"%1 on %2 reads at %3:1"_s.arg(foreground.name(), background.name(),
                                                            QString::number(ratio, 'f', 2))));
    }

    // No screen draws a colour of its own: a colour written into a view or a state would escape
    // the pairs above. The printed receipt (paper, not a theme) and the random background
    // painting are the exceptions, the QR code's default ink (scanners need dark modules; every
    // view sets the theme's colour), and a picture's clear parts flattened before it is sent
    // (the picture's own pixels, never drawn as the screen's).
    void coloursComeFromThePalette() {
        static const QRegularExpression qmlColour(
            u"\"#[0-9A-Fa-f]{3,8}\"|Qt\\.(rgba|hsla|hsva)\\(|"
            u":\\s*\"(white|black|red|green|blue|grey|gray|orange|yellow)\""_s);
        static const QRegularExpression cppColour(
            u"\"#[0-9A-Fa-f]{6,8}\"|fromRgba?\\(0x|QColor\\(0x|Qt::(white|black|red|green|blue|gray)"_s);
        const QStringList exempt{u"themes/"_s, u"tickets/view/receipt.cpp"_s,
                                 u"wrapper/backgroundpainter.cpp"_s, u"tickets/qrcodeitem.h"_s,
                                 u"pictures/pictureprep.cpp"_s};
        const QDir root(QStringLiteral(TESMOR_APP_SOURCE_DIR));
        QStringList offenders;
        int read = 0;
        QDirIterator files(root.path(), {u"*.qml"_s, u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = root.relativeFilePath(path);
            if (std::any_of(exempt.begin(), exempt.end(),
                            [&](const QString& e) { return relative.startsWith(e); }))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++read;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            const QRegularExpression& pattern = path.endsWith(u".qml"_s) ? qmlColour : cppColour;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (pattern.match(lines.at(i)).hasMatch())
                    offenders.append(relative + u':' + QString::number(i + 1) + u": "_s +
                                     lines.at(i).trimmed());
            }
        }
        QVERIFY(read > 100);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
    }

    // The checker itself, against figures worked out by hand.
    void contrastFormula() {
        QCOMPARE(contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrast(Qt::white, Qt::white), 1.0);
        // #5D5D5D on #454545: the dark theme's old change-password title, about 1.46:1.
        QVERIFY(qAbs(contrast(QColor(0x5D5D5D), QColor(0x454545)) - 1.46) < 0.01);
        // #FF0000 on white: 4.0:1.
        QVERIFY(qAbs(contrast(QColor(0xFF0000), Qt::white) - 4.0) < 0.01);
    }

    // The wash behind dialogs makes the page darker in both themes, never lighter.
    void dialogWashDarkens() {
        for (const bool dark : {false, true}) {
            const QColor page = role("background", dark);
            const QColor washed = over(role("dim", dark), page);
            QVERIFY2(luminance(washed) < luminance(page), dark ? "dark" : "light");
        }
    }

    // The given scheme stays where it passes.
    void givenColoursKept() {
        QCOMPARE(role("primary", false), QColor(0x2196F3));
        QCOMPARE(role("primary", true), QColor(0x2196F3));
        QCOMPARE(role("tertiary", false), QColor(0x262626));
        QCOMPARE(role("tertiary", true), QColor(0xDFDFDF));
        QCOMPARE(role("background", false), QColor(0xF3F3F3));
        QCOMPARE(role("background", true), QColor(0x454545));
        QCOMPARE(role("secondary", false), QColor(0xD5D4D4));
        QCOMPARE(role("secondary", true), QColor(0x262626));
        QCOMPARE(role("error", false), QColor(0xB00020));
        QCOMPARE(role("greyText", false), QColor(0x5D5D5D));
    }

    // The QML Theme draws with this table: every role it names has the table's colour.
    void qmlThemeReadsTheTable() {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tesmor\nQtObject { property var theme: Theme }",
                          QUrl());
        std::unique_ptr<QObject> holder(component.create());
        QVERIFY2(holder, qPrintable(component.errorString()));
        QObject* theme = holder->property("theme").value<QObject*>();
        QVERIFY(theme);
        const bool dark = theme->property("dark").toBool();
        QTRY_COMPARE(theme->property("darkness").toReal(), dark ? 1.0 : 0.0);
        int checked = 0;
        for (const ThemeRole& entry : ThemePalette::roles()) {
            const QVariant value =
                theme->property(QByteArray(entry.name.data(), entry.name.size()));
            if (!value.isValid())
                continue; // drawn only through a button colour set
            QCOMPARE(value.value<QColor>(), ThemePalette::colour(entry.name, dark));
            ++checked;
        }
        QVERIFY(checked > 20);
    }
};

QTEST_MAIN(ThemeContrastTest)
#include "tst_themecontrast.moc"

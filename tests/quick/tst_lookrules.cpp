// Rules behind the look: the calendar card's focused day, the system's light or dark setting,
// and the background painting.
#include "partials/backgroundpainter.h"
#include "partials/calendardays.h"
#include "themes/systemappearance.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// Checks the calendar's date rules, the light or dark decision and the background painter through
// their static helpers and one live SystemAppearance.
class LookRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows move a tap outside the shown month to that month's first or last day, and keep the
    // result within the offered days; the last two rows put those bounds at 1 January 1972 and 1
    // January 2072.
    void focusedDay_data() {
        QTest::addColumn<QDate>("tapped");
        QTest::addColumn<QDate>("shown"); // any day of the month shown
        QTest::addColumn<QDate>("expected");
        QTest::newRow("day of the shown month")
            << QDate(2025, 3, 7) << QDate(2025, 3, 1) << QDate(2025, 3, 7);
        QTest::newRow("greyed day before: first of month")
            << QDate(2025, 2, 23) << QDate(2025, 3, 1) << QDate(2025, 3, 1);
        QTest::newRow("greyed day after: last of month")
            << QDate(2025, 4, 3) << QDate(2025, 3, 1) << QDate(2025, 3, 31);
        QTest::newRow("leap February ends on the 29th")
            << QDate(2024, 3, 2) << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        QTest::newRow("across the year end")
            << QDate(2024, 12, 29) << QDate(2025, 1, 1) << QDate(2025, 1, 1);
        QTest::newRow("before the first offered day")
            << QDate(1971, 12, 31) << QDate(1971, 12, 1) << QDate(1972, 1, 1);
        QTest::newRow("after the last offered day")
            << QDate(2072, 1, 20) << QDate(2072, 1, 1) << QDate(2072, 1, 1);
    }
    void focusedDay() {
        QFETCH(QDate, tapped);
        QFETCH(QDate, shown);
        QFETCH(QDate, expected);
        // The calendar helpers take zero-based months, so March is passed as 2.
        QCOMPARE(CalendarDays::focusedDay(tapped.year(), tapped.month() - 1, tapped.day(),
                                          shown.year(), shown.month() - 1),
                 expected);
        // focusedMidnight must name the same day as focusedDay, at 00:00.
        const QDateTime midnight = CalendarDays::focusedMidnight(
            tapped.year(), tapped.month() - 1, tapped.day(), shown.year(), shown.month() - 1);
        QCOMPARE(midnight.date(), expected);
        QCOMPARE(midnight.time(), QTime(0, 0));
    }

    void weekendAndRange() {
        QVERIFY(CalendarDays::isWeekend(2025, 2, 8));   // Saturday 8 March 2025
        QVERIFY(CalendarDays::isWeekend(2025, 2, 9));   // Sunday
        QVERIFY(!CalendarDays::isWeekend(2025, 2, 10)); // Monday
        // January 1972 through January 2072 are offered; December 1971 and February 2072 are not.
        QVERIFY(CalendarDays::offersMonth(1972, 0));
        QVERIFY(!CalendarDays::offersMonth(1971, 11));
        QVERIFY(CalendarDays::offersMonth(2072, 0));
        QVERIFY(!CalendarDays::offersMonth(2072, 1));
        const QDate today = QDate::currentDate();
        QVERIFY(CalendarDays::isToday(today.year(), today.month() - 1, today.day()));
    }

    // The rows pin the cut between 0x7F and 0x80: a window colour below mid-grey counts as dark.
    void darkPalette_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<bool>("dark");
        QTest::newRow("white") << QColor(Qt::white) << false;
        QTest::newRow("light grey") << QColor(0xEF, 0xEF, 0xEF) << false;
        QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35) << true;
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("just below mid-grey") << QColor(0x7F, 0x7F, 0x7F) << true;
        QTest::newRow("mid-grey") << QColor(0x80, 0x80, 0x80) << false;
    }
    void darkPalette() {
        QFETCH(QColor, window);
        QFETCH(bool, dark);
        QPalette palette;
        palette.setColor(QPalette::Window, window);
        QCOMPARE(SystemAppearance::isDarkPalette(palette), dark);
    }

    void themeVariable_data() {
        QTest::addColumn<QByteArray>("value");
        // Only "dark" or "light", in any case, forces a theme; an unset variable, "System" and any
        // other word follow the system.
        QTest::addColumn<int>("forced"); // -1 follows the system, 0 light, 1 dark
        QTest::newRow("unset") << QByteArray() << -1;
        QTest::newRow("Dark") << QByteArray("Dark") << 1;
        QTest::newRow("light, lower case") << QByteArray("light") << 0;
        QTest::newRow("System") << QByteArray("System") << -1;
        QTest::newRow("nonsense") << QByteArray("purple") << -1;
    }
    void themeVariable() {
        QFETCH(QByteArray, value);
        QFETCH(int, forced);
        // The variable is restored before QCOMPARE, since a failing QCOMPARE returns from the
        // function and would leave the test's value behind for later tests.
        const QByteArray saved = qgetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        if (value.isNull())
            qunsetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        else
            qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", value);
        const std::optional<bool> result = SystemAppearance::forcedByEnvironment();
        if (saved.isNull())
            qunsetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        else
            qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", saved);
        QCOMPARE(result.has_value() ? int(*result) : -1, forced);
    }

    // A palette change of the running application flips the answer once, both ways.
    void followsPaletteChanges() {
        // With the variable unset, the palette alone decides the answer.
        const QByteArray saved = qgetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        qunsetenv("QT_QUICK_CONTROLS_MATERIAL_THEME");
        QPalette light;
        light.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
        QGuiApplication::setPalette(light);
        // Made after the light palette is set, so it starts light and the spy sees only the two
        // changes below.
        SystemAppearance appearance;
        QVERIFY(!appearance.dark());
        QSignalSpy changed(&appearance, &SystemAppearance::darkChanged);

        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        QGuiApplication::setPalette(dark);
        // QTRY_VERIFY runs the event loop until the change has reached the object.
        QTRY_VERIFY(appearance.dark());
        QCOMPARE(changed.size(), 1);

        QGuiApplication::setPalette(light);
        QTRY_VERIFY(!appearance.dark());
        QCOMPARE(changed.size(), 2);
        if (!saved.isNull())
            qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", saved);
    }

    // Two colours in bands, then circles: a small square is covered completely, every pixel
    // opaque, and two paintings differ.
    void paintingCoversTheSquare() {
        // The image starts transparent, so any pixel the painter misses keeps alpha 0 and fails
        // the check below.
        QImage first(75, 75, QImage::Format_ARGB32);
        first.fill(Qt::transparent);
        {
            // The painter lives in its own block so that painting ends before the pixels are read.
            QPainter painter(&first);
            // Fixed seeds make each painting repeatable; seeds 1 and 2 must give different
            // pictures.
            QRandomGenerator random(1);
            BackgroundPainter::paintPicture(&painter, first.size(), random);
        }
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                QCOMPARE(qAlpha(first.pixel(x, y)), 255);

        QImage second(first.size(), QImage::Format_ARGB32);
        second.fill(Qt::transparent);
        {
            QPainter painter(&second);
            QRandomGenerator random(2);
            BackgroundPainter::paintPicture(&painter, second.size(), random);
        }
        QVERIFY(first != second);
    }

    // A zero size must draw nothing: the image's centre stays transparent.
    void paintingAnEmptyAreaDoesNothing() {
        QImage image(10, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QRandomGenerator random(1);
        BackgroundPainter::paintPicture(&painter, QSizeF(0, 0), random);
        painter.end();
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
    }
};

// QTEST_MAIN makes a GUI application object, which QGuiApplication::setPalette above needs.
QTEST_MAIN(LookRulesTest)
#include "tst_lookrules.moc"

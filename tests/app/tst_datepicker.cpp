// The day rules of the date pickers: which days can be picked, how a range is put in order,
// where the keyboard focus goes and what the selection is after each tap.
#include "partials/calendardays.h"
#include "partials/datepickerstate.h"
#include "testmain.h"

namespace {

// Returns the day's local midnight, which is the form in which the pickers take their dates.
QDateTime day(int year, int month, int dayOfMonth) {
    return QDate(year, month, dayOfMonth).startOfDay();
}

} // namespace

// Each test builds its own DatePickerState, and most use setUpRange, so the expected days all fall
// in the same window.
class DatePickerTest : public QObject {
    Q_OBJECT

    /// A range picker offering 10 March to 20 April 2024, today 12 March.
    static void setUpRange(DatePickerState& picker) {
        picker.setRangeMode(true);
        picker.setFirstDate(day(2024, 3, 10));
        picker.setLastDate(day(2024, 4, 20));
        // The current date decides which day carries the Today flag in dayFlags.
        picker.setCurrentDate(day(2024, 3, 12));
    }

private Q_SLOTS:
    // A start before 10 March is moved up to it, and an end after 20 April is moved down to it. A
    // reversed pair is swapped, and a time of day is dropped to leave only its date.
    void initialSelectionIsClampedAndOrdered_data() {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("last");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::newRow("inside") << day(2024, 3, 12) << day(2024, 3, 13) << QDate(2024, 3, 12)
                                << QDate(2024, 3, 13);
        QTest::newRow("before the first day")
            << day(2024, 3, 1) << day(2024, 3, 11) << QDate(2024, 3, 10) << QDate(2024, 3, 11);
        QTest::newRow("after the last day")
            << day(2024, 4, 19) << day(2024, 5, 2) << QDate(2024, 4, 19) << QDate(2024, 4, 20);
        QTest::newRow("reversed") << day(2024, 3, 15) << day(2024, 3, 12) << QDate(2024, 3, 12)
                                  << QDate(2024, 3, 15);
        QTest::newRow("an afternoon is its day") << QDateTime(QDate(2024, 3, 12), QTime(14, 7))
                                                 << QDateTime(QDate(2024, 3, 13), QTime(14, 7))
                                                 << QDate(2024, 3, 12) << QDate(2024, 3, 13);
    }
    void initialSelectionIsClampedAndOrdered() {
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, last);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        DatePickerState picker;
        setUpRange(picker);
        // After reset the range is complete and focus sits on the start. The shown month is
        // zero-based, so March is 2.
        picker.reset(first, last);
        QCOMPARE(picker.start(), start);
        QCOMPARE(picker.end(), end);
        QVERIFY(picker.complete());
        QCOMPARE(picker.focusedDate(), start);
        QCOMPARE(picker.shownMonth(), start.month() - 1);
        // Days cross into QML as local midnight.
        QCOMPARE(picker.selectionStartTime(), start.startOfDay());
    }

    // The first tap sets the start and leaves the end empty. A second tap sets the end, and the
    // two are swapped if the second is earlier. The same day twice makes a one-day range, and a
    // third tap begins a new range. Taps outside 10 March–20 April are ignored and do not clear
    // the start.
    void rangeTaps_data() {
        QTest::addColumn<QList<QDate>>("taps");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("complete");
        QTest::newRow("first tap only")
            << QList<QDate>{QDate(2024, 3, 14)} << QDate(2024, 3, 14) << QDate() << false;
        QTest::newRow("in order") << QList<QDate>{QDate(2024, 3, 14), QDate(2024, 3, 18)}
                                  << QDate(2024, 3, 14) << QDate(2024, 3, 18) << true;
        QTest::newRow("second tap earlier") << QList<QDate>{QDate(2024, 3, 18), QDate(2024, 3, 14)}
                                            << QDate(2024, 3, 14) << QDate(2024, 3, 18) << true;
        QTest::newRow("same day twice") << QList<QDate>{QDate(2024, 3, 14), QDate(2024, 3, 14)}
                                        << QDate(2024, 3, 14) << QDate(2024, 3, 14) << true;
        QTest::newRow("third tap starts again")
            << QList<QDate>{QDate(2024, 3, 14), QDate(2024, 3, 18), QDate(2024, 4, 2)}
            << QDate(2024, 4, 2) << QDate() << false;
        QTest::newRow("a day outside is ignored")
            << QList<QDate>{QDate(2024, 3, 14), QDate(2024, 3, 9), QDate(2024, 4, 21)}
            << QDate(2024, 3, 14) << QDate() << false;
    }
    void rangeTaps() {
        QFETCH(QList<QDate>, taps);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, complete);
        DatePickerState picker;
        setUpRange(picker);
        picker.reset(day(2024, 3, 12), day(2024, 3, 13));
        for (const QDate& tapped : taps)
            picker.tap(tapped.year(), tapped.month() - 1, tapped.day());
        QCOMPARE(picker.start(), start);
        QCOMPARE(picker.end(), end);
        QCOMPARE(picker.complete(), complete);
    }

    // From 12 March, -7 would reach 5 March, before the first day, so focus stops on 10 March.
    // Three weeks forward reach 2 April and show April. 200 is two months forward, past 20 April,
    // so focus stops there. Twenty-one days then one month back land on 2 March, which is pulled
    // up to 10 March.
    void keyboardFocusStaysOnPickableDays_data() {
        QTest::addColumn<QList<int>>("moves"); // days; ±100 and more: months (÷100)
        QTest::addColumn<QDate>("focus");
        QTest::addColumn<int>("shownMonth");
        QTest::newRow("right") << QList<int>{1} << QDate(2024, 3, 13) << 2;
        QTest::newRow("down a week into April") << QList<int>{7, 7, 7} << QDate(2024, 4, 2) << 3;
        QTest::newRow("left past the first day") << QList<int>{-7} << QDate(2024, 3, 10) << 2;
        QTest::newRow("page down past the last day") << QList<int>{200} << QDate(2024, 4, 20) << 3;
        QTest::newRow("page up from April") << QList<int>{21, -100} << QDate(2024, 3, 10) << 2;
    }
    void keyboardFocusStaysOnPickableDays() {
        QFETCH(QList<int>, moves);
        QFETCH(QDate, focus);
        QFETCH(int, shownMonth);
        DatePickerState picker;
        setUpRange(picker);
        picker.reset(day(2024, 3, 12), day(2024, 3, 13));
        for (int move : moves) {
            // Integer division keeps the sign, so -100 becomes a move of -1 month.
            if (std::abs(move) >= 100)
                picker.moveFocusMonths(move / 100);
            else
                picker.moveFocus(move);
        }
        QCOMPARE(picker.focusedDate(), focus);
        QCOMPARE(picker.shownMonth(), shownMonth);
    }

    void enterPicksTheFocusedDays() {
        DatePickerState picker;
        setUpRange(picker);
        picker.reset(day(2024, 3, 12), day(2024, 3, 13));
        // In range mode the first pickFocused only starts a new range and returns false. After
        // moving focus three days, the second pick ends the range on 15 March and returns true.
        QVERIFY(!picker.pickFocused()); // first day of a new range
        picker.moveFocus(3);
        QVERIFY(picker.pickFocused());
        QCOMPARE(picker.start(), QDate(2024, 3, 12));
        QCOMPARE(picker.end(), QDate(2024, 3, 15));

        // Without setRangeMode the picker selects a single day: reset takes one date, and a single
        // pick completes the selection with start and end equal.
        DatePickerState single;
        single.setFirstDate(day(2024, 3, 10));
        single.reset(day(2024, 3, 12));
        single.moveFocus(-1);
        QVERIFY(single.pickFocused());
        QCOMPARE(single.start(), QDate(2024, 3, 11));
        QCOMPARE(single.end(), QDate(2024, 3, 11));
    }

    void monthsOffered() {
        DatePickerState picker;
        setUpRange(picker);
        picker.reset(day(2024, 3, 12), day(2024, 3, 13));
        // The window begins in March, so no earlier month is offered.
        QVERIFY(!picker.canShowPrevious());
        QVERIFY(picker.canShowNext());
        picker.showMonth(-1);
        QCOMPARE(picker.shownMonth(), 2); // February offers nothing
        // Moving to April keeps the focused day of the month, 12. April holds the last pickable
        // day, so no later month is offered.
        picker.showMonth(1);
        QCOMPARE(picker.shownMonth(), 3);
        QCOMPARE(picker.focusedDate(), QDate(2024, 4, 12));
        QVERIFY(!picker.canShowNext());
        QCOMPARE(picker.monthTitle(), "April 2024");
    }

    void dayFlags() {
        DatePickerState picker;
        setUpRange(picker);
        picker.reset(day(2024, 3, 12), day(2024, 3, 15));
        using F = DatePickerState;
        // dayFlags takes a zero-based month and returns the flags OR-ed together. 12 March is
        // today, the start and the focused day at once. 13 March lies inside the range, and 15
        // March is the end.
        QCOMPARE(picker.dayFlags(2024, 2, 9), int(F::InShownMonth)); // before the first day
        QCOMPARE(picker.dayFlags(2024, 2, 12),
                 int(F::Selectable | F::Today | F::Endpoint | F::Focused | F::InShownMonth));
        QCOMPARE(picker.dayFlags(2024, 2, 13), int(F::Selectable | F::InRange | F::InShownMonth));
        QCOMPARE(picker.dayFlags(2024, 2, 15), int(F::Selectable | F::Endpoint | F::InShownMonth));
        // 1 April is pickable but falls outside the shown month.
        QCOMPARE(picker.dayFlags(2024, 3, 1), int(F::Selectable)); // April, shown greyed
        QCOMPARE(picker.selectionText(), "Mar 12, 2024 – Mar 15, 2024");
    }

    // The screens' pickers reach a fixed span ahead of today, so no year is ever out of reach.
    void lastPickableDayFollowsToday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("last");
        // The last pickable day is the same date five years on. From 29 February 2028 it becomes
        // 28 February 2033, because 2033 has no leap day.
        QTest::newRow("mid-December") << QDate(2026, 12, 16) << QDate(2031, 12, 16);
        QTest::newRow("past the old end of 2030") << QDate(2031, 1, 5) << QDate(2036, 1, 5);
        QTest::newRow("leap day") << QDate(2028, 2, 29) << QDate(2033, 2, 28);
    }
    void lastPickableDayFollowsToday() {
        QFETCH(QDate, today);
        QFETCH(QDate, last);
        QCOMPARE(CalendarDays::lastPickableDay(today), last);
        // A stay picked in 2031 from a picker opened in 2031.
        DatePickerState picker;
        picker.setRangeMode(true);
        picker.setFirstDate(today.startOfDay());
        picker.setLastDate(CalendarDays::lastPickableDay(today).startOfDay());
        picker.setCurrentDate(today.startOfDay());
        // A selection 30 to 33 days ahead comes back unchanged, so a window reaching five years
        // ahead does not clamp it.
        picker.reset(today.addDays(30).startOfDay(), today.addDays(33).startOfDay());
        QCOMPARE(picker.start(), today.addDays(30));
        QCOMPARE(picker.end(), today.addDays(33));
    }

    // The month grids: six weeks from Sunday, always with days of the month before, as Qt
    // Quick's MonthGrid laid them out in the en_US locale.
    void monthGridFromSunday_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month0");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("title");
        QTest::newRow("starts on a Saturday")
            << 2025 << 2 << QDate(2025, 2, 23) << QDate(2025, 4, 5) << "March 2025";
        QTest::newRow("starts on a Sunday: the week before too")
            << 2024 << 8 << QDate(2024, 8, 25) << QDate(2024, 10, 5) << "September 2024";
        QTest::newRow("leap February from a Thursday")
            << 2024 << 1 << QDate(2024, 1, 28) << QDate(2024, 3, 9) << "February 2024";
        QTest::newRow("December into the next year")
            << 2026 << 11 << QDate(2026, 11, 29) << QDate(2027, 1, 9) << "December 2026";
    }
    void monthGridFromSunday() {
        QFETCH(int, year);
        QFETCH(int, month0);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, title);
        // monthCells takes a zero-based month and returns one map per cell with year, month and
        // day. The month in each map is zero-based too, so dateOf adds one.
        const QVariantList cells = CalendarDays::monthCells(year, month0);
        QCOMPARE(cells.size(), 42);
        const auto dateOf = [](const QVariant& cell) {
            const QVariantMap map = cell.toMap();
            return QDate(map.value("year").toInt(), map.value("month").toInt() + 1,
                         map.value("day").toInt());
        };
        QCOMPARE(dateOf(cells.first()), first);
        QCOMPARE(dateOf(cells.last()), last);
        QCOMPARE(dateOf(cells.first()).dayOfWeek(), int(Qt::Sunday));
        QCOMPARE(CalendarDays::monthTitle(year, month0), title);
        QCOMPARE(CalendarDays::weekdayNames(),
                 QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    }
};

TESMOR_TEST_MAIN(DatePickerTest)
#include "tst_datepicker.moc"

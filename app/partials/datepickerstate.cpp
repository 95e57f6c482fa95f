/*
 * Keeps a picker's state as plain dates: the bounds, the shown month, the keyboard focus, the
 * selection and whether a range still waits for its last day. Reset, taps and arrow or page moves
 * go through setFocus, which clamps the focus into the offered days and shows its month. Every
 * change ends in touch(), whose one changed signal makes every property be read again. reset
 * starts a picking; taps then build the selection.
 */
#include "datepickerstate.h"

#include "calendardays.h"
#include "format/format.h"

#include <QLocale>

namespace {

QDate firstOfMonth(const QDate& day) {
    // Goes back day()-1 days; the 17th goes back 16 days to the 1st.
    return day.addDays(1 - day.day());
}

QString dayText(const QDate& day) {
    return format::localDate(day, QT_TRANSLATE_NOOP("DatePattern", "MMM d, yyyy"));
}

} // namespace

QString DatePickerState::monthTitle() const {
    return format::localDate(m_shown, QT_TRANSLATE_NOOP("DatePattern", "MMMM yyyy"));
}

QString DatePickerState::selectionText() const {
    if (!m_start.isValid())
        return m_rangeMode ? tr("Pick the first day") : tr("Pick a day");
    if (!m_rangeMode)
        return dayText(m_start);
    if (!m_end.isValid())
        return tr("%1 – pick the last day").arg(dayText(m_start));
    return tr("%1 – %2", "first and last day of a range").arg(dayText(m_start), dayText(m_end));
}

void DatePickerState::touch() {
    // All properties share changed, and the counter gives the day cells a value that differs each
    // time, so their bindings run again.
    ++m_revision;
    Q_EMIT changed();
}

void DatePickerState::setRangeMode(bool range) {
    if (m_rangeMode == range)
        return;
    m_rangeMode = range;
    touch();
}

QDate DatePickerState::firstDate() const {
    return m_first.isValid() ? m_first : CalendarDays::firstDay();
}

QDate DatePickerState::lastDate() const {
    return m_last.isValid() ? m_last : CalendarDays::lastDay();
}

void DatePickerState::setFirstDate(const QDateTime& day) {
    // An invalid date-time clears the bound, so firstDate() falls back to
    // CalendarDays::firstDay().
    const QDate date = day.isValid() ? day.date() : QDate();
    if (m_first == date)
        return;
    m_first = date;
    touch();
}

void DatePickerState::setLastDate(const QDateTime& day) {
    const QDate date = day.isValid() ? day.date() : QDate();
    if (m_last == date)
        return;
    m_last = date;
    touch();
}

QDate DatePickerState::currentDate() const {
    return m_current.isValid() ? m_current : QDate::currentDate();
}

void DatePickerState::setCurrentDate(const QDateTime& day) {
    const QDate date = day.isValid() ? day.date() : QDate();
    if (m_current == date)
        return;
    m_current = date;
    touch();
}

bool DatePickerState::complete() const {
    return m_start.isValid() && (!m_rangeMode || m_end.isValid());
}

QDate DatePickerState::clampDay(const QDate& day, const QDate& first, const QDate& last) {
    if (!day.isValid())
        return first;
    // With crossed bounds no day fits, and first is returned.
    if (last < first)
        return first;
    return day < first ? first : day > last ? last : day;
}

bool DatePickerState::isSelectable(const QDate& day) const {
    return day.isValid() && day >= firstDate() && day <= lastDate();
}

bool DatePickerState::offersMonth(const QDate& monthStart) const {
    if (!monthStart.isValid())
        return false;
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
    // Crossed bounds offer no month at all, which turns both canShowPrevious and canShowNext off.
    return monthStart <= lastDate() && monthEnd >= firstDate() && firstDate() <= lastDate();
}

void DatePickerState::setFocus(const QDate& day) {
    m_focus = clampDay(day, firstDate(), lastDate());
    // Showing the focused day's month keeps the focus visible; moving right from March 31 shows
    // April.
    m_shown = firstOfMonth(m_focus);
}

void DatePickerState::reset(const QDateTime& initialStart, const QDateTime& initialEnd) {
    const QDate first = firstDate();
    const QDate last = lastDate();
    QDate start = initialStart.isValid() ? clampDay(initialStart.date(), first, last) : QDate();
    QDate end =
        initialEnd.isValid() && m_rangeMode ? clampDay(initialEnd.date(), first, last) : QDate();
    // An end before the start is swapped so the range reads in order.
    if (m_rangeMode && start.isValid() && end.isValid() && end < start)
        std::swap(start, end);
    // An end alone is dropped: a range cannot hold a last day without a first.
    if (m_rangeMode && !start.isValid())
        end = QDate();
    m_start = start;
    // In single mode start and end both hold the picked day.
    m_end = m_rangeMode ? end : start;
    // The next tap in range mode therefore picks a new first day and replaces any initial range.
    m_awaitingEnd = false;
    setFocus(start.isValid() ? start : currentDate());
    touch();
}

bool DatePickerState::tap(int year, int month0, int day) {
    return tapDate(QDate(year, month0 + 1, day));
}

bool DatePickerState::tapDate(const QDate& day) {
    // An invalid or out-of-range day changes nothing, the revision included.
    if (!isSelectable(day))
        return complete();
    if (!m_rangeMode) {
        m_start = day;
        m_end = day;
    } else if (!m_awaitingEnd) {
        // The first tap of a range clears the old end and waits for the second.
        m_start = day;
        m_end = QDate();
        m_awaitingEnd = true;
    } else {
        m_end = day;
        // Taps in either order give an ordered range: the 9th, then the 4th selects the 4th to the
        // 9th.
        if (m_end < m_start)
            std::swap(m_start, m_end);
        m_awaitingEnd = false;
    }
    setFocus(day);
    touch();
    return complete();
}

void DatePickerState::moveFocus(int days) {
    // The day is added first and then clamped, so pressing left on firstDate() keeps the focus on
    // it.
    setFocus(m_focus.addDays(days));
    touch();
}

void DatePickerState::moveFocusMonths(int months) {
    setFocus(m_focus.addMonths(months));
    touch();
}

void DatePickerState::showMonth(int delta) {
    const QDate month = m_shown.addMonths(delta);
    if (!offersMonth(month))
        return;
    // The focus goes to the same day of the other month, or the nearest day that can be picked.
    QDate focus = QDate(month.year(), month.month(), std::min(m_focus.day(), month.daysInMonth()));
    m_focus = clampDay(focus, firstDate(), lastDate());
    // month is a 1st, since m_shown is only ever set to a first day of a month.
    m_shown = month;
    touch();
}

int DatePickerState::dayFlags(int year, int month0, int day) const {
    const QDate date(year, month0 + 1, day);
    if (!date.isValid())
        return 0;
    int flags = 0;
    if (isSelectable(date))
        flags |= Selectable;
    if (date == currentDate())
        flags |= Today;
    if (date == m_start || date == m_end)
        flags |= Endpoint;
    // The strict comparisons leave both ends to Endpoint; a range of one day has no InRange cells.
    if (m_start.isValid() && m_end.isValid() && date > m_start && date < m_end)
        flags |= InRange;
    if (date == m_focus)
        flags |= Focused;
    if (date.year() == m_shown.year() && date.month() == m_shown.month())
        flags |= InShownMonth;
    return flags;
}

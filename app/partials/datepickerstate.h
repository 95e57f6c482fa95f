// The rules of the date pickers (one day, or a first and a last day): which days can be picked,
// which month is shown, where the keyboard focus is and what the selection is. The pickers only
// draw it. Dates cross into QML as local midnight, so no time zone moves a day.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DatePickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Picks a first and a last day instead of one day.
    Q_PROPERTY(bool rangeMode READ rangeMode WRITE setRangeMode NOTIFY changed)
    /// First and last day that can be picked (invalid: the calendar's own bounds).
    Q_PROPERTY(QDateTime firstDate READ firstDateTime WRITE setFirstDate NOTIFY changed)
    Q_PROPERTY(QDateTime lastDate READ lastDateTime WRITE setLastDate NOTIFY changed)
    /// The day marked as today (invalid: the device's date).
    Q_PROPERTY(QDateTime currentDate READ currentDateTime WRITE setCurrentDate NOTIFY changed)
    /// Shown month (counted from 0, as MonthGrid counts) and its year.
    Q_PROPERTY(int shownYear READ shownYear NOTIFY changed)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY changed)
    /// The day the arrow keys move and Enter picks.
    Q_PROPERTY(QDateTime focusedDate READ focusedDateTime NOTIFY changed)
    /// The picked day (single), or the first and last day of the range; invalid while unpicked.
    Q_PROPERTY(QDateTime selectionStart READ selectionStartTime NOTIFY changed)
    Q_PROPERTY(QDateTime selectionEnd READ selectionEndTime NOTIFY changed)
    /// Whether the selection can be confirmed (a day, or both days of a range).
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    /// Whether the month before / after the shown one offers a day to pick.
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY changed)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY changed)
    /// The shown month as a title ("March 2024").
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    /// The selection in words for the header ("Mar 5, 2024", "Mar 5, 2024 – Mar 8, 2024").
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    /// Counts every change: the day cells bind to it so that they redraw.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    enum DayFlag {
        Selectable = 1,
        Today = 2,
        Endpoint = 4, ///< the picked day, or the first or last day of the range
        InRange = 8,  ///< strictly between the first and last day of the range
        Focused = 16,
        InShownMonth = 32,
    };
    Q_ENUM(DayFlag)

    using QObject::QObject;

    bool rangeMode() const { return m_rangeMode; }
    void setRangeMode(bool range);
    QDate firstDate() const;
    QDate lastDate() const;
    QDateTime firstDateTime() const { return m_first.startOfDay(); }
    QDateTime lastDateTime() const { return m_last.startOfDay(); }
    void setFirstDate(const QDateTime& day);
    void setLastDate(const QDateTime& day);
    QDate currentDate() const;
    QDateTime currentDateTime() const { return currentDate().startOfDay(); }
    void setCurrentDate(const QDateTime& day);
    int shownYear() const { return m_shown.year(); }
    int shownMonth() const { return m_shown.month() - 1; }
    QDate focusedDate() const { return m_focus; }
    QDateTime focusedDateTime() const { return m_focus.startOfDay(); }
    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    QDateTime selectionStartTime() const { return m_start.startOfDay(); }
    QDateTime selectionEndTime() const { return m_end.startOfDay(); }
    bool complete() const;
    bool canShowPrevious() const { return offersMonth(m_shown.addMonths(-1)); }
    bool canShowNext() const { return offersMonth(m_shown.addMonths(1)); }
    int revision() const { return m_revision; }
    QString monthTitle() const;
    QString selectionText() const;

    /// Starts a picking: the initial selection (clamped into the offered days and put in
    /// order), the focus on its first day (else today, clamped) and that day's month shown.
    Q_INVOKABLE void reset(const QDateTime& initialStart, const QDateTime& initialEnd = {});
    /// A tap on a day (month counted from 0). Single: the day is picked. Range: the first tap
    /// picks the first day, the second the last day (the earlier of the two comes first; the
    /// same day twice is a range of no nights), a third starts again. Returns whether the
    /// selection is complete after it; a day that cannot be picked changes nothing.
    Q_INVOKABLE bool tap(int year, int month0, int day);
    bool tapDate(const QDate& day);
    /// Enter: taps the focused day.
    Q_INVOKABLE bool pickFocused() { return tapDate(m_focus); }
    /// Arrow keys: moves the focus by days (±1, ±7), kept on a day that can be picked.
    Q_INVOKABLE void moveFocus(int days);
    /// Page keys: moves the focus by months.
    Q_INVOKABLE void moveFocusMonths(int months);
    /// Month buttons: shows another month when it offers a day; the focus moves into it.
    Q_INVOKABLE void showMonth(int delta);
    /// The DayFlag bits of a day cell (month counted from 0).
    Q_INVOKABLE int dayFlags(int year, int month0, int day) const;
    bool isSelectable(const QDate& day) const;

    /// `day` kept between `first` and `last`.
    static QDate clampDay(const QDate& day, const QDate& first, const QDate& last);

Q_SIGNALS:
    void changed();

private:
    bool offersMonth(const QDate& firstOfMonth) const;
    void setFocus(const QDate& day);
    void touch();

    bool m_rangeMode = false;
    QDate m_first;
    QDate m_last;
    QDate m_current;
    QDate m_shown = QDate::currentDate().addDays(1 - QDate::currentDate().day());
    QDate m_focus = QDate::currentDate();
    QDate m_start;
    QDate m_end;
    bool m_awaitingEnd = false;
    int m_revision = 0;
};

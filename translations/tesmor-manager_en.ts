<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AddRoomsState</name>
    <message numerus="yes">
        <source>At most %n rooms can be added at once.</source>
        <translation>
            <numerusform>At most %n room can be added at once.</numerusform>
            <numerusform>At most %n rooms can be added at once.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds %n rooms: %1 to %2.</source>
        <translation>
            <numerusform>Adds %n room: %1 to %2.</numerusform>
            <numerusform>Adds %n rooms: %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rooms were added to %1.</source>
        <translation>
            <numerusform>%n room was added to %1.</numerusform>
            <numerusform>%n rooms were added to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarAreaState</name>
    <message numerus="yes">
        <source>%n Bookings</source>
        <translation>
            <numerusform>%n Booking</numerusform>
            <numerusform>%n Bookings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RatesStripState</name>
    <message numerus="yes">
        <source>%n Available</source>
        <comment>rates</comment>
        <translation>
            <numerusform>%n Available</numerusform>
            <numerusform>%n Available</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rates available</source>
        <translation>
            <numerusform>%n rates available</numerusform>
            <numerusform>%n rates available</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message numerus="yes">
        <source>... and %n more payment records</source>
        <translation>
            <numerusform>... and %n more payment record</numerusform>
            <numerusform>... and %n more payment records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n Rates</source>
        <comment>report entries, one per rate</comment>
        <translation>
            <numerusform>%n Rate</numerusform>
            <numerusform>%n Rates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Boookings</source>
        <comment>bookings of a rate</comment>
        <translation>
            <numerusform>%1 Boookings</numerusform>
            <numerusform>%1 Boookings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportState</name>
    <message numerus="yes">
        <source>%1 Entries</source>
        <comment>expenses recorded</comment>
        <translation>
            <numerusform>%1 Entries</numerusform>
            <numerusform>%1 Entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RescheduleBookingState</name>
    <message numerus="yes">
        <source>%1 Nights</source>
        <comment>the count of nights</comment>
        <translation>
            <numerusform>%1 Night</numerusform>
            <numerusform>%1 Nights</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Stay</name>
    <message numerus="yes">
        <source>%1 Nights</source>
        <comment>a room&apos;s stay: 1 Day</comment>
        <translation>
            <numerusform>%1 Day</numerusform>
            <numerusform>%1 Nights</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Nights</source>
        <translation>
            <numerusform>%1 Night</numerusform>
            <numerusform>%1 Nights</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketView</name>
    <message numerus="yes">
        <source>%1 nights</source>
        <comment>the count in digits</comment>
        <translation>
            <numerusform>%1 night</numerusform>
            <numerusform>%1 nights</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 nights</source>
        <comment>the count in words</comment>
        <translation>
            <numerusform>%1 night</numerusform>
            <numerusform>%1 nights</numerusform>
        </translation>
    </message>
</context>
</TS>

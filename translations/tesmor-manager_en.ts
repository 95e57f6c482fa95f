<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>

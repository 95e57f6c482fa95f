<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>ActivitiesArea</name>
    <message>
        <source>Activities</source>
        <translation>Matukio</translation>
    </message>
</context>
<context>
    <name>CalenderRoomBooked</name>
    <message>
        <source>Room is booked</source>
        <translation>Chumba kimeshahifadhiwa</translation>
    </message>
    <message>
        <source>The selected room is already booked on the dates specified.</source>
        <translation>Chumba ulichochagua kimeshahifadhiwa kwa tarehe hizo.</translation>
    </message>
    <message>
        <source>Change the room or select dates that works around the current bookings.</source>
        <translation>Badilisha chumba au chagua tarehe zisizogongana na uhifadhi uliopo.</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message>
        <source>Current Bookings.</source>
        <translation>Uhifadhi uliopo.</translation>
    </message>
</context>
<context>
    <name>DaysBox</name>
    <message>
        <source>Fewer days</source>
        <translation>Punguza siku</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Siku</translation>
    </message>
    <message>
        <source>More days</source>
        <translation>Ongeza siku</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumla</translation>
    </message>
</context>
<context>
    <name>DesktopTicket</name>
    <message>
        <source>Booking: %1</source>
        <translation>Uhifadhi: %1</translation>
    </message>
</context>
<context>
    <name>ExtendStay</name>
    <message>
        <source>Extend Stay</source>
        <translation>Ongeza Siku</translation>
    </message>
    <message>
        <source>Enter number of days the guest will be staying</source>
        <translation>Weka idadi ya siku za ziada mgeni atakazokaa</translation>
    </message>
    <message>
        <source>Current Rate: %1 Price: </source>
        <translation>Aina ya sasa: %1 Bei: </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>ExtendStayState</name>
    <message>
        <source>One or more payment options must be selected</source>
        <translation>Chagua angalau njia moja ya malipo</translation>
    </message>
    <message>
        <source>Stay was successfully extended, collect the difference in payment it will be applied to the cash automatically</source>
        <translation>Siku zimeongezwa. Pokea malipo ya tofauti; yataingizwa kwenye fedha taslimu moja kwa moja</translation>
    </message>
</context>
<context>
    <name>MobileTicket</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Uhifadhi</translation>
    </message>
</context>
<context>
    <name>PaymentsArea</name>
    <message>
        <source>Charges</source>
        <translation>Gharama</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aina ya chumba</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Muda</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Malipo</translation>
    </message>
</context>
<context>
    <name>ReassignRoomState</name>
    <message>
        <source>Available Rooms: %1</source>
        <translation>Vyumba vilivyo wazi: %1</translation>
    </message>
    <message>
        <source>Room was successfully changed</source>
        <translation>Chumba kimebadilishwa</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>Receipt %1</source>
        <translation>Risiti %1</translation>
    </message>
    <message>
        <source>The PDF could not be started.</source>
        <translation>PDF haikuweza kuanzishwa.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Risiti</translation>
    </message>
    <message>
        <source>Booking code: %1</source>
        <translation>Namba ya uhifadhi: %1</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Hali: %1</translation>
    </message>
    <message>
        <source>Booked: %1</source>
        <translation>Tarehe ya uhifadhi: %1</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Mgeni</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aina ya chumba</translation>
    </message>
    <message>
        <source>%1 - %2 a night</source>
        <comment>rate name, price</comment>
        <translation>%1 - %2 kwa usiku</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Chumba</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ukaaji</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Usiku</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Malipo</translation>
    </message>
    <message>
        <source>No payment recorded</source>
        <translation>Hakuna malipo yaliyoandikwa</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more payment records</source>
        <translation>
            <numerusform>... na malipo %n mengine</numerusform>
            <numerusform>... na malipo %n mengine</numerusform>
        </translation>
    </message>
    <message>
        <source>Cost before discount</source>
        <translation>Gharama kabla ya punguzo</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Jumla iliyolipwa</translation>
    </message>
    <message>
        <source>Balance pending</source>
        <translation>Salio linalodaiwa</translation>
    </message>
    <message>
        <source>Printed by %1</source>
        <translation>Imechapishwa na %1</translation>
    </message>
    <message>
        <source>The PDF could not be finished.</source>
        <translation>PDF haikuweza kukamilishwa.</translation>
    </message>
</context>
<context>
    <name>RescheduleBooking</name>
    <message>
        <source>Reschedule Booking</source>
        <translation>Badilisha Tarehe za Uhifadhi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
    <message>
        <source>Select Stay Range</source>
        <translation>Chagua Tarehe za Kukaa</translation>
    </message>
</context>
<context>
    <name>RescheduleBookingState</name>
    <message numerus="yes">
        <source>%1 Nights</source>
        <comment>the count of nights</comment>
        <translation>
            <numerusform>Usiku %1</numerusform>
            <numerusform>Usiku %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The room and date specified already has a pre existing booking. Please change room or specify new booking dates.</source>
        <translation>Chumba na tarehe ulizochagua tayari vina uhifadhi. Tafadhali badilisha chumba au chagua tarehe nyingine.</translation>
    </message>
    <message>
        <source>The booking has been rescheduled successfully</source>
        <translation>Tarehe za uhifadhi zimebadilishwa</translation>
    </message>
</context>
<context>
    <name>RescheduleRoomBox</name>
    <message>
        <source>There are no more available rooms for this rate!</source>
        <translation>Hakuna tena chumba kilicho wazi kwa aina hii!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aina ya chumba</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Gharama</translation>
    </message>
    <message>
        <source>Change Room</source>
        <translation>Badilisha Chumba</translation>
    </message>
</context>
<context>
    <name>RescheduleStayBox</name>
    <message>
        <source>Choose the stay</source>
        <translation>Chagua tarehe za kukaa</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Kuingia</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Kutoka</translation>
    </message>
</context>
<context>
    <name>StayArea</name>
    <message>
        <source>Check-In</source>
        <translation>Kuingia</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ukaaji</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Kutoka</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kutoka</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Kwenda</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>Save the receipt</source>
        <translation>Hifadhi risiti</translation>
    </message>
    <message>
        <source>save the receipt</source>
        <translation>kuhifadhi risiti</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Nyaraka za PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TicketChange</name>
    <message>
        <source>Room: %1</source>
        <translation>Chumba: %1</translation>
    </message>
</context>
<context>
    <name>TicketMenu</name>
    <message>
        <source>Actions</source>
        <translation>Vitendo</translation>
    </message>
</context>
<context>
    <name>TicketState</name>
    <message>
        <source>The guest was successfully checked in</source>
        <translation>Mgeni ameingizwa</translation>
    </message>
    <message>
        <source>Guest was successfully checked out. Make sure everything is in order for this guest</source>
        <translation>Mgeni ametolewa. Hakikisha kila kitu cha mgeni huyu kiko sawa</translation>
    </message>
    <message>
        <source>Can not cancel booking if the guest is check in</source>
        <translation>Huwezi kughairi uhifadhi wakati mgeni ameshaingia</translation>
    </message>
    <message>
        <source>Booking was canceled</source>
        <translation>Uhifadhi umeghairiwa</translation>
    </message>
    <message>
        <source>The receipt could not be saved: %1</source>
        <translation>Risiti haikuweza kuhifadhiwa: %1</translation>
    </message>
    <message>
        <source>The receipt was saved</source>
        <translation>Risiti imehifadhiwa</translation>
    </message>
</context>
<context>
    <name>TicketStatus</name>
    <message>
        <source>Pending</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Imeshikiliwa</translation>
    </message>
    <message>
        <source>Checked-in</source>
        <translation>Ameingia</translation>
    </message>
    <message>
        <source>Checked-In</source>
        <translation>Ameingia</translation>
    </message>
    <message>
        <source>Checked-out</source>
        <translation>Ametoka</translation>
    </message>
    <message>
        <source>Checked-Out</source>
        <translation>Ametoka</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Imeghairiwa</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Imelipwa</translation>
    </message>
</context>
<context>
    <name>TicketView</name>
    <message>
        <source>Check-Out</source>
        <translation>Toa Mgeni</translation>
    </message>
    <message>
        <source>Change Room</source>
        <translation>Badilisha Chumba</translation>
    </message>
    <message>
        <source>Extend Stay</source>
        <translation>Ongeza Siku</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Ghairi Uhifadhi</translation>
    </message>
    <message>
        <source>Check-In</source>
        <translation>Ingiza Mgeni</translation>
    </message>
    <message>
        <source>Reschedule Booking</source>
        <translation>Badilisha Tarehe</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Risiti</translation>
    </message>
    <message>
        <source>Your about to complete booking %1 this action will clear the room for the next guest. Please confirm this customer&apos;s payment and all other affairs are in order then confirm checking out</source>
        <translation>Unakaribia kukamilisha uhifadhi %1. Hatua hii itaacha chumba wazi kwa mgeni anayefuata. Hakikisha malipo ya mgeni huyu na mambo mengine yote yako sawa, kisha thibitisha kumtoa.</translation>
    </message>
    <message>
        <source>Your about to cancel booking %1 this action will clear the room for the next guest. Are you sure of this action?</source>
        <translation>Unakaribia kughairi uhifadhi %1. Hatua hii itaacha chumba wazi kwa mgeni anayefuata. Una uhakika?</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Bado yupo</translation>
    </message>
    <message>
        <source>Discounted Charge</source>
        <translation>Gharama baada ya Punguzo</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Gharama</translation>
    </message>
    <message>
        <source>Tesmor System</source>
        <translation>Mfumo wa Tesmor</translation>
    </message>
    <message numerus="yes">
        <source>%1 nights</source>
        <comment>the count in digits</comment>
        <translation>
            <numerusform>Usiku %1</numerusform>
            <numerusform>Usiku %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 nights</source>
        <comment>the count in words</comment>
        <translation>
            <numerusform>Usiku %n</numerusform>
            <numerusform>Usiku %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tickets</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Uhifadhi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
</context>
</TS>

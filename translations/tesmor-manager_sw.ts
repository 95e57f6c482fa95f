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
    <name>AddEmployeeForm</name>
    <message>
        <source>Add new employee</source>
        <translation>Ongeza mfanyakazi mpya</translation>
    </message>
    <message>
        <source>Provide information about the employees including the name, phone number and email, a password will be sent to the number you provided.</source>
        <translation>Jaza taarifa za mfanyakazi: jina, namba ya simu na barua pepe. Nenosiri litatumwa kwa namba uliyoweka.</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>Jina la Mfanyakazi</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Namba ya Simu</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <source>Employee Position</source>
        <translation>Cheo cha Mfanyakazi</translation>
    </message>
    <message>
        <source>Please select position</source>
        <translation>Tafadhali chagua cheo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>AddEmployeeFormState</name>
    <message>
        <source>Something is not right with this field, I think it should not be empty!</source>
        <translation>Kuna tatizo kwenye sehemu hii: haipaswi kuwa tupu!</translation>
    </message>
    <message>
        <source>Something is not right with this phone number!</source>
        <translation>Kuna tatizo kwenye namba hii ya simu!</translation>
    </message>
    <message>
        <source>This field must not be empty</source>
        <translation>Sehemu hii isiwe tupu</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Weka barua pepe sahihi</translation>
    </message>
    <message>
        <source>Select Position</source>
        <translation>Chagua Cheo</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Meneja</translation>
    </message>
    <message>
        <source>Receptionist</source>
        <translation>Mpokezi</translation>
    </message>
</context>
<context>
    <name>AddExpenseForm</name>
    <message>
        <source>Add new expense</source>
        <translation>Ongeza matumizi mapya</translation>
    </message>
    <message>
        <source>Provide information about the expense your recording.</source>
        <translation>Jaza taarifa za matumizi unayoandika.</translation>
    </message>
    <message>
        <source>What did you pay for?</source>
        <translation>Ulilipia nini?</translation>
    </message>
    <message>
        <source>How much did you pay? (Tsh)</source>
        <translation>Ulilipa kiasi gani? (Tsh)</translation>
    </message>
    <message>
        <source>When was this?</source>
        <translation>Ilikuwa lini?</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Badilisha Tarehe</translation>
    </message>
    <message>
        <source>Could you describe this expense?</source>
        <translation>Eleza matumizi haya</translation>
    </message>
    <message>
        <source>Payment Reference, If Any?</source>
        <translation>Namba ya kumbukumbu ya malipo, kama ipo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>AddExpenseFormState</name>
    <message>
        <source>Something is not right with this field, I think it should not be empty!</source>
        <translation>Kuna tatizo kwenye sehemu hii: haipaswi kuwa tupu!</translation>
    </message>
    <message>
        <source>Enter a valid amount</source>
        <translation>Weka kiasi sahihi</translation>
    </message>
</context>
<context>
    <name>AddRate</name>
    <message>
        <source>Add Rate</source>
        <translation>Ongeza Aina ya Chumba</translation>
    </message>
    <message>
        <source>Rate Name</source>
        <translation>Jina la Aina</translation>
    </message>
    <message>
        <source>Price of a Night (TZS)</source>
        <translation>Bei ya Usiku Mmoja (TZS)</translation>
    </message>
    <message>
        <source>Rate Description (optional)</source>
        <translation>Maelezo (si lazima)</translation>
    </message>
</context>
<context>
    <name>AddRateState</name>
    <message>
        <source>The price of a night must be more than 0</source>
        <translation>Bei ya usiku mmoja lazima iwe zaidi ya 0</translation>
    </message>
    <message>
        <source>The rate %1 was added.</source>
        <translation>Aina ya chumba %1 imeongezwa.</translation>
    </message>
</context>
<context>
    <name>AddRooms</name>
    <message>
        <source>One room: its name or number. Several: the first and the last of the run.</source>
        <translation>Chumba kimoja: jina au namba yake. Vingi: cha kwanza na cha mwisho katika mfululizo.</translation>
    </message>
    <message>
        <source>First Room</source>
        <translation>Chumba cha Kwanza</translation>
    </message>
    <message>
        <source>Last Room (optional)</source>
        <translation>Chumba cha Mwisho (si lazima)</translation>
    </message>
    <message>
        <source>Add Rooms</source>
        <translation>Ongeza Vyumba</translation>
    </message>
</context>
<context>
    <name>AddRoomsState</name>
    <message>
        <source>This field must not be empty</source>
        <translation>Sehemu hii isiwe tupu</translation>
    </message>
    <message>
        <source>The first and last room must end in numbers after the same text, like 101 and 108.</source>
        <translation>Chumba cha kwanza na cha mwisho viishe kwa namba baada ya maandishi yale yale, kama 101 na 108.</translation>
    </message>
    <message>
        <source>These room numbers are too long.</source>
        <translation>Namba hizi za vyumba ni ndefu mno.</translation>
    </message>
    <message>
        <source>The last room must come after the first.</source>
        <translation>Chumba cha mwisho kiwe baada ya cha kwanza.</translation>
    </message>
    <message numerus="yes">
        <source>At most %n rooms can be added at once.</source>
        <translation>
            <numerusform>Chumba %n tu kinaweza kuongezwa kwa mara moja.</numerusform>
            <numerusform>Vyumba %n tu vinaweza kuongezwa kwa mara moja.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds room %1.</source>
        <translation>Kinaongeza chumba %1.</translation>
    </message>
    <message numerus="yes">
        <source>Adds %n rooms: %1 to %2.</source>
        <translation>
            <numerusform>Kinaongeza chumba %n: %1 hadi %2.</numerusform>
            <numerusform>Kinaongeza vyumba %n: %1 hadi %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rooms for %1</source>
        <translation>Vyumba vya %1</translation>
    </message>
    <message>
        <source>Room %1 was added to %2.</source>
        <translation>Chumba %1 kimeongezwa kwenye %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n rooms were added to %1.</source>
        <translation>
            <numerusform>Chumba %n kimeongezwa kwenye %1.</numerusform>
            <numerusform>Vyumba %n vimeongezwa kwenye %1.</numerusform>
        </translation>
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
    <name>ChartRates</name>
    <message>
        <source>Online</source>
        <translation>Mtandaoni</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Mapokezi</translation>
    </message>
</context>
<context>
    <name>ChartsDailyState</name>
    <message>
        <source>Total: %1</source>
        <translation>Jumla: %1</translation>
    </message>
    <message>
        <source>Offline: %1</source>
        <translation>Nje ya mtandao: %1</translation>
    </message>
    <message>
        <source>Online: %1</source>
        <translation>Mtandaoni: %1</translation>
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
    <name>DesktopEmployees</name>
    <message>
        <source>Employees</source>
        <translation>Wafanyakazi</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>Ongeza Mfanyakazi</translation>
    </message>
</context>
<context>
    <name>DesktopExpenses</name>
    <message>
        <source>My Expenses</source>
        <translation>Matumizi Yangu</translation>
    </message>
</context>
<context>
    <name>DesktopPayments</name>
    <message>
        <source>Payments</source>
        <translation>Malipo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
</context>
<context>
    <name>DesktopRate</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Rates &amp; Rooms Management</source>
        <translation>Usimamizi wa Bei na Vyumba</translation>
    </message>
    <message>
        <source>Add Rate</source>
        <translation>Ongeza Aina ya Chumba</translation>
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
    <name>EmployeeInfoCard</name>
    <message>
        <source>Employee actions</source>
        <translation>Vitendo vya mfanyakazi</translation>
    </message>
</context>
<context>
    <name>EmployeesState</name>
    <message>
        <source>Block Employee</source>
        <translation>Mzuie Mfanyakazi</translation>
    </message>
    <message>
        <source>Unblock Employee</source>
        <translation>Mruhusu Mfanyakazi</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Weka Nenosiri Upya</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Futa Mfanyakazi</translation>
    </message>
    <message>
        <source>Your about to block Employee: %1 this action will block the employee from access Tesmor Manager. Are you sure of this action?</source>
        <translation>Unakaribia kumzuia mfanyakazi: %1. Hatua hii itamzuia kuingia kwenye Tesmor Manager. Una uhakika?</translation>
    </message>
    <message>
        <source>Your about to unblock Employee: %1 this action will give the employee access to Tesmor Manager. Are you sure of this action?</source>
        <translation>Unakaribia kumruhusu mfanyakazi: %1. Hatua hii itampa ruhusa ya kuingia kwenye Tesmor Manager. Una uhakika?</translation>
    </message>
    <message>
        <source>Your about to reset password for Employee: %1 this action will change the employee access credentials to Tesmor Manager. Are you sure of this action?</source>
        <translation>Unakaribia kuweka upya nenosiri la mfanyakazi: %1. Hatua hii itabadilisha taarifa zake za kuingia kwenye Tesmor Manager. Una uhakika?</translation>
    </message>
    <message>
        <source>Your about to destroy Employee: %1 this action will delete the employee and associated data. Are you sure of this action?</source>
        <translation>Unakaribia kumfuta mfanyakazi: %1. Hatua hii itamfuta pamoja na taarifa zake. Una uhakika?</translation>
    </message>
    <message>
        <source>You can not DELETE, BLOCK or Reset the owner information!! This action is logged</source>
        <translation>Huwezi KUFUTA, KUZUIA wala kuweka upya taarifa za mmiliki!! Jaribio hili limeandikwa kwenye kumbukumbu</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Meneja</translation>
    </message>
    <message>
        <source>Receptionist</source>
        <translation>Mpokezi</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Mmiliki</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>an employee who can sign in</comment>
        <translation>Hai</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>a blocked employee</comment>
        <translation>Amezuiwa</translation>
    </message>
    <message>
        <source>Employee block was success</source>
        <translation>Mfanyakazi amezuiwa</translation>
    </message>
    <message>
        <source>Employee unblock was success</source>
        <translation>Mfanyakazi ameruhusiwa tena</translation>
    </message>
    <message>
        <source>Employee was destroyed</source>
        <translation>Mfanyakazi amefutwa</translation>
    </message>
</context>
<context>
    <name>EmptyRates</name>
    <message>
        <source>No rates yet. Add a rate, then its rooms with &quot;Add Rooms&quot; on the rate&apos;s card.</source>
        <translation>Bado hakuna aina ya chumba. Ongeza aina, kisha vyumba vyake kwa &quot;Ongeza Vyumba&quot; kwenye kadi yake.</translation>
    </message>
    <message>
        <source>Add Rate</source>
        <translation>Ongeza Aina ya Chumba</translation>
    </message>
</context>
<context>
    <name>ExpensesDayBar</name>
    <message>
        <source>Pick the day</source>
        <translation>Chagua siku</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ongeza Matumizi</translation>
    </message>
</context>
<context>
    <name>ExpensesInfoCard</name>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
</context>
<context>
    <name>ExpensesState</name>
    <message>
        <source>Today</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>No expenses recorded today.</source>
        <translation>Hakuna matumizi yaliyoandikwa leo.</translation>
    </message>
    <message>
        <source>No expenses recorded on %1.</source>
        <translation>Hakuna matumizi yaliyoandikwa tarehe %1.</translation>
    </message>
    <message>
        <source>Your about to destroy expense: %1 this action will destroy the expense and any associate data attached to it.</source>
        <translation>Unakaribia kufuta matumizi: %1. Hatua hii itafuta matumizi haya pamoja na taarifa zake zote.</translation>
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
    <name>InfoPanel</name>
    <message>
        <source>Reports by Revenue</source>
        <translation>Ripoti ya Mapato</translation>
    </message>
    <message>
        <source>Chart by Rate</source>
        <translation>Chati kwa Aina</translation>
    </message>
    <message>
        <source>Rates (Online vs Walk-in)</source>
        <translation>Aina za vyumba (Mtandaoni na Mapokezi)</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Mtandaoni</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Mapokezi</translation>
    </message>
</context>
<context>
    <name>MainReportInfo</name>
    <message>
        <source>Revenue</source>
        <translation>Mapato</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Uhifadhi</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Faida</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Matumizi</translation>
    </message>
</context>
<context>
    <name>MiniAppBar</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
</context>
<context>
    <name>MiniApps</name>
    <message>
        <source>Expenses</source>
        <translation>Matumizi</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Malipo</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Bei na Vyumba</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Wafanyakazi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hakuna</translation>
    </message>
</context>
<context>
    <name>MobileEmployees</name>
    <message>
        <source>Employees</source>
        <translation>Wafanyakazi</translation>
    </message>
    <message>
        <source>Add Employee</source>
        <translation>Ongeza Mfanyakazi</translation>
    </message>
</context>
<context>
    <name>MobileExpenses</name>
    <message>
        <source>My Expenses</source>
        <translation>Matumizi Yangu</translation>
    </message>
</context>
<context>
    <name>MobilePayments</name>
    <message>
        <source>Payments</source>
        <translation>Malipo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
</context>
<context>
    <name>MobileRates</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Bei na Vyumba</translation>
    </message>
    <message>
        <source>Add Rate</source>
        <translation>Ongeza Aina ya Chumba</translation>
    </message>
</context>
<context>
    <name>MobileReport</name>
    <message>
        <source>Bookings</source>
        <translation>Uhifadhi</translation>
    </message>
    <message>
        <source>No bookings on this day.</source>
        <translation>Hakuna uhifadhi siku hii.</translation>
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
    <name>PayDebt</name>
    <message>
        <source>Collect Payment</source>
        <translation>Pokea Malipo</translation>
    </message>
    <message>
        <source>Select the payment option</source>
        <translation>Chagua njia ya malipo</translation>
    </message>
    <message>
        <source>Current Ticket charge: TZS %1</source>
        <translation>Gharama ya uhifadhi huu: TZS %1</translation>
    </message>
</context>
<context>
    <name>PaymentMasonry</name>
    <message>
        <source>No payments to show.</source>
        <translation>Hakuna malipo ya kuonyesha.</translation>
    </message>
</context>
<context>
    <name>PaymentRecordBox</name>
    <message>
        <source>Collect Payment</source>
        <translation>Pokea Malipo</translation>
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
    <name>RateInfoCard</name>
    <message>
        <source>Update</source>
        <translation>Badilisha</translation>
    </message>
    <message>
        <source>Out of Service</source>
        <translation>Haitumiki</translation>
    </message>
    <message>
        <source>Add Rooms</source>
        <translation>Ongeza Vyumba</translation>
    </message>
</context>
<context>
    <name>RateInfoCardState</name>
    <message>
        <source>Active</source>
        <comment>a room in service</comment>
        <translation>Kinatumika</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>a room out of service</comment>
        <translation>Hakitumiki</translation>
    </message>
    <message>
        <source>Take Out of Service</source>
        <translation>Acha Kutumia</translation>
    </message>
    <message>
        <source>Bring Back into Service</source>
        <translation>Rudisha Kazini</translation>
    </message>
</context>
<context>
    <name>Rates</name>
    <message>
        <source>Rates</source>
        <translation>Bei na Vyumba</translation>
    </message>
    <message>
        <source>Take Out of Service</source>
        <translation>Acha Kutumia</translation>
    </message>
</context>
<context>
    <name>RatesPanel</name>
    <message>
        <source>Reports by Rate</source>
        <translation>Ripoti kwa Aina</translation>
    </message>
</context>
<context>
    <name>RatesState</name>
    <message>
        <source>%1 (out of service)</source>
        <translation>%1 (haitumiki)</translation>
    </message>
    <message>
        <source>Take the rate %1 out of service? Its rooms are offered for no new stay until it is brought back; its bookings and history stay.</source>
        <translation>Uache kutumia aina ya chumba %1? Vyumba vyake havitatolewa kwa ukaaji mpya hadi itakaporudishwa; uhifadhi na historia yake vitabaki.</translation>
    </message>
    <message>
        <source>Take room %1 out of service? It is offered for no new stay until it is activated again; its bookings and history stay.</source>
        <translation>Uache kutumia chumba %1? Hakitatolewa kwa ukaaji mpya hadi kitakapowashwa tena; uhifadhi na historia yake vitabaki.</translation>
    </message>
    <message>
        <source>The rate %1 is in service again.</source>
        <translation>Aina ya chumba %1 inatumika tena.</translation>
    </message>
    <message>
        <source>The rate %1 was taken out of service.</source>
        <translation>Aina ya chumba %1 imeachwa kutumika.</translation>
    </message>
    <message>
        <source>Room %1 was moved to %2.</source>
        <translation>Chumba %1 kimehamishiwa %2.</translation>
    </message>
    <message>
        <source>Room %1 was taken out of service.</source>
        <translation>Chumba %1 kimeachwa kutumika.</translation>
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
    <name>Report</name>
    <message>
        <source>Save the report</source>
        <translation>Hifadhi ripoti</translation>
    </message>
    <message>
        <source>save the report</source>
        <translation>kuhifadhi ripoti</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Faili za CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>Report</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Uhifadhi</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Namba</translation>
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
        <source>Room</source>
        <translation>Chumba</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Usiku</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Gharama</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Imelipwa</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Inadaiwa</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Njia</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Mtandaoni</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Mapokezi</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Matumizi</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Kitu</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Kiliandikwa</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mfanyakazi</translation>
    </message>
    <message>
        <source>Key figures</source>
        <translation>Takwimu kuu</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Takwimu</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Mapato</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Faida</translation>
    </message>
</context>
<context>
    <name>ReportDailyRevenue</name>
    <message>
        <source>Reports by daily bookings count</source>
        <translation>Ripoti ya idadi ya uhifadhi kwa siku</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumla</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Nje ya mtandao</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Mtandaoni</translation>
    </message>
    <message>
        <source>Chart by bookings</source>
        <translation>Chati ya uhifadhi</translation>
    </message>
</context>
<context>
    <name>ReportExpenses</name>
    <message>
        <source>Expenses</source>
        <translation>Matumizi</translation>
    </message>
    <message>
        <source>View List</source>
        <translation>Ona Orodha</translation>
    </message>
</context>
<context>
    <name>ReportExpensesList</name>
    <message>
        <source>Expenses List</source>
        <translation>Orodha ya Matumizi</translation>
    </message>
    <message>
        <source>No expenses recorded on this day.</source>
        <translation>Hakuna matumizi yaliyoandikwa siku hii.</translation>
    </message>
</context>
<context>
    <name>ReportFailure</name>
    <message>
        <source>The report of this day could not be loaded.</source>
        <translation>Ripoti ya siku hii haikuweza kupakiwa.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Jaribu tena</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n Rates</source>
        <comment>report entries, one per rate</comment>
        <translation>
            <numerusform>Aina %n ya chumba</numerusform>
            <numerusform>Aina %n za vyumba</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Boookings</source>
        <comment>bookings of a rate</comment>
        <translation>
            <numerusform>Uhifadhi %1</numerusform>
            <numerusform>Uhifadhi %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportHeader</name>
    <message>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Chagua siku</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Hamisha CSV</translation>
    </message>
</context>
<context>
    <name>ReportState</name>
    <message numerus="yes">
        <source>%1 Entries</source>
        <comment>expenses recorded</comment>
        <translation>
            <numerusform>Ingizo %1</numerusform>
            <numerusform>Maingizo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Report saved as %1</source>
        <translation>Ripoti imehifadhiwa kama %1</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translation>Ripoti haikuweza kuhifadhiwa: %1</translation>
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
    <name>Room</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
</context>
<context>
    <name>RoomActions</name>
    <message>
        <source>Move to Another Rate</source>
        <translation>Hamishia Aina Nyingine</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Hamisha</translation>
    </message>
    <message>
        <source>The facility has no other rate to move this room to.</source>
        <translation>Hakuna aina nyingine ya chumba ya kuhamishia chumba hiki.</translation>
    </message>
    <message>
        <source>Take Out of Service</source>
        <translation>Acha Kutumia</translation>
    </message>
</context>
<context>
    <name>RoomBookingCalendar</name>
    <message>
        <source>Previous</source>
        <translation>Uliopita</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Ujao</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Mwezi Huu</translation>
    </message>
</context>
<context>
    <name>RoomBookingCalendarState</name>
    <message>
        <source>Sun</source>
        <translation>Jpi</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Jtt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Jnn</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Jtn</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Alh</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ijm</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Jmo</translation>
    </message>
</context>
<context>
    <name>RoomCard</name>
    <message>
        <source>Manage</source>
        <translation>Simamia</translation>
    </message>
</context>
<context>
    <name>RoomManagement</name>
    <message>
        <source>Please Activate This Room</source>
        <translation>Tafadhali Washa Chumba Hiki</translation>
    </message>
</context>
<context>
    <name>RoomPanelState</name>
    <message>
        <source>Room: %1</source>
        <translation>Chumba: %1</translation>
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
<context>
    <name>UpdateRate</name>
    <message>
        <source>Update rate</source>
        <translation>Badilisha aina ya chumba</translation>
    </message>
    <message>
        <source>Rate Name</source>
        <translation>Jina la Aina</translation>
    </message>
    <message>
        <source>Rate Price</source>
        <translation>Bei</translation>
    </message>
    <message>
        <source>Rate Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>UpdateRateState</name>
    <message>
        <source>This field must not be empty</source>
        <translation>Sehemu hii isiwe tupu</translation>
    </message>
    <message>
        <source>This is not a correct price point check for . and spaces</source>
        <translation>Bei si sahihi: angalia nukta (.) na nafasi</translation>
    </message>
    <message>
        <source>Make sure the price entered is a valid price</source>
        <translation>Hakikisha bei uliyoweka ni sahihi</translation>
    </message>
    <message>
        <source>You can not have a negative price</source>
        <translation>Bei haiwezi kuwa chini ya sifuri</translation>
    </message>
    <message>
        <source>The rate was updated successfully.</source>
        <translation>Aina ya chumba imebadilishwa.</translation>
    </message>
</context>
<context>
    <name>UpdateRoom</name>
    <message>
        <source>Update Room Name</source>
        <translation>Badilisha Jina la Chumba</translation>
    </message>
    <message>
        <source>Room Name/Number</source>
        <translation>Jina/Namba ya Chumba</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Badilisha</translation>
    </message>
</context>
<context>
    <name>UpdateRoomState</name>
    <message>
        <source>The room information was successful updated</source>
        <translation>Taarifa za chumba zimebadilishwa</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en">
<context>
    <name>AccountState</name>
    <message>
        <source>Owner</source>
        <translation>Mmiliki</translation>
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
        <source>Active</source>
        <translation>Inatumika</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Haitumiki</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Mtandaoni</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Nje ya mtandao</translation>
    </message>
</context>
<context>
    <name>ActionConfirmationDialog</name>
    <message>
        <source>Confirmation.</source>
        <translation>Uthibitisho.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Thibitisha</translation>
    </message>
</context>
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
    <name>BookingDataState</name>
    <message>
        <source>%1 Available</source>
        <comment>rooms</comment>
        <translation>%1 Wazi</translation>
    </message>
    <message>
        <source>%1 Booked</source>
        <comment>rooms</comment>
        <translation>%1 Vimewekwa</translation>
    </message>
</context>
<context>
    <name>BookingIdScanner</name>
    <message>
        <source>Scan Booking QR</source>
        <translation>Skani QR ya Uhifadhi</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Hakuna kamera iliyopatikana</translation>
    </message>
    <message>
        <source>Open a picture that holds the booking&apos;s QR code.</source>
        <translation>Fungua picha yenye msimbo wa QR wa uhifadhi.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Fungua Picha</translation>
    </message>
    <message>
        <source>Open a picture with a QR code</source>
        <translation>Fungua picha yenye msimbo wa QR</translation>
    </message>
    <message>
        <source>open a picture</source>
        <translation>kufungua picha</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
</context>
<context>
    <name>BookingIdScannerState</name>
    <message>
        <source>No QR code was found in this picture.</source>
        <translation>Hakuna msimbo wa QR uliopatikana kwenye picha hii.</translation>
    </message>
</context>
<context>
    <name>BookingPanel</name>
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
    <name>BookingSheet</name>
    <message>
        <source>New Booking</source>
        <translation>Uhifadhi Mpya</translation>
    </message>
</context>
<context>
    <name>BottomNavigation</name>
    <message>
        <source>Home</source>
        <translation>Nyumbani</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akaunti</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Previous month</source>
        <translation>Mwezi uliopita</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mwezi ujao</translation>
    </message>
</context>
<context>
    <name>CalendarArea</name>
    <message>
        <source>Calendar</source>
        <translation>Kalenda</translation>
    </message>
</context>
<context>
    <name>CalendarAreaState</name>
    <message numerus="yes">
        <source>%n Bookings</source>
        <translation>
            <numerusform>Uhifadhi %n</numerusform>
            <numerusform>Uhifadhi %n</numerusform>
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
    <name>CancelConfirmationDialog</name>
    <message>
        <source>Confirmation.</source>
        <translation>Uthibitisho.</translation>
    </message>
    <message>
        <source>I know, Continue</source>
        <translation>Naelewa, Endelea</translation>
    </message>
</context>
<context>
    <name>ChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Badilisha Nenosiri</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Nenosiri la Sasa</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nenosiri Jipya</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Thibitisha Nenosiri Jipya</translation>
    </message>
</context>
<context>
    <name>ChangePasswordState</name>
    <message>
        <source>Your password was updated successfully. Do not share your tesmor password with any one.</source>
        <translation>Nenosiri lako limebadilishwa. Usimpe mtu yeyote nenosiri lako la Tesmor.</translation>
    </message>
</context>
<context>
    <name>ChangeRoom</name>
    <message>
        <source>Available Rooms: %1</source>
        <translation>Vyumba Vilivyo Wazi: %1</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>Chumba: %1</translation>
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
    <name>CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Thibitisha</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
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
    <name>CreateBooking</name>
    <message>
        <source>Create Booking</source>
        <translation>Weka Uhifadhi</translation>
    </message>
    <message>
        <source>Customer Phone Number</source>
        <translation>Namba ya Simu ya Mgeni</translation>
    </message>
    <message>
        <source>Customer Full Name</source>
        <translation>Jina Kamili la Mgeni</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kuanzia</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hadi</translation>
    </message>
    <message>
        <source>Other Information</source>
        <translation>Maelezo Mengine</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>CreateBookingState</name>
    <message>
        <source>Something is not right with this phone number!</source>
        <translation>Namba hii ya simu si sahihi!</translation>
    </message>
    <message>
        <source>Something is not right with this field, I think it should not be empty!</source>
        <translation>Sehemu hii ina tatizo: isiachwe wazi!</translation>
    </message>
    <message>
        <source>Enter a valid amount</source>
        <translation>Weka kiasi sahihi</translation>
    </message>
    <message>
        <source>Discounted amount can not be higher than the original costs.</source>
        <translation>Bei ya punguzo haiwezi kuzidi gharama ya awali.</translation>
    </message>
    <message>
        <source>A payment type must be selected. You can have multiple payments</source>
        <translation>Chagua njia ya malipo. Unaweza kutumia njia zaidi ya moja</translation>
    </message>
    <message>
        <source>Booking %1 was created</source>
        <translation>Uhifadhi %1 umewekwa</translation>
    </message>
</context>
<context>
    <name>DatePattern</name>
    <message>
        <source>MMM dd, yyyy</source>
        <translation>dd MMM yyyy</translation>
    </message>
    <message>
        <source>MMM dd</source>
        <translation>dd MMM</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>DatePickerState</name>
    <message>
        <source>Pick the first day</source>
        <translation>Chagua siku ya kwanza</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Chagua siku</translation>
    </message>
    <message>
        <source>%1 – pick the last day</source>
        <translation>%1 – chagua siku ya mwisho</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>first and last day of a range</comment>
        <translation>%1 – %2</translation>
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
    <name>DeleteConfirmationDialog</name>
    <message>
        <source>Delete Confirmation.</source>
        <translation>Thibitisha Kufuta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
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
    <name>DiscountSheet</name>
    <message>
        <source>Discount Room Price</source>
        <translation>Punguza Bei ya Chumba</translation>
    </message>
    <message>
        <source>Enter new discounted price, price can not exceed current costs, check with your properties policies in regards to discount offerings</source>
        <translation>Weka bei mpya ya punguzo. Haiwezi kuzidi gharama ya sasa; fuata sera ya punguzo ya kituo chako</translation>
    </message>
    <message>
        <source>Payable Amount: TZS %1</source>
        <translation>Kiasi cha Kulipa: TZS %1</translation>
    </message>
    <message>
        <source>New Price</source>
        <translation>Bei Mpya</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>EditFacility</name>
    <message>
        <source>Edit Facility</source>
        <translation>Hariri Kituo</translation>
    </message>
    <message>
        <source>Facility Name</source>
        <translation>Jina la Kituo</translation>
    </message>
    <message>
        <source>Kind (Hotel, Lodge, Guest House)</source>
        <translation>Aina (Hoteli, Loji, Nyumba ya Wageni)</translation>
    </message>
    <message>
        <source>Place (town, region; optional)</source>
        <translation>Mahali (mji, mkoa; si lazima)</translation>
    </message>
    <message>
        <source>Default check-out time</source>
        <translation>Muda wa kawaida wa kutoka</translation>
    </message>
    <message>
        <source>Offered online</source>
        <translation>Inapatikana mtandaoni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
</context>
<context>
    <name>EditFacilityState</name>
    <message>
        <source>The facility&apos;s details were saved.</source>
        <translation>Taarifa za kituo zimehifadhiwa.</translation>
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
    <name>ExpressCheck</name>
    <message>
        <source>Scan Booking QR</source>
        <translation>Skani QR ya Uhifadhi</translation>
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
    <name>FadingLoader</name>
    <message>
        <source>Loading</source>
        <translation>Inapakia</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>The file dialog to %1 could not be opened. Reinstalling Tesmor Manager brings back what it needs.</source>
        <translation>Dirisha la faili la %1 halikuweza kufunguka. Kusakinisha Tesmor Manager upya kunarudisha kinachohitajika.</translation>
    </message>
</context>
<context>
    <name>HomeState</name>
    <message>
        <source>No rates yet. Add a rate and its rooms in Account → Rates.</source>
        <translation>Hakuna aina za vyumba bado. Ongeza aina ya chumba na vyumba vyake katika Akaunti → Bei na Vyumba.</translation>
    </message>
</context>
<context>
    <name>IdChecker</name>
    <message>
        <source>Booking code</source>
        <translation>Msimbo wa uhifadhi</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kagua</translation>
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
    <name>InputField</name>
    <message>
        <source>Hide password</source>
        <translation>Ficha nenosiri</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Onyesha nenosiri</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Ingia</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Namba ya Simu</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Jisajili</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Weka Nenosiri Upya</translation>
    </message>
</context>
<context>
    <name>MainButtonInactive</name>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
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
    <name>Network</name>
    <message>
        <source>The Request Failed</source>
        <translation>Ombi Halikufanikiwa</translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation>Hitilafu imetokea</translation>
    </message>
    <message>
        <source>Tesmor Could not connect to the data exchange server, please try again later if error persists seek technical assistance through &apos;%1&apos;</source>
        <translation>Tesmor haikuweza kuunganishwa na seva ya kubadilishana data. Tafadhali jaribu tena baadaye; hitilafu ikiendelea, omba msaada wa kiufundi kupitia &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Tesmor did not connect to %1: this computer does not trust the server&apos;s certificate (%2). Ask the person who runs the server to install its certificate on this computer, or check the server address.</source>
        <translation>Tesmor haikuunganishwa na %1: kompyuta hii haiamini cheti cha seva (%2). Mwombe anayesimamia seva aweke cheti chake kwenye kompyuta hii, au kagua anwani ya seva.</translation>
    </message>
</context>
<context>
    <name>NetworkAlertDialog</name>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications: %1</source>
        <translation>Arifa: %1</translation>
    </message>
</context>
<context>
    <name>OtherRates</name>
    <message>
        <source>All Rates</source>
        <translation>Aina Zote za Vyumba</translation>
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
    <name>Payment</name>
    <message>
        <source>Cash Payment</source>
        <translation>Malipo kwa Fedha Taslimu</translation>
    </message>
    <message>
        <source>Mobile Money Payment</source>
        <translation>Malipo kwa Pesa kwa Simu</translation>
    </message>
    <message>
        <source>Card Payment</source>
        <translation>Malipo kwa Kadi</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Deni</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Fedha Taslimu</translation>
    </message>
    <message>
        <source>Mobile Money</source>
        <translation>Pesa kwa Simu</translation>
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
    <name>PaymentMethodBox</name>
    <message>
        <source>Full Amount</source>
        <translation>Kiasi Kamili</translation>
    </message>
    <message>
        <source>Partial Payment</source>
        <translation>Malipo ya Sehemu</translation>
    </message>
</context>
<context>
    <name>PaymentOptionPanel</name>
    <message>
        <source>Payment Options</source>
        <translation>Njia za Malipo</translation>
    </message>
    <message>
        <source>Select Payment</source>
        <translation>Chagua Malipo</translation>
    </message>
</context>
<context>
    <name>PaymentOptions</name>
    <message>
        <source>Select Payment Option</source>
        <translation>Chagua Njia ya Malipo</translation>
    </message>
    <message>
        <source>Select payment options and split payment across different payment methods</source>
        <translation>Chagua njia za malipo na ugawanye malipo kwa njia tofauti</translation>
    </message>
    <message>
        <source>Payable Amount: </source>
        <translation>Kiasi cha Kulipa: </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Endelea</translation>
    </message>
</context>
<context>
    <name>PaymentOptionsState</name>
    <message>
        <source>The total amount of all payment methods should be equal to %1. You can adjust based on the guest preferred payment options</source>
        <translation>Jumla ya njia zote za malipo inapaswa kuwa sawa na %1. Unaweza kurekebisha kulingana na njia za malipo anazopendelea mgeni</translation>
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
    <name>PickerDialog</name>
    <message>
        <source>Select the date range</source>
        <translation>Chagua kipindi cha tarehe</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Chagua tarehe</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mwezi uliopita</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mwezi ujao</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
</context>
<context>
    <name>PictureStrip</name>
    <message>
        <source>Pictures</source>
        <translation>Picha</translation>
    </message>
    <message>
        <source>Add Picture</source>
        <translation>Ongeza Picha</translation>
    </message>
    <message>
        <source>No pictures yet</source>
        <translation>Hakuna picha bado</translation>
    </message>
    <message>
        <source>Remove the picture</source>
        <translation>Ondoa picha</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <source>choose a picture</source>
        <translation>kuchagua picha</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Picha (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
</context>
<context>
    <name>PictureStripState</name>
    <message>
        <source>The picture was added.</source>
        <translation>Picha imeongezwa.</translation>
    </message>
    <message>
        <source>The picture was removed.</source>
        <translation>Picha imeondolewa.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>This file is not a JPEG or PNG picture.</source>
        <translation>Faili hii si picha ya JPEG wala PNG.</translation>
    </message>
    <message>
        <source>This picture is too large: choose one under %1 MB.</source>
        <translation>Picha hii ni kubwa mno: chagua iliyo chini ya MB %1.</translation>
    </message>
    <message>
        <source>This picture is too detailed to send: choose a smaller one.</source>
        <translation>Picha hii ina maelezo mengi mno kutumwa: chagua ndogo zaidi.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Faili haikuweza kusomwa: %1</translation>
    </message>
</context>
<context>
    <name>PropertyInformationCard</name>
    <message>
        <source>Facility menu</source>
        <translation>Menyu ya kituo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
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
    <name>RatesStripState</name>
    <message numerus="yes">
        <source>%n Available</source>
        <comment>rates</comment>
        <translation>
            <numerusform>Ipo %n</numerusform>
            <numerusform>Zipo %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rates available</source>
        <translation>
            <numerusform>Aina %n ya chumba ipo</numerusform>
            <numerusform>Aina %n za vyumba zipo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RatesWrapperDesktop</name>
    <message>
        <source>More Rates</source>
        <translation>Aina Nyingine</translation>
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
    <name>ResetPassword</name>
    <message>
        <source>Reset Password</source>
        <translation>Weka Nenosiri Upya</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Namba ya Simu</translation>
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
        <translation>Iju</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Jmo</translation>
    </message>
</context>
<context>
    <name>RoomBox</name>
    <message>
        <source>There are no more available rooms for this rate!</source>
        <translation>Hakuna vyumba zaidi vilivyo wazi kwa aina hii!</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aina ya Chumba</translation>
    </message>
    <message>
        <source>Remove Discount</source>
        <translation>Ondoa Punguzo</translation>
    </message>
    <message>
        <source>Apply Discount</source>
        <translation>Weka Punguzo</translation>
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
    <name>SheetBar</name>
    <message>
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
</context>
<context>
    <name>ShellTabBar</name>
    <message>
        <source>Home</source>
        <translation>Nyumbani</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akaunti</translation>
    </message>
</context>
<context>
    <name>SplashState</name>
    <message>
        <source>Try again</source>
        <translation>Jaribu tena</translation>
    </message>
</context>
<context>
    <name>Stay</name>
    <message>
        <source>At Check-in</source>
        <translation>Wakati wa Kuingia</translation>
    </message>
    <message numerus="yes">
        <source>%1 Nights</source>
        <translation>
            <numerusform>Usiku %1</numerusform>
            <numerusform>Usiku %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Nights</source>
        <comment>a room&apos;s stay: 1 Day</comment>
        <translation>
            <numerusform>Siku %1</numerusform>
            <numerusform>Usiku %1</numerusform>
        </translation>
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
    <name>StayBox</name>
    <message>
        <source>Choose the stay</source>
        <translation>Chagua muda wa kukaa</translation>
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
    <name>StayChoiceSheet</name>
    <message>
        <source>Quick Booking - Single Night</source>
        <translation>Uhifadhi wa Haraka - Usiku Mmoja</translation>
    </message>
    <message>
        <source>Leave on next check out time</source>
        <translation>Kutoka muda wa kutoka unaofuata</translation>
    </message>
    <message>
        <source>Long Stay - Multiple Nights</source>
        <translation>Kukaa Muda Mrefu - Usiku Kadhaa</translation>
    </message>
    <message>
        <source>Select the date range for your stay</source>
        <translation>Chagua tarehe za kukaa</translation>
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
    <name>TimePicker</name>
    <message>
        <source>%1 hour</source>
        <translation>%1 saa</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 dakika</translation>
    </message>
</context>
<context>
    <name>UpcomingHeader</name>
    <message>
        <source>Upcoming</source>
        <translation>Zinazokuja</translation>
    </message>
    <message>
        <source>All Bookings</source>
        <translation>Uhifadhi Wote</translation>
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
<context>
    <name>UserInformation</name>
    <message>
        <source>Change Password</source>
        <translation>Badilisha Nenosiri</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Toka</translation>
    </message>
</context>
<context>
    <name>Validation</name>
    <message>
        <source>This field must not be empty</source>
        <translation>Sehemu hii isiachwe wazi</translation>
    </message>
    <message>
        <source>Something is not right with this phone number, Make sure it has 12 digits!</source>
        <translation>Namba hii ya simu ina tatizo: hakikisha ina tarakimu 12!</translation>
    </message>
    <message>
        <source>Password miss match!</source>
        <translation>Manenosiri hayalingani!</translation>
    </message>
</context>
<context>
    <name>WindowButtons</name>
    <message>
        <source>Minimize</source>
        <translation>Punguza</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rejesha</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Panua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
</context>
</TS>

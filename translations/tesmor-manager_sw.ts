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
    <name>ExpressCheck</name>
    <message>
        <source>Scan Booking QR</source>
        <translation>Skani QR ya Uhifadhi</translation>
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
        <translation>Hakuna aina za vyumba bado. Ongeza aina ya chumba na vyumba vyake katika Akaunti → Aina za Vyumba.</translation>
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

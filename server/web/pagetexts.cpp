/*
 * Holds every text of the guests' booking page in one table of key, English and Swahili rows.
 * text() finds a row by a linear scan on each call. languageFor picks between the two languages:
 * an explicit choice first, then the Accept-Language header through texts::languageFor.
 * nightsText, dayText and amountText write counts, days and shilling amounts. Texts holding %1, %2
 * and so on come back unfilled, and the callers fill them in; nightsText is the only one here that
 * fills its own.
 */
#include "web/pagetexts.h"

#include <QLocale>
#include <QStringList>

namespace web {

namespace {

// One row of the table. The strings are UTF-8 literals, which text() converts with fromUtf8.
struct Entry {
    const char* key;
    const char* english;
    const char* swahili;
};

// Every text of the page. %1, %2 ... are filled in by the page.
constexpr Entry kTexts[] = {
    {"book-title", "Book your stay", "Weka nafasi ya kukaa"},
    {"arrival", "Arrival", "Kuwasili"},
    {"departure", "Departure", "Kuondoka"},
    {"see-rooms", "See free rooms", "Angalia vyumba vilivyo wazi"},
    {"rates", "Rooms and prices", "Vyumba na bei"},
    {"per-night", "per night", "kwa usiku"},
    {"night", "1 night", "usiku 1"},
    {"nights", "%1 nights", "usiku %1"},
    {"total-for", "%1 for %2", "%1 kwa %2"},
    {"not-free", "No room free on these dates", "Hakuna chumba wazi kwa tarehe hizi"},
    {"none-free", "No room is free for the whole of this stay. Try other dates.",
     "Hakuna chumba kilicho wazi kwa muda wote huu. Jaribu tarehe nyingine."},
    {"choose-room", "Choose a room", "Chagua chumba"},
    {"your-details", "Your details", "Taarifa zako"},
    {"name", "Full name", "Jina kamili"},
    {"phone", "Mobile number", "Namba ya simu"},
    {"phone-hint", "For example 0712 345 678 or +255 712 345 678",
     "Kwa mfano 0712 345 678 au +255 712 345 678"},
    {"from", "Coming from (optional)", "Unatoka wapi (si lazima)"},
    {"to", "Going on to (optional)", "Unaenda wapi baadaye (si lazima)"},
    {"leave-empty", "Leave this empty", "Acha hapa wazi"},
    {"book", "Book now, pay at arrival", "Weka nafasi sasa, lipa ukifika"},
    {"pay-note", "Nothing is paid now: the whole stay is paid at the front desk when you arrive.",
     "Hulipi chochote sasa: unalipia kukaa kwako mapokezi utakapofika."},
    {"booked-title", "Your booking", "Nafasi yako"},
    {"booked-lead", "Your room is held for you. Show this code or the QR code at the front desk.",
     "Chumba chako kimehifadhiwa. Onyesha namba hii au msimbo wa QR mapokezi."},
    {"code", "Booking code", "Namba ya nafasi"},
    {"qr", "QR code of booking %1", "Msimbo wa QR wa nafasi %1"},
    {"stay", "Stay", "Kukaa"},
    {"stay-days", "%1 to %2 (%3)", "%1 hadi %2 (%3)"},
    {"room", "Room", "Chumba"},
    {"to-pay", "To pay at arrival", "Kulipa ukifika"},
    {"checkout", "Check-out time", "Muda wa kuondoka"},
    {"reach", "How to reach us", "Jinsi ya kutufikia"},
    {"call", "Call %1", "Piga simu %1"},
    {"guest", "Guest", "Mgeni"},
    {"held-note", "If you have not arrived by the end of your first day, the booking lapses.",
     "Usipofika kufikia mwisho wa siku yako ya kwanza, nafasi hii itafutwa."},
    {"status-canceled", "This booking was canceled.", "Nafasi hii imefutwa."},
    {"status-checked-in", "You are checked in. Welcome!", "Umeshapokelewa. Karibu!"},
    {"status-checked-out", "This stay has ended. Thank you for staying with us.",
     "Kukaa huku kumeisha. Asante kwa kukaa nasi."},
    {"not-offered-title", "Not offered online", "Haipatikani mtandaoni"},
    {"not-offered", "This place does not take bookings online. Please contact it directly.",
     "Mahali hapa hapapokei nafasi mtandaoni. Tafadhali wasiliana nao moja kwa moja."},
    {"not-found-title", "Booking not found", "Nafasi haikupatikana"},
    {"not-found", "There is no booking at this address.", "Hakuna nafasi kwenye anwani hii."},
    {"form-expired", "This form is too old or did not come from this page. Please try again.",
     "Fomu hii imepitwa na wakati au haikutoka kwenye ukurasa huu. Tafadhali jaribu tena."},
    {"dates", "Choose an arrival day and a later departure day.",
     "Chagua siku ya kuwasili na siku ya kuondoka iliyo baadaye."},
    {"past", "The arrival day has passed.", "Siku ya kuwasili imeshapita."},
    {"too-long", "A stay booked online has at most %1 nights.",
     "Kukaa kunakowekwa mtandaoni ni usiku %1 au chini."},
    {"too-far", "Online bookings open at most %1 days ahead.",
     "Nafasi za mtandaoni zinawekwa hadi siku %1 mbele tu."},
    {"name-refused", "Enter your name (at most 80 characters).",
     "Andika jina lako (herufi 80 au chini)."},
    {"phone-refused", "Enter a Tanzanian mobile number, like 0712 345 678 or +255 712 345 678.",
     "Andika namba ya simu ya Tanzania, kama 0712 345 678 au +255 712 345 678."},
    {"place", "A place may have at most 80 characters.", "Jina la mahali lisizidi herufi 80."},
    {"rate", "Choose one of the free rooms.", "Chagua moja ya vyumba vilivyo wazi."},
    {"full", "Sorry, that room was just taken. Choose another one or other dates.",
     "Samahani, chumba hicho kimechukuliwa sasa hivi. Chagua kingine au tarehe nyingine."},
    {"share", "No more rooms can be booked online for these dates. Please call us.",
     "Hakuna vyumba zaidi vinavyoweza kuwekwa mtandaoni kwa tarehe hizi. Tafadhali tupigie."},
    {"again",
     "This stay was booked for this number a moment ago; its details were sent to you by SMS.",
     "Kukaa huku kumeshawekwa kwa namba hii muda mfupi uliopita; maelezo yametumwa kwako kwa SMS."},
    {"limit-phone",
     "This number has made as many online bookings as one day allows. Please call us.",
     "Namba hii imefikia idadi ya nafasi za mtandaoni zinazoruhusiwa kwa siku. Tafadhali tupigie."},
    {"limit-address", "Too many bookings came from your network this hour. Please try again later.",
     "Nafasi nyingi mno zimetoka kwenye mtandao wako saa hii. Tafadhali jaribu baadaye."},
    {"sms", "%1: booking %2 is held for you, %3 to %4 (%5), %6. Pay %7 at arrival. Details: %8",
     "%1: nafasi %2 imehifadhiwa, %3 hadi %4 (%5), %6. Lipa %7 ukifika. Maelezo: %8"},
    {"other-language", "Kiswahili", "English"},
};

} // namespace

// Only the exact choices "sw" and "en" win. An empty choice or any other value falls back to the
// header.
Language languageFor(const QByteArray& acceptLanguage, const QString& choice) {
    if (choice == u"sw")
        return Language::Swahili;
    if (choice == u"en")
        return Language::English;
    return texts::languageFor(acceptLanguage);
}

// Scans the whole table, and the first row with an equal key wins. An unknown key comes back as
// itself, so a missing entry shows its key instead of a blank.
QString text(Language language, QStringView key) {
    for (const Entry& entry : kTexts) {
        if (key == QLatin1String(entry.key))
            return QString::fromUtf8(language == Language::Swahili ? entry.swahili : entry.english);
    }
    return key.toString();
}

QString nightsText(Language language, int nights) {
    // Only a count of exactly 1 uses the singular. Any other count uses the plural: 0 gives "0
    // nights" or "usiku 0".
    return nights == 1 ? text(language, u"night") : text(language, u"nights").arg(nights);
}

QString dayText(Language language, const QDate& day) {
    // The locale is built on each call. The weekday and month names come from Qt's locale data for
    // Swahili in Tanzania or for English in the United Kingdom.
    const QLocale locale = language == Language::Swahili
                               ? QLocale(QLocale::Swahili, QLocale::Tanzania)
                               : QLocale(QLocale::English, QLocale::UnitedKingdom);
    // The format gives a short weekday, the day without a leading zero, a short month name and a
    // four-digit year.
    return locale.toString(day, QStringLiteral("ddd d MMM yyyy"));
}

// The shilling part takes the US English thousands separator. For example, 9000050 cents gives
// "TZS 90,000" plus ".50", and 9000000 cents gives just "TZS 90,000".
QString amountText(qint64 cents) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QString out = QStringLiteral("TZS ") + english.toString(cents / 100);
    if (cents % 100 != 0)
        out += QStringLiteral(".%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace web

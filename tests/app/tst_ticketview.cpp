// The ticket view's rules without a server: the menu of each status, the confirmation texts,
// the stay, charge, payment and activity texts, the QR code (decoded back) and the receipt
// (read back as text from the PDF), and the state's decisions that never reach the network.
#include "testmain.h"
#include "ticketfixture.h"
#include "tickets/bookingticketcardstate.h"
#include "tickets/qrcode.h"
#include "tickets/view/receipt.h"
#include "tickets/view/ticketstate.h"
#include "tickets/view/tickettexts.h"
#include "tickets/view/ticketview.h"

#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
// Texts of decoded codes as UTF-8 (the form zxing-cpp moves to).
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

using namespace ticketview;

namespace {

// Collects only the labels, in menu order, so one QStringList comparison checks both which entries
// a menu has and where each one sits.
QStringList labels(const QList<MenuEntry>& entries) {
    QStringList result;
    for (const MenuEntry& entry : entries)
        result << entry.label;
    return result;
}

// Takes the ticket by value and overwrites or adds each key of values, so the shared fixture stays
// untouched and every test row starts from the same ticket; an empty values object returns the
// ticket unchanged.
QJsonObject withValues(QJsonObject ticket, const QJsonObject& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        ticket.insert(it.key(), it.value());
    return ticket;
}

/// The text ZXing reads from an image, empty when it finds no QR code.
QString decode(const QImage& picture) {
    // Converting to 8-bit grey makes the pixels match ZXing's Lum format, and passing bytesPerLine
    // as the row stride matters because QImage pads each scan line, so width alone could misplace
    // every row after the first.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    // Restricting the hints to QR codes keeps ZXing from reporting some other barcode format it
    // might find in the picture.
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    // An invalid result maps to a null QString, which can never equal a non-empty identity, so a
    // failed read shows up as a comparison failure rather than a crash.
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

// Each slot builds its own state and view objects; only m_dir is shared, holding the store files
// and the PDFs that the receipt tests write.
class TicketViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The static counter gives every app its own store file (s1.json, s2.json, ...), so employee
    // data stored by one test never leaks into another. The app is parented to the test object, so
    // it lives as long as the test object does.
    AppContext* makeApp() {
        static int number = 0;
        auto* settings = new Settings;
        // Nothing listens here: a request that slipped out would fail, never succeed.
        settings->setServerAddress(QStringLiteral("http://127.0.0.1:9"));
        return new AppContext(
            settings, new LocalStore(m_dir.filePath(QStringLiteral("s%1.json").arg(++number))),
            this);
    }

private Q_SLOTS:
    // Any status other than checked-in, checked-out or canceled, including an unknown or empty
    // one, is expected to get the same menu as pending, and only the two closed statuses report
    // their actions as shut.
    void menuByStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("open");
        const QStringList waiting{"Check-In", "Change Room", "Reschedule Booking", "Cancel Booking",
                                  "Receipt"};
        QTest::newRow("pending") << "pending" << waiting << true;
        QTest::newRow("held") << "held" << waiting << true;
        QTest::newRow("unknown status") << "on-hold-online" << waiting << true;
        QTest::newRow("empty status") << "" << waiting << true;
        QTest::newRow("checked-in")
            << "checked-in"
            << QStringList{"Check-Out", "Change Room", "Extend Stay", "Cancel Booking", "Receipt"}
            << true;
        QTest::newRow("checked-out") << "checked-out" << QStringList{"Receipt"} << false;
        QTest::newRow("canceled") << "canceled" << QStringList{"Receipt"} << false;
    }
    void menuByStatus() {
        QFETCH(QString, status);
        QFETCH(QStringList, expected);
        QFETCH(bool, open);
        // labels() compares the whole ordered menu, so inserting, removing or reordering an entry
        // for any status fails this row.
        QCOMPARE(labels(menuFor(status)), expected);
        QCOMPARE(statusActionsOpen(status), open);
    }

    // Index 3 is the cancel slot in both open menus: the label is the same, but on a checked-in
    // ticket it must map to CancelRefused, while index 0 switches between CheckIn and CheckOut
    // with the status.
    void cancelOfCheckedInOnlyRefuses() {
        QCOMPARE(menuFor("checked-in").at(3).action, Action::CancelRefused);
        QCOMPARE(menuFor("pending").at(3).action, Action::CancelBooking);
        QCOMPARE(menuFor("pending").at(0).action, Action::CheckIn);
        QCOMPARE(menuFor("checked-in").at(0).action, Action::CheckOut);
    }

    void confirmationTextsNameTheCodeInUpperCase() {
        // A lower-case identity shows that the confirmations upper-case the code ("bk12" becomes
        // "BK12") while the header keeps it as stored.
        const QJsonObject ticket = withValues(fixtureTicket(), {{"identity", "bk12"}});
        QCOMPARE(checkOutConfirmation(ticket),
                 "Your about to complete booking BK12 this action will clear the room for the "
                 "next guest. Please confirm this customer's payment and all other affairs are in "
                 "order then confirm checking out");
        QCOMPARE(cancelConfirmation(ticket),
                 "Your about to cancel booking BK12 this action will clear the room for the next "
                 "guest. Are you sure of this action?");
        TicketTexts texts;
        texts.setTicket(ticket);
        QCOMPARE(texts.identity(), "bk12"); // the header shows it as it came
    }

    // Each expected list holds checkInDate, checkInTime, checkOutDate and checkOutTime in that
    // order. The times use a 12-hour clock with no AM/PM marker, so 14:07:09 reads 02:07:09.
    void datesModifiers_data() {
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<QString>("checkOut");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both waiting") << "waiting"
                                      << "waiting" << QStringList{"Waiting", "", "Waiting", ""};
        // An "Active Stay" check-out gives "Active" with a single space as its time, whereas
        // "waiting" gives an empty time; the two cases differ on purpose here.
        QTest::newRow("in the house")
            << "2024-03-05T14:07:09.000"
            << "Active Stay" << QStringList{"Mar 05, 2024", "02:07:09", "Active", " "};
        // The check-in uses a space instead of 'T' between date and time, so both separators have
        // to parse to the same texts.
        QTest::newRow("checked out in the morning")
            << "2024-03-05 14:07:09.000"
            << "2024-03-07T09:15:00.000"
            << QStringList{"Mar 05, 2024", "02:07:09", "Mar 07, 2024", "09:15:00"};
        // Hour zero maps to twelve on the 12-hour clock: 00:30:00 reads 12:30:00.
        QTest::newRow("midnight reads twelve")
            << "2024-12-31T00:30:00.000"
            << "waiting" << QStringList{"Dec 31, 2024", "12:30:00", "Waiting", ""};
    }
    void datesModifiers() {
        QFETCH(QString, checkIn);
        QFETCH(QString, checkOut);
        QFETCH(QStringList, expected);
        // The free function is qualified with ticketview:: because this slot has the same name,
        // and unqualified lookup inside a member would find the slot first.
        const StayTexts texts = ticketview::datesModifiers(
            withValues(fixtureTicket(), {{"checkinTime", checkIn}, {"checkedOutTime", checkOut}}));
        QCOMPARE((QStringList{texts.checkInDate, texts.checkInTime, texts.checkOutDate,
                              texts.checkOutTime}),
                 expected);
    }

    // charge feeds chargeAmount and total feeds totalCost; in every row a charge below the total
    // is discounted and an equal or larger one is not. The rate text drops ".00", groups thousands
    // with commas and takes "Deluxe Double" from the fixture's rate.
    void chargeLines_data() {
        QTest::addColumn<QJsonValue>("charge");
        QTest::addColumn<QJsonValue>("total");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("discounted");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("rateText");
        QTest::addColumn<QString>("durationText");
        // 150,000 below 180,000 gives the "Discounted Charge" label, and a duration of "2" gives
        // the plural "2 nights".
        QTest::newRow("discounted") << QJsonValue("150000.00") << QJsonValue("180000.00") << "2"
                                    << true << "Discounted Charge"
                                    << "Tsh 150,000 - Deluxe Double"
                                    << "2 nights";
        // With equal charge and total there is no discount, and a duration of "1" is the only one
        // that takes the singular "night".
        QTest::newRow("full price")
            << QJsonValue("90000.00") << QJsonValue("90000.00") << "1" << false << "Charge"
            << "Tsh 90,000 - Deluxe Double"
            << "1 night";
        // Compared as numbers: as texts "9000.00" would be "greater" than "10000.00".
        QTest::newRow("larger charge, shorter text")
            << QJsonValue("10000.00") << QJsonValue("9000.00") << "0" << false << "Charge"
            << "Tsh 10,000 - Deluxe Double"
            << "0 nights";
        // JSON numbers must work as well as strings: 2500.5 keeps its one decimal as "2,500.5",
        // and 3000 as a number is still compared as above 2500.5.
        QTest::newRow("numbers, not texts")
            << QJsonValue(2500.5) << QJsonValue(3000) << "3" << true << "Discounted Charge"
            << "Tsh 2,500.5 - Deluxe Double"
            << "3 nights";
    }
    void chargeLines() {
        QFETCH(QJsonValue, charge);
        QFETCH(QJsonValue, total);
        QFETCH(QString, duration);
        QFETCH(bool, discounted);
        QFETCH(QString, label);
        QFETCH(QString, rateText);
        QFETCH(QString, durationText);
        const Charges result = charges(withValues(
            fixtureTicket(),
            {{"chargeAmount", charge}, {"totalCost", total}, {"stayDuration", duration}}));
        QCOMPARE(result.discounted, discounted);
        QCOMPARE(result.label, label);
        QCOMPARE(result.rateText, rateText);
        QCOMPARE(result.durationText, durationText);
    }

    // The fixture's second payment (index 1) is the pending Debt one; its status line joins the
    // status and the date with " - ", and its amount keeps the ".5".
    void paymentAndActivityLines() {
        const QVariantMap payment =
            paymentTile(fixtureTicket().value("tickets").toArray().at(1).toObject());
        QCOMPARE(payment.value("statusLine").toString(), "Pending - Mar 01, 2024");
        QCOMPARE(payment.value("amountText").toString(), "Tsh 50,000.5");
        QCOMPARE(payment.value("channelText").toString(), "Debt ");
        QCOMPARE(payment.value("identity").toString(), "PAY-AAA2");

        // A null employee is credited to the system name, and whenText puts the time before the
        // date, again on the 12-hour clock (14:30 reads 02:30:00).
        const QVariantMap bySystem = activityTile(QJsonObject{
            {"activity", "Booking created online"},
            {"created_at", "2024-03-05T14:30:00.000"},
            {"employee", QJsonValue::Null},
        });
        QCOMPARE(bySystem.value("whenText").toString(), "02:30:00 Mar 05, 2024");
        QCOMPARE(bySystem.value("employeeName").toString(), "Tesmor System");
        const QVariantMap byEmployee = activityTile(QJsonObject{
            {"activity", "Checked in"},
            {"created_at", "2024-03-05T09:05:00.000"},
            {"employee", QJsonObject{{"name", "Neema Mushi"}}},
        });
        // An employee object supplies its own name field, and the activity text passes through
        // unchanged.
        QCOMPARE(byEmployee.value("employeeName").toString(), "Neema Mushi");
        QCOMPARE(byEmployee.value("activity").toString(), "Checked in");
    }

    // The same TicketTexts object is reused across three setTicket calls, so every value has to be
    // recomputed from the new ticket; a field cached from an earlier ticket would fail the later
    // checks.
    void sectionTexts() {
        TicketTexts texts;
        texts.setTicket(fixtureTicket());
        QCOMPARE(texts.identityUpper(), "BK7QZ");
        QCOMPARE(texts.createdDay(), "Mar 01");
        QCOMPARE(texts.createdTime(), "02:07:09");
        QCOMPARE(texts.employeeName(), "Neema Mushi");
        QCOMPARE(texts.stayText(), "Mar 05, 2024 - Mar 07, 2024");
        QCOMPARE(texts.nightsText(), "Two nights");
        // The booking's charge, not the rate's price, and the name not shortened.
        QCOMPARE(texts.rateChargeText(), "Deluxe Double - Tsh 150,000");
        QCOMPARE(texts.statusText(), "Pending");
        QCOMPARE(texts.roomText(), "Room 12");
        QCOMPARE(texts.fromText(), "Arusha");
        QCOMPARE(texts.toText(), ""); // "None" hides the line
        QVERIFY(texts.hasGuestName());
        // Three payments, one for each entry in the fixture's tickets array.
        QCOMPARE(texts.payments().size(), 3);

        // The literal "None" as a customer name counts as no guest, yet the phone number is still
        // shown, and "None" as the origin hides it just as it hides the destination.
        texts.setTicket(withValues(fixtureTicket(), {{"customerName", "None"},
                                                     {"employee", QJsonValue::Null},
                                                     {"status", "checked-in"},
                                                     {"from", "None"}}));
        QVERIFY(!texts.hasGuestName());
        QCOMPARE(texts.guestName(), "");
        QCOMPARE(texts.phoneNumber(), "255712345678");
        QCOMPARE(texts.employeeName(), "");
        // Only the first letter of the raw status is capitalised: "checked-in" reads "Checked-in".
        QCOMPARE(texts.statusText(), "Checked-in");
        QCOMPARE(texts.fromText(), "");

        // With no tickets array the payments are an empty list rather than a failure, and with no
        // rate the name part is empty while the charge, which comes from the ticket, still shows
        // after the separator.
        QJsonObject bare = fixtureTicket();
        bare.remove("tickets");
        bare.remove("rate");
        texts.setTicket(bare);
        QCOMPARE(texts.payments(), QVariantList());
        QCOMPARE(texts.rateChargeText(), " - Tsh 150,000");
    }

    // Every text the view works out in C++ follows the catalogue installed at the time it is
    // asked for: Swahili while it is installed, the English source again once it is removed.
    void textsFollowTheLanguage_data() {
        // Each row's text column is a small command that the lambda in textsFollowTheLanguage
        // interprets: the first word picks the function, and the later words give a status, a menu
        // index or a duration.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("swahili");
        QTest::newRow("first entry, waiting") << "menu pending 0"
                                              << "Check-In"
                                              << "Ingiza Mgeni";
        QTest::newRow("reschedule entry") << "menu pending 2"
                                          << "Reschedule Booking"
                                          << "Badilisha Tarehe";
        QTest::newRow("first entry, in the house") << "menu checked-in 0"
                                                   << "Check-Out"
                                                   << "Toa Mgeni";
        QTest::newRow("extend entry") << "menu checked-in 2"
                                      << "Extend Stay"
                                      << "Ongeza Siku";
        QTest::newRow("receipt entry") << "menu canceled 0"
                                       << "Receipt"
                                       << "Risiti";
        QTest::newRow("one night") << "duration 1"
                                   << "1 night"
                                   << "Usiku 1";
        QTest::newRow("three nights") << "duration 3"
                                      << "3 nights"
                                      << "Usiku 3";
        QTest::newRow("no whole number") << "duration 1.5"
                                         << "1.5 nights"
                                         << "Usiku 1.5";
        // English writes the card's count in words, Swahili in digits.
        QTest::newRow("nights in words") << "words 2"
                                         << "Two nights"
                                         << "Usiku 2";
        QTest::newRow("one night in words") << "words 1"
                                            << "One night"
                                            << "Usiku 1";
        QTest::newRow("discounted") << "charge label"
                                    << "Discounted Charge"
                                    << "Gharama baada ya Punguzo";
        QTest::newRow("status") << "status checked-in"
                                << "Checked-in"
                                << "Ameingia";
        // An unknown status is only capitalised and never translated, so it reads the same in both
        // languages.
        QTest::newRow("unknown status stays") << "status on-hold-online"
                                              << "On-hold-online"
                                              << "On-hold-online";
        QTest::newRow("card status") << "card status checked-out"
                                     << "Checked-out"
                                     << "Ametoka";
        QTest::newRow("waiting") << "check-in waiting"
                                 << "Waiting"
                                 << "Inasubiri";
        QTest::newRow("active stay") << "check-out active"
                                     << "Active"
                                     << "Bado yupo";
        // "payment 1" reads the fixture's second payment, the pending one, so its Swahili status
        // matches the waiting text.
        QTest::newRow("payment line") << "payment 1"
                                      << "Pending"
                                      << "Inasubiri";
        QTest::newRow("system activity") << "system"
                                         << "Tesmor System"
                                         << "Mfumo wa Tesmor";
        QTest::newRow("cancel confirmation")
            << "cancel confirmation"
            << "Your about to cancel booking BK7QZ this action will clear the room for the next "
               "guest. Are you sure of this action?"
            << "Unakaribia kughairi uhifadhi BK7QZ. Hatua hii itaacha chumba wazi kwa mgeni "
               "anayefuata. Una uhakika?";
    }
    // The lambda rebuilds the text on every call, so each of its three calls sees whatever
    // catalogue is installed at that moment: before, during and after the Swahili scope.
    void textsFollowTheLanguage() {
        QFETCH(QString, text);
        QFETCH(QString, english);
        QFETCH(QString, swahili);
        // Words are split on single spaces; "card status checked-out" carries its status at index
        // 2, while "status checked-in" carries it at index 1.
        const QStringList words = text.split(' ');
        const auto shown = [&]() -> QString {
            const QJsonObject ticket = fixtureTicket();
            if (words.first() == "menu")
                return menuFor(words.at(1)).at(words.at(2).toInt()).label;
            if (words.first() == "duration")
                return charges(withValues(ticket, {{"stayDuration", words.at(1)}})).durationText;
            if (words.first() == "words") {
                BookingTicketCardState card;
                card.setTicket(withValues(ticket, {{"stayDuration", words.at(1)}}));
                return card.nightsText();
            }
            if (text == "charge label")
                return charges(ticket).label;
            if (words.first() == "status") {
                TicketTexts texts;
                texts.setTicket(withValues(ticket, {{"status", words.at(1)}}));
                return texts.statusText();
            }
            if (words.first() == "card") {
                BookingTicketCardState card;
                card.setTicket(withValues(ticket, {{"status", words.at(2)}}));
                return card.statusText();
            }
            if (text == "check-in waiting")
                return ticketview::datesModifiers(withValues(ticket, {{"checkinTime", "waiting"}}))
                    .checkInDate;
            if (text == "check-out active")
                return ticketview::datesModifiers(
                           withValues(ticket, {{"checkedOutTime", "Active Stay"}}))
                    .checkOutDate;
            if (words.first() == "payment")
                return paymentTile(
                           ticket.value("tickets").toArray().at(words.at(1).toInt()).toObject())
                    .value("statusLine")
                    .toString()
                    .section(" - ", 0, 0); // the date is the date format's own
            if (text == "system")
                return activityTile(QJsonObject{{"activity", "Booking created online"},
                                                {"employee", QJsonValue::Null}})
                    .value("employeeName")
                    .toString();
            if (text == "cancel confirmation")
                return cancelConfirmation(ticket);
            // A command that matches no branch returns a text that equals no expected value, so a
            // typo in a data row fails instead of passing silently.
            return "unknown text " + text;
        };
        QCOMPARE(shown(), english);
        {
            // The inner block ends the Language object's life before the last comparison, which
            // checks that removing the catalogue brings back the English source.
            testtranslations::Language kiswahili("sw");
            QVERIFY(kiswahili.loaded());
            QCOMPARE(shown(), swahili);
        }
        QCOMPARE(shown(), english);
    }

    // The receipt is written while Swahili is installed but read back only after the catalogue is
    // gone, so the translated texts must be fixed into the PDF when it is written.
    void receiptInSwahili() {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // Without pdftotext on the PATH the PDF cannot be read back, so the test is skipped rather
        // than failed.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString path = m_dir.filePath("bk7qz-sw.pdf");
        QString error;
        {
            testtranslations::Language kiswahili("sw");
            QVERIFY(kiswahili.loaded());
            QVERIFY2(receipt::write(path, fixtureTicket(), fixtureEmployee(), &error),
                     qPrintable(error));
        }
        QProcess process;
        // "-layout" keeps each label and its amount on one line so they can be matched with \s+
        // between them, and "-" sends the text to standard output.
        process.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& expected :
             QStringList{"Risiti", "Namba ya uhifadhi: BK7QZ", "Hali: Inasubiri",
                         "Tsh 90,000 kwa usiku", "Usiku 2", "Cash - Imelipwa", "Debt - Inasubiri",
                         "Gharama baada ya Punguzo", "Imechapishwa na Neema Mushi"}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        }
        // The \b after ".5" stops a longer amount such as 50,000.55 from matching.
        QVERIFY2(text.contains(QRegularExpression("Salio linalodaiwa\\s+Tsh 50,000\\.5\\b")),
                 qPrintable(text));
    }

    // The rows check that lower case is preserved, that text beyond Latin-1 survives the UTF-8
    // round trip, and that a 303-character identity, too long for the smallest version, still
    // encodes.
    void qrCodeDecodesToTheIdentity_data() {
        QTest::addColumn<QString>("identity");
        QTest::newRow("five characters") << "K7M2Q";
        QTest::newRow("lower case kept") << "bk12";
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("Zöe-ñ 42");
        QTest::newRow("long") << QString(300, QLatin1Char('A')) + "end";
    }
    void qrCodeDecodesToTheIdentity() {
        QFETCH(QString, identity);
        const qrcode::Modules modules = qrcode::encode(identity);
        // A version v QR code is 17 + 4v modules wide, so a valid side is at least 21 (version 1)
        // and leaves a multiple of 4 once 17 is taken away.
        QVERIFY(modules.size >= 21);
        QCOMPARE((modules.size - 17) % 4, 0); // a QR version's side: 21, 25, 29, ...
        // The three finder patterns: dark corners, light just inside their ring.
        QVERIFY(modules.at(0, 0) && modules.at(modules.size - 1, 0) &&
                modules.at(0, modules.size - 1));
        QVERIFY(!modules.at(1, 1));
        const QImage picture = qrcode::toImage(identity, 4, 4, Qt::black, Qt::white);
        // Decoding the drawn image back to exactly the identity checks the encoding and the
        // drawing together, including case and non-Latin characters.
        QCOMPARE(decode(picture), identity);
    }

    // The dark modules must take the given colour rather than black: pixel (6, 6), which is 2 * 3,
    // is the first dark one, and pixel (0, 0) lies in the white border.
    void qrCodeIsDrawnInTheGivenColour() {
        const QColor text(0x21, 0x21, 0x21);
        const QImage picture = qrcode::toImage("K7M2Q", 3, 2, text, Qt::white);
        QCOMPARE(picture.pixelColor(2 * 3, 2 * 3), text);      // top left finder corner
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white)); // quiet zone
        // An empty string yields no modules and a null image instead of an empty code.
        QVERIFY(qrcode::encode(QString()).isEmpty());
        QVERIFY(qrcode::toImage(QString(), 3, 2, text, Qt::white).isNull());
        // Beyond what the largest QR code holds: nothing drawn, nothing thrown.
        QVERIFY(qrcode::encode(QString(8000, QLatin1Char('x'))).isEmpty());
    }

    // The fixture's sums are the booking charge of 150,000, 100,000 paid and 50,000.5 still
    // pending across its payments.
    void receiptTotals() {
        const receipt::Totals sums = receipt::totals(fixtureTicket());
        QCOMPARE(sums.charge, 150000.0);
        QCOMPARE(sums.paid, 100000.0);
        QCOMPARE(sums.pending, 50000.5);
        QJsonObject many = fixtureTicket();
        QJsonArray cents;
        // Ten pending payments of "0.10" are given as strings, as the server sends them, so the
        // sum also exercises parsing of decimal text.
        for (int i = 0; i < 10; ++i)
            cents.append(QJsonObject{{"status", "Pending"}, {"charge", "0.10"}});
        many.insert("tickets", cents);
        QCOMPARE(receipt::totals(many).pending, 1.0); // ten times 0.10 is exactly one
        // The file name is the identity in lower case plus ".pdf". In "../x" both dots and the
        // slash become '-', so the name cannot point outside the chosen folder, and a null
        // identity falls back to "booking.pdf".
        QCOMPARE(receipt::fileName(fixtureTicket()), "bk7qz.pdf");
        QCOMPARE(receipt::fileName(withValues(fixtureTicket(), {{"identity", "../x"}})),
                 "---x.pdf");
        QCOMPARE(receipt::fileName(withValues(fixtureTicket(), {{"identity", QJsonValue::Null}})),
                 "booking.pdf");
    }

    // Unlike the Swahili test, this one also requires pdftotext to exit with 0, so a PDF that it
    // reads only partly fails here.
    void receiptReadsBack() {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString path = m_dir.filePath("bk7qz.pdf");
        QString error;
        QVERIFY2(receipt::write(path, fixtureTicket(), fixtureEmployee(), &error),
                 qPrintable(error));
        QProcess process;
        process.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QProcess pages;
        // If pdfinfo is missing or fails, the page-count and A5 checks are skipped while the text
        // checks still run.
        pages.start(QStandardPaths::findExecutable("pdfinfo"), {path});
        if (pages.waitForFinished(30000) && pages.exitCode() == 0) {
            const QString info = QString::fromUtf8(pages.readAllStandardOutput());
            // The receipt has to fit on exactly one page; "\n" after the count keeps "Pages: 10"
            // from matching.
            QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
            QVERIFY2(info.contains("A5"), qPrintable(info));
        }
        // All three payments appear with their statuses, including the canceled card, and both the
        // discounted charge and the 180,000 total are printed.
        for (const QString& expected :
             QStringList{"Kilima Lodge", "Moshi, Kilimanjaro", "Booking code: BK7QZ", "Amina Juma",
                         "255712345678", "Deluxe Double", "Tsh 90,000 a night", "Room 12",
                         "Mar 05, 2024 - Mar 07, 2024", "2 nights", "Cash - Paid", "Debt - Pending",
                         "Card - Canceled", "PAY-AAA2", "Tsh 50,000.5", "Discounted Charge",
                         "Tsh 180,000", "Printed by Neema Mushi"}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        }
        // Each regex ties a total's label to its amount on the same layout line, so an amount
        // printed under the wrong label fails.
        QVERIFY2(text.contains(QRegularExpression("Total paid\\s+Tsh 100,000\\b")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Balance pending\\s+Tsh 50,000\\.5\\b")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Discounted Charge\\s+Tsh 150,000\\b")),
                 qPrintable(text));
    }

    // The folder does not exist, so the write must return false, fill in an error text and leave
    // no file behind.
    void receiptToAnUnwritablePlaceFails() {
        QString error;
        QVERIFY(!receipt::write(m_dir.filePath("no/such/folder/r.pdf"), fixtureTicket(),
                                fixtureEmployee(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath("no/such/folder/r.pdf")));
    }

    // TicketState follows the app's ticket data: each updateTicketData emits ticketChanged, and
    // the menu entries, which are maps with "label" and "key", are rebuilt from the new status.
    void stateFollowsTheTicketInFocus() {
        AppContext* app = makeApp();
        TicketState state;
        state.setApp(app);
        QSignalSpy changes(&state, &TicketState::ticketChanged);
        app->ticketData()->updateTicketData(withValues(fixtureTicket(), {{"status", "held"}}));
        // Exactly one change signal per update; a duplicate emission would count 2 here.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(state.menuEntries().first().toMap().value("label").toString(), "Check-In");
        app->ticketData()->updateTicketData(
            withValues(fixtureTicket(), {{"status", "checked-in"}}));
        QCOMPARE(state.menuEntries().first().toMap().value("label").toString(), "Check-Out");
        QCOMPARE(state.menuEntries().at(2).toMap().value("key").toString(), "extendStay");
        app->ticketData()->updateTicketData(withValues(fixtureTicket(), {{"status", "canceled"}}));
        QVERIFY(!state.statusActionsOpen());
        // A canceled ticket's menu shrinks to the single Receipt entry, and the receipt file name
        // still comes from the identity.
        QCOMPARE(state.menuEntries().size(), 1);
        QCOMPARE(state.receiptFileName(), "bk7qz.pdf");
    }

    // The confirmation column is only the start of the expected prompt, and an empty column means
    // no prompt at all; the same holds for errorNotice.
    void askingSendsNothing_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("errorNotice");
        QTest::newRow("check-out asks first") << "checked-in"
                                              << "checkOut"
                                              << "Your about to complete booking BK7QZ"
                                              << "";
        QTest::newRow("cancel asks first") << "pending"
                                           << "cancelBooking"
                                           << "Your about to cancel booking BK7QZ"
                                           << "";
        QTest::newRow("cancel of a guest in the house is refused")
            << "checked-in"
            << "cancelBooking"
            << ""
            << "Can not cancel booking if the guest is check in";
        // An entry of a menu drawn before the last answer: decided by the status now.
        QTest::newRow("stale check-in entry on a canceled ticket") << "canceled"
                                                                   << "checkIn"
                                                                   << ""
                                                                   << "";
        QTest::newRow("stale check-out entry after the check-out") << "checked-out"
                                                                   << "checkOut"
                                                                   << ""
                                                                   << "";
    }
    // Here the ticket is set before setApp, so the state must pick up the ticket already in focus
    // when it is attached; the prompts need the BK7QZ code from it.
    void askingSendsNothing() {
        QFETCH(QString, status);
        QFETCH(QString, key);
        QFETCH(QString, confirmation);
        QFETCH(QString, errorNotice);
        AppContext* app = makeApp();
        app->store()->setLocalData("employee", fixtureEmployee());
        app->ticketData()->updateTicketData(withValues(fixtureTicket(), {{"status", status}}));
        TicketState state;
        state.setApp(app);
        QSignalSpy requests(app->network(), &Network::pendingChanged);
        QSignalSpy checkOutAsked(&state, &TicketState::checkOutConfirmationRequested);
        QSignalSpy cancelAsked(&state, &TicketState::cancelConfirmationRequested);
        QSignalSpy notices(app->notices(), &Notices::noticeShown);
        state.runMenuEntry(key, "desktop");
        // Both the pendingChanged count and pending() must stay at zero: prompting, refusing or
        // dropping an entry must not start any request.
        QCOMPARE(requests.count(), 0);
        QCOMPARE(app->network()->pending(), 0);
        // Joining the two spies' recordings checks that at most one prompt was raised, whichever
        // kind; its first argument is the confirmation text.
        const QList<QVariantList> asked = checkOutAsked + cancelAsked;
        QCOMPARE(asked.size(), confirmation.isEmpty() ? 0 : 1);
        if (!confirmation.isEmpty())
            QVERIFY(asked.first().first().toString().startsWith(confirmation));
        QCOMPARE(notices.size(), errorNotice.isEmpty() ? 0 : 1);
        if (!errorNotice.isEmpty()) {
            // A notice carries its text first and its kind second; a refusal uses the "error"
            // kind.
            QCOMPARE(notices.first().at(0).toString(), errorNotice);
            QCOMPARE(notices.first().at(1).toString(), "error");
        }
    }

    // The fixture ticket is pending, so changeRoom, reschedule and receipt are all on its menu,
    // and the form passed in ("mobile") is handed on with the room request.
    void sheetsAreRequestedWithTheForm() {
        AppContext* app = makeApp();
        app->ticketData()->updateTicketData(fixtureTicket());
        TicketState state;
        state.setApp(app);
        QSignalSpy room(&state, &TicketState::reassignRoomRequested);
        QSignalSpy reschedule(&state, &TicketState::rescheduleRequested);
        QSignalSpy receiptAsked(&state, &TicketState::receiptRequested);
        state.runMenuEntry("changeRoom", "mobile");
        state.runMenuEntry("reschedule", "mobile");
        state.runMenuEntry("extendStay", "mobile"); // not on a pending ticket's menu
        state.runMenuEntry("receipt", "mobile");
        // Each sheet request is a signal for the view to answer, so none of them may add pending
        // network work.
        QCOMPARE(room.count(), 1);
        QCOMPARE(room.first().first().toString(), "mobile");
        QCOMPARE(reschedule.count(), 1);
        QCOMPARE(receiptAsked.count(), 1);
        QCOMPARE(receiptAsked.first().first().toString(), "bk7qz.pdf");
        QCOMPARE(app->network()->pending(), 0);
    }

    // saveReceipt takes a file URL, writes the PDF of the ticket in focus, and reports the outcome
    // as a notice whose second argument is "success" or "error".
    void saveReceiptWritesTheTicketInFocus() {
        AppContext* app = makeApp();
        app->store()->setLocalData("employee", fixtureEmployee());
        app->ticketData()->updateTicketData(fixtureTicket());
        TicketState state;
        state.setApp(app);
        QSignalSpy notices(app->notices(), &Notices::noticeShown);
        const QString path = m_dir.filePath("saved.pdf");
        QVERIFY(state.saveReceipt(QUrl::fromLocalFile(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every PDF file begins with "%PDF-", so the first five bytes show that a PDF was written
        // rather than some other file.
        QVERIFY(file.read(5) == "%PDF-");
        QCOMPARE(notices.last().at(1).toString(), "success");
        // A path inside a folder that does not exist makes saving fail, and the last notice must
        // then be an error.
        QVERIFY(!state.saveReceipt(QUrl::fromLocalFile(m_dir.filePath("none/x.pdf"))));
        QCOMPARE(notices.last().at(1).toString(), "error");
    }
};

TESMOR_GUI_TEST_MAIN(TicketViewTest)

#include "tst_ticketview.moc"

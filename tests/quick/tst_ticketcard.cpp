// The texts, pictures and dot colour of a ticket card, worked out from ticket records.
#include "tickets/bookingstatusindicatorstate.h"
#include "tickets/bookingticketcardstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QJsonObject json(const char* text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

QJsonObject ticketWith(const QJsonObject& changes) {
    QJsonObject ticket = json(R"({
        "id": 7, "identity": "TSM-0007", "status": "pending", "stayDuration": "3",
        "stayStartDate": "2024-05-01 12:00:00", "stayEndDate": "2024-05-04 10:00:00",
        "rate": {"id": 2, "name": "Deluxe", "price": "120000", "images": []}
    })");
    for (auto it = changes.begin(); it != changes.end(); ++it)
        ticket.insert(it.key(), it.value());
    return ticket;
}

QJsonObject rateWith(const QString& name, const QJsonValue& price, const QJsonArray& images = {}) {
    return QJsonObject{{"id", 2}, {"name", name}, {"price", price}, {"images", images}};
}

} // namespace

class TicketCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nights_data() {
        QTest::addColumn<QJsonValue>("stayDuration");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one night is singular") << QJsonValue("1") << "One night";
        QTest::newRow("zero is plural") << QJsonValue("0") << "Zero nights";
        QTest::newRow("three") << QJsonValue("3") << "Three nights";
        QTest::newRow("compound words keep lower case") << QJsonValue("21") << "Twenty-one nights";
        QTest::newRow("number rather than text") << QJsonValue(2) << "Two nights";
        QTest::newRow("not a number is shown as sent") << QJsonValue("a week") << "A week nights";
        QTest::newRow("missing") << QJsonValue() << "";
    }
    void nights() {
        QFETCH(QJsonValue, stayDuration);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        QJsonObject ticket = ticketWith({});
        if (stayDuration.isUndefined())
            ticket.remove("stayDuration");
        else
            ticket.insert("stayDuration", stayDuration);
        state.setTicket(ticket);
        QCOMPARE(state.nightsText(), expected);
    }

    void rateLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("price");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven characters stay whole")
            << "Deluxe1" << QJsonValue("120000") << "Deluxe1 - Tsh 120,000";
        QTest::newRow("eight characters are cut to seven")
            << "Standard" << QJsonValue("120000") << "Standar... - Tsh 120,000";
        QTest::newRow("words are title-cased")
            << "family room" << QJsonValue("45000.5") << "Family ... - Tsh 45,000.5";
        QTest::newRow("price sent as a number")
            << "Suite" << QJsonValue(1500000) << "Suite - Tsh 1,500,000";
    }
    void rateLine() {
        QFETCH(QString, name);
        QFETCH(QJsonValue, price);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        state.setTicket(ticketWith({{"rate", rateWith(name, price)}}));
        QCOMPARE(state.rateText(), expected);
    }

    void statusAndDot_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("dot");
        QTest::newRow("pending") << "pending"
                                 << "Pending" << QColor(0x43, 0xA0, 0x47);
        QTest::newRow("held") << "held"
                              << "Held" << QColor(0xFB, 0x8C, 0x00);
        QTest::newRow("checked-in") << "checked-in"
                                    << "Checked-in" << QColor(0x21, 0x96, 0xF3);
        QTest::newRow("checked-out") << "checked-out"
                                     << "Checked-out" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("canceled") << "canceled"
                                  << "Canceled" << QColor(0xE5, 0x39, 0x35);
        QTest::newRow("unknown status is grey") << "no show"
                                                << "No Show" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("case matters") << "Pending"
                                      << "Pending" << QColor(0x7E, 0x7E, 0x7E);
        QTest::newRow("empty") << ""
                               << "" << QColor(0x7E, 0x7E, 0x7E);
    }
    void statusAndDot() {
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QColor, dot);
        const QJsonObject ticket = ticketWith({{"status", status}});
        BookingTicketCardState card;
        card.setTicket(ticket);
        QCOMPARE(card.statusText(), text);
        BookingStatusIndicatorState indicator;
        indicator.setTicket(ticket);
        QCOMPARE(indicator.color(), dot);
    }

    void dates_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank separator") << "2024-05-01 12:00:00"
                                         << "2024-05-04 10:00:00"
                                         << "May 01 - May 04";
        QTest::newRow("T separator, across a year") << "2024-12-30T14:00:00.000"
                                                    << "2025-01-02T10:00:00.000"
                                                    << "Dec 30 - Jan 02";
        QTest::newRow("not a date is shown as sent") << "soon"
                                                     << "2024-05-04 10:00:00"
                                                     << "Soon - May 04";
    }
    void dates() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, expected);
        BookingTicketCardState state;
        state.setTicket(ticketWith({{"stayStartDate", start}, {"stayEndDate", end}}));
        QCOMPARE(state.datesText(), expected);
    }

    void images_data() {
        QTest::addColumn<QJsonArray>("images");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QJsonObject a{{"optimizedImage", "a.webp"}};
        const QJsonObject b{{"optimizedImage", "b.webp"}};
        const QJsonObject c{{"optimizedImage", "c.webp"}};
        const QString base = u"http://127.0.0.1:8080/public/images/"_s;
        QTest::newRow("none") << QJsonArray() << 0 << QString() << QString();
        QTest::newRow("one") << QJsonArray{a} << 1 << base + "a.webp" << QString();
        QTest::newRow("three use the first two")
            << QJsonArray{a, b, c} << 3 << base + "a.webp" << base + "b.webp";
    }
    void images() {
        QFETCH(QJsonArray, images);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, second);
        BookingTicketCardState state;
        state.setImageBase(u"http://127.0.0.1:8080/public/images/"_s);
        state.setTicket(ticketWith({{"rate", rateWith("Deluxe", "1", images)}}));
        QCOMPARE(state.imageCount(), count);
        QCOMPARE(state.firstImage(), first);
        QCOMPARE(state.secondImage(), second);
    }

    void imageBaseWithoutSlash() {
        BookingTicketCardState state;
        state.setTicket(ticketWith(
            {{"rate", rateWith("Deluxe", "1", {QJsonObject{{"optimizedImage", "a.webp"}}})}}));
        QSignalSpy images(&state, &BookingTicketCardState::imagesChanged);
        state.setImageBase(u"http://host/public/images"_s);
        QCOMPARE(images.size(), 1);
        QCOMPARE(state.firstImage(), u"http://host/public/images/a.webp"_s);
    }

    void recordWithoutRate() {
        BookingTicketCardState state;
        QJsonObject ticket = ticketWith({});
        ticket.remove("rate");
        state.setTicket(ticket);
        QCOMPARE(state.rateText(), QString());
        QCOMPARE(state.imageCount(), 0);
        QCOMPARE(state.firstImage(), QString());
        QCOMPARE(state.identityText(), u"TSM-0007"_s);
    }

    void notifiesOnlyOnChange() {
        BookingTicketCardState state;
        QSignalSpy changed(&state, &BookingTicketCardState::ticketChanged);
        const QJsonObject ticket = ticketWith({});
        state.setTicket(ticket);
        state.setTicket(ticket);
        QCOMPARE(changed.size(), 1);
        state.setTicket(ticketWith({{"status", "checked-in"}}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(state.statusText(), u"Checked-in"_s);
    }
};

QTEST_GUILESS_MAIN(TicketCardTest)
#include "tst_ticketcard.moc"

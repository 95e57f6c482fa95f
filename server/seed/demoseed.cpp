#include "seed/demoseed.h"

#include "config/serverconfig.h"
#include "domain/bookingcodes.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/passwords.h"
#include "domain/records.h"
#include "media/artwork.h"
#include "seed/reportdays.h"
#include "store/database.h"
#include "store/money.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>

namespace {

struct DemoRate {
    const char* name;
    qint64 priceShillings;
    const char* description;
    RoomStyle style;
    QStringList rooms;
};

struct Staff {
    const char* name;
    const char* phone;
    const char* email;
    const char* level;
    const char* status;
};

const Staff kStaff[] = {
    {"Neema Kisanga", "255754100211", "neema.kisanga@kilimaview.co.tz", "Manager", "active"},
    {"Baraka Mollel", "255754100212", "baraka.mollel@kilimaview.co.tz", "Receptionist", "active"},
    {"Zawadi Lyimo", "255754100213", "zawadi.lyimo@kilimaview.co.tz", "Receptionist", "inactive"},
};

const char* const kGuests[][2] = {
    {"Juma Mwakyusa", "255713450981"},    {"Rehema Ally", "255754223190"},
    {"Emmanuel Massawe", "255688310442"}, {"Grace Kimaro", "255767901234"},
    {"Said Omari", "255715662017"},       {"Agnes Shirima", "255622781455"},
    {"Peter Mushi", "255744109873"},      {"Halima Bakari", "255655340126"},
    {"Daniel Swai", "255784512390"},      {"Esther Minja", "255719087612"},
    {"Hassan Juma", "255692443018"},      {"Lucy Temba", "255762118540"},
    {"Joseph Urio", "255736554201"},      {"Mwanaisha Salum", "255677209315"},
    {"Frank Lema", "255758830147"},       {"Anna Kessy", "255716442980"},
    {"John Smith", "447700900123"},       {"Fatuma Mrisho", "255689771042"},
    {"Godfrey Moshi", "255741336205"},    {"Sophia Ngowi", "255623905418"},
};

const char* const kPlaces[] = {"Dar es Salaam", "Arusha",   "Mwanza",   "Dodoma", "Tanga",
                               "Nairobi",       "Morogoro", "Zanzibar", "Mbeya",  "None"};

struct DemoExpense {
    const char* item;
    qint64 minShillings;
    qint64 maxShillings;
    const char* description;
};

const DemoExpense kExpenses[] = {
    {"LUKU electricity tokens", 30000, 80000, "Prepaid electricity for the main house"},
    {"Drinking water (20 L)", 8000, 24000, "Refills for the guest rooms"},
    {"Charcoal and firewood", 15000, 40000, "Kitchen and evening fire"},
    {"Laundry detergent", 12000, 30000, "Bed linen and towels"},
    {"Fresh vegetables and fruit", 20000, 60000, "Breakfast supplies from Mbuyuni market"},
    {"Guest toiletries", 25000, 50000, "Soap, shampoo and toilet paper"},
    {"Generator diesel", 45000, 120000, "Back-up power during outages"},
    {"Internet bundle", 30000, 50000, "Wi-Fi for guests"},
    {"Gardener wages", 20000, 20000, "Daily wage"},
    {"Plumbing repair", 35000, 90000, "Shower mixer in a guest room"},
};

QString code(QRandomGenerator& rng, int length) {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[rng.bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

QString shillings(qint64 cents) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(double(cents) / 100.0, 'f', 2);
}

bool drawPictures(const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("The images folder %1 cannot be created.").arg(folder);
        return false;
    }
    const QDir dir(folder);
    auto ensure = [&](const QString& name, const std::function<bool(const QString&)>& draw) {
        const QString full = dir.filePath(name + QStringLiteral(".jpg"));
        const QString small = dir.filePath(name + QStringLiteral("-small.jpg"));
        if (QFileInfo::exists(full) && QFileInfo::exists(small))
            return true;
        if (!draw(full))
            return false;
        return QImage(full).scaledToWidth(480, Qt::SmoothTransformation).save(small, "JPG", 85);
    };
    bool ok =
        ensure(QStringLiteral("demo-lodge"), [](const QString& p) { return drawLodgePicture(p); });
    const RoomStyle styles[] = {RoomStyle::Single, RoomStyle::Double, RoomStyle::Twin,
                                RoomStyle::Suite};
    for (int i = 0; i < 4 && ok; ++i) {
        for (int view = 0; view < 2 && ok; ++view) {
            ok = ensure(QStringLiteral("demo-rate-%1-%2").arg(i + 1).arg(view + 1),
                        [&](const QString& p) { return drawRoomPicture(p, styles[i], view); });
        }
    }
    if (!ok)
        *error = QStringLiteral("The demo pictures cannot be written to %1.").arg(folder);
    return ok;
}

struct RoomRef {
    qint64 id;
    qint64 rateId;
    QString name;
};

class Seeder {
public:
    Seeder(const ServerConfig& config, Database& db, const FacilityClock& clock)
        : m_config(config)
        , m_db(db)
        , m_clock(clock)
        , m_rng(20260101) {}

    void run() {
        m_now = m_clock.nowMs();
        const QString ownerHash =
            passwords::hash(m_config.demoOwnerPassword, m_config.passwordCost);
        const QString staffHash =
            passwords::hash(m_config.demoStaffPassword, m_config.passwordCost);
        m_db.write([&] {
            // Starts clean: on PostgreSQL the whole transaction may run a second time.
            m_staff.clear();
            m_rates.clear();
            m_rooms.clear();
            m_customers.clear();
            m_bookingCount = 0;
            m_rng.seed(20260101);
            NewFacility f;
            f.name = QStringLiteral("Kilima View Lodge");
            f.type = QStringLiteral("Lodge");
            f.ownerName = QStringLiteral("Amani Mushi");
            f.ownerPhone = m_config.demoOwnerPhone;
            f.ownerEmail = QStringLiteral("amani.mushi@kilimaview.co.tz");
            f.location = QStringLiteral("Shanty Town, Moshi, Kilimanjaro");
            f.demo = true;
            const auto created = createFacility(m_db, m_clock, f, ownerHash);
            if (const Refusal* refusal = std::get_if<Refusal>(&created))
                throw StoreError(refusal->message);
            m_facility = std::get<CreatedFacility>(created).facilityId;
            m_staff << std::get<CreatedFacility>(created).ownerId;
            Sql(m_db,
                QStringLiteral("UPDATE facilities SET online_availability = 'online' WHERE id "
                               "= :f"))
                .bind(QStringLiteral(":f"), m_facility)
                .exec();
            addPicture(0, QStringLiteral("demo-lodge"), 0);
            addStaff(staffHash);
            addRates();
            addBookings();
            addExpenses();
            seedReportDays(m_db, m_clock, m_facility, m_now);
        });
    }

    int bookings() const { return m_bookingCount; }

private:
    void addPicture(qint64 rateId, const QString& name, int position) {
        Sql(m_db, QStringLiteral("INSERT INTO pictures (facility_id, rate_id, file_name, "
                                 "optimized_file_name, position) VALUES (:f, :r, :n, :o, :p)"))
            .bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":r"), rateId == 0 ? QVariant() : QVariant(rateId))
            .bind(QStringLiteral(":n"), name + QStringLiteral(".jpg"))
            .bind(QStringLiteral(":o"), name + QStringLiteral("-small.jpg"))
            .bind(QStringLiteral(":p"), position)
            .exec();
    }

    void addStaff(const QString& hash) {
        for (const Staff& s : kStaff) {
            if (QLatin1String(s.phone) == m_config.demoOwnerPhone)
                continue;
            Sql insert(m_db,
                       QStringLiteral("INSERT INTO employees (facility_id, name, phone, email, "
                                      "level, status, password_hash, created_at) VALUES (:f, "
                                      ":n, :p, :e, :l, :s, :h, :at) RETURNING id"));
            insert.bind(QStringLiteral(":f"), m_facility)
                .bind(QStringLiteral(":n"), QString::fromLatin1(s.name))
                .bind(QStringLiteral(":p"), QString::fromLatin1(s.phone))
                .bind(QStringLiteral(":e"), QString::fromLatin1(s.email))
                .bind(QStringLiteral(":l"), QString::fromLatin1(s.level))
                .bind(QStringLiteral(":s"), QString::fromLatin1(s.status))
                .bind(QStringLiteral(":h"), hash)
                .bind(QStringLiteral(":at"), m_now - 90LL * 86400000)
                .exec();
            if (QLatin1String(s.status) == u"active")
                m_staff << insert.insertedId();
        }
    }

    void addRates() {
        const DemoRate rates[] = {
            {"Standard Single",
             45000,
             "A quiet room with one single bed, a desk, a fan and a hot shower. Breakfast "
             "included.",
             RoomStyle::Single,
             {"S101", "S102", "S103", "S104"}},
            {"Deluxe Double",
             75000,
             "A double bed with a mosquito net, a garden veranda and a view of Kilimanjaro on "
             "clear mornings. Breakfast for two included.",
             RoomStyle::Double,
             {"D201", "D202", "D203", "D204", "D205"}},
            {"Twin Family",
             90000,
             "Two beds for friends or a family with a child, with a small sitting corner. "
             "Breakfast included.",
             RoomStyle::Twin,
             {"T301", "T302", "T303"}},
            {"Kilimanjaro Suite",
             150000,
             "Our largest room: a king-size bed, a sofa, a private veranda facing the mountain and "
             "a bathtub.",
             RoomStyle::Suite,
             {"K401", "K402"}},
        };
        const QStringList inactive{QStringLiteral("S104"), QStringLiteral("D205")};
        int index = 0;
        for (const DemoRate& rate : rates) {
            ++index;
            Sql insert(m_db,
                       QStringLiteral(
                           "INSERT INTO rates (facility_id, name, price_cents, "
                           "description, created_at) VALUES (:f, :n, :p, :d, :at) RETURNING id"));
            insert.bind(QStringLiteral(":f"), m_facility)
                .bind(QStringLiteral(":n"), QString::fromLatin1(rate.name))
                .bind(QStringLiteral(":p"), rate.priceShillings * 100)
                .bind(QStringLiteral(":d"), QString::fromUtf8(rate.description))
                .bind(QStringLiteral(":at"), m_now - 90LL * 86400000)
                .exec();
            const qint64 rateId = insert.insertedId();
            m_rates << std::make_pair(rateId, rate.priceShillings * 100);
            addPicture(rateId, QStringLiteral("demo-rate-%1-1").arg(index), 0);
            addPicture(rateId, QStringLiteral("demo-rate-%1-2").arg(index), 1);
            for (const QString& room : rate.rooms) {
                Sql r(m_db,
                      QStringLiteral("INSERT INTO rooms (facility_id, rate_id, name, status, "
                                     "created_at) VALUES (:f, :r, :n, :s, :at) RETURNING id"));
                r.bind(QStringLiteral(":f"), m_facility)
                    .bind(QStringLiteral(":r"), rateId)
                    .bind(QStringLiteral(":n"), room)
                    .bind(QStringLiteral(":s"), inactive.contains(room) ? QStringLiteral("inactive")
                                                                        : QStringLiteral("active"))
                    .bind(QStringLiteral(":at"), m_now - 90LL * 86400000)
                    .exec();
                if (!inactive.contains(room))
                    m_rooms.append({r.insertedId(), rateId, room});
            }
        }
    }

    qint64 customer(int index) {
        if (m_customers.contains(index))
            return m_customers.value(index);
        Sql insert(m_db,
                   QStringLiteral("INSERT INTO customers (facility_id, phone, name, created_at) "
                                  "VALUES (:f, :p, :n, :at) RETURNING id"));
        insert.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":p"), QString::fromLatin1(kGuests[index][1]))
            .bind(QStringLiteral(":n"), QString::fromLatin1(kGuests[index][0]))
            .bind(QStringLiteral(":at"), m_now - 30LL * 86400000)
            .exec();
        m_customers.insert(index, insert.insertedId());
        return m_customers.value(index);
    }

    void activity(qint64 booking, const QVariant& employee, const QString& text, qint64 at) {
        Sql(m_db,
            QStringLiteral("INSERT INTO booking_activities (booking_id, employee_id, activity, "
                           "created_at) VALUES (:b, :e, :a, :at)"))
            .bind(QStringLiteral(":b"), booking)
            .bind(QStringLiteral(":e"), employee)
            .bind(QStringLiteral(":a"), text)
            .bind(QStringLiteral(":at"), at)
            .exec();
    }

    void payment(qint64 booking, const QVariant& employee, const QString& channel, qint64 cents,
                 const QString& status, const QString& response, qint64 at) {
        Sql(m_db,
            QStringLiteral("INSERT INTO payments (facility_id, booking_id, employee_id, identity, "
                           "type, channel, charge_cents, status, response, created_at, paid_at) "
                           "VALUES (:f, :b, :e, :i, 'Room Charge', :c, :a, :s, :r, :at, :paid)"))
            .bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":b"), booking)
            .bind(QStringLiteral(":e"), employee)
            .bind(QStringLiteral(":i"), QStringLiteral("PAY-") + code(m_rng, 8))
            .bind(QStringLiteral(":c"), channel)
            .bind(QStringLiteral(":a"), cents)
            .bind(QStringLiteral(":s"), status)
            .bind(QStringLiteral(":r"), response)
            .bind(QStringLiteral(":at"), at)
            .bind(QStringLiteral(":paid"), status == u"Paid" ? QVariant(at) : QVariant())
            .exec();
    }

    /// What the front desk finds on the seeding day, room by room (rooms in the order they were
    /// added): guests in house, departures and arrivals of the day, bookings to come, online
    /// bookings held for the guest. Each room's earlier stays fill the two weeks before its first
    /// stay here, and a few more bookings follow its last one.
    struct PlannedStay {
        int room;
        int startDay; // relative to the seeding day
        int nights;
        const char* status;
        bool online;   // made by the guest on the web: no employee, "held"
        bool discount; // charged less than the rate's price
        bool debt;     // part of the charge left as a "Pending" debt
    };
    static constexpr PlannedStay kToday[] = {
        {0, -2, 2, "checked-in", false, false, false}, // leaves today; the next guest arrives
        {0, 0, 1, "pending", false, false, false},
        {1, -1, 3, "checked-in", false, true, false},  // in house, discounted
        {2, 0, 2, "held", true, false, false},         // arrives today, booked online
        {3, -3, 4, "checked-in", false, false, true},  // in house, owes part of the charge
        {4, -1, 1, "checked-in", false, false, false}, // leaves today
        {5, 0, 3, "pending", false, true, true},       // arrives today, discounted, with a debt
        {6, 1, 2, "held", true, false, false},         // tomorrow, online
        {7, -2, 5, "checked-in", false, false, false}, // in house
        {8, 0, 1, "pending", false, false, false},     // arrives today
        {9, 3, 2, "pending", false, false, true},
        {9, 1, 1, "canceled", false, false, false},
        {10, -1, 4, "checked-in", false, true, true}, // in house, discounted, with a debt
        {11, 2, 3, "held", true, false, false},
    };

    void addBookings() {
        const QDate today = m_clock.today();
        const QTime checkout(10, 0);
        const QTime arrival(14, 0);
        const QStringList channels{QStringLiteral("Cash"), QStringLiteral("Mobile Money"),
                                   QStringLiteral("Card")};
        auto stayMs = [&](int startDay, int nights) {
            return std::make_pair(m_clock.msAt(today.addDays(startDay), arrival),
                                  m_clock.msAt(today.addDays(startDay + nights), checkout));
        };
        // The room whose calendar shows the current and the next month filled with stays.
        const int calendarRoom = int(m_rooms.size()) - 1;
        const int fromMonthStart = int(today.daysTo(QDate(today.year(), today.month(), 1)));
        const int toNextMonthEnd =
            int(today.daysTo(QDate(today.year(), today.month(), 1).addMonths(2)));
        int guest = 0;
        for (int roomIndex = 0; roomIndex < m_rooms.size(); ++roomIndex) {
            const RoomRef& room = m_rooms[roomIndex];
            int firstPlanned = 15;
            int afterPlanned = 1;
            for (const PlannedStay& p : kToday) {
                if (p.room != roomIndex)
                    continue;
                firstPlanned = std::min(firstPlanned, p.startDay);
                afterPlanned = std::max(afterPlanned, p.startDay + p.nights);
            }
            // Stays of the last two weeks, all over before the room's first planned stay.
            const int historyEnd = std::min(firstPlanned, 0) - 1;
            int day = -14 + m_rng.bounded(3);
            if (roomIndex == calendarRoom)
                day = std::min(day, fromMonthStart);
            while (true) {
                const int nights = 1 + m_rng.bounded(4);
                if (day + nights > historyEnd)
                    break;
                const auto [start, end] = stayMs(day, nights);
                const bool canceled = m_rng.bounded(100) >= 85;
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, nights, channels,
                           canceled ? QStringLiteral("canceled") : QStringLiteral("checked-out"));
                day += nights + 1 + m_rng.bounded(4);
            }
            for (const PlannedStay& p : kToday) {
                if (p.room != roomIndex)
                    continue;
                const auto [start, end] = stayMs(p.startDay, p.nights);
                Extras extras;
                extras.online = p.online;
                extras.discount = p.discount;
                extras.debt = p.debt;
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, p.nights, channels,
                           QString::fromLatin1(p.status), extras);
            }
            // Bookings further ahead.
            day = afterPlanned + 1 + m_rng.bounded(3);
            while (day < (roomIndex == calendarRoom ? toNextMonthEnd - 1 : 14)) {
                const int nights = 1 + m_rng.bounded(4);
                const auto [start, end] = stayMs(day, nights);
                const int roll = m_rng.bounded(100);
                Extras extras;
                extras.online = roll >= 75;
                addBooking(room, guest++ % int(std::size(kGuests)), start, end, nights, channels,
                           *extras.online ? QStringLiteral("held") : QStringLiteral("pending"),
                           extras);
                day += nights +
                       (roomIndex == calendarRoom ? 1 + m_rng.bounded(2) : 2 + m_rng.bounded(6));
            }
        }
    }

    /// What a booking has beyond its stay and status; random where not given.
    struct Extras {
        std::optional<bool> online;
        std::optional<bool> discount;
        std::optional<bool> debt;
    };

    void addBooking(const RoomRef& room, int guest, qint64 start, qint64 end, int nights,
                    const QStringList& channels, const QString& status, const Extras& extras = {}) {
        ++m_bookingCount;
        const qint64 price = priceOf(room.rateId);
        const qint64 total = price * nights;
        const bool discount = extras.discount.value_or(m_rng.bounded(10) == 0);
        const qint64 charge = discount ? total - 500000 * nights : total;
        const bool online = extras.online.value_or(m_rng.bounded(8) == 0);
        const QVariant employee =
            online ? QVariant() : QVariant(m_staff[m_rng.bounded(int(m_staff.size()))]);
        // Bookings for later stays were made over the last days, not all in the last hour, so
        // that each day's report has its own sales.
        const qint64 created = std::min(m_now - 3600000 - qint64(m_bookingCount % 12) * 86400000,
                                        start - qint64(m_rng.bounded(5)) * 86400000 - 7200000);

        QVariant checkedIn, checkedOut;
        if (status == u"checked-out" || status == u"checked-in")
            checkedIn = std::min(m_now - 60000, start + qint64(m_rng.bounded(180)) * 60000);
        if (status == u"checked-out")
            checkedOut = end - qint64(m_rng.bounded(120)) * 60000;

        const QString identity = bookingcodes::newCode(m_db, m_facility);
        Sql insert(m_db,
                   QStringLiteral(
                       "INSERT INTO bookings (facility_id, identity, status, rate_id, "
                       "rate_snapshot, room_id, customer_id, employee_id, stay_start, stay_end, "
                       "stay_duration, checkout_time, total_cost_cents, charge_cents, origin, "
                       "destination, other_information, assignment, checked_in_at, "
                       "checked_out_at, created_at, updated_at) VALUES (:f, :i, :s, :rate, "
                       ":snap, :room, :c, :e, :start, :end, :n, '10:00', :total, :charge, "
                       ":from, :to, :other, :assign, :in, :out, :created, :updated) RETURNING id"));
        insert.bind(QStringLiteral(":f"), m_facility)
            .bind(QStringLiteral(":i"), identity)
            .bind(QStringLiteral(":s"), status)
            .bind(QStringLiteral(":rate"), room.rateId)
            .bind(QStringLiteral(":snap"),
                  QString::fromUtf8(
                      QJsonDocument(records::rate(m_db, m_clock, m_facility, room.rateId))
                          .toJson(QJsonDocument::Compact)))
            .bind(QStringLiteral(":room"), room.id)
            .bind(QStringLiteral(":c"), customer(guest))
            .bind(QStringLiteral(":e"), employee)
            .bind(QStringLiteral(":start"), start)
            .bind(QStringLiteral(":end"), end)
            .bind(QStringLiteral(":n"), nights)
            .bind(QStringLiteral(":total"), total)
            .bind(QStringLiteral(":charge"), charge)
            .bind(QStringLiteral(":from"),
                  QString::fromLatin1(kPlaces[m_rng.bounded(int(std::size(kPlaces)))]))
            .bind(QStringLiteral(":to"),
                  QString::fromLatin1(kPlaces[m_rng.bounded(int(std::size(kPlaces)))]))
            .bind(QStringLiteral(":other"), m_rng.bounded(4) == 0
                                                ? QStringLiteral("Late arrival, keep the room.")
                                                : QString::fromLatin1(""))
            .bind(QStringLiteral(":assign"), m_rng.bounded(3) == 0
                                                 ? QStringLiteral("Manual Assigned Room")
                                                 : QStringLiteral("Auto-Assigned Room"))
            .bind(QStringLiteral(":in"), checkedIn)
            .bind(QStringLiteral(":out"), checkedOut)
            .bind(QStringLiteral(":created"), created)
            .bind(QStringLiteral(":updated"),
                  std::max({created, checkedIn.toLongLong(), checkedOut.toLongLong()}))
            .exec();
        const qint64 booking = insert.insertedId();
        activity(booking, employee,
                 QStringLiteral("Booking %1 created for room %2, %3 night(s).")
                     .arg(identity, room.name)
                     .arg(nights),
                 created);
        if (discount)
            activity(booking, employee,
                     QStringLiteral("Discount given: TZS %1 instead of TZS %2.")
                         .arg(shillings(charge), shillings(total)),
                     created);

        // Payments: most pay in full; some leave part as a debt, still open while the stay lasts.
        const QString channel = channels[m_rng.bounded(int(channels.size()))];
        if (status == u"canceled") {
            activity(booking, employee, QStringLiteral("Booking canceled at the guest's request."),
                     std::min(m_now - 60000, created + 3600000));
            payment(booking, employee, channel, charge, QStringLiteral("Canceled"),
                    QStringLiteral("Booking canceled; nothing collected."), created);
            return;
        }
        const bool withDebt = extras.debt.value_or(m_rng.bounded(4) == 0);
        if (withDebt) {
            const qint64 paid = (charge / 2 / 100000) * 100000;
            payment(booking, employee, channel, paid, QStringLiteral("Paid"),
                    QStringLiteral("Paid by %1.").arg(channel.toLower()), created);
            const bool settled = status == u"checked-out" && m_rng.bounded(2) == 0;
            payment(booking, employee, QStringLiteral("Debt"), charge - paid,
                    settled ? QStringLiteral("Paid") : QStringLiteral("Pending"),
                    settled ? QStringLiteral("Debt collected in cash.")
                            : QStringLiteral("To be paid by the guest later."),
                    created);
            activity(booking, employee,
                     QStringLiteral("Payment of TZS %1 received by %2; TZS %3 left as debt.")
                         .arg(shillings(paid), channel.toLower(), shillings(charge - paid)),
                     created);
        } else {
            payment(booking, employee, channel, charge, QStringLiteral("Paid"),
                    QStringLiteral("Paid in full by %1.").arg(channel.toLower()), created);
            activity(booking, employee,
                     QStringLiteral("Payment of TZS %1 received by %2.")
                         .arg(shillings(charge), channel.toLower()),
                     created);
        }
        if (online)
            activity(booking, QVariant(),
                     QStringLiteral("Booking received online; the room is held for the guest."),
                     created);
        else if (m_rng.bounded(2) == 0)
            activity(booking, QVariant(),
                     QStringLiteral("Booking confirmation sent to the guest by SMS."),
                     created + 60000);
        // Guests who booked online are checked in and out by the desk all the same.
        const QVariant desk = employee.isNull() ? QVariant(m_staff.first()) : employee;
        if (!checkedIn.isNull())
            activity(booking, desk, QStringLiteral("Guest checked in to room %1.").arg(room.name),
                     checkedIn.toLongLong());
        if (!checkedOut.isNull())
            activity(booking, desk, QStringLiteral("Guest checked out of room %1.").arg(room.name),
                     checkedOut.toLongLong());
    }

    void addExpenses() {
        const QDate today = m_clock.today();
        for (int day = -13; day <= 0; ++day) {
            const int count = 1 + m_rng.bounded(3);
            for (int i = 0; i < count; ++i) {
                const DemoExpense& e = kExpenses[m_rng.bounded(int(std::size(kExpenses)))];
                const qint64 shillingsSpent =
                    e.minShillings +
                    (e.maxShillings > e.minShillings
                         ? m_rng.bounded(int((e.maxShillings - e.minShillings) / 500) + 1) * 500
                         : 0);
                qint64 at = m_clock.msAt(today.addDays(day),
                                         QTime(8 + m_rng.bounded(9), m_rng.bounded(60)));
                if (at > m_now)
                    at = std::max(m_clock.startOfDayMs(today), m_now - 600000);
                Sql(m_db, QStringLiteral("INSERT INTO expenses (facility_id, employee_id, item, "
                                         "amount_cents, description, payment_reference, spent_at, "
                                         "created_at) VALUES (:f, :e, :i, :a, :d, :r, :at, :at)"))
                    .bind(QStringLiteral(":f"), m_facility)
                    .bind(QStringLiteral(":e"), m_staff[m_rng.bounded(int(m_staff.size()))])
                    .bind(QStringLiteral(":i"), QString::fromLatin1(e.item))
                    .bind(QStringLiteral(":a"), shillingsSpent * 100)
                    .bind(QStringLiteral(":d"), QString::fromLatin1(e.description))
                    .bind(QStringLiteral(":r"), m_rng.bounded(2) == 0
                                                    ? QStringLiteral("Cash")
                                                    : QStringLiteral("M-Pesa ") + code(m_rng, 10))
                    .bind(QStringLiteral(":at"), at)
                    .exec();
            }
        }
    }

    qint64 priceOf(qint64 rateId) const {
        for (const auto& r : m_rates) {
            if (r.first == rateId)
                return r.second;
        }
        return 0;
    }

    const ServerConfig& m_config;
    Database& m_db;
    const FacilityClock& m_clock;
    QRandomGenerator m_rng;
    qint64 m_now = 0;
    qint64 m_facility = 0;
    QList<qint64> m_staff;
    QList<std::pair<qint64, qint64>> m_rates;
    QList<RoomRef> m_rooms;
    QHash<int, qint64> m_customers;
    int m_bookingCount = 0;
};

} // namespace

bool seedDemo(const ServerConfig& config, Database& db, const FacilityClock& clock, QString* report,
              QString* error) {
    if (!isTanzanianPhone(config.demoOwnerPhone)) {
        *error = QStringLiteral("[demo] owner_phone must have 12 digits starting with 255.");
        return false;
    }
    if (config.demoOwnerPassword.size() < 8 || config.demoStaffPassword.size() < 8) {
        *error = QStringLiteral("[demo] owner_password (and staff_password) must have at least 8 "
                                "characters.");
        return false;
    }
    if (!drawPictures(config.imagesDir, error))
        return false;
    try {
        Sql existing(db, QStringLiteral("SELECT id FROM facilities WHERE is_demo = 1"));
        existing.exec();
        if (existing.next()) {
            *report = QStringLiteral("The demo facility exists already (id %1); nothing to do.")
                          .arg(existing.value(0).toLongLong());
            return true;
        }
        Seeder seeder(config, db, clock);
        seeder.run();
        *report = QStringLiteral("The demo facility was created with %1 bookings.")
                      .arg(seeder.bookings());
        return true;
    } catch (const StoreError& e) {
        *error = QStringLiteral("The demo facility could not be created: %1")
                     .arg(QString::fromStdString(e.what()));
        return false;
    }
}

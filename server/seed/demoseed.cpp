/*
 * Creates the demo facility once. It checks the configured owner phone and passwords, draws any
 * missing demo pictures into the images folder, and, when no demo facility exists yet, fills one
 * inside a single database write: facility and owner, staff, rates with their pictures and rooms,
 * bookings, expenses and report days. Seeder keeps the ids each step produces (staff, rates and
 * rooms) and hands them to the next step. Its random generator is reseeded at the start of the
 * write, so a rerun of the write produces the same rows.
 */
#include "seed/demoseed.h"

#include "config/serverconfig.h"
#include "domain/clock.h"
#include "domain/facilities.h"
#include "domain/passwords.h"
#include "media/artwork.h"
#include "seed/demostays.h"
#include "seed/demotables.h"
#include "seed/reportdays.h"
#include "seed/seedrows.h"
#include "store/database.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

namespace {

using namespace demotables;
using seedrows::randomCode;

// Each picture is a full file plus a 480-px-wide small copy. Pairs where both files exist are
// skipped, so repeated runs draw only what is missing, and the loop stops at the first failure.
bool drawPictures(const QString& folder, QString* error) {
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("The images folder %1 cannot be created.").arg(folder);
        return false;
    }
    const QDir dir(folder);
    auto ensure = [&](const QString& name, const std::function<bool(const QString&)>& draw) {
        const QString full = dir.filePath(name + QStringLiteral(".jpg"));
        const QString small = dir.filePath(name + QStringLiteral("-small.jpg"));
        // If only one file of the pair exists, both are made again.
        if (QFileInfo::exists(full) && QFileInfo::exists(small))
            return true;
        if (!draw(full))
            return false;
        // The small copy is scaled from the saved full JPEG, from 960 wide to 480, which keeps the
        // ratio and gives a height of 320.
        return QImage(full).scaledToWidth(480, Qt::SmoothTransformation).save(small, "JPG", 85);
    };
    bool ok =
        ensure(QStringLiteral("demo-lodge"), [](const QString& p) { return drawLodgePicture(p); });
    const RoomStyle styles[] = {RoomStyle::Single, RoomStyle::Double, RoomStyle::Twin,
                                RoomStyle::Suite};
    // Rates 1 to 4 follow the style order above, and views 1 and 2 map to drawRoomPicture's 0 and
    // 1, so "demo-rate-3-2" is the Twin veranda. These names must match the ones addRates stores.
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

class Seeder {
public:
    // The fixed seed makes the demo data come out the same on every run.
    Seeder(const ServerConfig& config, Database& db, const FacilityClock& clock)
        : m_config(config)
        , m_db(db)
        , m_clock(clock)
        , m_rng(20260101) {}

    void run() {
        // One "now" is used for the whole run, so every created_at and expense time is measured
        // from the same instant.
        m_now = m_clock.nowMs();
        // The passwords are hashed once, before the write and outside any retried transaction.
        const QString ownerHash =
            passwords::hash(m_config.demoOwnerPassword, m_config.passwordCost);
        const QString staffHash =
            passwords::hash(m_config.demoStaffPassword, m_config.passwordCost);
        m_db.write([&] {
            // Starts clean: on PostgreSQL the whole transaction may run a second time.
            m_staff.clear();
            m_rates.clear();
            m_rooms.clear();
            m_bookingCount = 0;
            // Reseeding here, and not only in the constructor, makes a retried transaction draw
            // the same numbers as the first attempt.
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
            // A refusal ends the seeding with an exception, which seedDemo catches and reports as
            // the error message.
            if (const Refusal* refusal = std::get_if<Refusal>(&created))
                throw StoreError(refusal->message);
            m_facility = std::get<CreatedFacility>(created).facilityId;
            // The owner is the first entry of m_staff, so the owner is also among the people
            // bookings and expenses are attributed to.
            m_staff << std::get<CreatedFacility>(created).ownerId;
            Sql(m_db,
                QStringLiteral("UPDATE facilities SET online_availability = 'online' WHERE id "
                               "= :f"))
                .bind(QStringLiteral(":f"), m_facility)
                .exec();
            // A rate id of 0 is stored as NULL in rate_id, because the lodge picture belongs to
            // the facility rather than to a rate.
            addPicture(0, QStringLiteral("demo-lodge"), 0);
            addStaff(staffHash);
            addRates();
            // Rates, active rooms and active staff must exist before this call, which takes them
            // as input and shares the generator.
            m_bookingCount = demostays::seed(m_db, m_clock,
                                             {m_facility, m_now, m_staff, m_rates, m_rooms}, m_rng);
            addExpenses();
            seedReportDays(m_db, m_clock, m_facility, m_now);
        });
    }

    int bookings() const { return m_bookingCount; }

private:
    // The file names are the base name plus ".jpg" and "-small.jpg", the same pair drawPictures
    // writes.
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
            // A demo employee with the owner's configured phone is skipped, because the owner
            // already exists with that phone.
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
            // Only active employees are added to m_staff, which is handed to demostays::seed and
            // drawn from for expenses; the others exist only as rows.
            if (QLatin1String(s.status) == u"active")
                m_staff << insert.insertedId();
        }
    }

    void addRates() {
        // Rooms named in the first two entries of kInactiveRooms are stored as inactive and left
        // out of m_rooms, so they are not handed to demostays::seed.
        const QStringList inactive{QLatin1String(kInactiveRooms[0]),
                                   QLatin1String(kInactiveRooms[1])};
        int index = 0;
        for (const DemoRate& rate : kRates) {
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
            // The price is kept in cents, so a price of 50 000 shillings is stored as 5 000 000.
            m_rates << std::make_pair(rateId, rate.priceShillings * 100);
            // index counts from 1 in kRates order to match the demo-rate-N file names drawn by
            // drawPictures, and the two pictures take positions 0 and 1.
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

    void addExpenses() {
        const QDate today = m_clock.today();
        // Fourteen days, today and the 13 before it, each with 1 to 3 expenses.
        for (int day = -13; day <= 0; ++day) {
            const int count = 1 + m_rng.bounded(3);
            for (int i = 0; i < count; ++i) {
                const DemoExpense& e = kExpenses[m_rng.bounded(int(std::size(kExpenses)))];
                // A random amount from min to max in 500-shilling steps. For example, min 2 000
                // and max 5 000 gives bounded(7), so one of 2 000, 2 500, … 5 000.
                const qint64 shillingsSpent =
                    e.minShillings +
                    (e.maxShillings > e.minShillings
                         ? m_rng.bounded(int((e.maxShillings - e.minShillings) / 500) + 1) * 500
                         : 0);
                // The hour runs from 8 to 16 and the minute from 0 to 59.
                qint64 at = m_clock.msAt(today.addDays(day),
                                         QTime(8 + m_rng.bounded(9), m_rng.bounded(60)));
                // A time later than now is pulled back to ten minutes ago, but never earlier than
                // the start of today, so an early-morning run still dates the expense today.
                if (at > m_now)
                    at = std::max(m_clock.startOfDayMs(today), m_now - 600000);
                // Amounts are stored in cents. The payment reference is either "Cash" or a prefix
                // plus a random 10-character code, with equal odds.
                seedrows::insertExpense(
                    m_db, {.facilityId = m_facility,
                           .employeeId = m_staff[m_rng.bounded(int(m_staff.size()))],
                           .item = QString::fromLatin1(e.item),
                           .amountCents = shillingsSpent * 100,
                           .description = QString::fromLatin1(e.description),
                           .paymentReference = m_rng.bounded(2) == 0 ? QStringLiteral("Cash")
                                                                     : QStringLiteral("M-Pesa ") +
                                                                           randomCode(m_rng, 10),
                           .spentAt = at});
            }
        }
    }

    const ServerConfig& m_config;
    Database& m_db;
    const FacilityClock& m_clock;
    QRandomGenerator m_rng;
    qint64 m_now = 0;
    qint64 m_facility = 0;
    QList<qint64> m_staff;
    // Each rate's id paired with its price in cents.
    QList<std::pair<qint64, qint64>> m_rates;
    QList<demostays::Room> m_rooms;
    int m_bookingCount = 0;
};

} // namespace

// The configuration is checked before any drawing or database work. The pictures are drawn even
// when the demo facility already exists, so missing files are restored.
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
        // Any row with is_demo = 1 means the demo was already seeded; the function then reports
        // success and leaves that facility untouched.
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

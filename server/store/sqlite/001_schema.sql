-- Every record of the facility server. Instants are UTC milliseconds since 1970; amounts are
-- whole cents of a shilling (exact integers, never binary floats).

CREATE TABLE facilities (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    type TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT 'active',
    default_checkout_time TEXT NOT NULL DEFAULT '10:00',
    online_availability TEXT NOT NULL DEFAULT 'offline',
    owners_phone TEXT NOT NULL,
    location TEXT NOT NULL DEFAULT '',
    is_demo INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
CREATE UNIQUE INDEX facilities_one_demo ON facilities(is_demo) WHERE is_demo = 1;

CREATE TABLE employees (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    phone TEXT NOT NULL UNIQUE,
    email TEXT NOT NULL DEFAULT '',
    level TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT 'active',
    password_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    deleted_at INTEGER
);
CREATE INDEX employees_facility ON employees(facility_id);

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    employee_id INTEGER NOT NULL REFERENCES employees(id) ON DELETE CASCADE,
    token_hash TEXT NOT NULL UNIQUE,
    created_at INTEGER NOT NULL,
    last_used_at INTEGER NOT NULL,
    device_info TEXT NOT NULL DEFAULT ''
);
CREATE INDEX sessions_employee ON sessions(employee_id);

CREATE TABLE sign_in_failures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    failed_at INTEGER NOT NULL
);
CREATE INDEX sign_in_failures_phone ON sign_in_failures(phone, failed_at);

CREATE TABLE password_resets (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    phone TEXT NOT NULL,
    requested_at INTEGER NOT NULL
);
CREATE INDEX password_resets_phone ON password_resets(phone, requested_at);

CREATE TABLE rates (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    price_cents INTEGER NOT NULL CHECK (price_cents >= 0),
    description TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL
);
CREATE INDEX rates_facility ON rates(facility_id);

CREATE TABLE rooms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    rate_id INTEGER NOT NULL REFERENCES rates(id),
    name TEXT NOT NULL,
    status TEXT NOT NULL DEFAULT 'active',
    created_at INTEGER NOT NULL,
    UNIQUE (facility_id, name)
);
CREATE INDEX rooms_rate ON rooms(rate_id);

-- Pictures of a rate (rate_id set) or of the facility itself (rate_id empty).
CREATE TABLE pictures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    rate_id INTEGER REFERENCES rates(id) ON DELETE CASCADE,
    file_name TEXT NOT NULL,
    optimized_file_name TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX pictures_rate ON pictures(rate_id);

CREATE TABLE customers (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    phone TEXT NOT NULL,
    name TEXT NOT NULL DEFAULT 'None',
    created_at INTEGER NOT NULL,
    UNIQUE (facility_id, phone)
);

-- Live bookings are 'pending', 'held' and 'checked-in'; stays are [stay_start, stay_end).
CREATE TABLE bookings (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    identity TEXT NOT NULL UNIQUE,
    status TEXT NOT NULL CHECK (status IN ('pending', 'held', 'checked-in', 'checked-out', 'canceled')),
    rate_id INTEGER NOT NULL REFERENCES rates(id),
    rate_snapshot TEXT NOT NULL,
    room_id INTEGER NOT NULL REFERENCES rooms(id),
    customer_id INTEGER NOT NULL REFERENCES customers(id),
    employee_id INTEGER REFERENCES employees(id),
    stay_start INTEGER NOT NULL,
    stay_end INTEGER NOT NULL,
    stay_duration INTEGER NOT NULL CHECK (stay_duration >= 0),
    checkout_time TEXT NOT NULL,
    total_cost_cents INTEGER NOT NULL CHECK (total_cost_cents >= 0),
    charge_cents INTEGER NOT NULL CHECK (charge_cents >= 0),
    origin TEXT NOT NULL DEFAULT 'None',
    destination TEXT NOT NULL DEFAULT 'None',
    other_information TEXT NOT NULL DEFAULT '',
    assignment TEXT NOT NULL DEFAULT 'Auto-Assigned Room',
    checked_in_at INTEGER,
    checked_out_at INTEGER,
    created_at INTEGER NOT NULL,
    updated_at INTEGER NOT NULL,
    CHECK (stay_end >= stay_start)
);
CREATE INDEX bookings_facility_stay ON bookings(facility_id, stay_start, stay_end);
CREATE INDEX bookings_room_stay ON bookings(room_id, stay_start, stay_end);

-- A room never holds two overlapping live bookings. SQLite has one writer at a time, so the
-- check inside the writing transaction cannot race with another request.
CREATE TRIGGER bookings_no_overlap_insert BEFORE INSERT ON bookings
WHEN NEW.status IN ('pending', 'held', 'checked-in')
BEGIN
    SELECT RAISE(ABORT, 'room already booked')
    WHERE EXISTS (
        SELECT 1 FROM bookings b
        WHERE b.room_id = NEW.room_id
          AND b.status IN ('pending', 'held', 'checked-in')
          AND b.stay_start < NEW.stay_end AND NEW.stay_start < b.stay_end);
END;
CREATE TRIGGER bookings_no_overlap_update BEFORE UPDATE OF room_id, stay_start, stay_end, status ON bookings
WHEN NEW.status IN ('pending', 'held', 'checked-in')
BEGIN
    SELECT RAISE(ABORT, 'room already booked')
    WHERE EXISTS (
        SELECT 1 FROM bookings b
        WHERE b.id <> NEW.id
          AND b.room_id = NEW.room_id
          AND b.status IN ('pending', 'held', 'checked-in')
          AND b.stay_start < NEW.stay_end AND NEW.stay_start < b.stay_end);
END;

-- One charge or payment booked against a stay.
CREATE TABLE payments (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    booking_id INTEGER NOT NULL REFERENCES bookings(id) ON DELETE CASCADE,
    employee_id INTEGER REFERENCES employees(id),
    identity TEXT NOT NULL UNIQUE,
    type TEXT NOT NULL,
    channel TEXT NOT NULL,
    charge_cents INTEGER NOT NULL CHECK (charge_cents >= 0),
    status TEXT NOT NULL,
    response TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL,
    paid_at INTEGER
);
CREATE INDEX payments_booking ON payments(booking_id);
CREATE INDEX payments_facility_created ON payments(facility_id, created_at);

CREATE TABLE booking_activities (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    booking_id INTEGER NOT NULL REFERENCES bookings(id) ON DELETE CASCADE,
    employee_id INTEGER REFERENCES employees(id),
    activity TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX booking_activities_booking ON booking_activities(booking_id, created_at);

CREATE TABLE expenses (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    employee_id INTEGER NOT NULL REFERENCES employees(id),
    item TEXT NOT NULL,
    amount_cents INTEGER NOT NULL CHECK (amount_cents >= 0),
    description TEXT NOT NULL DEFAULT '',
    payment_reference TEXT NOT NULL DEFAULT '',
    spent_at INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    deleted_at INTEGER
);
CREATE INDEX expenses_facility_spent ON expenses(facility_id, spent_at);

-- Messages handed to the SMS gateway. The text itself is never kept here: it may hold a
-- password.
CREATE TABLE outgoing_messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER REFERENCES facilities(id) ON DELETE SET NULL,
    phone TEXT NOT NULL,
    kind TEXT NOT NULL,
    status TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    sent_at INTEGER
);

-- Bookings made by guests on the facility's own booking page. The guest's answer page is
-- reached by a random token whose hash alone is kept (the token travels only in the guest's
-- SMS and browser); the phone and the client address are what the page's limits count.
CREATE TABLE online_bookings (
    booking_id INTEGER PRIMARY KEY REFERENCES bookings(id) ON DELETE CASCADE,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    answer_token_hash TEXT NOT NULL UNIQUE,
    phone TEXT NOT NULL,
    client_address TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX online_bookings_phone ON online_bookings(phone, created_at);
CREATE INDEX online_bookings_address ON online_bookings(client_address, created_at);

-- Held bookings by first day, for the lapse of those whose guest did not arrive.
CREATE INDEX bookings_held_start ON bookings(stay_start) WHERE status = 'held';

-- Keys the server makes for itself once and shares among its processes (the booking page's
-- form key when the configuration names none).
CREATE TABLE server_keys (
    name TEXT PRIMARY KEY,
    value TEXT NOT NULL
);

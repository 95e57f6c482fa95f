-- Bookings made on the facility's own booking page, as in sqlite/010_online_bookings.sql.
CREATE TABLE online_bookings (
    booking_id BIGINT PRIMARY KEY REFERENCES bookings(id) ON DELETE CASCADE,
    facility_id BIGINT NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    answer_token_hash TEXT COLLATE "C" NOT NULL UNIQUE,
    phone TEXT COLLATE "C" NOT NULL,
    client_address TEXT COLLATE "C" NOT NULL,
    created_at BIGINT NOT NULL
);
CREATE INDEX online_bookings_phone ON online_bookings(phone, created_at);
CREATE INDEX online_bookings_address ON online_bookings(client_address, created_at);

CREATE INDEX bookings_held_start ON bookings(stay_start) WHERE status = 'held';

CREATE TABLE server_keys (
    name TEXT COLLATE "C" PRIMARY KEY,
    value TEXT COLLATE "C" NOT NULL
);

-- At most one guest is checked in to a room at a time, whichever process checks them in. The
-- check-in looks for the room's checked-in guest first and says so; this index is what holds
-- when two check-ins race.
CREATE UNIQUE INDEX bookings_one_guest_per_room ON bookings(room_id) WHERE status = 'checked-in';

-- The typed or scanned booking code is found whatever its case.
CREATE INDEX bookings_identity_upper ON bookings(facility_id, UPPER(identity));

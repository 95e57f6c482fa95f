-- Searches over stays are bounded on both sides by the end of the stay (see
-- sqlite/002_stay_bounds.sql). The overlap rule already has its final form in 001's exclusion
-- constraint, whose GiST index also serves the search for a room's live bookings.
DROP INDEX bookings_facility_stay;
DROP INDEX bookings_room_stay;
CREATE INDEX bookings_facility_end ON bookings(facility_id, stay_end, stay_start);
CREATE INDEX bookings_room_end ON bookings(room_id, stay_end, stay_start);
CREATE INDEX bookings_facility_length ON bookings(facility_id, (stay_end - stay_start));

-- Searches over stays are bounded on both sides by the end of the stay: a stay meets
-- [from, to) when it ends after `from` and, since no stay is longer than the facility's longest,
-- ends before `to` plus that length. The indexes by start alone let a search read every earlier
-- booking, so they give way to indexes by end.
DROP INDEX bookings_facility_stay;
DROP INDEX bookings_room_stay;
CREATE INDEX bookings_facility_end ON bookings(facility_id, stay_end, stay_start);
CREATE INDEX bookings_room_end ON bookings(room_id, stay_end, stay_start);
-- The facility's longest stay in one index step.
CREATE INDEX bookings_facility_length ON bookings(facility_id, (stay_end - stay_start));

-- A stay without length occupies its own instant, [start, start + 1 ms), the same rule as the
-- PostgreSQL exclusion constraint. The search reads only the room's live bookings that end at or
-- after the new stay's start.
DROP TRIGGER bookings_no_overlap_insert;
DROP TRIGGER bookings_no_overlap_update;
CREATE TRIGGER bookings_no_overlap_insert BEFORE INSERT ON bookings
WHEN NEW.status IN ('pending', 'held', 'checked-in')
BEGIN
    SELECT RAISE(ABORT, 'room already booked')
    WHERE EXISTS (
        SELECT 1 FROM bookings b
        WHERE b.room_id = NEW.room_id
          AND b.status IN ('pending', 'held', 'checked-in')
          AND b.stay_end >= NEW.stay_start
          AND b.stay_start < MAX(NEW.stay_end, NEW.stay_start + 1)
          AND NEW.stay_start < MAX(b.stay_end, b.stay_start + 1));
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
          AND b.stay_end >= NEW.stay_start
          AND b.stay_start < MAX(NEW.stay_end, NEW.stay_start + 1)
          AND NEW.stay_start < MAX(b.stay_end, b.stay_start + 1));
END;

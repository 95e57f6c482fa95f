-- The live stays (pending, held, checked-in) by room and by facility, ordered like the stays'
-- bounded searches: the look for the bookings in the way of a new, moved or longer stay, and for
-- the rooms taken on a stay's nights, reads only live bookings, never the checked-out and
-- canceled ones of the same days.
CREATE INDEX bookings_live_room_end ON bookings(room_id, stay_end, stay_start)
    WHERE status IN ('pending', 'held', 'checked-in');
CREATE INDEX bookings_live_facility_end ON bookings(facility_id, stay_end, stay_start)
    WHERE status IN ('pending', 'held', 'checked-in');

-- The report of a day reads the bookings made on it (and on the six days before), found by the
-- time they were made within the facility; the extension charges of a day are found by
-- payments_facility_created.
CREATE INDEX bookings_facility_created ON bookings(facility_id, created_at);

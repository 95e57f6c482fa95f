-- The report of a day, as in sqlite/007_reports.sql: the bookings made on a day (and on the six
-- days before) are found by the time they were made within the facility.
CREATE INDEX bookings_facility_created ON bookings(facility_id, created_at);

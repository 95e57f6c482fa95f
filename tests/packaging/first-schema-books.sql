-- The books of a small lodge as a server of the first schema (migration 001) wrote them: the
-- packaging test upgrades them with the package's own upgrade step and checks that every row is
-- still there. Passwords are not real hashes: nobody signs in with them.
INSERT INTO facilities (id, name, type, owners_phone, location, created_at)
VALUES (1, 'Mlima Lodge', 'Lodge', '255788000123', 'Usa River, Arusha', 1764547200000);
INSERT INTO employees (id, facility_id, name, phone, level, password_hash, created_at) VALUES
    (1, 1, 'Neema Laizer', '255788000123', 'Owner', 'not-a-hash', 1764547200000),
    (2, 1, 'Baraka Mollel', '255788000124', 'Receptionist', 'not-a-hash', 1764547200000);
INSERT INTO rates (id, facility_id, name, price_cents, created_at) VALUES
    (1, 1, 'Standard', 4000000, 1764547200000),
    (2, 1, 'Family', 7500000, 1764547200000);
INSERT INTO rooms (id, facility_id, rate_id, name, created_at) VALUES
    (1, 1, 1, 'S1', 1764547200000), (2, 1, 1, 'S2', 1764547200000), (3, 1, 2, 'F1', 1764547200000);
INSERT INTO pictures (id, facility_id, rate_id, file_name, optimized_file_name) VALUES
    (1, 1, 1, 'standard.jpg', 'standard-small.jpg');
INSERT INTO customers (id, facility_id, phone, name, created_at) VALUES
    (1, 1, '255754111222', 'Asha Mushi', 1764547200000),
    (2, 1, '255754333444', 'Juma Kweka', 1764547200000);
-- A stay that was paid and ended, and one that was canceled while a debt was still open.
INSERT INTO bookings (id, facility_id, identity, status, rate_id, rate_snapshot, room_id,
                      customer_id, employee_id, stay_start, stay_end, stay_duration,
                      checkout_time, total_cost_cents, charge_cents, checked_in_at,
                      checked_out_at, created_at, updated_at) VALUES
    (1, 1, 'ML0001', 'checked-out', 1, '{"name":"Standard"}', 1, 1, 2, 1764590400000,
     1764748800000, 2, '10:00', 8000000, 8000000, 1764590400000, 1764748800000, 1764547200000,
     1764748800000),
    (2, 1, 'ML0002', 'canceled', 2, '{"name":"Family"}', 3, 2, 2, 1765195200000,
     1765353600000, 2, '10:00', 15000000, 15000000, NULL, NULL, 1764547200000, 1764633600000);
INSERT INTO payments (id, facility_id, booking_id, employee_id, identity, type, channel,
                      charge_cents, status, created_at, paid_at) VALUES
    (1, 1, 1, 2, 'PY0001', 'Cash', 'Walk-in', 8000000, 'Paid', 1764590400000, 1764590400000),
    (2, 1, 2, 2, 'PY0002', 'Debt', 'Walk-in', 15000000, 'Pending', 1764547200000, NULL);
INSERT INTO booking_activities (id, booking_id, employee_id, activity, created_at) VALUES
    (1, 1, 2, 'Checked in', 1764590400000), (2, 1, 2, 'Checked out', 1764748800000),
    (3, 2, 2, 'Canceled', 1764633600000);
INSERT INTO expenses (id, facility_id, employee_id, item, amount_cents, spent_at, created_at)
VALUES (1, 1, 1, 'Charcoal', 2500000, 1764590400000, 1764590400000);
INSERT INTO outgoing_messages (id, facility_id, phone, kind, status, created_at, sent_at)
VALUES (1, 1, '255788000123', 'new-owner', 'sent', 1764547200000, 1764547200000);

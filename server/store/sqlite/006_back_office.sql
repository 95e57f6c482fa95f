-- The back office: the charges still to collect are found without reading the paid ones; an
-- employee's own sales of the last days are found by employee; a deleted employee's phone is
-- freed for a new account (the account row stays, so the history keeps its author) and kept
-- here; every change of a rate's price is recorded with who made it.
CREATE INDEX payments_pending ON payments(facility_id, created_at) WHERE status = 'Pending';
CREATE INDEX bookings_employee_created ON bookings(employee_id, created_at);
ALTER TABLE employees ADD COLUMN deleted_phone TEXT;

CREATE TABLE rate_price_changes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    facility_id INTEGER NOT NULL REFERENCES facilities(id) ON DELETE CASCADE,
    rate_id INTEGER NOT NULL REFERENCES rates(id) ON DELETE CASCADE,
    employee_id INTEGER REFERENCES employees(id),
    old_price_cents INTEGER NOT NULL,
    new_price_cents INTEGER NOT NULL,
    changed_at INTEGER NOT NULL
);
CREATE INDEX rate_price_changes_rate ON rate_price_changes(rate_id, changed_at);

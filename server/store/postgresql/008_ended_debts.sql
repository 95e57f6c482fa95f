-- As in sqlite/008_ended_debts.sql: debts left "Pending" on canceled bookings are canceled.
UPDATE payments SET status = 'Canceled', response = 'No longer owed since the booking was canceled (canceled, kept as a record).' WHERE status = 'Pending' AND booking_id IN (SELECT id FROM bookings WHERE status = 'canceled');

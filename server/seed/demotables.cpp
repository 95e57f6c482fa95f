/*
 * Defines the fixed data the demo seeding turns into rows: rates with prices, descriptions,
 * picture styles and room names, the rooms kept out of service, the staff, guests and places, the
 * expense ranges, and the stays planned around the seeding day. The room indices of kToday depend
 * on the order of the rooms listed here.
 */
#include "seed/demotables.h"

namespace demotables {

// Prices are whole shillings. Taking the rooms in the order listed and leaving out the two
// inactive ones gives twelve rooms, matching the indices 0 to 11 used in kToday; the last of them
// is the one demostays fills over two months.
const DemoRate kRates[] = {
    {"Standard Single",
     45000,
     "A quiet room with one single bed, a desk, a fan and a hot shower. Breakfast "
     "included.",
     RoomStyle::Single,
     {"S101", "S102", "S103", "S104"}},
    {"Deluxe Double",
     75000,
     "A double bed with a mosquito net, a garden veranda and a view of Kilimanjaro on "
     "clear mornings. Breakfast for two included.",
     RoomStyle::Double,
     {"D201", "D202", "D203", "D204", "D205"}},
    {"Twin Family",
     90000,
     "Two beds for friends or a family with a child, with a small sitting corner. "
     "Breakfast included.",
     RoomStyle::Twin,
     {"T301", "T302", "T303"}},
    {"Kilimanjaro Suite",
     150000,
     "Our largest room: a king-size bed, a sofa, a private veranda facing the mountain and "
     "a bathtub.",
     RoomStyle::Suite,
     {"K401", "K402"}},
};

// Must match room names in kRates exactly to take those rooms out of service.
const char* const kInactiveRooms[2] = {"S104", "D205"};

// The "inactive" entry is left out of lists that select only active employees.
const Staff kStaff[] = {
    {"Neema Kisanga", "255754100211", "neema.kisanga@kilimaview.co.tz", "Manager", "active"},
    {"Baraka Mollel", "255754100212", "baraka.mollel@kilimaview.co.tz", "Receptionist", "active"},
    {"Zawadi Lyimo", "255754100213", "zawadi.lyimo@kilimaview.co.tz", "Receptionist", "inactive"},
};

// Twenty name and phone pairs; demostays takes the guest counter modulo this count.
const char* const kGuests[][2] = {
    {"Juma Mwakyusa", "255713450981"},    {"Rehema Ally", "255754223190"},
    {"Emmanuel Massawe", "255688310442"}, {"Grace Kimaro", "255767901234"},
    {"Said Omari", "255715662017"},       {"Agnes Shirima", "255622781455"},
    {"Peter Mushi", "255744109873"},      {"Halima Bakari", "255655340126"},
    {"Daniel Swai", "255784512390"},      {"Esther Minja", "255719087612"},
    {"Hassan Juma", "255692443018"},      {"Lucy Temba", "255762118540"},
    {"Joseph Urio", "255736554201"},      {"Mwanaisha Salum", "255677209315"},
    {"Frank Lema", "255758830147"},       {"Anna Kessy", "255716442980"},
    {"John Smith", "447700900123"},       {"Fatuma Mrisho", "255689771042"},
    {"Godfrey Moshi", "255741336205"},    {"Sophia Ngowi", "255623905418"},
};

// Origin and destination are drawn independently, so both can be the same place.
const char* const kPlaces[] = {"Dar es Salaam", "Arusha",   "Mwanza",   "Dodoma", "Tanga",
                               "Nairobi",       "Morogoro", "Zanzibar", "Mbeya",  "None"};

// Amounts are drawn between the minimum and maximum in shillings; equal bounds give a fixed
// amount.
const DemoExpense kExpenses[] = {
    {"LUKU electricity tokens", 30000, 80000, "Prepaid electricity for the main house"},
    {"Drinking water (20 L)", 8000, 24000, "Refills for the guest rooms"},
    {"Charcoal and firewood", 15000, 40000, "Kitchen and evening fire"},
    {"Laundry detergent", 12000, 30000, "Bed linen and towels"},
    {"Fresh vegetables and fruit", 20000, 60000, "Breakfast supplies from Mbuyuni market"},
    {"Guest toiletries", 25000, 50000, "Soap, shampoo and toilet paper"},
    {"Generator diesel", 45000, 120000, "Back-up power during outages"},
    {"Internet bundle", 30000, 50000, "Wi-Fi for guests"},
    {"Gardener wages", 20000, 20000, "Daily wage"},
    {"Plumbing repair", 35000, 90000, "Shower mixer in a guest room"},
};

// Fields are room, start day, nights, status, online, discount and debt. A room's past stays end a
// day before its earliest entry, and bookings ahead start after its latest end: room 9 has stays
// from day 1 and day 3 for 2 nights, so its history ends on day 0 and bookings ahead begin on day
// 6 to 8.
const PlannedStay kToday[] = {
    {0, -2, 2, "checked-in", false, false, false}, // leaves today; the next guest arrives
    {0, 0, 1, "pending", false, false, false},
    {1, -1, 3, "checked-in", false, true, false},  // in house, discounted
    {2, 0, 2, "held", true, false, false},         // arrives today, booked online
    {3, -3, 4, "checked-in", false, false, true},  // in house, owes part of the charge
    {4, -1, 1, "checked-in", false, false, false}, // leaves today
    {5, 0, 3, "pending", false, true, true},       // arrives today, discounted, with a debt
    {6, 1, 2, "held", true, false, false},         // tomorrow, online
    {7, -2, 5, "checked-in", false, false, false}, // in house
    {8, 0, 1, "pending", false, false, false},     // arrives today
    {9, 3, 2, "pending", false, false, true},
    {9, 1, 1, "canceled", false, false, false},
    {10, -1, 4, "checked-in", false, true, true}, // in house, discounted, with a debt
    {11, 2, 3, "held", true, false, false},
};

} // namespace demotables

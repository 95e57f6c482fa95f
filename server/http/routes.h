#pragma once
// The routes of each area of the API, registered by `registerEndpoints` in this order.

class HttpServer;
struct ServerContext;

/// Sign-in, reset, the session check, password change and the facility's record.
void registerAccountRoutes(HttpServer& server, ServerContext& c);
/// The day's bookings and the report of a day.
void registerReportRoutes(HttpServer& server, ServerContext& c);
/// Rooms tonight, rates, the bookings list and search, status actions, a booking's activities.
void registerFrontDeskRoutes(HttpServer& server, ServerContext& c);
/// Free rooms, and selling, extending, rescheduling and moving stays.
void registerSellingRoutes(HttpServer& server, ServerContext& c);
/// Charges and their collection, and expenses.
void registerBackOfficeRoutes(HttpServer& server, ServerContext& c);
/// The employees: list, adding, blocking, deleting and password resets.
void registerStaffRoutes(HttpServer& server, ServerContext& c);
/// Rates with their rooms, rate and room changes, a room's month.
void registerRatesAndRoomsRoutes(HttpServer& server, ServerContext& c);
/// Setting the facility up: new rates and rooms, moves, service, pictures, the facility's details.
void registerFacilitySetupRoutes(HttpServer& server, ServerContext& c);
/// Pictures of rates, rooms and the facility (registered with the set-up routes).
void registerPictureRoutes(HttpServer& server, ServerContext& c);
/// The guests' booking page of each facility offered online (outside the API).
void registerBookingPageRoutes(HttpServer& server, ServerContext& c);

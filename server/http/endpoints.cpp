/*
 * Registers each area's routes on the server, then the routes for picture files and avatar images.
 */
#include "http/endpoints.h"

#include "http/files.h"
#include "http/httpserver.h"
#include "http/routes.h"

void registerEndpoints(HttpServer& server, ServerContext& c) {
    registerAccountRoutes(server, c);
    registerReportRoutes(server, c);
    registerFrontDeskRoutes(server, c);
    registerSellingRoutes(server, c);
    registerBackOfficeRoutes(server, c);
    registerStaffRoutes(server, c);
    registerRatesAndRoomsRoutes(server, c);
    registerFacilitySetupRoutes(server, c);
    registerBookingPageRoutes(server, c);
    // The hashing pool's thread count sets how many threads draw avatars.
    registerFileRoutes(server, c.config.imagesDir, c.shared.hashing.maxThreadCount());
}

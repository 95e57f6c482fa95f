/*
 * Defines the three categories the header declares, each under a tesmor name.
 */
#include "logging/logging.h"

Q_LOGGING_CATEGORY(lcApp, "tesmor.app")
Q_LOGGING_CATEGORY(lcNetwork, "tesmor.network")
Q_LOGGING_CATEGORY(lcStore, "tesmor.store")

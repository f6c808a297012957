/*
 * Reads the device clock on construction, so the time is never uninitialised.
 */
#include "core/Time/Location/LocationInbound.h"

#include "core/Time/DateTime.h"
#include "core/Time/TimeExtension.h"

LocationInbound::LocationInbound() : CurrentTimeInMillisecond(TimeExtension::TimeInMilliseconds(DateTime::UtcNow())) {}

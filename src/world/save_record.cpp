/*
 * Binds the live names to fields of one record, zeroed at start.
 */
#include "world/save_record.h"

SaveRecord save_record = {};

std::uint8_t& easy_mode = save_record.easy_mode;
std::int32_t (&event_flags)[EVENT_FLAG_COUNT] = save_record.event_flags;
std::int8_t (&item_count)[ITEM_KIND_COUNT] = save_record.item_count;
